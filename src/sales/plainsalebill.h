#pragma once
// The plain (VAT) sale bill as frmSale holds it, without a window: the header and the
// totals as typed values, the lines and the batches as models, and whether it is being
// edited. Item entry, first-in-first-out pricing over the
// purchase batches, the line and bill arithmetic, the header check, loading and walking
// the stored bills all work here; the window shows the boxes, opens the lists and the
// two prompts, and passes their answers in.
#include "core/failure.h"
#include "core/saveresult.h"
#include "sales/salebatches.h"
#include "sales/salebillrules.h"
#include "sales/salecalc.h"
#include "sales/saleentry.h"
#include "sales/salelines.h"
#include "stock/itemmasterreads.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <optional>

namespace sales {

// What the bill reads besides its own boxes: the program's settings and connection.
struct PlainSaleSettings {
    QSqlDatabase db;
    QString period;       // g_strExhibitionCode
    QString companyCode;  // g_strCompanyCode
    QString userCode;     // g_strUserCode: the saved bill's UserCode
    stock::PriceSettings prices;
    bool roundOff = false;          // g_blnRoundOff
    bool useMembersInSale = false;  // g_blnUseMembersInSale
    SaleGridSettings grid;

    // The program-wide values on the program's connection.
    static PlainSaleSettings fromGlobals();
};

// A width and a height answered in frmTakeWidthHeight.
struct TakenSize {
    QString width;
    QString height;
};

// The bill's header: what the header boxes, the date, the ticks and the member tag hold.
struct PlainSaleHeader {
    qint64 code = 0;    // the shown version's key; 0: none
    qint64 billNo = 0;  // 0: not numbered yet
    QString partyCode;
    QString reference;  // "Slip No.:", or the member's admission number in member mode
    QString partyName;
    QString address1;
    QString address2;
    QString address3;
    QDateTime date;
    bool isCash = false;
    bool isCashToParty = false;
    bool isBankTransaction = false;
    QString memberCode;  // the tag of lblMemberID
    double concessionPercent = 0;
    bool operator==(const PlainSaleHeader&) const = default;
};

// The header of a stored bill.
PlainSaleHeader headerOf(const SaleBill& bill);

// What the amount boxes show: nothing while no bill is shown; "0.00" on a new bill, whose
// round-off stays empty until its totals are first worked out; else the worked totals.
enum class PlainAmounts { None, New, Worked };

class PlainSaleBill {
public:
    explicit PlainSaleBill(PlainSaleSettings settings);

    const PlainSaleSettings& settings() const { return m_settings; }

    // ---- header and totals --------------------------------------------------------
    PlainSaleHeader header;
    // The typed concession amount and round-off live here beside the worked amounts.
    SaleTotals totals;
    PlainAmounts amounts = PlainAmounts::None;
    // cmdReceipt: shown for a loaded cash bill under the company's option.
    bool receiptShown = false;

    // ---- lines and batches --------------------------------------------------------
    SaleLineModel& lines() { return m_lines; }
    const SaleLineModel& lines() const { return m_lines; }
    SaleBatchModel& batches() { return m_batches; }
    const SaleBatchModel& batches() const { return m_batches; }
    // The text of a line cell as the grid shows it; T. Qty is a plain number.
    QString cellText(int row, SaleCol col) const;

    // ---- editing ------------------------------------------------------------------
    // Whether the bill takes edits, and whether what is edited is the stored version
    // shown (its batches and number stay its own); the window's record mode decides.
    void setEditing(bool editing, bool storedVersion = false);
    bool editing() const { return m_editing; }
    bool editingStored() const { return m_editing && m_storedVersion; }

    // Add: the present date, empty boxes with the amounts "0.00", the first address line
    // the place of the day, the firm's cash default, 50 blank rows and no batches. A
    // failed place look-up is handed back; the bill is ready all the same.
    Failure startNew(const QDateTime& now);
    // The "Cash" / "Cash to Party" rule while the bill is edited: which party code and
    // name stay.
    void applyCashRule();

    // ---- rows ---------------------------------------------------------------------
    void clearLines() { m_lines.clear(); }
    void clearBatches() { m_batches.clear(); }
    // Opens an empty line at `row` (row 1 at most, the appended row at least), moving the
    // lines from there one row down.
    void insertBlankRow(int row);
    // Removes line `row`; the lines below move up. Any other row changes nothing.
    void removeGridRow(int row);

