#pragma once
// One item's ledger (every movement with the running quantity) or its profit per sale
// line over a date range. Each window keeps its own rows in crptPartyLedger.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "registers/itemledger.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmViewItemLedger : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmViewItemLedger(QWidget* parent = nullptr);
    ~frmViewItemLedger() override;

    // Set by the opener before the window is shown; fixed for its life.
    bool m_blnItemProfit = false;

    QLabel* lblPartyName;
    QLineEdit* txtPartyName;
    QLineEdit* txtPartyCode;  // the chosen item's Code (hidden)
    QPushButton* cmdPrint;    // hidden until the opener shows it
    QPushButton* cmdShow;
    QLabel* lblDateFrom;
    DateBox* dtpFrom;
    QLabel* lblDateTo;
    DateBox* dtpTo;
    QPushButton* cmdClose;
    FlexGrid* msgItem;

    // The dates of the working period and the grid of the mode; runs once.
    void Form_Load();
    void cmdShow_Click();
    // Prints what Show lists: the user's report-5 rows, then a new listing window of them;
    // returns that window, or nullptr when none opened.
    QWidget* cmdPrint_Click();
    // Opens the document of the current row (sale or purchase rows of the ledger).
    void msgItem_DblClick();

    const registers::LedgerGrid& shown() const { return m_grid; }
    const QString& owner() const { return m_owner; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void setLedgerGrid();
    // The list shown, its total row's `boldColumns` bold.
    void fillGrid(const QList<int>& boldColumns);
    void chooseItem(int keyAscii);

    QString m_owner;
    registers::LedgerGrid m_grid;
    LoadOnce m_loadOnce{[this] { load(); }};
};

// The item ledger of an item as the stock views open it: the rights of
// "mnuViewItemLeadger" (refused without the view right), shown, then Show pressed.
// Invalid dates keep the window's own.
frmViewItemLedger* openItemLedger(QWidget* near, const QString& itemCode, const QString& itemName,
                                  const QDate& from = {}, const QDate& to = {});
