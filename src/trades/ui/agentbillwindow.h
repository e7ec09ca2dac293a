#pragma once
// The agent bill (frmAgentBill): a child window of the main window showing one bill of
// the working period at a time, a header of agent, address, company and amounts above a
// grid of candidate lines. Add and Modify write a new version on Save; the walking
// buttons, the arrow keys and Go to move through the period's in-use bills by number;
// Print prints the bill shown as the firm's bill printing setting says. The lines live
// in a model the grid shows; the window reads its boxes into an AgentBill and hands it
// to the store.
#include "core/reprintguard.h"
#include "core/ui/walkedwindow.h"
#include "trades/agentbill.h"
#include "trades/agentbilllines.h"

#include <QGroupBox>
#include <array>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAgentBill : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmAgentBill(QWidget* parent = nullptr);

    // Shows the in-use version with that Code, or clears the window (no code, no such
    // bill): empty boxes, the present date, no lines.
    void getDetail(const QString& code) override;

    void cmdPrint_Click();
    void cmdAddItem_Click();
    void Command1_Click();  // Insert Blank Row
    void cmdRemoveItem_Click();
    // The line and header arithmetic over the grid and the amount boxes.
    void calculateTotal();

    trades::AgentBillLineModel& lines() { return m_lines; }

    // txtFields(i) by the numbers of trades::AgentField; there is no box 12 (the date).
    std::array<QLineEdit*, trades::kAgentFieldCount> txtFields{};
    DateBox* dtpDate;  // dtpDate(12)
    QLabel* lblMemberID;
    QGroupBox* fraDetail;
    QGroupBox* fraDetailAmount;
    FlexGrid* msgItem;
    QPushButton* cmdPrint;
    QPushButton* cmdAddItem;
    QPushButton* Command1;
    QPushButton* cmdRemoveItem;
    const WalkButtons& walking = WalkedWindow::walking();  // the walking buttons with Go to

    ReprintGuard m_printGuard{this};  // m_blnPrintAllowed: the guarded text print's 15 seconds

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    QWidget* buildHeader();
    QWidget* buildAmounts();
    QLayout* buildButtons();
    void clearWindow();
    void showBill(const trades::AgentBill& bill);
    trades::ShownAgentBill shownBill() const;
    trades::AgentBillAmountTexts shownAmounts() const;
    void showAmounts(const trades::AgentBillAmountTexts& amounts);
    void pickAgent(int keyAscii);
    void txtFields_Validate(int index);
    int fieldOf(const QObject* box) const;

    trades::AgentBillLineModel m_lines;
    QString m_memberCode;  // the MemberCode of the bill loaded, carried by every save
};
