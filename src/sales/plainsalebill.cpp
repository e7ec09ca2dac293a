/*
 * Holds one plain sale bill in memory and carries it between typed input and the stored form. A
 * typed cell or a picked item looks the item up, fills price and tax, shares the quantity over
 * batches or joins service lines, then works out the line and last the bill. Pricing and joining
 * work on the line model itself, so a line is written back before such a step and read again after
 * it. Look-up failures are collected and handed back while entry goes on. Loading and saving share
 * one pair of field tables, so both directions copy the same texts and ticks.
 */
#include "sales/plainsalebill.h"

#include "core/companyoptions.h"
#include "core/documentstore.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/money.h"
#include "core/text.h"
#include "masters/documentitem.h"
#include "sales/salecalc.h"
#include "sales/saleentry.h"
#include "sales/salesave.h"
#include "sales/salestore.h"
#include "stock/currentlookups.h"
#include "stock/itemmasterreads.h"
#include "stock/partylookups.h"
#include "stock/prices.h"

#include <array>

namespace sales {

namespace {

double r2(double v) { return roundHalfAway(v, 2); }

// An amount as its box would read it back: to the paisa, and never -0.
double amount(double v)
{
    // Rounding a value such as -0.004 can give -0, which compares equal to 0 and so comes back as
    // plain 0. Without this an amount could show a minus sign before zero.
    const double r = r2(v);
    return r == 0 ? 0 : r;
}

constexpr int kAddRows = 50;
constexpr int kRowsAfterLoad = 5;

}  // namespace

PlainSaleSettings PlainSaleSettings::fromGlobals()
{
    PlainSaleSettings s;
    s.db = g_cnnMain;
    s.period = g_strExhibitionCode;
    s.companyCode = g_strCompanyCode;
    s.userCode = g_strUserCode;
    s.prices = stock::currentPriceSettings();
    s.roundOff = g_blnRoundOff;
    s.useMembersInSale = g_blnUseMembersInSale;
    s.grid = SaleGridSettings::fromGlobals(true);
    s.grid.vatBill = true;
    return s;
}

PlainSaleBill::PlainSaleBill(PlainSaleSettings settings) : m_settings(std::move(settings))
{
    // Set whatever the caller passed, and before the line model gets its copy, so settings built
    // by hand follow the same VAT layout as those from fromGlobals.
    m_settings.grid.hideGST = true;
    m_settings.grid.vatBill = true;
    m_lines.setSettings(m_settings.grid);
}

QString PlainSaleBill::cellText(int row, SaleCol col) const { return m_lines.text(row, col); }

// The second argument defaults to false, so a plain setEditing(true) marks the bill as a new one
// even if a stored version was being edited before.
void PlainSaleBill::setEditing(bool editing, bool storedVersion)
{
    m_editing = editing;
    m_storedVersion = storedVersion;
    m_lines.setEditing(editing);
}

// Leaves the lines, the batches and the edit state alone; getDetail empties the first two itself
// before it calls this.
void PlainSaleBill::clearHeader(const QDateTime& now)
{
    header = {};
    header.date = now;
    header.isCash = header.isCashToParty = header.isBankTransaction = true;
    totals = {};
    amounts = PlainAmounts::None;
}

Failure PlainSaleBill::startNew(const QDateTime& now)
{
    receiptShown = false;
    header = {};
    header.date = now;
    totals = {};
    amounts = PlainAmounts::New;
    Failure failure;
    header.address1 = takeValue(stock::getExhibitionPlace(m_settings.db, now.date()), &failure);
    // The company's option decides both the tick and the name: on gives a ticked Cash box and
    // "Cash", off gives neither. The other two ticks stay off from the reset header.
    const bool cash = companyOption(CompanyOption::NewPlainSaleBillIsCash, m_settings.companyCode);
    header.isCash = cash;
    header.partyName = cash ? QStringLiteral("Cash") : QString();
    setEditing(true);
    // The old lines go before the blank rows are added, so nothing of the bill shown before stays
    // among them.
    clearLines();
    m_lines.appendBlankRows(kAddRows);
    clearBatches();
    return failure;
}

void PlainSaleBill::applyCashRule()
{
    if (!editing()) return;
    PlainSaleHeader& h = header;
    // The qualified name reaches the free function; unqualified, the call would find this method
    // instead. The answer waits in a local because the next step may still blank both the code and
    // the name.
    PartyBoxes boxes = sales::applyCashRule(h.isCash, h.isCashToParty, {h.partyCode, h.partyName});
    // A cash bill without a name is left without one: this bill does not write "Cash".
    if (h.isCash && !h.isCashToParty && h.partyName.trimmed().isEmpty()) boxes = {};
    h.partyCode = boxes.code;
    h.partyName = boxes.name;
}

void PlainSaleBill::insertBlankRow(int row)
{
    const int count = m_lines.lineCount();
    // With 3 lines, row 4 or more appends at the end, row 3 opens a gap before the third line, and
    // row 0 or less is taken as row 1.
    if (count == 0 || row > count) {
        m_lines.appendBlankRows(1);
        return;
    }
    m_lines.insertBlankRow(std::max(row, 1));
}

void PlainSaleBill::removeGridRow(int row) { m_lines.removeGridRow(row); }

void PlainSaleBill::calculateLine(int row)
{
    if (row < 1 || row > m_lines.lineCount()) return;
    // Works on a copy; the new amounts take effect only when setLine puts the line back. The
    // bill's totals are not touched, so calculateTotal has to follow.
    SaleLine line = m_lines.line(row);
    // One VAT rate on the net amount: the GST arithmetic with no split rates.
    calculateLineAmounts(line, false);
    m_lines.setLine(row, line);
}

void PlainSaleBill::calculateTotal()
{
    // Every step reads the amount before it as its box shows it, to the paisa. Unlike
    // the GST bill, the typed round-off is added into the net, and the rounding to whole
    // rupees adds to it.
    SaleTotals& t = totals;
    amounts = PlainAmounts::Worked;
    t.totalAmount = amount(getGridTotal(m_lines.lines()));
    // A percent above 0 overwrites the concession amount: 2.5 on 1000.00 gives 25.00. With the
    // percent at 0 the typed amount stands.
    if (header.concessionPercent > 0) t.concessionAmount = amount(t.totalAmount * header.concessionPercent / 100);
    t.concessionAmount = amount(t.concessionAmount);
    t.roundOff = amount(t.roundOff);
    t.netAmount = amount(t.roundOff + t.totalAmount - t.concessionAmount);
    // Example: lines of 100.60 with no concession and no round-off give a difference of 0.40, so
    // the round-off becomes 0.40 and the net 101.00. A second run on the same lines starts from
    // 0.40 + 100.60 = 101.00, finds no difference and changes nothing, so saving can safely repeat
    // the calculation.
    if (!m_settings.roundOff) return;
    const double net = t.netAmount;
    const double difference = roundHalfAway(net, 0) - net;
    t.roundOff = amount(t.roundOff + difference);
    t.netAmount = amount(net + difference);
}

QString PlainSaleBill::amountToReturn(const QString& cashReceived) const
{
    // 500 received on a net of 437 gives 63 back; a payment below the net gives a negative figure.
    return money(Val(cashReceived) - totals.netAmount);
}

// Built afresh for each call, so a changed bill date or edit state reaches the next pricing or
// joining step.
SaleEntryContext PlainSaleBill::entryContext() const
{
    SaleEntryContext ctx;
    ctx.db = m_settings.db;
    ctx.period = m_settings.period;
    ctx.prices = m_settings.prices;
    // The VAT line is never split into GST, whatever the scheme.
    ctx.prices.compositeScheme = false;
    ctx.billDate = header.date.date();
    ctx.petrolPump = m_settings.grid.petrolPump;
    // Only a stored version under edit names itself here, because its own earlier use of the
    // batches must count for it. A new bill leaves both fields at their defaults.
    if (editingStored()) {
        ctx.editedCode = header.code;
        ctx.editedName = header.billNo;
    }
    return ctx;
}

Fetched<bool> PlainSaleBill::isService(qint64 key) const
{
    const Fetched<stock::ItemRow> item = itemFlags(key);
    return {item.failure, item.value().isService};
}

Fetched<stock::ItemRow> PlainSaleBill::itemFlags(qint64 key) const
{
    Fetched<stock::ItemRow> item = stock::readItem(m_settings.db, key);
    item.failure = inProcedure(item.failure, QStringLiteral("searchInConnection"));
    return item;
}

int PlainSaleBill::removeLinesWithoutRate()
{
    // Works on a copy and hands it back only if something was removed. The rate is rounded first,
    // so 0.004 counts as no rate. Blank rows are kept because they carry no item, and the loop
    // stops before the last line, which therefore stays whatever its rate.
    QVector<SaleLine> lines = m_lines.lines();
    int removed = 0;
    // The line that moves up into a removed line's place waits for a later pass.
    for (int r = 0; r + 1 < lines.size(); ++r) {
        if (lines[r].itemKey != 0 && r2(lines[r].rate) == 0) {
            lines.remove(r);
            ++removed;
        }
    }
    if (removed > 0) m_lines.setLines(lines);
    return removed;
}

Failure PlainSaleBill::allocateBatches(qint64 key)
{
    Failure failure;
    // Services take nothing from batches, so they leave here before any line is priced.
    if (key == 0 || takeValue(isService(key), &failure)) return failure;
    keepFirstFailure(sales::allocateBatches(m_lines, m_batches, key, entryContext()), &failure);
    // Comes after the pricing because that is what sets the rates tested here. Lines below a
    // removed one move up.
    removeLinesWithoutRate();
    return failure;
}

int PlainSaleBill::mergeAdjacentLines()
{
    // The count returned covers joined lines only, not those removed for want of a rate; afterEdit
    // uses it to find the row the line ended up in.
    const int joined = mergeSaleLines(m_lines, entryContext());
    removeLinesWithoutRate();
    return joined;
}

// Changes only the line passed in; the caller must put it into the model. Both look-ups run even
// if the first one fails.
Failure PlainSaleBill::fillItem(SaleLine& line, const items::DocumentItem& item, bool keysOnlyWhenBlank) const
{
    Failure failure;
    const QString key = QString::number(item.code);
    // Column 2 takes the brand's name even in petrol-pump mode, where it heads the nozzle.
    fillItemNames(line, item, keysOnlyWhenBlank, false);
    // The price is the one for the bill's date, not for today, so a back-dated bill gets the price
    // of its own day.
    line.rate = r2(Val(takeValue(stock::getSellingPrice(m_settings.db, m_settings.period, m_settings.prices, key,
                                                   header.date.date(), false),
                            &failure)));
    line.taxPercent = r2(Val(takeValue(stock::getVAT(m_settings.db, m_settings.prices, key, false), &failure)));
    return failure;
}

PlainSaleBill::EditOutcome PlainSaleBill::afterEdit(int row, SaleCol col)
{
    EditOutcome out;
    out.row = row;
    if (row < 1 || row > m_lines.lineCount()) return out;

    if (col == SaleCol::ItemCode) {
        SaleLine line = m_lines.line(row);
        const items::DocumentItem item = takeValue(items::readDocumentItemByItemCode(m_settings.db, line.itemCode), &out.failure);
        // An unknown code empties only the code cell. The line keeps the item it had, and the
        // steps below still run for that item.
        if (!item.exists) {
            line.itemCode.clear();
            m_lines.setLine(row, line);
        } else {
            line.itemKey = item.code;
            line.description = item.name;
            keepFirstFailure(fillItem(line, item, false), &out.failure);
            line.qty = 1;
            m_lines.setLine(row, line);
            // Rows are added when the last line is filled, so that the row below, where the cursor
            // goes next, exists.
            if (row == m_lines.lineCount()) m_lines.addItemRows();
            out.nextRow = row + 1;
        }
    }

    // Read from the model again because the step above may just have given the line its item.
    const qint64 key = m_lines.line(row).itemKey;
    // A typed rate or discount does not come through here, since pricing over the batches would
    // replace the typed rate.
    if ((col == SaleCol::ItemCode || col == SaleCol::Description || col == SaleCol::Qty) && key != 0) {
        if (takeValue(isService(key), &out.failure)) {
            const int joined = mergeAdjacentLines();
            // A line merged into the one above leaves its old row: row 5 with one line joined
            // becomes row 4, and the cursor goes to row 5.
            if (joined >= 1) {
                out.row = row - joined;
                out.nextRow = out.row + 1;
            }
        } else {
            keepFirstFailure(allocateBatches(key), &out.failure);
        }
    }

    // Pricing or joining may have rewritten the line, so a fresh copy is taken. The line must be
    // worked out before the bill, whose total adds up the line amounts.
    SaleLine line = m_lines.line(out.row);
    if (col == SaleCol::Qty) line.qty = r2(line.qty);
    if (col == SaleCol::Rate) line.rate = r2(line.rate);
    line.discountPercent = r2(line.discountPercent);
    m_lines.setLine(out.row, line);
    calculateLine(out.row);
    calculateTotal();
    return out;
}

PlainSaleBill::EditOutcome PlainSaleBill::pickDescription(int row, const QString& key, const QString& shown,
                                                          const std::optional<QString>& description,
                                                          const std::optional<TakenSize>& size)
{
    EditOutcome out;
    out.row = row;
    if (key.trimmed().isEmpty() || row < 1 || row > m_lines.lineCount()) return out;
    const auto code = qint64(Val(key));
    SaleLine line = m_lines.line(row);
    const items::DocumentItem item = takeValue(items::readDocumentItem(m_settings.db, code), &out.failure);
    const stock::ItemRow flags = takeValue(itemFlags(code), &out.failure);
    line.itemKey = code;
    line.description = shown;
    line.itemCode = item.itemCode;
    keepFirstFailure(fillItem(line, item, true), &out.failure);
    // The line has to be in the model before the batches are allocated, because allocation finds
    // the item's lines there and not in this copy.
    m_lines.setLine(row, line);
    if (!flags.isService) keepFirstFailure(allocateBatches(code), &out.failure);

    // Taken again so that the rate just set by the allocation is not overwritten by the older
    // copy.
    line = m_lines.line(row);
    if (flags.takeDescription && description) takeDescription(line, *description);
    if (flags.takeWidthHeight && size) takeWidthHeight(line, size->width, size->height);
    line.qty = 1;
    m_lines.setLine(row, line);

    // The earlier allocation ran with the quantity the line had before; this runs the batch step
    // again with quantity 1, or joins service lines, and then works out the line and the totals.
    const EditOutcome edited = afterEdit(row, SaleCol::Description);
    keepFirstFailure(edited.failure, &out.failure);
    out.row = edited.row;
    if (out.row == m_lines.lineCount()) m_lines.addItemRows();
    out.nextRow = out.row + 1;
    return out;
}

Failure PlainSaleBill::pickModelNo(int row, const QString& key, const QString& modelNo)
{
    Failure failure;
    if (row < 1 || row > m_lines.lineCount()) return failure;
    SaleLine line = m_lines.line(row);
    // An empty choice takes away the item, but the description, quantity and rate stay in the
    // line.
    if (key.trimmed().isEmpty()) {
        line.itemKey = 0;
        line.modelNo.clear();
        line.itemCode.clear();
        m_lines.setLine(row, line);
        return failure;
    }
    const items::DocumentItem item = takeValue(items::readDocumentItem(m_settings.db, qint64(Val(key))), &failure);
    line.itemKey = qint64(Val(key));
    line.itemCode = item.itemCode;
    line.description = item.name;
    keepFirstFailure(fillItem(line, item, true), &failure);
    // Set after fillItem, which writes a model too, so that the text picked from the list wins.
    line.modelNo = modelNo;
    m_lines.setLine(row, line);
    return failure;
}

void PlainSaleBill::deleteKey(int row, SaleCol col)
{
    if (!editing() || row < 1 || row > m_lines.lineCount()) return;
    SaleLine line = m_lines.line(row);
    deleteCell(line, col);
    m_lines.setLine(row, line);
}

QString PlainSaleBill::partyListCondition()
{
    // Tested before the plain Cash tick: this case ticks Cash as well, and would otherwise fall
    // into the branch that opens no list.
    if (header.isCashToParty) {
        header.isCash = true;
        return QStringLiteral("AccountTypeCode = 3");
    }
    if (header.isCash || header.isBankTransaction) return {};
    return QStringLiteral("AccountTypeCode IN (3, 1)");
}

Failure PlainSaleBill::fillParty()
{
    PlainSaleHeader& h = header;
    const QString code = h.partyCode;
    // Without a picked party only the name is emptied; the address lines stay as they are.
    if (code.trimmed().isEmpty()) {
        h.partyName.clear();
        return {};
    }
    Failure failure;
    // Each field is a read of its own. If one fails, the others are still read and the failure is
    // handed back at the end.
    const auto look = [&](const char* field) {
        return takeValue(searchInConnection(QStringLiteral("MParty"), m_settings.db, QStringLiteral("Code"), code,
                                            QString::fromLatin1(field), QString(), true),
                         &failure)
            .toText();
    };
    h.partyName = look("Name");
    h.address1 = look("Add1");
    h.address2 = look("Add2");
    h.address3 = look("Add3");
    return failure;
}

Failure PlainSaleBill::leaveBox(SaleField field)
{
    Failure failure;
    PlainSaleHeader& h = header;
    if (field == SaleField::PartyName) {
        const QString code = h.partyCode.trimmed();
        // An emptied name drops the party code too. On a credit bill that then means no party; if
        // a code remains, the name is read again from the party table, replacing whatever was
        // typed.
        if (h.partyName.trimmed().isEmpty()) h.partyCode.clear();
        if (!h.isBankTransaction && !h.isCash) {
            // A credit bill takes its name only from the party list.
            if (h.partyCode.trimmed().isEmpty())
                h.partyName.clear();
            else
                h.partyName = takeValue(searchInConnection(QStringLiteral("MParty"), m_settings.db,
                                                           QStringLiteral("Code"), code, QStringLiteral("Name"),
                                                           QString(), true),
                                        &failure)
                                  .toText();
        }
    } else if (field == SaleField::Reference && m_settings.useMembersInSale) {
        const auto student = [&](const QString& key, const char* keyField, const char* value) {
            return takeValue(searchInConnection(QStringLiteral("Student"), m_settings.db,
                                                QString::fromLatin1(keyField), key, QString::fromLatin1(value)),
                             &failure)
                .toText();
        };
        // The admission number is first turned into the member's key, and the other fields are
        // read by that key. If no member is found, the member code ends up empty but name and
        // address keep their text.
        h.memberCode = student(h.reference, "AdmNo", "Code");
        if (!h.memberCode.trimmed().isEmpty()) {
            h.partyName = student(h.memberCode, "Code", "Name") + QStringLiteral(" / ") +
                          student(h.memberCode, "Code", "FName");
            h.address1 = student(h.memberCode, "Code", "Add1");
            h.address2 = student(h.memberCode, "Code", "Add2");
            h.address3 = student(h.memberCode, "Code", "Add3");
        }
    }
    // Runs for every box, so a typed concession or round-off is in the totals as soon as its box
    // is left.
    calculateTotal();
    return failure;
}

bool PlainSaleBill::numericBox(SaleField field) const
{
    return field == SaleField::ConcessionPercent || field == SaleField::ConcessionAmount ||
           field == SaleField::RoundOff || (field == SaleField::Reference && m_settings.useMembersInSale);
}

Reasons PlainSaleBill::check()
{
    if (header.isCashToParty) header.isCash = true;
    // Built after the tick above, so the reasons are judged with Cash set. The save likewise takes
    // its copy of the bill only after this check.
    SaleBill bill = toSaleBill();
    return saleReasons(bill);
}

Failure PlainSaleBill::getDetail(const QString& code, const QDateTime& now)
{
    clearLines();
    clearBatches();
    if (code.trimmed().isEmpty()) {
        clearHeader(now);
        return {};
    }
    const LoadedBill loaded = loadSaleBill(m_settings.db, code.trimmed(), m_settings.grid.petrolPump);
    // On a failed read the lines and batches are already empty, while the header and totals still
    // hold what they had.
    if (!loaded.ok()) return loaded.failure;
    if (!loaded.bill) {
        clearHeader(now);
        header.isBankTransaction = false;
        return {};
    }
    const SaleBill& b = *loaded.bill;
    header = headerOf(b);
    // The stored bill keeps the round-off in its other-expenses field; toSaleBill writes it back
    // to the same place.
    totals = {b.totalAmount, b.concessionAmount, b.otherExpenses, b.netAmount};
    m_lines.setLines(b.lines);
    m_lines.appendBlankRows(kRowsAfterLoad);
    // Works the total and net out again from the loaded lines. The stored concession amount, when
    // there is no percent, and the stored round-off feed into it, so 100.60 with a round-off of
    // 0.40 gives 101.00 again.
    calculateTotal();
    if (companyOption(CompanyOption::ReceiptOnLoadedCashBill, m_settings.companyCode)) receiptShown = header.isCash;
    return {};
}

Failure PlainSaleBill::walk(Walk walk)
{
    // The search goes by bill number, while followWalk is given the shown version's code to
    // compare with the one found.
    const FoundCode found = walkSaleBills(m_settings.db, qint64(Val(m_settings.period)), walk,
                                          double(header.billNo));
    return followWalk(found.failure, found.code, double(header.code),
                      [this](const QString& code) { return getDetail(code); });
}

Failure PlainSaleBill::goTo(const QString& typedNumber)
{
    const FoundCode found = saleBillOfNumber(m_settings.db, qint64(Val(m_settings.period)), typedNumber);
    // Returned before getDetail, which would empty the lines, so a failed search leaves the shown
    // bill as it is.
    if (found.failure.failed()) return found.failure;
    return getDetail(found.code);
}

namespace {

// The header's texts and ticks as the stored bill names them, both ways.
template <typename T>
struct Same {
    // Two member pointers naming the same value on each side. A pair added to a table below is
    // copied on loading and on saving alike; a field left out of both tables needs its own line in
    // headerOf and toSaleBill.
    T PlainSaleHeader::*header;
    T SaleBill::*stored;
};
constexpr std::array kSameTexts{Same<QString>{&PlainSaleHeader::partyCode, &SaleBill::partyCode},
                                Same<QString>{&PlainSaleHeader::partyName, &SaleBill::partyName},
                                Same<QString>{&PlainSaleHeader::address1, &SaleBill::address1},
                                Same<QString>{&PlainSaleHeader::address2, &SaleBill::address2},
                                Same<QString>{&PlainSaleHeader::address3, &SaleBill::address3},
                                Same<QString>{&PlainSaleHeader::reference, &SaleBill::refferenceNo},
                                Same<QString>{&PlainSaleHeader::memberCode, &SaleBill::memberCode}};
constexpr std::array kSameTicks{Same<bool>{&PlainSaleHeader::isCash, &SaleBill::isCash},
                                Same<bool>{&PlainSaleHeader::isCashToParty, &SaleBill::isCashToParty},
                                Same<bool>{&PlainSaleHeader::isBankTransaction, &SaleBill::isBankTransaction}};

}  // namespace

PlainSaleHeader headerOf(const SaleBill& b)
{
    PlainSaleHeader h;
    h.code = b.code;
    h.billNo = b.name;
    // The stored bill has only a date, and Qt turns the missing time into midnight.
    h.date = QDateTime(b.date, QTime());
    h.concessionPercent = b.concessionPercent;
    for (const auto& f : kSameTexts) h.*f.header = b.*f.stored;
    for (const auto& f : kSameTicks) h.*f.header = b.*f.stored;
    return h;
}

// Copies the totals as they stand and works nothing out, so the save calls calculateTotal first.
SaleBill PlainSaleBill::toSaleBill() const
{
    const PlainSaleHeader& h = header;
    SaleBill b;
    b.code = h.code;
    b.name = h.billNo;
    b.date = h.date.date();
    b.concessionPercent = h.concessionPercent;
    for (const auto& f : kSameTexts) b.*f.stored = h.*f.header;
    for (const auto& f : kSameTicks) b.*f.stored = h.*f.header;
    b.totalAmount = totals.totalAmount;
    b.concessionAmount = totals.concessionAmount;
    b.otherExpenses = totals.roundOff;
    b.netAmount = totals.netAmount;
    b.lines = m_lines.lines();
    return b;
}

}  // namespace sales
