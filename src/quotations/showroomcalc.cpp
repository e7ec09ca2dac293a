#include "quotations/showroomcalc.h"

#include "core/money.h"
#include "core/text.h"

#include <cmath>

namespace quotations {

namespace {

using C = ShowroomCol;

double num(const ShowroomLine& line, C col) { return Val(line[col]); }

}  // namespace

void calculateRow(ShowroomLine& line)
{
    line[C::Amount] = money(num(line, C::Rate) * num(line, C::Qty));
    line[C::TotalQty] = numberText(num(line, C::Qty) + num(line, C::FreeQty));
    line[C::DiscountPercent] = money(num(line, C::DiscountPercent));
    // A discount typed as an amount stands while the percent is 0.
    line[C::DiscountAmount] = num(line, C::DiscountPercent) > 0
                                  ? money(num(line, C::DiscountPercent) * num(line, C::Amount) / 100)
                                  : money(num(line, C::DiscountAmount));
    line[C::NetAmount] = money(num(line, C::Amount) - num(line, C::DiscountAmount));
    line[C::VATAmount] = num(line, C::VATPercent) > 0 ? money(num(line, C::VATPercent) * num(line, C::NetAmount) / 100)
                                                      : QStringLiteral("0.00");
    line[C::NetTotal] = money(num(line, C::NetAmount) + num(line, C::VATAmount));
}

void formatEditedCell(ShowroomLine& line, ShowroomCol col)
{
    if (col == C::Qty || col == C::Rate) line[col] = money(num(line, col));
    line[C::DiscountPercent] = money(num(line, C::DiscountPercent));
}

double getGridTotal(const QVector<ShowroomLine>& lines)
{
    double total = 0;
    for (const ShowroomLine& l : lines) total += num(l, C::NetTotal);
    return total;
}

ShowroomAmounts calcTotals(double gridTotal, const ShowroomAmounts& boxes, bool roundOff)
{
    ShowroomAmounts a = boxes;
    a.total = money(gridTotal);
    const double total = Val(a.total);
    if (Val(a.concessionPercent) > 0) a.concessionAmount = money(total * Val(a.concessionPercent) / 100);
    a.concessionAmount = money(Val(a.concessionAmount));
    const double concession = Val(a.concessionAmount);
    if (Val(a.vatPercent) > 0) a.vatAmount = money((total - concession) * Val(a.vatPercent) / 100);
    a.vatAmount = money(Val(a.vatAmount));
    const double vat = Val(a.vatAmount);
    a.roundOff = money(Val(a.roundOff));
    a.netAmount = money(Val(a.roundOff) + total - concession + vat);
    if (!roundOff) return a;
    // Up to the next whole rupee: the difference, 0.00 to 0.99, is the round-off.
    const double net = Val(money(total - concession + vat));
    double r = Val(money(roundHalfAway(net, 0) - net));
    if (r < 0) r = Val(money(r + 1));
    a.roundOff = money(r);
    a.netAmount = money(Val(a.roundOff) + total - concession + vat);
    return a;
}

void fillFromItem(ShowroomLine& line, const ShowroomItem& item, ItemFill how)
{
    line[C::ItemKey] = item.key;
    const bool typed = how == ItemFill::TypedCode;
    if (how == ItemFill::ModelList) line[C::ModelNo] = item.modelNo;
    line[C::Description] = typed || how == ItemFill::ModelList
                               ? item.name
                               : item.name + QStringLiteral(" - ") + item.specification;
    line[C::ItemCode] = item.itemCode;
    if (typed || line[C::BrandCode].trimmed().isEmpty()) {
        line[C::BrandCode] = item.brandCode;
        line[C::Brand] = item.brandName;
    }
    if (typed || line[C::CategoryCode].trimmed().isEmpty()) {
        line[C::CategoryCode] = item.categoryCode;
        line[C::Category] = item.categoryName;
    }
    line[C::ModelNo] = item.modelNo;
    line[C::Unit] = item.unit;
    line[C::Rate] = money(Val(item.price));
    line[C::VATPercent] = money(Val(item.vat));
    if (how != ItemFill::ModelList) line[C::Qty] = QStringLiteral("1.00");
}

void deleteCell(ShowroomLine& line, ShowroomCol col)
{
    line[col].clear();
    switch (col) {
    case C::Area: line[C::AreaCode].clear(); break;
    case C::Brand: line[C::BrandCode].clear(); break;
    case C::Category: line[C::CategoryCode].clear(); break;
    case C::Description: line[C::ItemKey].clear(); break;
    default: break;
    }
}

void takeDescription(ShowroomLine& line, const QString& text)
{
    line[C::Description] += QStringLiteral(" : ") + text;
    line[C::TakenDescription] = text;
}

QVector<qint64> carriedAreas(const QVector<ShowroomLine>& storedLines)
{
    QVector<qint64> areas;
    qint64 carried = 0;
    for (const ShowroomLine& l : storedLines) {
        if (Val(l[C::AreaCode].trimmed()) > 0) carried = qint64(Val(l[C::AreaCode]));
        areas << carried;
    }
    return areas;
}

}  // namespace quotations
