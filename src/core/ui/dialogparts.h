#pragma once
// Small parts that the dialogs share: named buttons, the row of the default and the
// cancel button, and placing a window in the middle of its screen.
#include <QIcon>
#include <QString>

class QDialogButtonBox;
class QPushButton;
class QWidget;

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, const QIcon& icon = QIcon());

// The row of buttons at the foot of a dialog: `defaultButton` takes Enter; the
// cancel button never becomes the default.
QDialogButtonBox* buttonRow(QWidget* parent, QPushButton* defaultButton, QPushButton* cancelButton);

void centreOnScreen(QWidget* window);
