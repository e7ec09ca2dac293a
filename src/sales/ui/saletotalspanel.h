#pragma once
// The totals panel both sale bill windows share: "Cash Received:" and "Amount to return:"
// in large type, the frame fraDetailAmount with the bill's five amount boxes, the batch
// grid beside them and, on the GST bill, the walking buttons under the cash boxes.
#include "sales/plainsalebill.h"
#include "sales/salebill.h"
#include "sales/salecalc.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;

namespace sales::ui {

struct TotalsShape {
    bool walkButtons = false;  // a row for |< < > >| under the cash boxes
    bool amountsLast = false;  // the amount frame right of the batch grid, not left of it
    int batchWidthTwips = 0;   // the batch grid's least width
    bool workedReadOnly = false;  // Total Amount and Net Amount are worked out, never typed
};

// The concession percent, the concession amount and the round-off as typed.
struct TypedAmounts {
    double concessionPercent = 0;
    double concessionAmount = 0;
    double roundOff = 0;
    bool operator==(const TypedAmounts&) const = default;
};

class SaleTotalsPanel : public QWidget {
    Q_OBJECT
public:
    SaleTotalsPanel(QWidget* batchGrid, const TotalsShape& shape, QWidget* parent);

    // The amount boxes by their numbers: Total Amount, Concession %, Concession Amount,
    // Net Amount and Round Off; null for any other.
    QLineEdit* box(SaleField f) const;
    QLineEdit* txtCashReceived = nullptr;
    QLineEdit* txtAmountToReturn = nullptr;
    QGroupBox* fraDetailAmount = nullptr;
    QHBoxLayout* walkRow = nullptr;  // where the window lays its walking buttons; null without

    // Tab goes from `previous` down the typed amounts to the cash received.
    void tabAfter(QWidget* previous);

    // The worked amounts into their boxes; the concession percent stays as typed.
    void showWorked(const SaleTotals& totals);
    // The bill's amounts as the plain bill shows them: nothing while no bill is shown;
    // "0.00" on a new bill with the round-off empty; else the worked totals. The percent
    // box keeps its typed text while that reads `percent`, unless the bill was `replaced`
    // (started, loaded or cleared).
    void showAmounts(const SaleTotals& totals, double percent, PlainAmounts shown, bool replaced);
    // A stored bill's amounts as it holds them, before they are worked out again.
    void showStored(const SaleTotals& totals, double percent);
    TypedAmounts typedAmounts() const;
    // The four amounts the boxes show.
    SaleTotals shownTotals() const;
    void clearCash();

signals:
    void cashReceivedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 5> m_boxes{};
};

// Whether a key typed into a number box is refused: anything but one digit, "-", "." or
// backspace; control keys pass.
bool refusesNumberKey(const QKeyEvent* event);

}  // namespace sales::ui
