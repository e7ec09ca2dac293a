/*
 * Turns out-pass rows into OutPass values and back, and works out where their photographs lie.
 * Walking, lookup by number and the versioned write are handed to shared document functions, which
 * get the out-pass table and its rules. The photograph functions build on one another:
 * outPassPhotoPath names a file, storedPhotoPath accepts it only inside the folder, and
 * photoPathToWrite uses both to clear the way before a write.
 */
#include "students/outpassstore.h"

#include "core/documentstore.h"
#include "masters/shownparty.h"
#include "admin/studentstore.h"
#include "core/db.h"
#include "core/paths.h"
#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>


namespace students {

namespace {

// The order is a contract: loadOutPass reads these as values 3 to 10, after Code, Name and
// ExhibitionCode, and saveOutPass lists its values in the same order. A column added or moved here
// has to change in both.
constexpr const char* kColumns =
    "PartyCode, Date, Remark, Guardian, RelationWithStudent, OutGoingTime, GuardianContact, BusNo";

const QString kPhotoFolder = QStringLiteral("OutpassPictures");

}  // namespace

// AP puts hh on the 12-hour clock, so 14:05 becomes "02:05 PM". An invalid time gives an empty
// text.
QString outGoingTimeText(const QTime& time) { return time.toString(QStringLiteral("hh:mm AP")); }

Fetched<std::optional<OutPass>> loadOutPass(const QSqlDatabase& db, const QString& code)
{
    using Found = std::optional<OutPass>;
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, ExhibitionCode, %1 FROM StudentOutPass WHERE Code = ?")
                                .arg(QLatin1String(kColumns)),
                            {Val(code)});
    if (!r) return fetchFailed<Found>(plainFailure(r.error.text()));
    // No row is a success that holds nothing, distinct from the failure above, so a caller has to
    // test for both.
    if (!r.query.next()) return Found();
    const QSqlQuery& q = r.query;
    OutPass p;
    p.code = readNumberText(q.value(0));
    p.name = readNumberText(q.value(1));
    p.exhibitionCode = readNumberText(q.value(2));
    p.partyCode = readText(q.value(3));
    // Ten characters are the length of yyyy-MM-dd, so a time stored after the date is cut off
    // before parsing. NULL and unreadable text both end as an invalid date.
    p.date = q.value(4).isNull() ? QDate() : QDate::fromString(q.value(4).toString().left(10), Qt::ISODate);
    p.remark = readText(q.value(5));
    p.guardian = readText(q.value(6));
    p.relation = readText(q.value(7));
    p.outGoingTime = readText(q.value(8));
    p.contact = readText(q.value(9));
    p.busNo = readText(q.value(10));
    return Found(p);
}

Fetched<QString> walkOutPasses(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownNumber)
{
    return walkDocuments(db, kOutPassTable, period, move, shownNumber, WalkBy::Number,
                                   BlankShown::ReadsAsZero);
}

Fetched<QString> outPassCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed)
{
    if (typed.isEmpty()) return QString();
    return versionOfNumber(db, kOutPassTable, qint64(Val(period)), typed, NumberMatch::Text);
}

Fetched<OutPassParty> outPassParty(const QSqlDatabase& db, const QString& partyCode, bool hostel, const QString& year)
{
    if (partyCode.trimmed().isEmpty()) return OutPassParty{};
    const Fetched<masters::ShownParty> shown =
        hostel ? masters::pickedStudent(db, partyCode) : masters::pickedParty(db, partyCode);
    if (!shown.ok()) return fetchFailed<OutPassParty>(shown.failure);
    OutPassParty party{shown.value().name, shown.value().address, QString()};
    if (!hostel) return party;
    const Fetched<QString> className = studentClassName(db, partyCode, year);
    // The failure takes the party along, so the name and address already found are not lost when
    // only the class lookup fails.
    if (!className.ok()) return fetchFailed(className.failure, party);
    party.className = className.value();
    return party;
}

Reasons validateOutPass(const OutPass& pass)
{
    // Reasons are gathered rather than stopping at the first: a pass without party and remark gets
    // two, the party's first.
    Reasons reasons;
    if (pass.partyCode.isEmpty())
        reasons.append({OutPassField::PartyName, QStringLiteral("Customer Name cannot be blank")});
    if (pass.remark.isEmpty()) reasons.append({OutPassField::Remark, QStringLiteral("Narration cannot be blank")});
    return reasons;
}

SaveResult saveOutPass(const QSqlDatabase& db, const OutPass& pass, const OutPassContext& ctx)
{
    // Same order as kColumns. Remark, contact and bus number are cut to their lengths here without
    // a message, while the check below sees the uncut pass.
    const QVariantList values{typedText(pass.partyCode),         dateOrNull(pass.date),
                              typedText(pass.remark.left(kRemarkLength)), typedText(pass.guardian),
                              typedText(pass.relation),          typedText(pass.outGoingTime),
                              typedText(pass.contact.left(kContactLength)), typedText(pass.busNo.left(kBusNoLength))};
    return saveCheckedVersion(db, validateOutPass(pass), kOutPassTable, pass.code, pass.name, kColumns,
                                        values, {ctx.exhibitionCode, ctx.userCode, true}, OutPassField::PartyName,
                                        DocumentKind::OutPass);
}

QString outPassPhotoPath(const QString& period, const QString& number)
{
    if (number.trimmed().isEmpty()) return QString();
    // Both parts are trimmed, so period "3" and number " 12" give "3_12.jpg".
    return pathInside(kPhotoFolder, period.trimmed() + u'_' + number.trimmed() + QStringLiteral(".jpg"));
}

QString storedPhotoPath(const QString& period, const QString& number)
{
    return existingFileInside(outPassPhotoPath(period, number), programPath(kPhotoFolder));
}

Fetched<QString> photoPathToWrite(const QString& period, const QString& number)
{
    const QString path = outPassPhotoPath(period, number);
    if (path.isEmpty()) return plainFailure(QStringLiteral("This out-pass has no number to name its photograph by"));
    const QFileInfo there(path);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case.
    const bool occupied = there.exists() || there.isSymLink();
    // A photograph that storedPhotoPath accepts is left for the writer to replace. Only an entry
    // it refuses is removed.
    if (occupied && storedPhotoPath(period, number).isEmpty() && !QFile::remove(path))
        return plainFailure(QStringLiteral("The photograph %1 cannot be replaced").arg(QDir::toNativeSeparators(path)));
    return path;
}

// Shares the folder with the passes' photographs without a clash, because their names always
// contain an underscore.
QString workingPhotoPath() { return pathInside(kPhotoFolder, QStringLiteral("current.jpg")); }

QString cameraPhotoPath() { return pathInside(QStringLiteral("Photographs"), QStringLiteral("current.jpg")); }

Failure ensurePhotoFolder()
{
    const QString folder = programPath(kPhotoFolder);
    // mkpath also succeeds when the folder already exists, so this can run before each save.
    if (QDir().mkpath(folder)) return {};
    return plainFailure(QStringLiteral("Could not create the folder %1").arg(QDir::toNativeSeparators(folder)));
}

}  // namespace students
