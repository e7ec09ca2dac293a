#pragma once
// The client record window shared by the client master (frmClient, a child window of
// the main window) and the quick registration of a sale bill's buyer (frmClientModal,
// a dialog): the list of names, the client's fields and the buttons, with the checks
// each of them makes.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "core/ui/textboxes.h"
#include "masters/clientstore.h"

#include <QWidget>
#include <functional>

class MasterListPanel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SalutationBox;

struct ClientFormSetup {
    masters::ClientChecks checks;
    bool discountLocked = false;  // the discount cannot be edited
};

class ClientForm : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit ClientForm(QWidget* parent = nullptr);

    // True when the window was opened for one client: Save and Cancel then close it.
    bool m_blnDirectlyOpened = false;

    // The set-up: the list, View mode, the first client by name. Runs once.
    void Form_Load(const ClientFormSetup& setup);
    bool isLoaded() const { return m_loadOnce.started(); }

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdAddCategory_Click();
    // Shows the client with that Code without moving the list.
    void showClient(const QString& code);

    // The client's boxes by the numbers the sale bill knows them by: 1 Name, 2 to 4 the
    // address lines, 5 City, 6 Pin, 7 Phone, 8 Fax, 9 E-Mail, 10 Father's Name,
    // 12 Category code, 14 Mobile, 16 State, 19 Discount, 20 ID; nullptr for others.
    QLineEdit* txtFields(int index) const;

    RecordMode* form;  // the mode, the record buttons and the caption
    const masters::ClientRecord& record() const { return m_record; }

    MasterListPanel* fraName;
    QGroupBox* fraDetail;
    SalutationBox* cboSalutation;
    QLineEdit* txtCategory;
    QPushButton* cmdAddCategory;
    QCheckBox* chkStudentConfirmed;

signals:
    // Close pressed, or a directly opened window finished with Save or Cancel.
    void closeRequested(bool saved);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    QLineEdit* addField(int index, const char* name, int maxLength);
    void buildDetail();
    void buildButtons();
    void showCurrentRow();
    void fillFields(const masters::ClientRecord& r);
    masters::ClientRecord readFields() const;
    void showCategoryName();
    void tidyCategory();
    void pickCategory(int& key);
    void focusField(int field);

    ClientFormSetup m_setup;
    masters::ClientRecord m_record;
    QString m_proposedClientID;
    QLineEdit* m_fields[21] = {};
    TextBoxes<masters::ClientRecord> m_texts;  // the boxes of the record's texts
    QString m_returnName;
    LoadOnce m_loadOnce{[this] { load(); }};
};
