#pragma once
// frmLogin: The login window: the only way into the program. Start-up shows it modally and
// reads OK when it returns.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // True after a successful login, false after Cancel.
    bool OK = false;

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override;  // Esc
    void showEvent(QShowEvent* e) override;
};
