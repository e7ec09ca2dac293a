#include "core/datafile/datafilewords.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/turnnotes.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace datafile {

Trouble troubleOf(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Trouble::NotADataFile;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Trouble::CannotWrite;
    case SQLITE_FULL:
        return Trouble::DiskFull;
    case SQLITE_IOERR:
        return Trouble::DiskFault;
    default:
        return Trouble::None;
    }
}

namespace {

// Read by a failure's words on any thread.
std::atomic<bool> g_letGo = false;

// A statement after the let-go: the connection is gone, and Qt's words say only that.
bool afterLetGo(const QString& text) { return g_letGo && text.contains(QLatin1String("Driver not loaded")); }

}  // namespace

void noteLetGo(bool letGo) { g_letGo = letGo; }

Trouble troubleIn(const QString& text)
{
    // Before SQLite's texts: a moved file's refusal may carry SQLite's "readonly" words.
    if (text.contains(kFileMoved) || afterLetGo(text)) return Trouble::Moved;
    // A commit the connection's hook turned back, worded by the driver alone (a write
    // that went past the database layer's helpers): SQLite's bare text for it.
    if (db::readsAsRefusedCommit(text)) return Trouble::Moved;
    // SQLite's own texts for the codes above (sqlite3_errstr, and its message for a
    // damaged schema).
    static const struct {
        const char* words;
        Trouble trouble;
    } kTexts[] = {
        {"file is not a database", Trouble::NotADataFile},
        {"database disk image is malformed", Trouble::NotADataFile},
        {"malformed database schema", Trouble::NotADataFile},
        {"attempt to write a readonly database", Trouble::CannotWrite},
        {"unable to open database file", Trouble::CannotWrite},
        {"access permission denied", Trouble::CannotWrite},
        {"database or disk is full", Trouble::DiskFull},
        {"disk I/O error", Trouble::DiskFault},
    };
    for (const auto& t : kTexts)
        if (text.contains(QLatin1String(t.words), Qt::CaseInsensitive)) return t.trouble;
    if (text.contains(kNoTablesOfOurs)) return Trouble::NotADataFile;
    if (text.contains(kNoFirmRecord)) return Trouble::NoFirm;
    // A column that this version declares and leaves empty is a fault of the program; one
    // it does not declare was added by a newer version, which fills it.
    static const QRegularExpression notNull(QStringLiteral(R"re(NOT NULL constraint failed: "?(\w+)"?\."?(\w+))re"));
    if (const auto m = notNull.match(text); m.hasMatch() && !db::declaresColumn(m.captured(1), m.captured(2)))
        return Trouble::NewerFile;
    return Trouble::None;
}

namespace {

// Less than this free is no room: a save needs the next pages of the file, its -wal and
// its -shm, and SQLite fails on whichever of them it meets first.
constexpr qint64 kRoomNeeded = 1024 * 1024;

// The nearest folder of `path` that is there (a file not yet made lies in its folder).
QString existingFolderOf(const QString& path)
{
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    if (info.isDir()) return info.absoluteFilePath();
    QDir dir = info.absoluteDir();
    while (!dir.exists() && dir.cdUp()) {
    }
    return dir.absolutePath();
}

qint64 fileSystemFreeSpace(const QString& path)
{
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(existingFolderOf(path)).constData(), &fs) != 0) return -1;
    // Root may also write into the blocks the file system keeps back for it.
    const auto blocks = geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
    return qint64(blocks) * qint64(fs.f_frsize);
}

FreeSpaceProbe& freeSpaceProbe()
{
    static FreeSpaceProbe probe;
    return probe;
}

// Why this program, as the user it runs as, may not use `path` as `mode` asks (R_OK,
// W_OK, X_OK): the system's error number, 0 where it may. The effective user decides
// (AT_EACCESS), as it does for SQLite's own open; a read-only mount refuses a write.
int refusedAccess(const QString& path, int mode)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

bool writable(const QString& path) { return refusedAccess(path, W_OK) == 0; }

// Whether `path` is the open data file and the file the main connection holds is no
// longer there: the rollback journal refuses every write into such a file as read-only,
// which would send the owner to look at rights.
bool heldFileMoved(const QString& path)
{
    return g_cnnMain.isOpen() && !g_strDataFile.isEmpty()
           && QFileInfo(path).absoluteFilePath() == QFileInfo(g_strDataFile).absoluteFilePath() && db::hasMoved(g_cnnMain);
}

}  // namespace

