namespace app { int appLogicUnit() { return 0; } }
