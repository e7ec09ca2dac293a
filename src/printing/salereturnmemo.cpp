/*
 * Reads a sale-return memo, its buyer and its lines and binds them to a bill design. The header
 * row comes first and decides whether there is anything to print. The buyer follows, and a failed
 * look-up there only adds a notice. The lines, the stock rows and the design come last, and a
 * failure in one of them stops the report. The SQL gives the lines the column names the layouts
 * print, and withMoneyTexts then turns rates and amounts into text.
 */
#include "printing/salereturnmemo.h"

#include "core/db.h"
#include "core/lookup.h"
#include "core/money.h"
#include "core/storedvalues.h"
#include "core/text.h"
#include "core/textlayout.h"

namespace printing {

namespace {

using reports::Report;
using reports::ReportTable;

const QString kProcedure = QStringLiteral("setDataSaleReturn");


// A buyer code of the memo: Null, blank or zero means none.
bool hasCode(const QVariant& v)
{
    // The text is tried as a number so that "0", "00" and "0.0" all mean no code. "A12" is not a
    // number and therefore counts as a code.
    const QString t = readText(v).trimmed();
    if (t.isEmpty()) return false;
    bool number = false;
    const double n = t.toDouble(&number);
    return !number || n != 0;
}

// Name, Add1, Add2 and Add3 of the buyer's row; a missing row or a failed read gives
// empty texts (the failure is kept to be shown).
void readBuyer(const QSqlDatabase& db, const QString& table, const QString& keyField, const QString& code,
               Memo& memo, QVector<Failure>& notices)
{
    QString values[4];
    // Each field is looked up on its own, so one failed read costs one text and one notice while
    // the others still print.
    const char* const fields[] = {"Name", "Add1", "Add2", "Add3"};
    for (int i = 0; i < 4; ++i) {
        const Fetched<Value> v = searchInConnection(table, db, keyField, code, QString::fromLatin1(fields[i]));
        if (!v.ok()) notices << v.failure;
        else values[i] = v.value().toText();
    }
    // Set even when the reads gave nothing, so that fillSaleReturnMemo overwrites the party texts
    // with empty ones instead of leaving the design's own.
    memo.hasBuyer = true;
    memo.buyerName = values[0];
    memo.buyerAddress = joinedAddress({values[1], values[2], values[3]});
}

// The memo's lines in the columns the bill layouts print, each with its stock row's name.
const char* const kLinesSql =
    "SELECT s.*, s.SLNo AS Col1, COALESCE(m.Name, '') AS Col2, NULL AS Col3, s.Qty AS Col4, s.Qty AS Col5, "
    "s.Rate AS Col6, s.Amount AS Col7, NULL AS Col8, NULL AS Col9, NULL AS Col10, "
    "s.Amount AS Col11, NULL AS Col21, NULL AS Col22, s.Rate AS Col23, NULL AS Col24, "
    "NULL AS \"Group\", s.Amount AS TaxableAmount, 0 AS GSTPercent, 0 AS CGSTAmount, 0 AS SGSTAmount, "
    "0 AS IGSTAmount, 0 AS CessAmount "
    "FROM salesReturnSub s LEFT JOIN MStock m ON m.Code = s.StockCode WHERE s.Name = ? ORDER BY Val(s.SLNo)";

// The rate and amount texts the layouts print as "0.00", as the bill rows hold them.
ReportTable withMoneyTexts(const ReportTable& lines)
{
    // In the statement above Col6 and Col23 are the rate and Col7 the amount. Col11 and
    // TaxableAmount carry the same amount but stay as they were read.
    static const QStringList kTexts{QStringLiteral("Col6"), QStringLiteral("Col7"), QStringLiteral("Col23")};
    ReportTable out(lines.columns());
    out.reserve(lines.rowCount());
    for (int row = 0; row < lines.rowCount(); ++row) {
        QVariantList values;
        for (int c = 0; c < lines.columns().size(); ++c) {
            const QVariant& v = lines.value(row, c);
            values << (kTexts.contains(lines.columns()[c], Qt::CaseInsensitive) && !v.isNull() ? QVariant(money(v.toDouble()))
                                                                                              : v);
        }
        out.addRow(values);
    }
    return out;
}

}  // namespace

void fillSaleReturnMemo(Report& r, const Memo& memo, bool bothCopies)
{
    const auto set = [&](const char* object, const QString& value) {
        r.setText(QString::fromLatin1(object), value);
        if (bothCopies) r.setText(QString::fromLatin1(object) + QStringLiteral("Copy2"), value);
    };
    set("txtBillTitle", QStringLiteral("Sale Return"));
    set("txtBillNoCaption", QStringLiteral("Memo. No."));
    set("txtBillNo", memo.name);
    set("txtBillDate", memo.date);
    if (memo.hasBuyer) {
        set("txtPartyName", memo.buyerName);
        set("txtPartyAddress1", memo.buyerAddress);
    }
    set("txtNetAmount", money(memo.totalAmount));
    // NumberToWords reads paise too, so a total such as 12.50 keeps them.
    set("txtAmountInWords", NumberToWords(memo.totalAmount) + QStringLiteral(" Only"));
}

BillReport makeSaleReturnMemoReport(const QSqlDatabase& db, BillLayout layout, const QString& memoNo)
{
    BillReport out;
    db::Result h = db::exec(db,
                            QStringLiteral("SELECT Name, DateDay, DateMonth, DateYear, StudentCode, PartyCode, "
                                           "TotalAmount FROM salesReturnMain WHERE Name = ? LIMIT 1"),
                            {memoNo});
    if (!h) {
        out.failure = sqlFailure(h.error, kProcedure);
        return out;
    }
    // next() has to come first, since a column can be read only once the query stands on a row.
    if (!h.query.next() || h.query.value(6).isNull()) {
        out.status = BillReport::Status::NothingToPrint;
        return out;
    }
    Memo memo;
    memo.name = readText(h.query.value(0));
    memo.date = readText(h.query.value(1)) + u'/' + readText(h.query.value(2)) + u'/' + readText(h.query.value(3));
    memo.totalAmount = h.query.value(6).toDouble();
    const QVariant student = h.query.value(4), party = h.query.value(5);
    // The student code wins over the party code. The party is tried only when the memo has no
    // student code, not when the student's row is missing.
    if (hasCode(student)) readBuyer(db, QStringLiteral("Student"), QStringLiteral("Code"), readText(student), memo, out.notices);
    else if (hasCode(party)) readBuyer(db, QStringLiteral("GLMast"), QStringLiteral("code"), readText(party), memo, out.notices);

    // Checked before each further step, so the first failure is the one kept and the steps after
    // it do not run.
    Failure failed;
    const ReportTable read = takeValue(ReportTable::fromSql(db, QString::fromLatin1(kLinesSql), {memoNo}), &failed);
    ReportTable stock;
    if (!failed) stock = takeValue(ReportTable::fromSql(db, QStringLiteral("SELECT * FROM MStock"), {}), &failed);
    if (!failed) failed = out.report.load(billLayoutDesign(layout));
    if (failed) {
        out.failure = {db::kErrGeneral, failed.description, kProcedure};
        return out;
    }
    const ReportTable lines = withMoneyTexts(read);
    // Only the WithDiscount layout gets the texts of the "Copy2" objects as well.
    fillSaleReturnMemo(out.report, memo, layout == BillLayout::WithDiscount);
    // The GST summary of the single-copy layout reads the same lines (they carry no tax).
    out.report.setTable(QStringLiteral("GstSummary"), lines);
    out.report.setTable(QStringLiteral("MStock"), stock);
    out.report.setData(lines);
    out.report.setTitle(QStringLiteral("Sale Return %1").arg(memo.name));
    out.status = BillReport::Status::Ready;
    return out;
}

}  // namespace printing
