#pragma once
// The save-file dialog of every window: it starts in Exports/ of the program folder,
// beside the exports, with the name the window suggests. Tests put their own chooser in
// its place, so that no dialog waits for them.
#include <QString>
#include <functional>

class QWidget;

// `start` is the suggested file in Exports/; returns the chosen path, "" when the user
// cancelled.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& start, const QString& filter)>;

SaveFileChooser& saveFileChooser();

// Asks where to save `fileName`, starting in Exports/ (made when missing).
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
