#include "core/foreignlogs.h"

#include "core/clock.h"
#include "core/datafilewatch.h"
#include "core/datafilewords.h"
#include "core/db.h"
#include "core/openlogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

namespace datafile {

namespace {

const QStringList kLogEnds = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

// A running program with the log at the path open: SQLite holds a read lock on the
// -shm's dead-man byte for as long as a connection has the log. Its process, 0 for none.
qint64 liveLogHolder(const QString& file)
{
    constexpr off_t kDeadManByte = 128;
    // A plain descriptor: a start asks before anything of this program has the log open.
    const int fd = ::open(QFile::encodeName(file + QStringLiteral("-shm")).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kDeadManByte;
    fl.l_len = 1;
    const bool held = fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held ? qint64(fl.l_pid) : 0;
}

QString identityText(const FileIdentity& f)
{
    return f.exists ? QStringLiteral("inode %1 on device %2").arg(f.inode).arg(f.device) : QStringLiteral("no file");
}

QString refusedWords(const QString& file, const QString& detail)
{
    return QStringLiteral("Another copy of the program on this computer still works on the data file %1 as it was "
                          "before it was moved or replaced (by another program, a sync or a copy). The bills and other "
                          "records saved in that copy are in its log beside the data file and not yet written into "
                          "its own file: started beside it, this copy would take them for those of the file now in "
                          "its place, so it was not started, and nothing was written.\rClose every copy of the "
                          "program on this computer (look for one still busy with a long task), then start the "
                          "program again.")
               .arg(shownPath(file))
        + kHelperLine + detail;
}

// Moves the logs at the path into a folder of their own beside the data file; the
// folder, "" when they could not all be moved.
QString setAside(const QString& file, QStringList* names)
{
    const QFileInfo info(file);
    const QString folder = info.absoluteDir().filePath(
        info.fileName() + QStringLiteral("-set-aside-") + Clock::now().toString(QStringLiteral("yyyyMMddHHmmss")));
    if (!QDir().mkpath(folder)) return QString();
    bool all = true;
    for (const QString& end : kLogEnds) {
        const QString log = file + end;
        if (!QFileInfo::exists(log)) continue;
        const QString name = info.fileName() + end;
        if (QFile::rename(log, QDir(folder).filePath(name))) *names << name;
        else all = false;
    }
    return all ? folder : QString();
}

QString keepWords()
{
    return QStringLiteral("Keep that folder as it is: it may hold bills saved at that copy that are in no other "
                          "file. Ask whoever looks after this computer; the README says more under \"A damaged data "
                          "file\".");
}

// The logs at the path, by name.
QString logNames(const QString& file)
{
    QStringList names;
    for (const QString& end : kLogEnds)
        if (QFileInfo::exists(file + end)) names << QFileInfo(file).fileName() + end;
    return names.join(QStringLiteral(", "));
}

QString unprovenWords(const QString& file, const QString& detail)
{
    return QStringLiteral("Beside the data file %1 lies a log (%2) that may not be that file's own. A copy of the "
                          "program that worked on the data file as it was before it was moved or replaced ended (it "
                          "was stopped, or the computer was) while a log of that file lay beside it, and the log "
                          "there now is not the one it noted. Opened with another file's log, the data file would be "
                          "damaged; set aside, a log that is its own would take its latest saves with it. So the "
                          "program was not started, and nothing was moved or written.\rAsk whoever looks after this "
                          "computer; the README says what to do under \"A damaged data file\".")
               .arg(shownPath(file), logNames(file))
        + kHelperLine + detail;
}

QString stampText(const LogStamp& s)
{
    if (s.kind == LogStamp::None) return QStringLiteral("none");
    return (s.kind == LogStamp::Wal ? QStringLiteral("wal ") : QStringLiteral("journal "))
        + QString::fromLatin1(QByteArray(s.bytes.data(), int(s.bytes.size())).toHex());
}

QString ownLogWithoutFileWords(const QString& file)
{
    const QFileInfo info(file);
    return QStringLiteral("There is no data file %1, but its log (%2) lies in its folder: it holds the latest saves "
                          "of that data file, which was moved away or deleted before they were written into it. Put "
                          "the data file back in %3 as %4 and start the program again: it opens with everything saved "
                          "into it. A new data file, or a backup put there, would take that log for its own and be "
                          "damaged, so the program was not started, and nothing was moved or written.\rTo start "
                          "without that file, first move the log out of the folder, as the README says under \"A "
                          "damaged data file\".")
               .arg(shownPath(file), logNames(file), shownPath(info.absolutePath()), info.fileName())
        + kHelperLine + QStringLiteral("no file at the path, log %1, noted by no copy").arg(stampText(logStampAt(file)));
}

}  // namespace

BeforeOpening lookBeforeOpening(const QString& dataFile)
{
    const QString file = QFileInfo(dataFile).absoluteFilePath();
    const FileIdentity here = identityAt(file);

    // A running copy that holds a file moved away: its guard on the file now there (the
    // turn file may have been deleted or replaced since), its note, or the log at the
    // path it has open without the file there (also before its watch has looked, and
    // while it is stopped whole).
    if (here.exists)
        if (const qint64 guard = guardingProcess(file); guard != 0)
            return {refusedWords(file, QStringLiteral("process %1 holds the file moved away and guards the file at the "
                                                      "path, %2")
                                           .arg(guard)
                                           .arg(identityText(here))),
                    QString()};
    const QVector<HeldNote> notes = heldNotes(file);
    for (const HeldNote& n : notes)
        if (n.running && ((n.thisComputer && !(n.file == here)) || (n.sawMove && !n.logsMovedOut)))
            return {refusedWords(file, QStringLiteral("process %1 holds the file of %2; at the path is %3")
                                           .arg(n.process)
                                           .arg(identityText(n.file), identityText(here))),
                    QString()};
    if (const QVector<qint64> others = processesWithForeignLog(file); !others.isEmpty())
        return {refusedWords(file, QStringLiteral("process %1 holds the log at the path (%2) open and not the file there, %3")
                                       .arg(others.first())
                                       .arg(logNames(file), identityText(here))),
                QString()};
    if (!logAt(file)) return {};

    // No file, yet a running program has a log here open: the log of a file moved away.
    if (!here.exists)
        if (const qint64 holder = liveLogHolder(file); holder != 0)
            return {refusedWords(file, QStringLiteral("process %1 holds %2-shm and no file is at the path")
                                           .arg(holder)
                                           .arg(shownPath(file))),
                    QString()};

    // The log is the data file's own, to be taken up as SQLite does (a crash, a folder
    // copied, a file rewritten under a new inode), unless a copy that ended marked that a
    // log at the path was its moved file's: set aside only where this is that very log,
    // and refused where it may be another. With no file at the path, a log of its own
    // waits for the file to be put back.
    const LogStamp found = logStampAt(file);
    if (found.kind == LogStamp::None) return {};
    const HeldNote* ended = nullptr;  // the note of a copy that ended holding the file this log is of
    const HeldNote* claim = nullptr;
    for (const HeldNote& n : notes) {
        if (n.running || !n.sawMove || n.logsMovedOut) continue;
        // Its file is back at the path: the log is that file's own.
        if (here.exists && n.thisComputer && n.file == here) continue;
        if (n.log == found) ended = &n;
        claim = &n;
    }
    if (!claim && here.exists) return {};
    if (!claim) return {ownLogWithoutFileWords(file), QString()};
    if (!ended)
        return {unprovenWords(file, QStringLiteral("process %1 ended holding the file of %2 and noted log %3; at the "
                                                   "path is %4 with log %5")
                                        .arg(claim->process)
                                        .arg(identityText(claim->file), stampText(claim->log), identityText(here),
                                             stampText(found))),
                QString()};

    QStringList names;
    QString folder;
    // Only while nothing else has the file now there open: one that has took up the log already.
    const bool alone = db::whileNoOneElseHolds(file, [&]() {
        if (liveLogHolder(file) == 0) folder = setAside(file, &names);
    });
    if (!alone || folder.isEmpty()) return {};
    const QString moved = names.join(QStringLiteral(", "));
    if (!here.exists)
        return {QString(),
                QStringLiteral("There is no data file %1, but the log of one (%2) lay in its folder, left by a copy of the "
                               "program that ended (it was stopped, or the computer was) before it could write it into "
                               "its file. A new data file there would take it up, so it was moved into %3.\r")
                        .arg(shownPath(file), moved, shownPath(folder))
                    + keepWords()};
    return {QString(),
            QStringLiteral("Beside the data file %1 lay the log of another file (%2): a copy of the program that worked "
                           "on the data file as it was before it was moved or replaced ended (it was stopped, or the "
                           "computer was) before it could write that log into its own file, and it had noted that log "
                           "as that file's. Opened with it, the file now in %3 would take that log for its own and be "
                           "damaged, so the log was moved into %4, and the data file opens with its own rows.\r")
                    .arg(shownPath(file), moved, shownPath(QFileInfo(file).absolutePath()), shownPath(folder))
                + keepWords() + kHelperLine
                + QStringLiteral("process %1 ended holding the file of %2 and noted log %3; at the path is %4")
                      .arg(ended->process)
                      .arg(identityText(ended->file), stampText(ended->log), identityText(here))};
}

}  // namespace datafile