void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpaceProbe() = std::move(probe); }

bool noRoomFor(const QString& path)
{
    const qint64 free = freeSpaceProbe() ? freeSpaceProbe()(path) : fileSystemFreeSpace(path);
    return free >= 0 && free < kRoomNeeded;
}

Trouble troubleAt(Trouble trouble, const QString& path)
{
    if (trouble == Trouble::None || trouble == Trouble::NotADataFile || trouble == Trouble::NewerFile
        || trouble == Trouble::NoFirm || trouble == Trouble::Moved)
        return trouble;
    if (trouble == Trouble::CannotWrite && heldFileMoved(path)) return Trouble::Moved;
    if (!noRoomFor(path)) return trouble;
    const bool mayWrite = writable(existingFolderOf(path)) && (!QFileInfo(path).isFile() || writable(path));
    return trouble == Trouble::CannotWrite && !mayWrite ? trouble : Trouble::DiskFull;
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString backupPrefix(const QString& dataFile)
{
    const QString base = QFileInfo(dataFile.trimmed()).completeBaseName();
    const QString prefix = base.isEmpty() ? QStringLiteral("0") : base.right(1);
    return prefix.compare(QLatin1String("l"), Qt::CaseInsensitive) == 0 ? QStringLiteral("0") : prefix;
}

namespace {

// The newest copy of the data file in Backup/ whose name ends (after its time stamp) in
// one of `marks` then ".db". A half written copy (".part") is never one.
QString newestCopy(const QString& dataFile, const QStringList& marks)
{
    const QDir folder(programPath(QStringLiteral("Backup")));
    QStringList escaped;
    for (const QString& mark : marks) escaped << QRegularExpression::escape(mark);
    const QRegularExpression named(u'^' + QRegularExpression::escape(backupPrefix(dataFile)) + QStringLiteral(R"(_\d{14})")
                                       + u'(' + escaped.join(u'|') + QStringLiteral(R"()\.db$)"),
                                   QRegularExpression::CaseInsensitiveOption);
    QString newest;
    for (const QString& name : folder.entryList(QDir::Files))
        if (named.match(name).hasMatch() && name.mid(2) > newest.mid(2)) newest = name;
    return newest.isEmpty() ? QString() : folder.filePath(newest);
}

}  // namespace

// Only the whole names: a copy marked damaged is no backup to go back to.
QString newestWholeBackup(const QString& dataFile) { return newestCopy(dataFile, {QString(), kMovedMark}); }

QString newestDamagedCopy(const QString& dataFile) { return newestCopy(dataFile, {kDamagedMark}); }

QString newestBackupSentence(const QString& dataFile)
{
    const QString newest = newestWholeBackup(dataFile);
    if (!newest.isEmpty()) return QStringLiteral("The newest whole backup is %1.").arg(QDir::toNativeSeparators(newest));
    return QStringLiteral("There is no whole backup of it in %1.")
        .arg(QDir::toNativeSeparators(programPath(QStringLiteral("Backup"))));
}

QString backupAdvice(const QString& dataFile, const QString& putBack)
{
    // Without a backup there is nothing to put back: telling the user to would send him
    // looking for a file that is not there. A copy under the damaged name may still hold
    // the firm's rows, so it is named as one to keep.
    QString whatToDo = putBack;
    if (newestWholeBackup(dataFile).isEmpty()) {
        const QString damaged = newestDamagedCopy(dataFile);
        whatToDo = damaged.isEmpty()
            ? QStringLiteral("Keep the file as it is (do not delete it) and ")
            : QStringLiteral("Keep the file as it is (do not delete it), and keep %1, the copy of it taken when it was "
                             "damaged or held no firm: it may still hold the firm's parties, items and bills. Then ")
                  .arg(QDir::toNativeSeparators(damaged));
        whatToDo += QStringLiteral("ask whoever looks after this computer; the README says more under \"A damaged "
                                   "data file\".");
    }
    return newestBackupSentence(dataFile) + u'\r' + whatToDo;
}

namespace {

// What to do with the newest whole backup, when the data file cannot be worked on.
const QString kPutBackWords = QStringLiteral(
    "Close the program and put that backup back in its place (the README says how under \"A damaged data file\"), or "
    "ask whoever looks after this computer.");

// What the user the program runs as needs of the data file and of its folder, where
// SQLite makes the logs: to read and write the file, to enter and write in the folder.
struct Rights {
    int access;          // as faccessat asks it
    mode_t ownerBits;    // the owner's bits that give it, and what else the program uses (a folder listed)
    const char* chmod;   // those bits in chmod's words
    const char* what;    // "file" or "folder"
    const char* may;     // what the user may then do, as the words say it
    const char* mayNot;  // what the user may not do, after "who may not"
};
const Rights kFileRights{R_OK | W_OK, S_IRUSR | S_IWUSR, "u+rw", "file", "read and write it", "write it"};
const Rights kFolderRights{W_OK | X_OK, S_IRWXU, "u+rwx", "folder", "write in it", "write in it"};

// The user who owns `path` where that user has `rights` and this program, as the user it
// runs as, has not (a file copied in with sudo stays root's): -1 for any other case.
qint64 ownerWhoMay(const QString& path, const Rights& rights)
{
    struct stat st {};
    if (refusedAccess(path, rights.access) != EACCES || ::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return st.st_uid != geteuid() && (st.st_mode & rights.ownerBits) == rights.ownerBits ? qint64(st.st_uid) : -1;
}

// Where a command about `path` is run, as the words say it, and `path` as that command
// names it: said from the program folder where `path` lies in it, so that the command
// reads as the README's paths do.
struct CommandPlace {
    QString where;
    QString path;
};

CommandPlace commandPlace(const QString& path)
{
    const QString program = QFileInfo(programFolder()).absoluteFilePath();
    const QString relative = QDir(program).relativeFilePath(QFileInfo(path).absoluteFilePath());
    if (programFolder().isEmpty() || relative.startsWith(QLatin1String("..")))
        return {QStringLiteral("in any folder"), shownPath(path)};
    return {QStringLiteral("in the program folder %1").arg(shownPath(program)), QDir::toNativeSeparators(relative)};
}

// A file or folder of another user's: who owns it, who the program runs as, and the one
// command that gives it back, as a shop owner passes it on to whoever set up the computer.
QString givenBackWords(const Rights& rights, const QString& path, qint64 owner)
{
    const QString runsAs = userName();
    const CommandPlace place = commandPlace(path);
    return QStringLiteral("it belongs to the user %1, and this program runs as the user %2, who may not %3 (a "
                          "file copied in as another user, with sudo for one, stays that user's). Nothing was saved.\r"
                          "Ask whoever set up this computer to give the %4 back to the user %2, who runs the counters. "
                          "The command for it, run %5, is: sudo chown %2: %6. Then start the program again.")
        .arg(userName(owner), runsAs, QString::fromLatin1(rights.mayNot), QString::fromLatin1(rights.what), place.where,
             place.path);
}

// Whom to ask where no command the program knows would help: to let the user it runs as
// do what it may not.
QString askToLetWords(const QString& may)
{
    return QStringLiteral("Ask whoever looks after this computer to let the user %1, as whom this program runs, %2, "
                          "then start the program again.")
        .arg(userName(), may);
}

// What to do where the rights of `path` keep this program, as the user it runs as, from
// using it as `rights` asks: the user named, and the one command that gives those rights,
// run in the program folder: a chmod of the user's own file or folder; for another user's,
// giving it to the user first. Where no owner or mode would help (a disk that lets nothing
// be written, a file the system keeps from change), whom to ask.
QString rightsWords(const QString& path, const Rights& rights)
{
    const QString runsAs = userName();
    const QString what = QString::fromLatin1(rights.what);
    const QString may = QString::fromLatin1(rights.may);
    struct stat st {};
    const bool known =
        refusedAccess(path, rights.access) == EACCES && ::stat(QFile::encodeName(path).constData(), &st) == 0;
    const bool own = known && st.st_uid == geteuid();
    const bool ownerMay = known && (st.st_mode & rights.ownerBits) == rights.ownerBits;
    if (!known || (own && ownerMay)) return askToLetWords(may);
    const CommandPlace place = commandPlace(path);
    const QString chmod = QStringLiteral("chmod %1 %2").arg(QString::fromLatin1(rights.chmod), place.path);
    if (own)
        return QStringLiteral("This program runs as the user %1, who owns the %2 but may not %3. The command that lets "
                              "that user do so, run as that user %4, is: %5. Then start the program again.")
            .arg(runsAs, what, may, place.where, chmod);
    return QStringLiteral("It belongs to the user %1, and this program runs as the user %2. Ask whoever set up this "
                          "computer to give the %3 to the user %2, who runs the counters%4. The command for it, run %5, "
                          "is: sudo chown %2: %6%7. Then start the program again.")
        .arg(userName(st.st_uid), runsAs, what, ownerMay ? QString() : QStringLiteral(", and to let that user ") + may,
             place.where, place.path, ownerMay ? QString() : QStringLiteral(" && sudo ") + chmod);
}

QString cannotWriteWords(const QString& dataFile)
{
    const QString file = shownPath(dataFile);
    // The folder SQLite makes the logs in: beside the file a link leads to.
    const QString folderPath = QFileInfo(logsPathOf(dataFile)).absolutePath();
    const QString folder = QDir::toNativeSeparators(folderPath);
    if (const qint64 owner = ownerWhoMay(folderPath, kFolderRights); owner >= 0)
        return QStringLiteral("The folder %1, which holds the data file, cannot be written, so the program can neither "
                              "open the data file %2 nor save into it: ")
                   .arg(folder, file)
            + givenBackWords(kFolderRights, folderPath, owner);
    if (refusedAccess(folderPath, kFolderRights.access) != 0)
        return QStringLiteral("The folder %1, which holds the data file, cannot be written: the program can neither "
                              "open the data file %2 nor save into it. Nothing was saved.\r")
                   .arg(folder, file)
            + rightsWords(folderPath, kFolderRights);
    if (QFileInfo::exists(dataFile) && refusedAccess(dataFile, R_OK) != 0)
        return QStringLiteral("The data file %1 cannot be read: its rights keep the program out of it, so it can "
                              "neither open the data file nor save into it. Nothing was saved.\r")
                   .arg(file)
            + rightsWords(dataFile, kFileRights);
    if (const qint64 owner = QFileInfo::exists(dataFile) ? ownerWhoMay(dataFile, kFileRights) : -1; owner >= 0)
        return QStringLiteral("The data file %1 cannot be written: ").arg(file)
            + givenBackWords(kFileRights, dataFile, owner);
    if (QFileInfo::exists(dataFile) && !writable(dataFile))
        return QStringLiteral("The data file %1 cannot be written (it is read-only). Nothing was saved.\r").arg(file)
            + rightsWords(dataFile, kFileRights);
    return QStringLiteral("The data file %1 or its folder %2 cannot be written. Nothing was saved.\r").arg(file, folder)
        + askToLetWords(QStringLiteral("write there"));
}

}  // namespace

QString troubleWords(Trouble trouble, const QString& dataFile, const QString& detail)
{
    const QString file = shownPath(dataFile);
    QString words;
    switch (trouble) {
    case Trouble::None:
        return QString();
    case Trouble::NotADataFile:
        words = QStringLiteral("The file %1 is not a data file of this program, or it is damaged: the program cannot "
                               "work on it.\r")
                    .arg(file)
            + backupAdvice(dataFile, kPutBackWords);
        break;
    case Trouble::CannotWrite:
        words = cannotWriteWords(dataFile);
        break;
    case Trouble::DiskFull:
        words = QStringLiteral("The disk that holds the data file %1 is full. Nothing was saved.\rMake room on that "
                               "disk (move or delete files that are not needed, or ask whoever looks after this "
                               "computer), then try again.")
                    .arg(file);
        break;
    case Trouble::DiskFault:
        words = QStringLiteral("The data file %1 could not be read or written: the disk that holds it, or the network "
                               "to it, failed. Nothing was saved.\rCheck that disk or the network (or ask whoever looks "
                               "after this computer), then try again.")
                    .arg(file);
        break;
    case Trouble::NoFirm:
        words = QStringLiteral("The data file %1 holds no firm: the firm's own record (its name and company code) is "
                               "not in it, so the program cannot work on it.\r")
                    .arg(file)
            + backupAdvice(dataFile, kPutBackWords);
        break;
    case Trouble::Moved:
        words = QStringLiteral("The data file %1 was moved or replaced (by another program, a sync or a copy) while "
                               "this program was running, so nothing of this was saved.\rClose the program on every "
                               "computer and start it again: the start then says what the file now in its place holds.")
                    .arg(file);
        break;
    case Trouble::NewerFile:
        words = QStringLiteral("The data file %1 was made by a newer version of the program: it holds columns that "
                               "this version does not fill, so this version cannot save into it. Nothing was saved.\r"
                               "Use that newer version on this computer too (ask whoever looks after this computer).")
                    .arg(file);
        break;
    }
    return words + kHelperLine + detail.trimmed();
}

namespace {

// Qt's SQLite driver puts its own words after SQLite's ("disk I/O error Unable to fetch
// row"): they say what the driver was doing, not what went wrong.
bool isDriverText(const QString& text)
{
    static const QRegularExpression driver(
        QStringLiteral(R"(Unable to (fetch row|execute|begin|commit|rollback|bind)|Error (opening|closing) database|Schema statement refused)"));
    return driver.match(text).hasMatch();
}

}  // namespace

QString putMovedFileBackWords(const QString& dataFile)
{
    const QFileInfo file(dataFile);
    return QStringLiteral("If the file was moved on purpose, close the program on every computer and put it back in %1 "
                          "as %2. Else put that backup back in place of the data file (the README says how under \"A "
                          "damaged data file\"); what was saved after it must be entered again.")
        .arg(shownPath(file.absolutePath()), file.fileName());
}

namespace {

// A task that writes all its work at once did none of it: the owner must know to run it
// again, on whichever file the firm goes on with.
QString refusedTaskWords(const RefusedTask& task)
{
    if (task.what.isEmpty()) return QString();
    QString words = task.what;
    if (!task.file.isEmpty()) words += QStringLiteral(" from ") + shownPath(task.file);
    if (task.rowsRead == 1)
        words += QStringLiteral(" was not done: 1 row was read from that file, and it was not saved.");
    else if (task.rowsRead > 1)
        words += QStringLiteral(" was not done: %1 rows were read from that file, and none of them was saved.")
                     .arg(task.rowsRead);
    else
        words += QStringLiteral(" was not done: nothing of it was saved.");
    return words
        + QStringLiteral(" Run it again (%1) once the program has started again on the data file the firm goes on "
                         "with.\r")
              .arg(task.runFrom);
}

// Where the file the program had open is, as far as the let-go knows, and where its copy is.
// The file or its copy is said to hold everything saved only where that copy was made and
// checked whole and nothing of the file's log was lost before the close. Where another
// file's log was written over that file's own, the file holds only what its last checkpoint
// left, and so does a copy made from it alone; a copy read through the log before it was
// written over holds everything.
QString heldFileWords(const LetGo& letGo)
{
    const bool copied = !letGo.copy.isEmpty() && !letGo.copyDamaged;
    const bool everything = copied && !letGo.logOverwritten && !letGo.logLeft;
    const QString with = everything ? QStringLiteral(", with everything saved into it,") : QString();
    QString held;
    if (!letGo.nowAt.isEmpty())
        held = QStringLiteral("The file it had open%1 is now %2.").arg(with, shownPath(letGo.nowAt));
    else if (letGo.stillOnDisk)
        held = QStringLiteral("The file it had open%1 is still on the disk under another name, in a folder the program "
                              "did not look in.")
                   .arg(with);
    else
        held = QStringLiteral("No name reaches the file it had open any more (another file was put over it, or it was "
                              "deleted or moved to another disk).");
    if (letGo.logLeft && !letGo.logOverwritten)
        held += QStringLiteral(" The program could not write its log into it as it let go (another copy of the program "
                               "still has that file open, and writes it in as it lets go).");
    const bool copyHoldsAll = copied && (!letGo.logOverwritten || letGo.copiedBeforeOverwrite);
    if (!letGo.copy.isEmpty())
        held += (letGo.copyDamaged
                     ? QStringLiteral(" It was copied to %1; SQLite's integrity check finds faults in it, so the copy's "
                                      "name keeps it from passing for a whole backup.")
                 : copyHoldsAll ? QStringLiteral(" Everything saved into it was copied to %1, the newest whole backup.")
                                : QStringLiteral(" It was copied to %1, the newest whole backup."))
                    .arg(shownPath(letGo.copy));
    else
        held += (letGo.nowAt.isEmpty() && !letGo.stillOnDisk
                     ? QStringLiteral(" It could not be copied into %1, so what was saved into it after the newest "
                                      "backup is lost when the program closes.")
                     : QStringLiteral(" It could not be copied into %1."))
                    .arg(shownPath(programPath(QStringLiteral("Backup"))));
    if (letGo.logOverwritten && copyHoldsAll)
        held += QStringLiteral(" After it was copied, another file's log was written over that file's own log beside the "
                               "data file (a copy program that rewrites a file in place does that): what its log still "
                               "held, the saves since the file's last checkpoint, is not in the file itself, which holds "
                               "the file as that checkpoint left it, but it is in %1. Go on with that copy, not with the "
                               "file. The file put in its place keeps that log as its own.")
                    .arg(shownPath(letGo.copy));
    else if (letGo.logOverwritten)
        held += QStringLiteral(" While it ran, another file's log was written over that file's own log beside the data "
                               "file (a copy program that rewrites a file in place does that): what its log still held "
                               "was overwritten, so what was saved since the file's last checkpoint is not in %1, which "
                               "%2 the file as its last checkpoint left it. Enter again what is missing from %3. The file "
                               "put in its place keeps that log as its own.")
                    .arg(copied ? QStringLiteral("that file nor in its copy") : QStringLiteral("that file"),
                         copied ? QStringLiteral("both hold") : QStringLiteral("holds"),
                         copied ? QStringLiteral("them") : QStringLiteral("it"));
    return held;
}

// The held file came back to the path, its logs did not: where they were held out of the
// way and why; whether the close wrote them into the file, or where they are kept.
QString logsNotBackWords(const QString& dataFile, const LetGo& letGo)
{
    const QString folder = shownPath(letGo.logsKeptAt);
    QString words = QStringLiteral("The file it had open came back to %1, but its log, which the program had held out "
                                   "of the way in %2, could not come back beside it: %3.")
                        .arg(shownPath(dataFile), folder, letGo.logsKeptWhy);
    words += letGo.logsWrittenIn
        ? QStringLiteral(" Before it let go, the program wrote that log into the file and removed that folder, so "
                         "the file holds everything saved into it.")
        : QStringLiteral(" That log is kept in %1: what was saved since the file's last checkpoint is in it.").arg(folder);
    if (!letGo.copy.isEmpty())
        words += (letGo.copyDamaged
                      ? QStringLiteral(" The file was copied to %1; SQLite's integrity check finds faults in it, so the "
                                       "copy's name keeps it from passing for a whole backup.")
                      : QStringLiteral(" Everything saved into it was copied to %1, the newest whole backup."))
                     .arg(shownPath(letGo.copy));
    else
        words += QStringLiteral(" It could not be copied into %1.").arg(shownPath(programPath(QStringLiteral("Backup"))));
    return words;
}

// What to do once the logs did not come back: whatever log lies beside the file now is not
// its own, and opened with it the file would be damaged.
QString logsNotBackAdvice(const QString& dataFile, const LetGo& letGo)
{
    const QFileInfo file(dataFile);
    const QString data = shownPath(file.absolutePath());
    if (letGo.logsWrittenIn)
        return QStringLiteral("Close the program on every computer. Before the program or any other opens %1 again, "
                              "whoever helps the firm moves the log that lies beside it now (%2-wal and %2-shm, where "
                              "they are there) out of %3 into a folder of its own, as the README says under \"A damaged "
                              "data file\": that log is not the file's own, and opened with it the file would be "
                              "damaged. Then start the program again.")
            .arg(shownPath(dataFile), file.fileName(), data);
    return QStringLiteral("Close the program on every computer. Whoever helps the firm then puts the log kept in %1 "
                          "back beside the file, as the README says under \"A damaged data file\" for a held-out "
                          "folder (any log beside the file in %2 now is not its own), before the program is started "
                          "again.")
        .arg(shownPath(letGo.logsKeptAt), data);
}

}  // namespace

QString letGoWords(const QString& dataFile, const LetGo& letGo)
{
    const QString what = letGo.nothingInPlace
        ? QStringLiteral("The data file %1 was moved away or deleted while this program was running, and no file is "
                         "in its place now.")
        : QStringLiteral("The data file %1 was moved or replaced (by another program, a sync or a copy) while this "
                         "program was running.");
    const bool logsNotBack = !letGo.logsKeptWhy.isEmpty();
    QString held = logsNotBack ? logsNotBackWords(dataFile, letGo) : heldFileWords(letGo);
    if (letGo.unguarded)
        held += QStringLiteral(" While it still had that file open, the program could not keep other programs from "
                               "its log beside the file now in place (it could neither lock that file nor move the log "
                               "out of the way). Have SQLite's integrity check run on the file now in place before it "
                               "is used.");
    const QFileInfo file(dataFile);
    held += u'\r'
        + (logsNotBack ? logsNotBackAdvice(dataFile, letGo)
                       : QStringLiteral("Close the program on every computer. To go on with the file this program had "
                                        "open, put %3 in %1 as %2 (the README says how under \"A damaged data file\"); "
                                        "else start the program again: the start then says what it finds in the data "
                                        "file's place.")
                             .arg(shownPath(file.absolutePath()), file.fileName(),
                                  letGo.copiedBeforeOverwrite ? QStringLiteral("its copy (not the file itself)")
                                                              : QStringLiteral("it (or its copy)")));
    const QString helper = logsNotBack
        ? QStringLiteral("the file held came back to the path; its logs did not come back from %1: %2")
              .arg(shownPath(letGo.logsKeptAt), letGo.logsKeptWhy)
        : letGo.nothingInPlace ? QStringLiteral("no file at ") + shownPath(dataFile) : kFileMoved;
    return what.arg(shownPath(dataFile))
        + QStringLiteral(" This program has let go of the file it had open: nothing is saved from now on, and what a "
                         "window holds unsaved can no longer be saved. The program closes now.\r")
        + refusedTaskWords(letGo.refused) + held + kHelperLine + helper
        + (letGo.notCopied.isEmpty() ? QString() : QStringLiteral("; not copied: ") + letGo.notCopied.trimmed());
}

namespace {

// Where one let-go's copy of its file is, and what it holds of it.
QString letGoCopyWords(const LetGoNote& n)
{
    const QString copy = shownPath(n.copy);
    switch (n.holds) {
    case CopyHolds::Everything:
        return QStringLiteral("It copied that file, with everything saved into it, to %1.").arg(copy);
    case CopyHolds::LastCheckpoint:
        return QStringLiteral("It copied that file to %1 as the file's last checkpoint left it: another file's log had "
                              "been written over that file's own, so what was saved into it after that checkpoint is in "
                              "neither and is to be entered again.")
            .arg(copy);
    case CopyHolds::Damaged:
        return QStringLiteral("It copied that file to %1, but SQLite's integrity check finds faults in that copy%2.")
            .arg(copy, n.lastSeenAt.isEmpty() ? QString()
                                              : QStringLiteral("; the file itself was then %1").arg(shownPath(n.lastSeenAt)));
    case CopyHolds::NoCopy:
        break;
    }
    return n.lastSeenAt.isEmpty()
        ? QStringLiteral("It could not copy that file into Backup/, and no name of that file was found any more.")
        : QStringLiteral("It could not copy that file into Backup/; the file was then %1.").arg(shownPath(n.lastSeenAt));
}

}  // namespace

QString tookThePlaceWords(const QString& dataFile, const QVector<LetGoNote>& notes)
{
    if (notes.isEmpty()) return QString();
    const QString folder = shownPath(QFileInfo(dataFile).absolutePath());
    QString words = QStringLiteral("The data file %1 took the place of the one the program was working on.").arg(shownPath(dataFile));
    QStringList helper;
    for (const LetGoNote& n : notes) {
        words += QStringLiteral(" On %1 at %2, that file was moved or replaced (by another program, a sync or a copy) "
                                "while a copy of the program %3 worked on it, and that copy let go of it. ")
                     .arg(dateText(n.at.date()), n.at.time().toString(QStringLiteral("HH:mm:ss")),
                          n.thisComputer ? QStringLiteral("on this computer")
                                         : QStringLiteral("on the computer %1").arg(n.computer))
            + letGoCopyWords(n);
        helper << QStringLiteral("process %1 on %2 let go of the file of inode %3 on device %4; its copy: %5")
                      .arg(n.process)
                      .arg(n.computer)
                      .arg(n.file.inode)
                      .arg(n.file.device)
                      .arg(n.copy.isEmpty() ? QStringLiteral("none") : n.copy);
    }
    // The newest let-go's copy holds the most.
    const LetGoNote& newest = notes.last();
    const bool copyToPutBack = newest.holds == CopyHolds::Everything || newest.holds == CopyHolds::LastCheckpoint;
    const QString putBack = copyToPutBack ? shownPath(newest.copy) : QStringLiteral("that file");
    words += QStringLiteral(" What was saved into that file may be missing from the file now in %1, and bill numbers it "
                            "gave may be given again here.\r"
                            "To go on with that file's bills, answer No: the program closes. Then put %2 back in place of "
                            "the data file, as a backup is put back (the README says how under \"A damaged data file\"), "
                            "and start the program again; what was saved into the file now in %1 since it took that "
                            "place is then entered again.\r"
                            "To go on with the file now in %1 instead, answer Yes: what only %2 holds is then entered "
                            "again here. Every start asks this until one or the other is done.\r"
                            "Go on with the file now in %1?")
                 .arg(folder, putBack);
    return words + kHelperLine + helper.join(QStringLiteral("; "));
}

QString cannotOpenWords(const QString& dataFile, const QString& description)
{
    if (inUserWords(description)) return description;
    if (const Trouble trouble = troubleAt(troubleIn(description), dataFile); trouble != Trouble::None)
        return troubleWords(trouble, dataFile, description);
    if (!isDriverText(description)) return description;
    return QStringLiteral("The program could not open the data file %1.\rAsk whoever looks after this computer.")
               .arg(shownPath(dataFile))
        + kHelperLine + description.trimmed();
}

QString cannotWorkOnWords(const QString& dataFile)
{
    if (!QFileInfo(dataFile).isFile()) return QString();
    // The file a link leads to, in whose folder SQLite makes its logs (named on the last
    // line; the words name the data file as the user knows it). As cannotWriteWords looks:
    // the folder first.
    const QFileInfo real(logsPathOf(dataFile));
    const QString file = real.absoluteFilePath();
    const QString folder = real.absolutePath();
    QString detail;
    if (const int refused = refusedAccess(folder, W_OK | X_OK))
        detail = QStringLiteral("%1 may not be written: %2").arg(shownPath(folder), systemWords(refused));
    else if (const int refused = refusedAccess(file, R_OK | W_OK))
        detail = QStringLiteral("%1 may not be read and written: %2").arg(shownPath(file), systemWords(refused));
    return detail.isEmpty() ? QString() : troubleWords(Trouble::CannotWrite, dataFile, detail);
}

QString backupNotTakenWords(Trouble trouble, const QString& dataFile, const QString& where, const QString& detail)
{
    const QString file = shownPath(dataFile);
    const QString place = shownPath(where);
    // The close comes after every save: what went into the file is there, only its copy is missing.
    const QString saved =
        QStringLiteral("What was saved is kept in the data file %1, but no backup was taken at this close: ").arg(file);
    QString words;
    switch (trouble) {
    case Trouble::DiskFull:
        words = saved
            + QStringLiteral("the disk that holds %1 is full.\rMake room on that disk (move or delete files that are "
                             "not needed, such as old backups in %2, or ask whoever looks after this computer); the "
                             "next close takes the backup.")
                  .arg(place, QDir::toNativeSeparators(programPath(QStringLiteral("Backup"))));
        break;
    case Trouble::CannotWrite:
        words = saved
            + QStringLiteral("%1 cannot be written.\rAsk whoever looks after this computer to let its user write "
                             "there; the next close takes the backup.")
                  .arg(place);
        break;
    case Trouble::DiskFault:
        words = saved
            + QStringLiteral("the disk that holds %1 could not be read or written.\rCheck that disk (or ask whoever "
                             "looks after this computer); the next close takes the backup.")
                  .arg(place);
        break;
    default:
        return QString();
    }
    return words + kHelperLine + detail.trimmed();
}

bool inUserWords(const QString& text) { return text.contains(kHelperLine); }

QString userName(qint64 user)
{
    const uid_t id = user < 0 ? geteuid() : uid_t(user);
    if (const passwd* named = getpwuid(id)) return QString::fromLocal8Bit(named->pw_name);
    return QStringLiteral("number %1").arg(id);
}

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Failure inUserWords(const Failure& failure, const QString& dataFile)
{
    const Trouble trouble =
        inUserWords(failure.description) ? Trouble::None : troubleAt(troubleIn(failure.description), dataFile);
    if (trouble == Trouble::None) return failure;
    // After the let-go the driver's words tell whoever helps nothing: the move does.
    QString detail = afterLetGo(failure.description) ? kFileMoved : failure.description.trimmed();
    if (!failure.procedure.isEmpty())
        detail += QStringLiteral(" (Error No.: %1 in module:%2)").arg(failure.number).arg(failure.procedure);
    return {failure.number, troubleWords(trouble, dataFile, detail), QString()};
}

}  // namespace datafile
