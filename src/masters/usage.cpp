#include "masters/usage.h"

#include "core/db.h"
#include "masters/billparty.h"

#include <QHash>

namespace masters {

namespace {

struct Row {
    const char* master;
    Reference reference;
};

Row row(const char* master, const char* table, const char* column, const char* what, bool numberAsText = false)
{
    return {master, {QLatin1String(table), QLatin1String(column), QLatin1String(what), numberAsText}};
}

// Every column of the data file that names a master row, grouped by master, each group
// in the order its uses are named. (Built on first use: test tables read it while
// statics are still being built.)
const QVector<Row>& rows()
{
    static const QVector<Row> list = {
        row("MBrand", "MItemMaster", "BrandCode", "items"),
        row("MCategory", "MItemMaster", "CategoryCode", "items"),
        row("MCategory", "MCategory", "GroupCode", "sub-groups", true),
        row("MCategory", "MNatureOfWork", "GroupCode", "natures of work", true),
        row("MCategory", "MNatureOfArchitecturalService", "GroupCode", "natures of architectural service", true),
        row("MMeasurement", "MItemMaster", "MeasurementCode", "items"),
        row("MIncomeExpense", "IncomeSub", "IncomeExpenseCode", "income bills"),
        row("MIncomeExpense", "ExpenseSub", "IncomeExpenseCode", "expense bills"),
        // A party's code is also the account code of receipts, payments and vouchers.
        row("MParty", "SalesMain", "PartyCode", "sale bills", true),
        row("MParty", "PurchaseMain", "PartyCode", "purchases", true),
        row("MParty", "SaleReturnMain", "Partycode", "sale returns", true),
        row("MParty", "PurchaseReturnMain", "Partycode", "purchase returns", true),
        row("MParty", "Receipts", "Partycode", "receipts", true),
        row("MParty", "Receipts", "AccountCode", "receipts"),
        row("MParty", "Payments", "Partycode", "payments", true),
        row("MParty", "Payments", "AccountCode", "payments"),
        row("MParty", "IncomeMain", "AccountCode", "income vouchers", true),
        row("MParty", "IncomeMain", "Partycode", "income vouchers", true),
        row("MParty", "ExpenseMain", "AccountCode", "expense vouchers", true),
        row("MParty", "ExpenseMain", "Partycode", "expense vouchers", true),
        row("MParty", "MItemChangeableRate", "PartyCode", "changeable rates"),
        // The cash or bank account of loan vouchers and loan receipts.
        row("MParty", "LoanShareCapital", "ToPartyCode", "loan share capital"),
        row("MParty", "LoanAmountGiven", "ToPartyCode", "loan disbursements"),
        row("MParty", "LoanInsurance", "ToPartyCode", "loan insurance"),
        row("MParty", "LoanRepayment", "ToPartyCode", "loan receipts"),
        row("MParty", "LoanMemberFee", "AccountCode", "member fees"),
        // The agent an agent bill is made out to.
        row("MParty", "AgentBillMain", "Partycode", "agent bills", true),
        row("MPartyGroup", "MParty", "PartyGroupCode", "parties"),
        // A task type stays while a task of the diary is of that type.
        row("MTask", "TaskMain", "TaskCode", "tasks", true),
        // A member who paid fees stays.
        row("MLoanMembers", "LoanMemberFee", "MemberCode", "member fees"),
        // Sale lines first: they are indexed by item and name nearly every used item.
        row("MItemMaster", "SalesSub", "ItemCode", "sale bills"),
        row("MItemMaster", "PurchaseSub", "ItemCode", "purchases"),
        row("MItemMaster", "SaleReturnSub", "ItemCode", "sale returns"),
        row("MItemMaster", "PurchaseReturnSub", "ItemCode", "purchase returns"),
        row("MItemMaster", "SalesSubPurchase", "ItemCode", "sale bills"),
        row("MItemMaster", "SaleReturnSubPurchase", "ItemCode", "sale returns"),
        row("MItemMaster", "MItemStock", "ItemCode", "stock"),
        row("MItemMaster", "MItemChangeableRate", "ItemCode", "changeable rates"),
        row("MItemMaster", "MSubItem", "MainItemCode", "sub-items"),
        row("MItemMaster", "MSubItem", "ItemCode", "sub-items"),
        row("MItemMaster", "QSub", "ItemCode", "quotations"),
        row("MBrand", "QSub", "BrandCode", "quotations"),
        row("MCategory", "QSub", "CategoryCode", "quotations"),
        row("MArea", "QSub", "AreaCode", "quotations"),
        row("MTermCondition", "QuotationTerms", "TermsCode", "quotations"),
        // The architects' books: an enquiry's nature of work; an agreement's client, nature
        // of work and nature of service.
        row("MNatureOfWork", "MEnquiry", "NatureOfWorkCode", "enquiries"),
        row("MNatureOfWork", "MAgreement", "NatureOfWorkCode", "agreements"),
        row("MNatureOfArchitecturalService", "MAgreement", "NatureOfArchitecturalServiceCode", "agreements"),
        row("MParty", "MAgreement", "Partycode", "agreements", true),
        // The petrol pump: a sale line in pump mode names its nozzle in BrandCode.
        row("MNozzle", "NozzleReadingSub", "NozzleCode", "nozzle readings"),
        row("MNozzle", "SalesSub", "BrandCode", "sale bills"),
        row("MShift", "NozzleReadingMain", "ShiftCode", "nozzle readings"),
        row("MItemMaster", "MNozzle", "ItemCode", "nozzles"),
        row("MItemMaster", "NozzleReadingSub", "ItemCode", "nozzle readings"),
        // The wine register's outlets, and the categories, items and heads of its sheets.
        row("MParty", "WineMain", "Partycode", "wine entries", true),
        row("MCategory", "WineSub", "CategoryCode", "wine entries"),
        row("MCategory", "WineSubExpenses", "CategoryCode", "wine entries"),
        row("MItemMaster", "WineSub", "ItemCode", "wine entries"),
        row("MIncomeExpense", "WineSubExpenses", "ExpenseCode", "wine entries"),
        // A work bar chart's client and nature of work.
        row("MParty", "MWorkBarChart", "Partycode", "work bar charts", true),
        row("MNatureOfWork", "MWorkBarChart", "NatureOfWorkCode", "work bar charts"),
        // An out-pass outside hostel mode names a party (in hostel mode a student).
        row("MParty", "StudentOutPass", "PartyCode", "out-passes", true),
    };
    return list;
}

}  // namespace

const QVector<Reference>& referencesTo(const QString& master)
{
    static const QHash<QString, QVector<Reference>> byMaster = [] {
        QHash<QString, QVector<Reference>> lists;
        for (const Row& r : rows()) lists[QString::fromLatin1(r.master).toLower()].append(r.reference);
        return lists;
    }();
    static const QVector<Reference> none;
    const auto it = byMaster.constFind(master.toLower());
    return it == byMaster.constEnd() ? none : *it;
}

MasterUses usesOf(const QSqlDatabase& db, const QString& master, qint64 code)
{
    MasterUses out;
    QStringList& uses = out.uses;
    for (const Reference& ref : referencesTo(master)) {
        if (uses.contains(ref.what)) continue;
        // The numeric form matches the indexes the ledgers keep on these text columns.
        const QString column = ref.numberAsText ? QStringLiteral("CAST(%1 AS REAL)").arg(db::quoteName(ref.column))
                                                : db::quoteName(ref.column);
        // A member's bill, its return and its receipt hold a Client code there: they use no party.
        const bool partyColumn = master.compare(QLatin1String("MParty"), Qt::CaseInsensitive) == 0 &&
                                 ref.column.compare(QLatin1String("Partycode"), Qt::CaseInsensitive) == 0;
        const QString rule = partyColumn ? QStringLiteral(" AND ") + namesPartySql(ref.table) : QString();
        db::Result r = db::exec(db,
                                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3 LIMIT 1")
                                    .arg(db::quoteName(ref.table), column, rule),
                                {ref.numberAsText ? QVariant(double(code)) : QVariant(code)});
        if (!r) {
            out.failure = sqlFailure(r.error, QString());
            out.unreadTable = ref.table;
            return out;
        }
        if (r.query.next()) uses << ref.what;
    }
    return out;
}

QString cannotDeleteText(const QStringList& uses)
{
    QString text = QStringLiteral("Cannot delete - \r");
    for (const QString& u : uses) text += QStringLiteral("Used by ") + u + u'\r';
    return text;
}

QString cannotDeleteText(const QString& subject, const QStringList& uses)
{
    return QStringLiteral("Cannot delete - \r") + usedInText(subject, uses);
}

QString usedInText(const QString& subject, const QStringList& uses)
{
    return subject + QStringLiteral(" is used in ") + uses.join(QStringLiteral(", "));
}

}  // namespace masters
