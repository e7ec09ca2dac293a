#pragma once
// Shows the program's messages as QMessageBox dialogs (installed by the program at start).
void installMessageBoxSink();