    // ---- arithmetic ---------------------------------------------------------------
    // The money columns of line `row` from its quantity, rate, size, discount and VAT%.
    void calculateLine(int row);
    // Total of the lines, the concession (from its percent when above 0), the round-off
    // box added into the net, and under g_blnRoundOff the net rounded to whole rupees
    // with the difference kept in the round-off box.
    void calculateTotal();
    // txtAmountToReturn for the cash received.
    QString amountToReturn(const QString& cashReceived) const;

    // ---- batches ------------------------------------------------------------------
    // Prices every line of item `key` afresh over its batches (in Edit first what the
    // stored version took), first in first out; see salebatches.h for the cuts.
    Failure allocateBatches(qint64 key);
    // Joins neighbouring lines of one item, rate and description, then takes out the
    // lines that carry an item but no rate; how many were joined.
    int mergeAdjacentLines();

    // ---- item entry ---------------------------------------------------------------
    struct EditOutcome {
        int row = 0;      // the row worked on (moved up by joined lines)
        int nextRow = 0;  // where the cursor goes; 0: it stays
        Failure failure;  // a look-up failed; entry went on with empty values
    };
    // After the cell (row, col) was typed: an item by its code, the batches or the
    // joining of service lines, the cell's format, the line and the bill's totals.
    EditOutcome afterEdit(int row, SaleCol col);
    // An item chosen from the item list for line `row` (`key` empty: nothing changes);
    // the answers of the two prompts, asked when the item takes them, passed in
    // (none: cancelled). Then the common steps and the cursor one row down.
    EditOutcome pickDescription(int row, const QString& key, const QString& shown,
                                const std::optional<QString>& description = std::nullopt,
                                const std::optional<TakenSize>& size = std::nullopt);
    // What the item's flags ask of the window before pickDescription: the two prompts.
    Fetched<stock::ItemRow> itemFlags(qint64 key) const;
    // The model-number list's choice (empty `key`: item, model and code emptied).
    Failure pickModelNo(int row, const QString& key, const QString& modelNo);
    // The Delete key on a cell while the bill is edited.
    void deleteKey(int row, SaleCol col);

    // ---- party and member ---------------------------------------------------------
    // What a key typed into Party Name does: opens the party list (ordinary parties
    // under Cash to Party, which also ticks Cash; ordinary parties and the cash
    // account for a credit bill), or nothing, so a cash or bank-transfer bill takes a
    // typed name. The list's condition, empty when the key is typed.
    QString partyListCondition();
    // After the party list closed: the picked party's name and address, or an empty
    // name when none was picked.
    Failure fillParty();
    // Leaving a header box: Party Name keeps only what the kind of sale allows, the slip
    // number finds its member in member mode; every box then refreshes the totals.
    Failure leaveBox(SaleField field);
    // The header boxes that take only "-0123456789." (the slip number in member mode).
    bool numericBox(SaleField field) const;

    // ---- check --------------------------------------------------------------------
    // check: ticks Cash under Cash to Party; the reasons, each naming the box to focus.
    Reasons check();

    // ---- stored bills -------------------------------------------------------------
    // Shows the version in use with Code `code`: header, lines with five blank rows
    // after them, totals from the lines. A blank code leaves the cleared bill with every
    // tick box ticked; an unknown one the same with Bank Trns. unticked.
    Failure getDetail(const QString& code, const QDateTime& now = QDateTime::currentDateTime());
    // First, Previous, Next and Last over the bills in use of the working period by
    // number; nothing changes when there is no such bill or it is the one shown.
    Failure walk(Walk walk);
    // Go to: the bill in use of the working period with that number, else cleared.
    Failure goTo(const QString& typedNumber);

    // The bill as the save stores it.
    SaleBill toSaleBill() const;

private:
    SaleEntryContext entryContext() const;
    void clearHeader(const QDateTime& now);
    // The item's brand, category, model, unit, selling price and VAT% into the line; the
    // first failed price look-up.
    Failure fillItem(SaleLine& line, const items::DocumentItem& item, bool keysOnlyWhenBlank) const;
    Fetched<bool> isService(qint64 key) const;
    int removeLinesWithoutRate();

    PlainSaleSettings m_settings;
    bool m_editing = false;
    bool m_storedVersion = false;
    SaleLineModel m_lines;
    SaleBatchModel m_batches;
};

}  // namespace sales
