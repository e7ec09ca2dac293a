/*
 * Works out what party code and name a change of the cash boxes leaves, and what a new bill starts
 * with, from values alone.
 */
#include "sales/salebillrules.h"

#include "core/companyoptions.h"

namespace sales {

PartyBoxes applyCashRule(bool cash, bool cashToParty, const PartyBoxes& boxes)
{
    const bool hasCode = !boxes.code.trimmed().isEmpty();
    const bool hasName = !boxes.name.trimmed().isEmpty();
    PartyBoxes out = boxes;
    if (!cash) {
        if (!hasCode) out.name.clear();
        return out;
    }
    if (cashToParty) {
        if (!(hasCode && hasName)) out = {};
        return out;
    }
    // A name without a code passes both tests and stays as the typed walk-in.
    if (hasCode && hasName) return {};
    if (hasCode || !hasName) return {QString(), QStringLiteral("Cash")};
    return out;
}

NewBillStart newBillStart(const QString& companyCode)
{
    if (companyOption(CompanyOption::NewSaleBillIsCash, companyCode))
        return {true, false, QStringLiteral("Cash")};
    return {};
}

}  // namespace sales
