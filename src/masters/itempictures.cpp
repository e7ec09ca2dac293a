/*
 * Finds the picture file that belongs to an item, turns a chosen file into the path text an item
 * stores, and links picture files to items by name. Paths are joined with "/" and normalized
 * before they are compared with the program folder; the stored text uses "\". Both linking
 * functions go through link, which reruns linkOnce; that reads the items, saves the paths in one
 * transaction and copies each found file as it goes. The copies are plain files, so giving up the
 * transaction does not take them back.
 */
#include "masters/itempictures.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/paths.h"
#include "masters/itemstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace items {

namespace {

const QString kPictures = QStringLiteral("Pictures");

// The program folder with a trailing separator, as paths inside it begin.
QString folderPrefix() { return QDir::cleanPath(QDir(programFolder()).absolutePath()) + u'/'; }

// `relative` (either separator) under the program folder; "" when it would leave it.
QString underProgramFolder(QString relative)
{
    relative.replace(u'\\', u'/');
    // cleanPath folds ".." before the prefix test, so "\Pictures\..\..\X.jpg" ends up outside and
    // gives "". The prefix ends in "/", which keeps a sibling such as "/app2" from passing for
    // "/app".
    const QString full = QDir::cleanPath(folderPrefix() + relative);
    return full.startsWith(folderPrefix()) ? full : QString();
}

// A picture of the Pictures folder; a link there leading out of it is none.
QString pictureFile(const QString& name)
{
    return existingFileInside(pathInside(kPictures, name), programPath(kPictures));
}

// The name with its first "-CHR-" shortened to one "-".
QString withoutChr(const QString& name)
{
    QString n = name;
    // Only the first match is replaced: "A-CHR-B-CHR-C" becomes "A-B-CHR-C".
    const int at = n.indexOf(QStringLiteral("-CHR-"));
    if (at >= 0) n.replace(at, 5, QStringLiteral("-"));
    return n;
}

LinkResult linkOnce(const QSqlDatabase& db, bool shortenChr)
{
    LinkResult result;
    db::Transaction tx(db);
    if (!tx.isActive()) {
        result.failure = sqlFailure(tx.lastError(), QString());
        return result;
    }
    const Fetched<QVector<QPair<qint64, QString>>> items = itemNamesByName(db);
    if (!items.ok()) {
        result.failure = items.failure;
        return result;
    }
    for (const auto& [code, name] : items.value()) {
        const QString lookedFor = shortenChr ? withoutChr(name) : name;
        // Both names are tested because both become paths: lookedFor names the file to read, name
        // the stored path and the copy.
        if (!isSafeFileName(name) || !isSafeFileName(lookedFor)) {
            ++result.refusedNames;
            continue;
        }
        QString found = pictureFile(lookedFor + QStringLiteral(".jpg"));
        if (found.isEmpty()) found = pictureFile(lookedFor + QStringLiteral(".jpeg"));
        if (found.isEmpty()) continue;
        if (const Failure set = setItemPicture(db, code, QStringLiteral("\\Pictures\\") + name + QStringLiteral(".jpg"));
            set.failed()) {
            result.failure = set;
            return result;
        }
        ++result.linked;
        const QString copyFolder = QDir(programPath(kPictures)).filePath(QStringLiteral("PicFound"));
        const QString copy = QDir(copyFolder).filePath(name + QStringLiteral(".jpg"));
        QDir().mkpath(copyFolder);
        // A PicFound that is a link leading out of Pictures is not written into.
        if (!liesInside(copyFolder, programPath(kPictures))) {
            ++result.failedCopies;
            continue;
        }
        // QFile::copy does not overwrite, so an old copy has to go first. exists() follows links
        // and is false for a dangling one, hence the separate isSymLink test.
        if (QFileInfo(copy).isSymLink() || QFileInfo::exists(copy)) QFile::remove(copy);
        if (!QFile::copy(found, copy)) ++result.failedCopies;
    }
    if (!tx.commit()) {
        result.failure = sqlFailure(tx.lastError(), QString());
        return result;
    }
    result.ok = true;
    return result;
}

LinkResult link(const QSqlDatabase& db, bool shortenChr)
{
    // Each attempt starts with a fresh LinkResult, so the counts of an abandoned one are not added
    // in.
    return rerunWhileBusy([&] { return linkOnce(db, shortenChr); });
}

}  // namespace

QString itemPictureFile(const QString& itemPicture, const QString& itemCode)
{
    // A stored path that leads to no file gives "" here; the item code's picture is not tried
    // instead.
    if (!itemPicture.trimmed().isEmpty()) return existingFileInside(underProgramFolder(itemPicture), programFolder());
    return pictureFile(itemCode + QStringLiteral(".jpg"));
}

QString storedPicturePath(const QString& chosenFile)
{
    const QString full = QDir::cleanPath(QFileInfo(chosenFile).absoluteFilePath());
    if (!full.startsWith(folderPrefix()) || existingFileInside(full, programFolder()).isEmpty()) return QString();
    // With the program folder "/app", "/app/Pictures/X.jpg" loses "/app/" and becomes
    // "\Pictures\X.jpg".
    return u'\\' + full.mid(folderPrefix().size()).replace(u'/', u'\\');
}

LinkResult linkItemPictures(const QSqlDatabase& db) { return link(db, false); }

LinkResult linkItemPicturesChr(const QSqlDatabase& db) { return link(db, true); }

}  // namespace items
