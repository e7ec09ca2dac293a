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

class QDialog;
class QLayout;

// A small fixed-size dialog: `form` above a row of OK (the default, "cmdOK") and the
// cancel button ("cmdCancel", captioned `cancelText`), which are made and returned.
struct FormButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
FormButtons layOutFormDialog(QDialog* dialog, QLayout* form, const QString& cancelText);
