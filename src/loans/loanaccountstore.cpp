/*
 * Keeps loan accounts and their co-borrowers in the database and reads what the account window
 * shows beside them. The column tables kAccount and kCoBorrower drive both directions: loads fill
 * the structs through them, and saves take column names and values from them in the same order. A
 * save or delete runs in a transaction of its own inside rerunWhileBusy, checks before it writes,
 * and commits as its last step, so an early return leaves nothing half done. The Code ties
 * everything together: co-borrowers and movement rows point to it through LoanCode. The rest
 * builds display texts, supplies defaults for new accounts, and fills the code tables of a new
 * data file.
 */
#include "loans/loanaccountstore.h"

#include "core/companyoptions.h"
#include "core/columnbinding.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/storedvalues.h"
#include "core/text.h"

namespace loans {

namespace {

// Texts are stored as typed; an empty one as "" (never as no value).
QVariant codeValue(const QString& code) { return Val(code); }

// A stored date as the display shows it.
QString shownDate(const QVariant& v) { return dateText(readDate(v, StoredDateForm::IsoOrTyped)); }

// A look-up's failure as the loan account window shows it: the database's words.
Failure readFailure(const QSqlError& e) { return plainFailure(e.text()); }

// A number a box holds as text: shown as stored (a number in its plain form, Null as ""),
// written as the number its text starts with (Val).
template <auto M>
constexpr BoundColumn<bind::RowOf<M>> valueNumber(const char* name)
{
    // The member is a template argument, so neither lambda needs a capture. Reading keeps the
    // stored value as text; writing goes through Val, so a box holding "450 approx" is written as
    // 450.
    return {name, [](bind::RowOf<M>& r, const QVariant& v) { r.*M = readValueText(v); },
            [](const bind::RowOf<M>& r) { return QVariant(Val(r.*M)); }};
}

// An account's columns; the Code is the save's own (a new account's is taken there), and
// the clearing is kept by the repayments.
constexpr BoundColumn<LoanAccount> kAccount[] = {
    bind::readOnly(bind::valueText<&LoanAccount::code>("Code")),
    bind::flag<&LoanAccount::minority>("Minority"),
    bind::valueText<&LoanAccount::name>("Name"),
    bind::valueText<&LoanAccount::add1>("Add1"),
    bind::valueText<&LoanAccount::add2>("Add2"),
    bind::valueText<&LoanAccount::add3>("Add3"),
    bind::valueText<&LoanAccount::city>("City"),
    bind::valueText<&LoanAccount::state>("State"),
    bind::valueText<&LoanAccount::pin>("Pin"),
    bind::valueText<&LoanAccount::phone>("Phone"),
    bind::valueText<&LoanAccount::fax>("Fax"),
    bind::valueText<&LoanAccount::email>("EMail"),
    bind::valueText<&LoanAccount::mobile>("Mobile"),
    bind::valueText<&LoanAccount::sessionCode>("SessionCode"),
    bind::valueText<&LoanAccount::companyCode>("CompanyCode"),
    bind::valueText<&LoanAccount::contactPerson>("ContactPerson"),
    bind::valueText<&LoanAccount::fhName>("FHName"),
    valueNumber<&LoanAccount::amountSanctioned>("AmountSanctioned"),
    bind::typedDate<&LoanAccount::dateOfBond>("DateOfBound"),
    bind::typedDate<&LoanAccount::dateOfDisbursement>("DateOfDisbursement"),
    valueNumber<&LoanAccount::periodOfRepayment>("PeriodOfRepayment"),
    valueNumber<&LoanAccount::rateOfInterest>("RateOfInterest"),
    bind::valueText<&LoanAccount::methodOfRepayment>("MethodOfRepayment"),
    valueNumber<&LoanAccount::amountOfInstalment>("AmountOfInstalment"),
    bind::typedDate<&LoanAccount::dueDate>("DueDate"),
    bind::typedDate<&LoanAccount::sanctionedDate>("LoanSanctionedDate"),
    valueNumber<&LoanAccount::loanCategoryCode>("LoanCategoryCode"),
    bind::valueText<&LoanAccount::loanApplicationNo>("LoanApplicationNo"),
    bind::valueText<&LoanAccount::tarvelLoanNo>("TarvelLoanNo"),
    bind::valueText<&LoanAccount::loanSanctionOrderNo>("LoanSanctionOrderNo"),
    bind::valueText<&LoanAccount::loanCaseNo>("LoanCaseNo"),
    bind::valueText<&LoanAccount::landMortgaged>("LandMortgaged"),
    bind::valueText<&LoanAccount::lvoValuation>("LVOValuation"),
    bind::valueText<&LoanAccount::directorValuation>("DirectorValuation"),
    bind::valueText<&LoanAccount::dischargedVoucherFolioNo>("DischargedVoucherFolioNo"),
    bind::valueText<&LoanAccount::folioOfRegisterOfMortgage>("FolioOfRegisterOfMortgage"),
    bind::valueText<&LoanAccount::remark>("Remark"),
    bind::valueText<&LoanAccount::sex>("Sex"),
    valueNumber<&LoanAccount::casteCode>("CasteCode"),
    bind::readOnly(bind::flag<&LoanAccount::loanCleared>("IsLoanCleared")),
    bind::readOnly(bind::typedDate<&LoanAccount::loanClearedDate>("LoanClearedDate")),
};

// The account's save: its columns, then the Code, which is also the key of the rewrite.
QString writeSql(bool adding)
{
    // Built once, on the first call, from kAccount. The read-only columns (Code and the two
    // clearing columns) are not among the written ones, which is why the insert has to add Code
    // itself.
    static const QStringList written = columnNames(kAccount);
    static const QString insert = insertStatement(kLoanAccountTable, written + QStringList{"Code"});
    // Gives "UPDATE MLoanAccount SET Minority = ?, Name = ?, ... WHERE Code = ?". Code is the last
    // placeholder here and the last column of the insert, so one list of values ending in the Code
    // serves both statements.
    static const QString update = [] {
        QStringList sets;
        for (const QString& c : written) sets << c + QLatin1String(" = ?");
        return QStringLiteral("UPDATE MLoanAccount SET %1 WHERE Code = ?").arg(sets.join(QLatin1String(", ")));
    }();
    return adding ? insert : update;
}

// A co-borrower's columns after the account's Code, session and company; the caste's
// name is read from the castes.
constexpr BoundColumn<CoBorrower> kCoBorrower[] = {
    bind::valueText<&CoBorrower::slNo>("SlNo"),
    bind::valueText<&CoBorrower::name>("Name"),
    bind::valueText<&CoBorrower::add1>("Add1"),
    bind::valueText<&CoBorrower::add2>("Add2"),
    bind::valueText<&CoBorrower::add3>("Add3"),
    bind::valueText<&CoBorrower::fhName>("FHName"),
    bind::valueText<&CoBorrower::sex>("Sex"),
    valueNumber<&CoBorrower::casteCode>("CasteCode"),
    bind::valueText<&CoBorrower::hindiName>("HindiName"),
    bind::valueText<&CoBorrower::hindiAdd1>("HindiAdd1"),
    bind::valueText<&CoBorrower::hindiAdd2>("HindiAdd2"),
    bind::valueText<&CoBorrower::hindiAdd3>("HindiAdd3"),
    bind::valueText<&CoBorrower::hindiFHName>("HindiFHName"),
};

// The co-borrowers are replaced whole; a pair without a name is left out and the others
// keep the serial numbers the grid showed.
SaveResult writeCoBorrowers(const QSqlDatabase& db, const LoanAccount& a, qint64 code,
                            const QVector<CoBorrower>& people)
{
    // The old rows go first, since the new ones are plain inserts under the same LoanCode. An
    // empty list therefore removes every co-borrower of the account. It must run inside the
    // caller's transaction, or a failed insert would lose the old rows.
    db::Result cleared = db::exec(db, QStringLiteral("DELETE FROM MLoanAccountMultipleName WHERE LoanCode = ?"), {code});
    if (!cleared) return saveFailure(cleared.error.text());
    static const QStringList lead = columnsOf("LoanCode, SessionCode, CompanyCode");
    return writeVersionLines(db, QStringLiteral("MLoanAccountMultipleName"), lead, kCoBorrower, people,
                             [&](const CoBorrower& p, qsizetype) -> std::optional<QVariantList> {
                                 // A line without a name is not kept.
                                 if (p.name.trimmed().isEmpty()) return std::nullopt;
                                 // The values stand in the order of `lead`. The Code comes from
                                 // the parameter and not from a.code, which is empty for an
                                 // account being added.
                                 return QVariantList{code, typedText(a.sessionCode), typedText(a.companyCode)};
                             });
}

// The tables whose rows name an account by LoanCode, removed with it; the account's
// own row goes last.
const char* const kMovementTables[] = {"LoanAmountGiven",     "LoanInsurance",         "LoanInterestAmount",
                                       "LoanInterestRate",    "LoanPrincipalAmount",   "LoanRepayment",
                                       "LoanRepaymentSchedule", "LoanShareCapital",    "MLoanAccountMultipleName"};

QString setting(const QSqlDatabase& db, const QString& key)
{
    // A missing row and a Null StringValue both come out as an empty text, so a setting nobody has
    // filled in leaves its box blank.
    const QVariant v = db::scalar(db, QStringLiteral("SELECT StringValue FROM MSettings WHERE Name = ?"), {key});
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

ListFilter loanAccountFilter(const QString& sessionCode, const QString& companyCode, const QString& categoryCode)
{
    ListFilter f;
    f.condition = QStringLiteral("tb.SessionCode = ? AND tb.CompanyCode = ?");
    f.binds = {typedText(sessionCode), typedText(companyCode)};
    // Without a category the list covers the session and company alone. With category "3" the
    // condition becomes "tb.LoanCategoryCode = ? AND tb.SessionCode = ? AND tb.CompanyCode = ?",
    // bound to 3, the session and the company.
    if (!categoryCode.trimmed().isEmpty()) {
        f.condition = QStringLiteral("tb.LoanCategoryCode = ? AND ") + f.condition;
        // The category's placeholder was put in front, so its value must go in front too;
        // appended, it would be compared with the company, and the other two would shift by one.
        f.binds.prepend(Val(categoryCode));
    }
    return f;
}

// The name is compared within one session and company, so the same loan number may occur again in
// another. When account 12 is changed, row 12 is passed over but a row 15 with the same name
// counts. The code is bound twice because the placeholders are positional: once for the Null test,
// once for the comparison.
Fetched<bool> chkDuplicateName(const QSqlDatabase& db, const LoanAccount& account)
{
    // A blank code (a new account) matches no row, so every holder of the name counts.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT COUNT(*) FROM MLoanAccount WHERE Name = ? AND SessionCode = ? "
                                           "AND CompanyCode = ? AND (? IS NULL OR Code <> ?)"),
                            {typedText(account.name), typedText(account.sessionCode), typedText(account.companyCode),
                             account.code.trimmed().isEmpty() ? QVariant() : codeValue(account.code),
                             codeValue(account.code)});
    // The false beside the failure means "not known", so a caller has to look at the failure
    // before it trusts the answer.
    if (!r) return fetchFailed(readFailure(r.error), false);
    return r.query.next() && r.query.value(0).toLongLong() > 0;
}

Fetched<Reasons> validateLoanAccount(const QSqlDatabase& db, const LoanAccount& account, bool adding)
{
    // The reasons are collected, not returned one at a time, so a window can show every refused
    // box at once.
    Reasons reasons;
    if (!adding && account.code.isEmpty()) reasons.append({CodeField, QStringLiteral("Code cannot be blank")});
    if (account.name.isEmpty()) reasons.append({NameField, QStringLiteral("Name cannot be blank")});
    const Fetched<bool> duplicate = chkDuplicateName(db, account);
    // After a failed look-up the value is false, so no false duplicate is reported; the failure
    // itself travels with the reasons in the return.
    if (duplicate.value()) reasons.append({NameField, QStringLiteral("This Name already exists")});
    return Fetched<Reasons>(duplicate.failure, reasons);
}

namespace {

SaveResult saveLoanAccountOnce(const QSqlDatabase& db, const LoanAccount& account, const QVector<CoBorrower>& coBorrowers,
                               bool adding)
{
    // Opened before the checks, so that the duplicate check, the taking of the Code and all the
    // writes belong to one transaction.
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    LoanAccount a = account;
    // Works on a copy, so the caller's account stays as it was. A code left over from an account
    // shown earlier must go: with 12 still in it, the duplicate check would pass over row 12, and
    // a new account could take that row's name.
    if (adding) a.code.clear();
    SaveResult result;
    const Fetched<Reasons> checked = validateLoanAccount(db, a, adding);
    if (!checked.ok()) return saveFailure(checked.failure.description);
    // A refusal is not a failure: it goes back as reasons that name their boxes, before anything
    // has been written.
    result.reasons = checked.value();
    if (!result.reasons.isEmpty()) return result;

    // Taken here, not when Add was pressed, so two windows adding at once get two codes.
    const Fetched<qint64> next = adding ? db::nextNumber(db, kLoanAccountTable, QStringLiteral("Code"))
                                        : Fetched<qint64>(qint64(Val(a.code)));
    if (!next.ok()) return saveFailure(next.failure.description);
    // For a new account this is the number just taken from the table, for a changed one the number
    // its code text spells. From here on only this value is used as the key, for the account's row
    // and for its co-borrowers.
    const qint64 code = next.value();
    // The Code is appended last to match writeSql: the last column of the insert, or the WHERE of
    // the update.
    db::Result written = db::exec(db, writeSql(adding), columnValues(kAccount, a) << code);
    if (!written) return saveFailure(written.error.text());
    // An update that finds no row is no database error. Without this test an account deleted from
    // another window would seem saved, and its co-borrowers would be written under a Code that has
    // no account.
    if (!adding && written.query.numRowsAffected() != 1)
        return saveFailure(QStringLiteral("This loan account is no longer stored; it was not changed."));
    // Runs after the account's own row is written, and still before the commit, so that a failure
    // here leaves the account uncommitted as well.
    if (SaveResult r = writeCoBorrowers(db, a, code, coBorrowers); stopped(r)) return r;
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    // The Code goes back as text, so that the window learns the number a new account was given.
    return savedAs(QString::number(code));
}

}  // namespace

SaveResult saveLoanAccount(const QSqlDatabase& db, const LoanAccount& account, const QVector<CoBorrower>& coBorrowers,
                           bool adding)
{
    // The whole attempt is repeated, not only the statement that was blocked: a rerun opens a new
    // transaction, checks the name again and takes the next Code anew, as another window may have
    // used the earlier one.
    return rerunWhileBusy([&] { return saveLoanAccountOnce(db, account, coBorrowers, adding); });
}

namespace {

SaveResult deleteLoanAccountOnce(const QSqlDatabase& db, const QString& code)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return saveFailure(tx.lastError().text());
    const QVariant key = codeValue(code);
    // A table without rows for this account is no error; its DELETE just removes nothing. The
    // table name is put into the text because a placeholder can only stand for a value. A new
    // table whose rows carry a LoanCode has to be added to kMovementTables, or its rows would
    // outlive the account.
    for (const char* table : kMovementTables) {
        db::Result r = db::exec(db, QStringLiteral("DELETE FROM %1 WHERE LoanCode = ?").arg(QLatin1String(table)), {key});
        if (!r) return saveFailure(r.error.text());
    }
    db::Result r = db::exec(db, QStringLiteral("DELETE FROM MLoanAccount WHERE Code = ?"), {key});
    if (!r) return saveFailure(r.error.text());
    if (!tx.commit()) return saveFailure(tx.lastError().text());
    return savedAs(code);
}

}  // namespace

