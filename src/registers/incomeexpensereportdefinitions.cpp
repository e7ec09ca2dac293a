// The income and expense books: rows of the report-definition table.
#include "registers/reportdefinitionparts.h"

#include "core/money.h"

namespace reportbuilders {

namespace {

// Columns of a voucher header, in the order the mappers read them.
enum Voucher { VName, VDate, VPartyName, VTotalAmount };
// Columns of a voucher line.
enum VoucherLine { VLHead, VLDescription, VLAmount };

// Longer descriptions would crowd the listing's line.
constexpr int kDescriptionLength = 150;

// The first characters of a text, never splitting a character that takes two units.
QString firstCharacters(const QString& text, int count)
{
    qsizetype end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

enum class Book { Income, Expense };

Source vouchers(Book book, bool lines)
{
    Source s;
    const QString kind = book == Book::Income ? QStringLiteral("Income") : QStringLiteral("Expense");
    s.headerTable = kind + QStringLiteral("Main");
    s.headerColumns = {QStringLiteral("h.Name"), QStringLiteral("h.Date"), QStringLiteral("h.PartyName"),
                       QStringLiteral("h.TotalAmount")};
    // Income vouchers sharing a number follow their dates; expense vouchers keep the order stored.
    s.headerOrder = book == Book::Income && !lines ? QStringLiteral("h.Name, h.Date") : QStringLiteral("h.Name");
    if (!lines) return s;
    s.lineTable = kind + QStringLiteral("Sub");
    // Income and expense heads share one master; a code no head has reads as an empty name.
    s.lineColumns = {QStringLiteral("(SELECT m.Name FROM MIncomeExpense m WHERE m.Code = l.IncomeExpenseCode LIMIT 1)"),
                     QStringLiteral("l.Description"), QStringLiteral("l.Amount")};
    s.lineLink = QStringLiteral("l.Code = h.Code");
    s.lineFilter = QStringLiteral("l.IsInUse <> 0");
    s.lineOrder = QStringLiteral("l.SlNo");
    return s;
}

OutRow summaryRow(const SourceRow& r, Lookups&)
{
    OutRow o;
    o.group = dateColumn(r.h(VDate));
    o.subGroup = QStringLiteral("");
    o[1] = r.h(VName).toString();
    o[2] = r.h(VPartyName).toString();
    o.col11 = roundHalfAway(r.h(VTotalAmount).toDouble());
    return o;
}

OutRow detailRow(const SourceRow& r, Lookups&)
{
    OutRow o;
    o.group = dateColumn(r.h(VDate));
    o.subGroup = r.h(VName).toString() + QStringLiteral(" : ") + r.h(VPartyName).toString();
    o[1] = r.l(VLHead).toString();
    o[2] = firstCharacters(r.l(VLDescription).toString(), kDescriptionLength);
    o.col11 = roundHalfAway(r.l(VLAmount).toDouble());
    return o;
}

OutRow headWiseRow(const SourceRow& r, Lookups&)
{
    OutRow o;
    o.group = r.l(VLHead).toString();
    o.subGroup = QStringLiteral("");
    o[1] = dateColumn(r.h(VDate));
    o[2] = r.h(VName).toString();
    o[3] = firstCharacters(r.l(VLDescription).toString(), kDescriptionLength);
    o.col11 = roundHalfAway(r.l(VLAmount).toDouble());
    return o;
}

}  // namespace

QVector<ReportDefinition> incomeExpenseReportDefinitions()
{
    const auto def = reportDefinition;
    return {
        def(kIncomeSummary, "ReportIncomeSummary", "Income Report - Summary", vouchers(Book::Income, false),
            summaryRow),
        def(kIncomeDetail, "ReportIncomeDetail", "Income Report - Detail", vouchers(Book::Income, true), detailRow),
        def(kIncomeHeadWise, "ReportIncomeHeadWise", "Income Report - Head wise", vouchers(Book::Income, true),
            headWiseRow),
        def(kExpenseSummary, "ReportExpenseSummary", "Expense Report - Summary", vouchers(Book::Expense, false),
            summaryRow),
        def(kExpenseDetail, "ReportExpenseDetail", "Expense Report - Detail", vouchers(Book::Expense, true),
            detailRow),
        def(kExpenseHeadWise, "ReportExpenseHeadWise", "Expense Report - Head wise", vouchers(Book::Expense, true),
            headWiseRow),
    };
}

}  // namespace reportbuilders
