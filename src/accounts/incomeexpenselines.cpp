/*
 * Supplies the captions and cell texts of the voucher's lines grid and the edits that change its
 * rows. A typed text, a picked head and an emptied cell each change one row through changeLine,
 * while a new head caption resets the whole model.
 */
#include "accounts/incomeexpenselines.h"

#include "core/money.h"
#include "core/text.h"

namespace accounts {

QString IncomeExpenseGrid::caption(IECol c) const
{
    switch (c) {
    case IECol::SN: return QStringLiteral("S.N.");
    case IECol::Head: return headCaption;
    case IECol::Description: return QStringLiteral("Description");
    case IECol::Amount: return QStringLiteral("Amount");
    case IECol::HeadCode: return QString();
    }
    return {};
}

QString IncomeExpenseGrid::text(const IncomeExpenseLine& line, IECol c, int row) const
{
    switch (c) {
    case IECol::SN: return QString::number(row + 1);
    case IECol::Head: return line.headName;
    case IECol::Description: return line.description;
    // An amount that was never entered gives an empty text instead of being formatted as 0.
    case IECol::Amount: return line.amount ? money(*line.amount) : QString();
    case IECol::HeadCode: return line.headCode > 0 ? QString::number(line.headCode) : QString();
    }
    return {};
}

void IncomeExpenseLineModel::setHeadCaption(const QString& caption)
{
    // Caption and rows change within one reset, so attached views drop what they knew of the old
    // rows.
    beginResetModel();
    mutableGrid().headCaption = caption;
    mutableLines().clear();
    endResetModel();
}

void IncomeExpenseLineModel::commitEdit(int row, IECol c, const QString& text)
{
    changeLine(row, [&](IncomeExpenseLine& line) {
        // Text for any other column is ignored; a head goes through setHead, which keeps code and
        // name together.
        if (c == IECol::Description) line.description = text;
        else if (c == IECol::Amount) line.amount = Val(text);
    });
}

void IncomeExpenseLineModel::setHead(int row, const QString& code, const QString& name)
{
    changeLine(row, [&](IncomeExpenseLine& line) {
        // An empty code reads as 0, and the name given with it is then dropped.
        line.headCode = qint64(Val(code));
        line.headName = line.headCode > 0 ? name : QString();
    });
}

void IncomeExpenseLineModel::emptyCell(int row, IECol c)
{
    changeLine(row, [&](IncomeExpenseLine& line) {
        switch (c) {
        case IECol::Head:
        case IECol::HeadCode:
            line.headCode = 0;
            line.headName.clear();
            break;
        case IECol::Description: line.description.clear(); break;
        case IECol::Amount: line.amount.reset(); break;
        case IECol::SN: break;
        }
    });
}

}  // namespace accounts