SaveResult deleteLoanAccount(const QSqlDatabase& db, const QString& code)
{
    return rerunWhileBusy([&] { return deleteLoanAccountOnce(db, code); });
}

Fetched<std::optional<LoanAccount>> loadLoanAccount(const QSqlDatabase& db, const QString& code)
{
    using Loaded = Fetched<std::optional<LoanAccount>>;
    // A blank code means that no account is chosen; the answer is "none" without a query and
    // without a failure.
    if (code.trimmed().isEmpty()) return Loaded(std::nullopt);
    // Reads through the same kAccount as the save, but with its read-only columns, so the Code and
    // the clearing are filled in here although the save never writes them.
    return readVersionByCode(db, kLoanAccountTable, kAccount, code);
}

Fetched<QVector<CoBorrower>> loadCoBorrowers(const QSqlDatabase& db, const QString& code)
{
    QVector<CoBorrower> people;
    // The caste's name comes from a subselect and not a join, so a co-borrower whose caste code
    // matches nothing is still listed, with an empty caste name. Ordering by rowid gives back the
    // order of writing, which is the grid's order because each save rewrites all the rows.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT (SELECT c.Name FROM MCasteSubCaste c WHERE c.Code = m.CasteCode), %1 "
                                           "FROM MLoanAccountMultipleName m WHERE m.LoanCode = ? ORDER BY m.rowid")
                                .arg(selectList(kCoBorrower)),
                            {codeValue(code)});
    if (!r) return fetchFailed(readFailure(r.error), people);
    while (r.query.next()) {
        CoBorrower p;
        p.casteName = readValueText(r.query.value(0));
        // Starts at column 1 because the caste's name was selected ahead of the bound columns.
        // Another value put in front of the list would have to raise this offset.
        readColumns(kCoBorrower, r.query, p, 1);
        people.append(p);
    }
    return people;
}

