#include "masters/usage.h"

#include "core/db.h"

namespace masters {

const QVector<Usage>& usages()
{
    static const QVector<Usage> list = {
        {QStringLiteral("MBrand"), QStringLiteral("MItemMaster"), QStringLiteral("BrandCode"), false,
         QStringLiteral("items")},
        {QStringLiteral("MCategory"), QStringLiteral("MItemMaster"), QStringLiteral("CategoryCode"), false,
         QStringLiteral("items")},
        {QStringLiteral("MCategory"), QStringLiteral("MCategory"), QStringLiteral("GroupCode"), true,
         QStringLiteral("sub-groups")},
        {QStringLiteral("MCategory"), QStringLiteral("MNatureOfWork"), QStringLiteral("GroupCode"), true,
         QStringLiteral("natures of work")},
        {QStringLiteral("MCategory"), QStringLiteral("MNatureOfArchitecturalService"), QStringLiteral("GroupCode"),
         true, QStringLiteral("natures of architectural service")},
        {QStringLiteral("MMeasurement"), QStringLiteral("MItemMaster"), QStringLiteral("MeasurementCode"), false,
         QStringLiteral("items")},
        {QStringLiteral("MIncomeExpense"), QStringLiteral("IncomeSub"), QStringLiteral("IncomeExpenseCode"), false,
         QStringLiteral("income bills")},
        {QStringLiteral("MIncomeExpense"), QStringLiteral("ExpenseSub"), QStringLiteral("IncomeExpenseCode"), false,
         QStringLiteral("expense bills")},
    };
    return list;
}

QStringList usersOf(const QSqlDatabase& db, const QString& master, const QVariant& code, QString* error)
{
    QStringList users;
    const QVariant number = QVariant(code.toString().trimmed().toDouble());
    for (const Usage& u : usages()) {
        if (u.master.compare(master, Qt::CaseInsensitive) != 0 || users.contains(u.users)) continue;
        const QString column = u.textColumn ? QStringLiteral("Val(%1)").arg(db::quoteName(u.column))
                                            : db::quoteName(u.column);
        bool ok = false;
        const QVariant used = db::scalar(
            db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)").arg(db::quoteName(u.usingTable), column),
            {number}, &ok);
        if (!ok) {
            if (error) *error = QStringLiteral("The uses of this entry could not be read from %1.").arg(u.usingTable);
            return {};
        }
        if (used.toInt() != 0) users << u.users;
    }
    return users;
}

QString cannotDeleteText(const QStringList& users)
{
    QString text = QStringLiteral("Cannot delete - \r");
    for (const QString& u : users) text += QStringLiteral("Used by ") + u + u'\r';
    return text;
}

}  // namespace masters
