#pragma once
// The two windows over table Client: the client master, a child window of the main
// window, and the quick registration of a sale bill's buyer, a dialog.
#include "masters/ui/clientform.h"

#include <QDialog>

// Master > Client: every client, by name. Clients are never deleted here. The client
// search opens it for one client (showSingleClient) to confirm a student.
class frmClient : public ClientForm {
    Q_OBJECT
public:
    explicit frmClient(QWidget* parent = nullptr);

    // Shows that client alone, in Edit mode: the list is hidden and the window narrows
    // to the record; Save or Cancel closes it. The caller sets m_blnDirectlyOpened.
    void showSingleClient(const QString& clientCode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
};

// The quick registration: a new client for the buyer of a sale bill, shown modally in
// Add mode. Its rights are its own (view, add and modify); it checks no mobile number.
class frmClientModal : public QDialog {
    Q_OBJECT
public:
    explicit frmClientModal(QWidget* parent = nullptr);

    bool m_blnDirectlyOpened = false;

    // The set-up (once), then a new record in Add mode; the bill calls both before
    // showing the window.
    void Form_Load();
    void cmdAdd_Click();
    QLineEdit* txtFields(int index) const { return form->txtFields(index); }

    ClientForm* form;

protected:
    void showEvent(QShowEvent* event) override;
};

// What the sale bill knows of its buyer.
struct BillBuyer {
    QString name;
    QString add1, add2, add3;
    QString mobile;
};

// Registers the buyer as a new client: the quick registration opens on a new record
// holding the buyer's name, address lines and mobile number, and returns when it has
// closed. True when a client was saved (the bill then finds it by mobile number).
bool registerBuyerAsClient(QWidget* parent, const BillBuyer& buyer);
