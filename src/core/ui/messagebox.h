#pragma once
// Shows the program's messages as QMessageBox dialogs and sounds its beeps on the desktop
// (installed by the program at start).
void installMessageBoxSink();
