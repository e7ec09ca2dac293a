/*
 * Looks up a party or a student by code and shapes the record into the two texts a document window
 * shows. A failed read is passed on as the failure, while an unknown code gives empty texts.
 */
#include "masters/shownparty.h"

#include "admin/studentstore.h"
#include "core/text.h"
#include "masters/partystore.h"

namespace masters {

Fetched<ShownParty> pickedParty(const QSqlDatabase& db, const QString& partyCode)
{
    const auto party = readParty(db, PartyTable::Party, partyCode);
    if (!party.ok()) return fetchFailed<ShownParty>(party.failure);
    if (!party.value()) return ShownParty{};
    const PartyRecord& p = *party.value();
    // Pin and phone are left out here, whereas a student's address below includes the phone.
    return ShownParty{p.name, joinedAddress({p.add1, p.add2, p.add3, p.city, p.state})};
}

Fetched<ShownParty> pickedStudent(const QSqlDatabase& db, const QString& studentCode)
{
    const Fetched<std::optional<Student>> read = readStudent(db, studentCode);
    if (!read.ok()) return fetchFailed<ShownParty>(read.failure);
    const std::optional<Student>& s = read.value();
    if (!s) return ShownParty{};
    // The separator is added whatever the admission number holds, so a blank one leaves the name
    // followed by " - ".
    return ShownParty{s->name + QStringLiteral(" - ") + s->admNo,
                      joinedAddress({s->fName, s->add1, s->add2, s->add3, s->phone})};
}

}  // namespace masters
