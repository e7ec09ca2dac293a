#pragma once
// Tables MParty, MPartyGroup and MLoanMembers: parties, party groups and society
// members. The three share one set of columns and one window; each lists only the rows
// of the current working period and company, while codes count over the whole table.
#include "core/saveresult.h"
#include "masters/masterrows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace masters {

enum class PartyTable { Party, PartyGroup, LoanMembers };

// "MParty", "MPartyGroup" or "MLoanMembers".
QString partyTableName(PartyTable table);
// The table a window was opened on: exactly one of the three names; anything else,
// the empty name included, keeps parties.
PartyTable partyTableFromName(const QString& name);

// One row as the window shows and writes it; numbers as their texts.
struct PartyRecord {
    QString code;  // empty until a new row is saved
    QString name;
    QString contactPerson;
    QString add1, add2, add3;
    QString city, state, pin;
    QString phone, fax, email, mobile;
    QString gstNo;
    QString sessionCode, companyCode;
    QString categoryCode;
    // Written to MParty only.
    QString remark, barCode, mrpMargin, spMargin;
    QString accountTypeCode;
    QString partyGroupCode;
};

// The fields a refused save puts the focus on.
enum PartyField { PartyCodeField, PartyNameField, PartyBarCodeField };

// The condition and values of the list: the rows of one working period and company.
struct PartyListFilter {
    QString condition;
    QVariantList binds;
};
PartyListFilter partyListFilter(const QString& sessionCode, const QString& companyCode);

// The largest numeric Code of the whole table plus 1.
Fetched<qint64> nextPartyCode(const QSqlDatabase& db, PartyTable table);

// A new row's values: the proposed code, the working period and company, account type 3;
// a failed read of the code is the failure, with those values and no code.
Fetched<PartyRecord> newParty(const QSqlDatabase& db, PartyTable table, const QString& sessionCode,
                     const QString& companyCode);

// The row with that Code (compared as a number); nothing when there is none.
Fetched<std::optional<PartyRecord>> readParty(const QSqlDatabase& db, PartyTable table, const QString& code);

// Rows of the whole table that have a name, every company and account type counted.
qint64 partyCount(const QSqlDatabase& db, PartyTable table);

// The checks before a save, every one made, in order: blank code (a row being changed),
// blank name, a name another row of the same working period and company holds, a
// non-blank bar code another such row holds.
Fetched<Reasons> validateParty(const QSqlDatabase& db, PartyTable table, const PartyRecord& record, bool adding);

// Checks and writes one row; a new row takes its Code inside the transaction.
SaveResult saveParty(const QSqlDatabase& db, PartyTable table, const PartyRecord& record, bool adding);

// Deletes a row unless stored rows use it (`refusal` then says what uses it).
DeleteResult deleteParty(const QSqlDatabase& db, PartyTable table, const QString& code);

// ---- ordinary parties (account type 3) as the ledgers and due lists read them ----

// Every ordinary party, the one with `code` (when it is an ordinary party), or the
// ordinary parties of the party group `code`.
struct PartyScope {
    enum class Kind { Ordinary, One, Group };
    Kind kind = Kind::Ordinary;
    QString code;
};

struct OrdinaryParty {
    QString code, name;
    QString groupName;  // "" without a group, or when the group code names no group
};

// The scope's parties by name.
Fetched<QVector<OrdinaryParty>> ordinaryParties(const QSqlDatabase& db, const PartyScope& scope);

// A sub-query giving the numeric values of the scope's party codes, with its values,
// for a statement that keeps only those parties' documents.
struct PartyValues {
    QString sql;
    QVariantList binds;
};
PartyValues ordinaryPartyValues(const PartyScope& scope);

// ---- cash and bank accounts (account types 1 and 2) ----

// What a pick list of the cash and bank accounts lists MParty under.
inline const QString kCashOrBankCondition = QStringLiteral("AccountTypeCode = 2 OR AccountTypeCode = 1");

// Whether MParty holds a cash or bank account at all (false, with the failure, when the
// read failed).
Fetched<bool> anyCashOrBankAccount(const QSqlDatabase& db);

}  // namespace masters
