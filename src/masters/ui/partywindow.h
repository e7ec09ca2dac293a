#pragma once
// frmParty: the master window of parties (MParty), party groups (MPartyGroup) and the
// members of the credit society (MLoanMembers), chosen by c_strTableName. A dialog:
// the list of names on the left, the detail on the right, the count of rows below.
// Pick lists over MParty and MLoanMembers open it to add or modify one entry.
#include "core/ui/helpmaster.h"
#include "core/ui/recordwindow.h"
#include "core/ui/textboxes.h"
#include "masters/partystore.h"

#include <QDialog>

class MasterListPanel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmParty : public RecordWindow<QDialog>, public HelpMaster {
    Q_OBJECT
public:
    explicit frmParty(QWidget* parent = nullptr);

    // Set by the opener before the window is shown. An empty table keeps parties under
    // the caption stem "Party ".
    QString c_strTableName;
    QString c_strFormCaption;

    // HelpMaster.
    QWidget* widget() override { return this; }
    void cmdAdd_Click() override;
    void cmdModify_Click() override;
    void findForHelp(const QString& text) override;
    void showModal() override;

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void txtFind_KeyPress(int& keyAscii);

    masters::PartyTable table() const { return m_table; }
    // The row shown, with the values the window carries without showing them.
    const masters::PartyRecord& record() const { return m_record; }

    MasterListPanel* fraName;
    QGroupBox* fraDetail;
    QLineEdit* txtName;
    QLineEdit* txtContactPerson;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtPhone;
    QLineEdit* txtMobile;
    QLineEdit* txtEMail;
    QLineEdit* txtAccountTypeName;
    QLineEdit* txtGSTNo;
    QLineEdit* txtPartyGroupName;
    QLabel* lblFathersName;
    QLabel* lblAccountType;
    QLabel* lblPartyGroup;
    QLabel* lblPartyCount;

protected:
    // A pick list may add through the window before it shows: the load runs first, and
    // every show centres it on the screen.
    void showEvent(QShowEvent* event) override;
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetail();
    void buildButtons();
    void applyTableLayout();
    void showRecord(const QString& code);
    void showCurrentRow();
    void fillBoxes(const masters::PartyRecord& r);
    masters::PartyRecord readBoxes() const;
    void refreshNames();
    void pickAccountType(int& key);
    void pickPartyGroup(int& key);
    void focusReason(int field);
    void finishWithHelp();

    masters::PartyTable m_table = masters::PartyTable::Party;
    masters::PartyRecord m_record;
    TextBoxes<masters::PartyRecord> m_texts;  // the boxes of the record's texts
    QString m_categoryName;  // the shown row's category; a save keeps only a category that exists
    QLineEdit* m_accountTypeCode;
    QLineEdit* m_partyGroupCode;
    QString m_returnName;
};

// Registers the party window as the master of the pick lists over MParty (rights of
// "mnuMasterParty") and MLoanMembers (rights of "mnuMasterLoanMembers").
void registerPartyPickListMasters();
