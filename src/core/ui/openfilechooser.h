#pragma once
// The open-file dialog of the import windows: no caption, no starting folder, one
// filter. Tests put their own chooser in its place, so that no dialog waits for them.
#include <QString>
#include <functional>

class QWidget;

// Returns the chosen path, "" when the user cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& filter)>;

OpenFileChooser& openFileChooser();

// The filter of the .xls workbooks ("Excel Files|*.xls").
inline const QString kExcelFilesFilter = QStringLiteral("Excel Files (*.xls)");
