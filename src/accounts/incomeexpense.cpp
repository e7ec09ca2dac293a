/*
 * Supplies the fixed table names and texts of the two voucher kinds, the total of a voucher's
 * lines, and a new voucher filled with its starting values. Nothing here touches the database.
 */
#include "accounts/incomeexpense.h"

#include "core/text.h"

namespace accounts {

IncomeExpenseTables incomeExpenseTables(IncomeExpenseKind kind)
{
    if (kind == IncomeExpenseKind::Income)
        return {QStringLiteral("IncomeMain"), QStringLiteral("IncomeSub"), QStringLiteral("Income "),
                QStringLiteral("Income")};
    return {QStringLiteral("ExpenseMain"), QStringLiteral("ExpenseSub"), QStringLiteral("Expense "),
            QStringLiteral("Expense")};
}

double linesTotal(const QVector<IncomeExpenseLine>& lines)
{
    double total = 0;
    // A line with no amount yet counts as 0: 100, unset and 50 give 150.
    for (const IncomeExpenseLine& line : lines) total += line.amount.value_or(0);
    return total;
}

IncomeExpenseVoucher newIncomeExpense(const QDate& today, const QString& placeOfToday)
{
    IncomeExpenseVoucher v;
    v.partyName = QStringLiteral("Cash");
    v.address1 = placeOfToday;
    v.date = today;
    v.chequeDate = today;
    return v;
}

}  // namespace accounts
