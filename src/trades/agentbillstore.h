#pragma once
// The one file with the agent bills' SQL: loading a version, walking and Go to among the
// in-use bills of a working period, and the versioned save (one transaction). A store
// failure carries no procedure; the caller names its module (inProcedure).
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "trades/agentbill.h"

#include <QSqlDatabase>
#include <optional>

namespace trades {

inline const QString kAgentBillMain = QStringLiteral("AgentBillMain");
inline const QString kAgentBillSub = QStringLiteral("AgentBillSub");

// What a save writes besides the bill: the working period and the saving user.
struct AgentBillContext {
    QString exhibitionCode;
    QString userCode;
};

// The in-use version with that Code (any working period) and its in-use lines in the
// numeric order of SlNo; none for a blank code or a code of no in-use version. Amounts
// come back as the numbers stored.
Fetched<std::optional<AgentBill>> loadAgentBill(const QSqlDatabase& db, const QString& code);

// The Code of the bill First, Last, Next or Previous finds among the in-use bills of the
// period, ordered by number; a blank number shown reads as 0. "" for none.
Fetched<QString> walkAgentBills(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownNumber);

// The Code of the in-use bill of the period with the typed number; "" for none (a text
// that is not a number finds none).
Fetched<QString> agentBillOfNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// A line's stored columns, named as AgentBillSub names them, and a line's values in their
// order (the layout's candidate rows carry the same).
QStringList agentLineColumns();
QVariantList agentLineValues(const AgentBillLine& line);

// An agent must be chosen: "Agent Name cannot be blank" on the agent name box.
Reasons validateAgentBill(const AgentBillHeader& header);

// Every amount typed into a stored row or the header must be a number within the bills'
// bound, and none but the round-off below 0 ("SC of line 2 is not a number"), with its
// cell or box to focus.
Reasons typedAgentBillReasons(const ShownAgentBill& bill);

// Saves the bill as a new version, all or nothing: a modification (a Code given) retires
// the version it replaces and its lines (the version must still be in use, else the
// reason "This bill has been saved again in another window") and keeps its number; a
// new bill takes the largest number of the whole table + 1. Every version takes the
// largest Code + 1. Lines without a candidate's name are not stored. Refused, writing
// nothing, without an agent. The Code and number written.
SaveResult saveAgentBill(const QSqlDatabase& db, const AgentBill& bill, const AgentBillContext& ctx);

// Saves the bill the window shows: refused, writing nothing, without an agent or for a
// typed amount that cannot be stored (the agent's reason first); else its amounts are
// stored as their leading numbers rounded to paise (savedAgentLine, savedAgentAmounts).
SaveResult saveShownAgentBill(const QSqlDatabase& db, const ShownAgentBill& bill, const AgentBillContext& ctx);

}  // namespace trades