Fetched<QVector<QStringList>> movementRows(const QSqlDatabase& db, Movement movement, const QString& code)
{
    QVector<QStringList> rows;
    // Rate changes have a table layout of their own, with DateFrom and a rate in place of date and
    // amount, and no party or cheque. Their rows have three cells, those of the other grids four.
    if (movement == Movement::InterestRate) {
        db::Result r = db::exec(db,
                                QStringLiteral("SELECT DateFrom, RateOfInterest FROM LoanInterestRate "
                                               "WHERE LoanCode = ? AND IsInUse <> 0 ORDER BY Name"),
                                {codeValue(code)});
        if (!r) return fetchFailed(readFailure(r.error), rows);
        while (r.query.next())
            rows.append({QString::number(rows.size() + 1), shownDate(r.query.value(0)), readValueText(r.query.value(1))});
        return rows;
    }
    // Rate changes have already returned above, so what is left after share capital and
    // disbursement is insurance. A new Movement value would end up there too unless it gets a case
    // of its own.
    const char* table = movement == Movement::ShareCapital   ? "LoanShareCapital"
                        : movement == Movement::Disbursement ? "LoanAmountGiven"
                                                             : "LoanInsurance";
    // The left join keeps a voucher whose party is not found; its detail then has no account name.
    // IsInUse <> 0 leaves out the versions that later changes have retired, so each voucher shows
    // as it now stands.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT v.Name, v.Date, v.Amount, v.ChequeNo, p.Name, v.Remark FROM %1 v "
                                           "LEFT JOIN MParty p ON p.Code = v.ToPartyCode "
                                           "WHERE v.LoanCode = ? AND v.IsInUse <> 0 ORDER BY v.Name")
                                .arg(QLatin1String(table)),
                            {codeValue(code)});
    if (!r) return fetchFailed(readFailure(r.error), rows);
    while (r.query.next()) {
        const QSqlQuery& q = r.query;
        // "7 - 512 Cash"; without a cheque number "7 - Cash".
        QString detail = (readValueText(q.value(0)) + QStringLiteral(" - ") + readValueText(q.value(3)) + QStringLiteral("  ")).trimmed();
        // Voucher 7 with cheque 512 is "7 - 512" after the trim, and without a cheque "7 -"; the
        // trim removes the spare blanks, and this line puts back exactly one before the account
        // name.
        detail += u' ' + readValueText(q.value(4));
        if (movement == Movement::Insurance) detail += u' ' + readValueText(q.value(5));
        // The first cell counts the rows shown, from 1, and has nothing to do with the voucher
        // number, which stands in the detail.
        rows.append({QString::number(rows.size() + 1), shownDate(q.value(1)), readValueText(q.value(2)), detail});
    }
    return rows;
}

