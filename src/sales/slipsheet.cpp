/*
 * Keeps a sheet of slip rows as texts, works out their amounts and turns them into plain sale
 * bills. A choice from a list stores its key in a hidden cell of the row, fillFromItem reads the
 * item's details under that key, and calculateRow then derives the amounts and tells the model
 * that the row changed. Numbers are parsed from the cell texts whenever they are needed, so the
 * texts are the one state that picking, calculating and saving share. save walks the rows from the
 * top, groups neighbours with equal slip numbers and hands each group to sales::save; rows count
 * from 1.
 */
#include "sales/slipsheet.h"

#include "core/money.h"
#include "core/text.h"
#include "masters/documentitem.h"
#include "sales/plainsalesave.h"
#include "stock/partylookups.h"
#include "stock/prices.h"

#include <cmath>

namespace sales {

namespace {

constexpr int kSheetRows = 50;

constexpr SlipColumn slip(const char* caption, int width, bool editable)
{
    return {.caption = caption, .widthTwips = width, .edit = editableIf(editable)};
}

// Looked up by position, so the entries must stay in the order of SlipCol. An entry out of place
// would give a column another one's caption, width and typing rule without a compile error. The
// columns of width 0 include the brand, category and item keys, which the sheet works with but
// does not show.
constexpr std::array<SlipColumn, kSlipColumnCount> kColumns{{
    slip("S.N.", 400, false),
    slip("Slip No.", 800, true),
    slip("Item Description", 2000, true),
    slip("Qty", 800, true),
    slip("Brand", 1000, true),
    slip("Category", 1000, true),
    slip("Unit", 500, false),
    slip("Model No", 1000, true),
    slip("Srl No.", 1200, true),
    slip("Rate", 800, false),
    slip("Amount", 800, false),
    slip("Free Qty", 0, false),
    slip("T. Qty", 0, false),
    slip("", 0, true),
    slip("Net Amt.", 800, true),
    slip("", 0, false),
    slip("", 0, false),
    slip("", 0, false),
    slip("VAT%", 800, false),
    slip("VAT Amt", 800, false),
    slip("Net Tot. Amt", 800, true),
}};

size_t at(SlipCol col) { return size_t(col); }

}  // namespace

const SlipColumn& slipColumn(SlipCol col) { return kColumns[at(col)]; }

SlipSheet::SlipSheet(PlainSaleSettings settings) : m_settings(std::move(settings)) {}

Failure SlipSheet::clearForm(const QDateTime& now)
{
    dtpDate = now;
    partyCode.clear();
    partyName = QStringLiteral("Cash");
    Failure failure;
    address1 = takeValue(stock::getExhibitionPlace(m_settings.db, now.date()), &failure);
    m_model.setLines(QVector<Row>(kSheetRows));
    return failure;
}

QString SlipSheet::cell(int row, SlipCol col) const
{
    return m_model.text(row, col);
}

void SlipSheet::setCell(int row, SlipCol col, const QString& text)
{
    // The serial number is made from the row's place when it is shown, so a text stored here would
    // never appear.
    if (col == SlipCol::SN) return;
    // Storing a text calculates nothing; the amounts follow when calculateRow is called for the
    // row.
    m_model.changeLine(row, [&](Row& r) { r[at(col)] = text; });
}

// A description typed by hand is not enough: without the key of a picked item the row starts no
// bill.
bool SlipSheet::isItemRow(int row) const
{
    return !cell(row, SlipCol::Description).trimmed().isEmpty() && !cell(row, SlipCol::ItemKey).trimmed().isEmpty();
}

// Each step reads back the text the step before it wrote, so the order matters and later figures
// build on the amounts as formatted. With Qty 2, Rate 150 and VAT% 5, an edit of Qty gives Amount
// 300, Net Amt. 300, VAT Amt 15 and Net Tot. Amt 315.
void SlipSheet::calculateRow(int row, SlipCol edited)
{
    if (!m_model.valid(row)) return;
    Row& r = m_model.lineAt(row);
    const auto num = [&r](SlipCol c) { return Val(r[at(c)]); };
    if (edited == SlipCol::Qty) r[at(SlipCol::Qty)] = money(num(SlipCol::Qty));
    // Free Qty counts in T. Qty but not in Amount. For an edit of another column, Amount and T.
    // Qty stand as they are and the figures below are taken from them.
    if (edited == SlipCol::Qty || edited == SlipCol::FreeQty) {
        r[at(SlipCol::Amount)] = money(num(SlipCol::Qty) * num(SlipCol::Rate));
        r[at(SlipCol::TotalQty)] = numberText(num(SlipCol::Qty) + num(SlipCol::FreeQty));
    }
    r[at(SlipCol::NetAmount)] = money(num(SlipCol::Amount));
    const double vat = num(SlipCol::VATPercent) > 0 ? num(SlipCol::NetAmount) * num(SlipCol::VATPercent) / 100 : 0;
    r[at(SlipCol::VATAmount)] = money(vat);
    r[at(SlipCol::NetTotal)] = money(num(SlipCol::NetAmount) + num(SlipCol::VATAmount));
    // The cells were written through a reference, which the model does not notice, so the change
    // has to be announced here.
    m_model.rowChanged(row);
}

// Expects a valid row and announces nothing: the callers check the row first and call calculateRow
// afterwards. The three reads share one failure, and the cells are filled even when a read fails.
Failure SlipSheet::fillFromItem(int row, const QString& key)
{
    Failure failure;
    const items::DocumentItem item = takeValue(items::readDocumentItem(m_settings.db, qint64(Val(key))), &failure);
    Row& r = m_model.lineAt(row);
    // A brand already chosen is kept, also when another item is picked later. The key decides, not
    // the name, and an item without a brand leaves the key empty, so the next pick can still fill
    // it.
    if (r[at(SlipCol::BrandKey)].isEmpty()) {
        r[at(SlipCol::BrandKey)] = item.brandCode.isNull() ? QString() : item.brandCode.toString();
        r[at(SlipCol::Brand)] = item.brandName;
    }
    if (r[at(SlipCol::CategoryKey)].isEmpty()) {
        r[at(SlipCol::CategoryKey)] = item.categoryCode.isNull() ? QString() : item.categoryCode.toString();
        r[at(SlipCol::Category)] = item.categoryName;
    }
    r[at(SlipCol::ModelNo)] = item.modelNo;
    r[at(SlipCol::Unit)] = item.unitName;
    r[at(SlipCol::Description)] = item.name;
    // The sheet's rate is the item's own selling price, not one of a day.
    r[at(SlipCol::Rate)] = money(Val(takeValue(
        stock::getSellingPrice(m_settings.db, m_settings.period, m_settings.prices, key, QDate(), false), &failure)));
    r[at(SlipCol::VATPercent)] =
        money(Val(takeValue(stock::getVAT(m_settings.db, m_settings.prices, key, false), &failure)));
    return failure;
}

// With an empty key the item key and description go, while rate, unit, model and VAT% stay; the
// row then no longer counts as an item row.
Failure SlipSheet::pickItem(int row, const QString& key, const QString& name)
{
    if (!m_model.valid(row)) return {};
    Row& r = m_model.lineAt(row);
    r[at(SlipCol::ItemKey)] = key;
    r[at(SlipCol::Description)] = key.isEmpty() ? QString() : name;
    Failure failure;
    if (!key.isEmpty()) failure = fillFromItem(row, key);
    // Passed as an edit of Qty so that Amount is worked out again from the rate just filled in;
    // naming another column would keep the Amount of the item before.
    calculateRow(row, SlipCol::Qty);
    return failure;
}

Failure SlipSheet::pickModelNo(int row, const QString& key, const QString& modelNo)
{
    if (!m_model.valid(row)) return {};
    Row& r = m_model.lineAt(row);
    r[at(SlipCol::ItemKey)] = key;
    r[at(SlipCol::ModelNo)] = key.isEmpty() ? QString() : modelNo;
    Failure failure;
    if (!key.isEmpty()) failure = fillFromItem(row, key);
    calculateRow(row, SlipCol::Qty);
    return failure;
}

void SlipSheet::pickBrand(int row, const QString& key, const QString& name)
{
    setCell(row, SlipCol::BrandKey, key);
    setCell(row, SlipCol::Brand, key.isEmpty() ? QString() : name);
    calculateRow(row, SlipCol::Qty);
}

void SlipSheet::pickCategory(int row, const QString& key, const QString& name)
{
    setCell(row, SlipCol::CategoryKey, key);
    setCell(row, SlipCol::Category, key.isEmpty() ? QString() : name);
    calculateRow(row, SlipCol::Qty);
}

void SlipSheet::deleteKey(int row, SlipCol col)
{
    // Once save has run, the sheet's rows can no longer be emptied with this key.
    if (!saveShown) return;
    setCell(row, col, QString());
    // A key left behind its emptied name would still reach the bill, because lineOf reads the key
    // cells on their own.
    if (col == SlipCol::Description) setCell(row, SlipCol::ItemKey, QString());
    if (col == SlipCol::Brand) setCell(row, SlipCol::BrandKey, QString());
    if (col == SlipCol::Category) setCell(row, SlipCol::CategoryKey, QString());
}

// Gives each row a number of its own, so every row is a separate slip until numbers are made equal
// by hand. A start of 101 numbers 50 rows 101 to 150; a start of 2.5 begins at 2 and one of 3.5 at
// 4.
void SlipSheet::fillSlipNo()
{
    // Slip numbers are whole numbers of any size.
    auto next = qint64(roundHalfEven(Val(txtSlipNoStart), 0));
    for (Row& r : m_model.mutableLines()) {
        r[at(SlipCol::SlipNo)] = QString::number(next++);
        r[at(SlipCol::Qty)] = QStringLiteral("1.00");
    }
    // mutableLines lets the rows be changed without notice, so one announcement for the whole
    // sheet follows the loop.
    m_model.allChanged();
}

SaleLine SlipSheet::lineOf(int row) const
{
    const auto text = [&](SlipCol c) { return cell(row, c); };
    const auto num = [&](SlipCol c) { return Val(cell(row, c)); };
    SaleLine l;
    l.brand = text(SlipCol::Brand);
    l.category = text(SlipCol::Category);
    l.description = text(SlipCol::Description);
    l.unit = text(SlipCol::Unit);
    l.modelNo = text(SlipCol::ModelNo);
    l.serialNo = text(SlipCol::SerialNo);
    l.qty = num(SlipCol::Qty);
    l.rate = num(SlipCol::Rate);
    l.amount = num(SlipCol::Amount);
    l.freeQty = num(SlipCol::FreeQty);
    l.totalQty = num(SlipCol::TotalQty);
    l.netAmount = num(SlipCol::NetAmount);
    l.taxPercent = num(SlipCol::VATPercent);
    l.taxAmount = num(SlipCol::VATAmount);
    l.netTotal = num(SlipCol::NetTotal);
    l.brandKey = qint64(num(SlipCol::BrandKey));
    l.categoryKey = qint64(num(SlipCol::CategoryKey));
    l.itemKey = qint64(num(SlipCol::ItemKey));
    return l;
}

SlipSaveRun SlipSheet::save(const QDateTime& now)
{
    // Set before the first bill is tried, so it holds even when slips are refused.
    saveShown = false;
    SlipSaveRun run;
    PlainSaleBill bill(m_settings);
    for (int r = 1; r <= rowCount(); ++r) {
        if (!isItemRow(r)) continue;
        const QString slipNo = cell(r, SlipCol::SlipNo);
        // The place Add looks up is replaced by the sheet's address: its failure does not matter.
        bill.startNew(now);
        PlainSaleHeader& h = bill.header;
        h.reference = slipNo;
        h.partyName = partyName;
        h.partyCode = partyCode;
        h.address1 = address1;
        h.date = dtpDate;
        // The sheet has no party: its bills are cash bills whatever the firm's default.
        h.isCash = true;
        QVector<SaleLine> lines{lineOf(r)};
        // Slip numbers are compared as numbers, so "7" and "07" belong together, and only
        // neighbouring rows are joined. Rows numbered 7, 7, 8 give one bill of two lines and one
        // of a single line; a further 7 below them starts another bill. The loop leaves r on the
        // last row taken, and the outer loop goes on from there.
        while (r < rowCount() && Val(cell(r + 1, SlipCol::SlipNo)) == Val(cell(r, SlipCol::SlipNo)))
            lines.push_back(lineOf(++r));
        bill.lines().setLines(lines);
        // The namespace is needed: inside this method a plain save would name the member function.
        const SaveResult saved = sales::save(m_settings.db, bill);
        if (saved.ok) {
            run.savedCodes << saved.code;
            continue;
        }
        const QString why = !saved.reasons.isEmpty() ? cannotSaveText(saved.reasons) : saved.failure.description;
        // Both texts go into one arg call, so a percent sign with a digit in the slip number is
        // not taken for a place to fill.
        run.refusals << QStringLiteral("Slip %1: %2").arg(slipNo, why);
    }
    return run;
}

}  // namespace sales
