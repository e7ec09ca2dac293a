#pragma once
// The code-and-name masters (brands, areas, measurements, task kinds, address and client
// categories, item categories, natures of work and of architectural service, income and
// expense heads, shifts): reading one entry, the proposal of a new Code, the checks
// before a save, and saving. The table comes from a fixed list; any other name is refused.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace masters {

// Field numbers of the master windows, as reasons name them.
enum LookupField { LookupCodeField = 0, LookupNameField = 1, LookupGroupField = 4 };

struct LookupTable {
    QString name;
    bool groupFromWindow = false;  // GroupCode (a category's Code) is chosen in the window
    bool groupInSameTable = false;  // GroupCode names a row of this table: the cycle check applies
};

// The table of that name from the fixed list (letter case ignored), or nullptr.
const LookupTable* lookupTable(const QString& name);
QStringList lookupTableNames();

struct LookupEntry {
    QString code;
    QString name;
    QString sessionCode;
    QString companyCode;
    QString groupCode;  // tables with groupFromWindow only
};

// The largest numeric Code of the whole table (every company) plus 1.
Fetched<qint64> nextLookupCode(const QSqlDatabase& db, const LookupTable& table);

// The entry with that Code (compared as a number); nothing for a blank or unknown code.
Fetched<std::optional<LookupEntry>> loadLookupEntry(const QSqlDatabase& db, const LookupTable& table,
                                                    const QString& code);

// What the checks of an entry found. A group chain that cannot be read counts as a
// cycle and is reported in `chainFailure`, which the window shows besides the reasons.
struct LookupCheck {
    Reasons reasons;
    Failure failure;  // the checks could not be made
    Failure chainFailure;
};

// The reasons, in this order: "Code cannot be blank", "Name cannot be blank", "This Name
// already exists", and for a category "This is creating Cyclic Group".
LookupCheck checkLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry, bool adding);

// A save of an entry, with the failure to read its group chain (see LookupCheck).
struct LookupSaveResult : SaveResult {
    Failure chainFailure;
};

// Checks and writes one entry in one transaction. A new entry takes its Code inside the
// transaction (the result's code); a changed one keeps its Code and must still be stored.
LookupSaveResult saveLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry,
                                 bool adding);

// The same for the windows that show an entry as read from their rows and never show its
// group (income and expense heads, shifts): GroupCode is neither checked nor written. A
// change writes only what differs from `asRead`, and only while the stored entry still
// holds what was read there (otherwise nothing is written and the failure says so).
SaveResult saveShownLookupEntry(const QSqlDatabase& db, const LookupTable& table, const LookupEntry& entry,
                                const LookupEntry& asRead, bool adding);

// Who an entry added by an import belongs to.
struct MasterOwner {
    QString sessionCode;
    QString companyCode;
    QString userCode;
};

// The Code of the first entry whose Name equals the name (letter case ignored, the name
// as given, blanks and all), adding an entry (largest Code + 1, Tag false, the owner's
// codes) when there is none. For tables with Tag and UserCode (brands, item categories).
// The failure, with -1, when it cannot; the caller holds the transaction.
Fetched<qint64> getOrAddMasterCode(const QSqlDatabase& db, const LookupTable& table, const QString& name,
                                   const MasterOwner& owner);

// The Name of the category with that Code (compared as a number); "" when there is none.
Fetched<QString> categoryName(const QSqlDatabase& db, const QString& code);

}  // namespace masters