QString clearedText(const LoanAccount& account)
{
    return account.loanCleared ? QStringLiteral("Loan Cleared on ") + dateText(account.loanClearedDate) : QString();
}

QString loanCountText(const QSqlDatabase& db)
{
    // Only a Null name is left out; an account stored with an empty name is counted.
    const QVariant n = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM MLoanAccount WHERE Name IS NOT NULL"));
    return QStringLiteral("Total Loan : ") + QString::number(n.toLongLong());
}

QString codeName(const QSqlDatabase& db, const QString& table, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    // The table is a parameter, and a name cannot be bound like a value, so it is quoted into the
    // text; only the code is bound.
    const QVariant v = db::scalar(db, QStringLiteral("SELECT Name FROM %1 WHERE Code = ? LIMIT 1").arg(db::quoteName(table)),
                                  {codeValue(code)});
    return v.isNull() ? QString() : v.toString();
}

AddressDefaults addressDefaults(const QSqlDatabase& db, const QString& companyCode)
{
    AddressDefaults d;
    // The options decide which boxes are filled: tehsil goes to the third address line, samiti to
    // the second. A box whose option is off stays empty even when the setting has a value.
    // District and state are read for every company.
    if (companyOption(CompanyOption::LoanDefaultTehsil, companyCode)) d.add3 = setting(db, kDefaultTehsilSetting);
    if (companyOption(CompanyOption::LoanDefaultSamiti, companyCode)) d.add2 = setting(db, kDefaultSamitiSetting);
    d.city = setting(db, kDefaultDistrictSetting);
    d.state = setting(db, kDefaultStateSetting);
    return d;
}

