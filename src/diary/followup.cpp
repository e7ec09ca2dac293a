#include "diary/followup.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/lookup.h"
#include "core/text.h"
#include "masters/clientstore.h"

#include <QStringList>

namespace diary {

namespace {

Fetched<QString> nameOf(const QSqlDatabase& db, const QString& table, const QString& code, bool numeric)
{
    if (code.trimmed().isEmpty()) return QString();
    if (numeric) {
        bool number = false;
        code.trimmed().toDouble(&number);
        if (!number) return QString();
    }
    const Fetched<Value> v = searchInConnection(table, db, QStringLiteral("Code"), code.trimmed(), QStringLiteral("Name"), QString(), numeric);
    return {v.failure, v.value.toText()};
}

}  // namespace

Reasons chkToSave(const FollowupEntry& entry, bool partyHasTasks)
{
    Reasons reasons;
    if (entry.partyName.trimmed().isEmpty()) reasons.append(Reason{FollowupNameField, QStringLiteral("Please select student")});
    if (entry.description.trimmed().isEmpty())
        reasons.append(Reason{FollowupDescriptionField, QStringLiteral("Please write Description")});
    if (!partyHasTasks) reasons.append(Reason{FollowupTaskField, QStringLiteral("Please create new task")});
    return reasons;
}

QString followupReasonsText(const Reasons& reasons)
{
    QStringList texts;
    for (const Reason& r : reasons) texts << r.text;
    return texts.join(u'\r');
}

Fetched<FollowupParty> followupParty(const QSqlDatabase& db, PartyTable table, const QString& code, const QString& classColumn)
{
    FollowupParty party;
    QSqlError error;
    if (table == PartyTable::Client) {
        const Fetched<std::optional<masters::ClientRecord>> read = masters::readClient(db, code);
        if (!read.ok()) return fetchFailed(inProcedure(read.failure, QStringLiteral("fillClientDetail")), party);
        const std::optional<masters::ClientRecord>& c = read.value;
        if (!c) return party;
        party.found = true;
        party.address = joinedAddress({c->fathersName, c->add1, c->add2, c->add3, c->city, c->state, c->phone});
        party.mobile = c->mobile;
        const Fetched<QString> category = nameOf(db, QStringLiteral("ClientCategory"), c->categoryCode, true);
        party.category = category.value;
        if (!category.ok()) return fetchFailed(category.failure, party);
        return party;
    }
    if (table == PartyTable::Party) return party;
    const Fetched<std::optional<Student>> read = readStudent(db, code);
    if (!read.ok()) return fetchFailed(inProcedure(read.failure, QStringLiteral("fillClientDetail")), party);
    const std::optional<Student>& s = read.value;
    if (!s) return party;
    party.found = true;
    party.address = joinedAddress({s->fName, s->add1, s->add2, s->add3, s->phone});
    party.mobile = searchInConnection(QStringLiteral("StudentSchool"), db, QStringLiteral("Code"), code,
                                      QStringLiteral("MobileNo")).value.toText();
    // The class column of the working period exists only once the school's data holds it.
    if (db::columnNames(db, QStringLiteral("StudentSchool")).contains(classColumn, Qt::CaseInsensitive)) {
        const Fetched<Value> classCode =
            searchInConnection(QStringLiteral("StudentSchool"), db, QStringLiteral("Code"), code, classColumn);
        party.category = nameOf(db, QStringLiteral("ClassSchool"), classCode.value.toText(), true).value;
    }
    return party;
}

}  // namespace diary
