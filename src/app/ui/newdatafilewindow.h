#pragma once
// frmNewDataFile: The first start on a machine: no data file yet. Asks the firm's name, whether
// it bills under GST, and the first user, who may then use every command; there is no
// built-in user or password.
#include "app/newdatafile.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmNewDataFile : public QDialog {
    Q_OBJECT
public:
    explicit frmNewDataFile(QWidget* parent = nullptr);

    app::NewDataFile answers() const;

    QLineEdit* txtFirmName;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QLineEdit* txtPasswordAgain;
    QCheckBox* chkUseGST;  // ticked at first
    QPushButton* cmdCreate;
    QPushButton* cmdCancel;

public slots:
    void cmdCreate_Click();

protected:
    void showEvent(QShowEvent* e) override;
};
