#pragma once
// frmAddress: the address book, a child window of the main window. The list of names
// on the left, the address on the right; everything typed is stored in capitals.
#include "core/ui/textboxes.h"
#include "masters/addressstore.h"
#include "masters/ui/childrecordwindow.h"

class MasterListPanel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class SalutationBox;

class frmAddress : public ChildRecordWindow {
    Q_OBJECT
public:
    explicit frmAddress(QWidget* parent = nullptr);

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

    const masters::AddressRecord& record() const { return m_record; }

    MasterListPanel* fraName;
    QGroupBox* fraDetail;
    SalutationBox* cboSalutation;
    QLineEdit* txtName;
    QComboBox* cboCategory;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtPin;
    QLineEdit* txtPhone;
    QLineEdit* txtMobile;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;

protected:
    // The list and the categories are read, the first entry shown.
    void load() override;

private:
    void buildDetail();
    void buildButtons();
    void showCurrentRow();
    void fillFields(const masters::AddressRecord& r);
    masters::AddressRecord readFields() const;

    masters::AddressRecord m_record;
    TextBoxes<masters::AddressRecord> m_texts;  // the boxes of the record's texts
    QString m_returnName;
};
