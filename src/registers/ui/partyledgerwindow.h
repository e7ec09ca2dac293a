#pragma once
// A party's ledger, every party's sale total over a period, or the due list (every
// party's balance, or those of one party group). The party box hidden makes it the due
// list. Each window keeps its own rows in crptPartyLedger.
#include "registers/partyledger.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmViewPartyLedger : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmViewPartyLedger(QWidget* parent = nullptr);
    ~frmViewPartyLedger() override;

    QLabel* lblPartyName;
    QLineEdit* txtPartyName;
    QLineEdit* txtPartyCode;  // hidden
    QLabel* lblPartyGroup;    // hidden until the due list of a party group asks for it
    QLineEdit* txtPartyGroup;
    QLineEdit* txtPartyGroupCode;  // hidden
    QLabel* lblDateFrom;
    DateBox* dtpFrom;
    QLabel* lblDateTo;
    DateBox* dtpTo;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;  // hidden until an opener shows it
    FlexGrid* msgItem;

    // The working period's dates and the empty grid; runs once.
    void Form_Load();
    // The due list: the party box and the dates hidden; with party grouping the group
    // box takes the party row and Print shows, else the list of every party is built
    // at once.
    void setDueListMode(bool partyGrouping);
    void cmdShow_Click();
    void cmdPrint_Click();
    // A party row opens its ledger, a document row its document.
    void msgItem_DblClick();

    bool dueListMode() const;
    registers::PartyLedgerChoice choice() const;
    const registers::LedgerGrid& shown() const { return m_grid; }
    const QString& owner() const { return m_owner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void setLedgerGrid();
    void fillGrid(registers::PartyList list);
    void chooseParty(int keyAscii);
    void chooseGroup(int keyAscii);
    void openPartyLedger(const QString& code, const QString& name, const QDate& from, const QDate& to);

    QString m_owner;
    registers::LedgerGrid m_grid;
    LoadOnce m_loadOnce{[this] { load(); }};
};
