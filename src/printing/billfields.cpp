/*
 * Turns the lines of a sale bill into the rows the bill layouts print from. MakeSaleBillFields
 * reads the lines, has saleBillFieldRow build a row from each without touching the database, and
 * hands the whole set to the store in one call under the user's code. The texts are settled here,
 * so the settings passed in decide how the tax, price and size columns read.
 */
#include "printing/billfields.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/text.h"

namespace printing {

namespace {

const QString kProcedure = QStringLiteral("MakeSaleBillFields");

// A stored number as the rows write it: 9, 2.5, 10 (no fixed decimals).
QString plain(double v) { return QString::number(v, 'g', 15); }

QString taxText(const BillFieldLine& l, bool composite)
{
    // Tested before the rates, so a composite bill prints no tax text whatever its lines hold.
    // Otherwise 9 and 9 without IGST give "CGST : 9%, SGST : 9% ".
    if (composite) return QString();
    if (l.igstPercent == 0)
        return QStringLiteral("CGST : %1%, SGST : %2% ").arg(plain(l.cgstPercent), plain(l.sgstPercent));
    return QStringLiteral("IGST : ") + plain(l.igstPercent);
}

QString quantityText(const BillFieldLine& l)
{
    // 10 sold with 2 free prints as 10+2; without free units the stored total stands alone.
    return l.freeQty == 0 ? plain(l.totalQty) : plain(l.qty) + u'+' + plain(l.freeQty);
}

// The price of one unit including tax; a line of no quantity has none, so 0.00.
QString unitPrice(const BillFieldLine& l) { return money(l.qty == 0 ? 0 : l.netAmountAfterVAT / l.qty); }

// For an area item the unit price (already rounded to two decimals) per unit of area.
QString areaPrice(const BillFieldLine& l)
{
    const QString price = unitPrice(l);
    const double width = Val(l.takeWidth), height = Val(l.takeHeight);
    // Both sides must be above zero, which also keeps the division defined: 600.00 for 2 by 3
    // gives 100.00, while a missing side leaves the unit price.
    if (width > 0 && height > 0) return money(Val(price) / (height * width));
    return price;
}

}  // namespace

BillFieldSettings BillFieldSettings::fromGlobals()
{
    // Positional: the order has to follow the fields of BillFieldSettings.
    return {g_blnIsUnderCompositeScheme, g_strSaleBillPrintingType, g_blnUseForFlexPrinters};
}

reports::CrptRow saleBillFieldRow(const BillFieldLine& l, const BillFieldSettings& s)
{
    reports::CrptRow r;
    r.insert("Group", taxText(l, s.compositeScheme));
    r.insert("SubGroup", QString());
    r.insert("Col1", QString::number(l.slNo));
    r.insert("Col2", l.itemName);
    r.insert("Col3", l.modelNo);
    const QString qty = quantityText(l);
    r.insert("Col4", qty);
    r.insert("Col5", qty + u' ' + l.unitName);
    r.insert("Col6", areaPrice(l));
    r.insert("Col7", money(l.amount));
    r.insert("Col8", l.discountAmount != 0 ? money(l.discountAmount) : QString());
    r.insert("Col9", money(l.vatAmount));
    r.insert("Col10", l.serialNo);
    // Rounded through the money text but kept a number, so totals of Col11 add up rounded lines.
    r.insert("Col11", Val(money(l.netAmountAfterVAT)));
    // The rate the line was billed at: the item's present rate may have changed since.
    r.insert("Col21", plain(l.vatPercent));
    r.insert("Col22", l.description);
    r.insert("Col23", s.saleBillPrintingType == kSingleGstBottom ? money(l.rate) : unitPrice(l));
    r.insert("Col24", l.hsnCode);
    // Has to follow the plain Col7 and Col8, whose amount and discount give way to size and rate
    // here.
    if (s.flexPrinters) {
        r.insert("Col7", l.takeWidth + QStringLiteral(" * ") + l.takeHeight);
        r.insert("Col8", plain(l.rate));
    }
    r.insert("CGSTPercent", l.cgstPercent);
    r.insert("SGSTPercent", l.sgstPercent);
    r.insert("IGSTPercent", l.igstPercent);
    r.insert("CessPercent", l.cessPercent);
    r.insert("CGSTAmount", l.cgstAmount);
    r.insert("SGSTAmount", l.sgstAmount);
    r.insert("IGSTAmount", l.igstAmount);
    r.insert("CessAmount", l.cessAmount);
    r.insert("TotalTaxAmount", l.vatAmount);
    r.insert("TaxableAmount", l.netTotal);
    return r;
}

Failure MakeSaleBillFields(const QSqlDatabase& db, const QString& billCode, const QString& userCode,
                           const BillFieldSettings& settings)
{
    const Fetched<QVector<BillFieldLine>> lines = readBillFieldLines(db, billCode, kProcedure);
    // Returning before the store is touched keeps the previous rows.
    if (!lines.ok()) return lines.failure;
    QVector<reports::CrptRow> rows;
    rows.reserve(lines.value().size());
    for (const BillFieldLine& l : lines.value()) rows << saleBillFieldRow(l, settings);
    return inProcedure(reports::replaceCrptFields(db, reports::kReportSaleBillRows, userCode, rows), kProcedure);
}

}  // namespace printing