namespace {

// The purposes a credit society lends for; the progress report goes category by category.
const char* const kLoanCategories[] = {"Agriculture",   "Dairy and Animal Husbandry", "Small Business",
                                       "Housing",       "Education",                  "Consumer Goods"};

// Codes follow the order of kLoanCategories, from 1 for "Agriculture" to 6 for "Consumer Goods".
// Accounts store the category as its code, so a new purpose belongs at the end: put in the middle,
// it would give later ones other codes in new files than in existing ones. The caller supplies the
// transaction.
Failure insertLoanCategories(const QSqlDatabase& db)
{
    int code = 0;
    for (const char* name : kLoanCategories) {
        db::Result r = db::exec(db,
                                QStringLiteral("INSERT INTO MLoanCategory (Code, Name, CalDemandPrincipalAfterMonth) "
                                               "VALUES (?, ?, 0)"),
                                {++code, QLatin1String(name)});
        if (!r) return plainFailure(r.error.text());
    }
    return {};
}

bool noLoanCategory(const QSqlDatabase& db, bool* ok)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM MLoanCategory"), {}, ok).toLongLong() == 0;
}

}  // namespace

Failure seedLoanCodeTables(const QSqlDatabase& db)
{
    // The codes are fixed here and not taken from the table, so that each new file gives the same
    // method or caste the same number.
    const struct {
        const char* table;
        int code;
        const char* name;
    } rows[] = {{"MRepaymentMethod", 1, "Yearly"}, {"MRepaymentMethod", 2, "Monthly"},
                {"MCaste", 1, "SC"},               {"MCaste", 2, "ST"},
                {"MCaste", 3, "OBC"}};
    // Stops at the first row that fails. No transaction is opened here, so undoing the rows
    // already inserted is up to the caller.
    for (const auto& row : rows) {
        db::Result r = db::exec(db, QStringLiteral("INSERT INTO %1 (Code, Name) VALUES (?, ?)").arg(QLatin1String(row.table)),
                                {row.code, QLatin1String(row.name)});
        if (!r) return plainFailure(r.error.text());
    }
    return insertLoanCategories(db);
}

namespace {

Failure prepareLoanCategoriesOnce(const QSqlDatabase& db)
{
    bool ok = true;
    // Read first: a file that has its categories opens without taking the write lock.
    if (!noLoanCategory(db, &ok)) return ok ? Failure() : plainFailure(QStringLiteral("MLoanCategory cannot be read"));
    db::Transaction tx(db);
    if (!tx.isActive()) return plainFailure(tx.lastError().text());
    // Another copy of the program may have prepared them meanwhile.
    if (!noLoanCategory(db, &ok)) return ok ? Failure() : plainFailure(QStringLiteral("MLoanCategory cannot be read"));
    // Returning here skips the commit, so a failure at the fourth category does not leave a file
    // with three, which later openings would take for one that has its categories.
    if (const Failure f = insertLoanCategories(db)) return f;
    return tx.commit() ? Failure() : plainFailure(tx.lastError().text());
}

}  // namespace

Failure prepareLoanCategories(const QSqlDatabase& db)
{
    // Each rerun begins with the count again, so it adds nothing when the categories have appeared
    // in the meantime.
    return rerunWhileBusy([&] { return prepareLoanCategoriesOnce(db); });
}

}  // namespace loans
