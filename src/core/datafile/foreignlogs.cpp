#include "core/datafile/foreignlogs.h"

#include "core/clock.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/datafilewords.h"
#include "core/db.h"
#include "core/datafile/openlogs.h"
#include "core/datafile/turnnotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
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

// The logs at the path moved into a folder made new for them beside the data file, all
// of them or none: `folder` where all moved; else `why` says what failed and every log
// moved is back at the path (`stuck` names one that could not be put back). Where the
// system refused a step, `error` is its error number and `refused` the log it could not
// move ("" where it could not make the folder).
struct SetAside {
    QString folder;
    QStringList names;
    QString why;
    QString stuck;
    int error = 0;
    QString refused;
};

// The name of a set-aside folder: the data file's, then the time to the second (and a
// number after it where that name is taken).
std::string setAsideBase(const QString& file)
{
    return QFile::encodeName(file + QStringLiteral("-set-aside-") + Clock::now().toString(QStringLiteral("yyyyMMddHHmmss")))
        .toStdString();
}

SetAside setAside(const QString& file)
{
    const QFileInfo info(file);
    SetAside done;
    int error = 0;
    const std::string folder = makeNewFolder(setAsideBase(file), 0777, &error);
    if (folder.empty()) {
        done.why = QStringLiteral("no folder for them could be made in %1: %2")
                       .arg(shownPath(info.absolutePath()), systemWords(error));
        done.error = error;
        return done;
    }
    const QString made = QFile::decodeName(QByteArray::fromStdString(folder));
    const auto inFolder = [&](const QString& name) { return QFile::encodeName(made + u'/' + name); };
    for (const QString& end : kLogEnds) {
        const QString name = info.fileName() + end;
        if (!QFileInfo::exists(file + end)) continue;
        if (const int failed = renameNoReplace(QFile::encodeName(file + end).constData(), inFolder(name).constData())) {
            done.why = QStringLiteral("%1 could not be moved: %2").arg(name, systemWords(failed));
            done.error = failed;
            done.refused = name;
            break;
        }
        done.names << name;
    }
    if (done.why.isEmpty()) {
        done.folder = made;
        return done;
    }
    for (const QString& name : done.names)
        if (renameNoReplace(inFolder(name).constData(), QFile::encodeName(info.absoluteDir().filePath(name)).constData()) != 0)
            done.stuck = name;
    if (done.stuck.isEmpty()) ::rmdir(folder.c_str());
    else done.why += QStringLiteral("; %1 could not be put back and is in %2").arg(done.stuck, shownPath(made));
    done.names.clear();
    return done;
}

// The folder at the top of the disk that holds `path` (where that disk is mounted), as
// `stat -c %m` names it: the folders above it lie on another disk.
QString mountPointOf(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    struct stat here = {};
    if (::stat(QFile::encodeName(at).constData(), &here) != 0) return at;
    while (at != QLatin1String("/")) {
        const QString above = QFileInfo(at).absolutePath();
        struct stat st = {};
        if (::stat(QFile::encodeName(above).constData(), &st) != 0 || st.st_dev != here.st_dev) break;
        at = above;
    }
    return at;
}

// What the let-go of the copy of `n` made of its file, where it had begun one (its note in
// the turn file, core/datafile/letgonotes.h); none where it had not.
const LetGoNote* letGoOf(const HeldNote& n, const QVector<LetGoNote>& letGos)
{
    for (const LetGoNote& l : letGos)
        if (l.process == n.process && l.file == n.file && l.thisComputer == n.thisComputer) return &l;
    return nullptr;
}

// Whether a copy had begun its let-go (`l`, none where it had not) and made a copy of its file
// with everything it saved, and where. The words say which, and name that copy, never another
// (Backup/ may hold an older incident's).
QString letGoCopyWords(const LetGoNote* l)
{
    if (!l)
        return QStringLiteral("That copy had not begun to let go of its file: it made no copy of it in Backup/.");
    if (l->holds == CopyHolds::Everything)
        return QStringLiteral("That copy had begun to let go of its file and had copied it, with everything it saved, "
                              "to %1: to go on with those bills, put that copy back in place of the data file as a "
                              "backup is put back (the README says how under \"A damaged data file\"); it needs no log.")
            .arg(shownPath(l->copy));
    if (l->holds == CopyHolds::LastCheckpoint)
        return QStringLiteral("That copy had begun to let go of its file and had copied it to %1, but only as the file's "
                              "last checkpoint left it.")
            .arg(shownPath(l->copy));
    return QStringLiteral("That copy had begun to let go of its file, but made no whole copy of it in Backup/.");
}

// What to do with a folder of logs set aside, given the notes of the copies whose logs they
// are: where such a copy had copied its file with everything it saved, that copy is named; a
// log is read only with the very file it was that copy's, by its inode on the disk. Where each
// of those files had no name left (another file put over it, or deleted) and no copy holds its
// bills, the bills in the log cannot be read and are to be entered again; where one may still
// be there, the disk to look for it on.
QString keepWords(const QString& file, const QVector<HeldNote>& of)
{
    static const QString kAsk = QStringLiteral(" Ask whoever looks after this computer; the README says more under "
                                               "\"A damaged data file\".");
    const QVector<LetGoNote> letGos = of.isEmpty() ? QVector<LetGoNote>() : letGoNotes(file);
    QStringList copies;
    bool allCopied = !of.isEmpty();
    QStringList inodes;
    for (const HeldNote& n : of) {
        const LetGoNote* l = letGoOf(n, letGos);
        copies << letGoCopyWords(l);
        if (!l || l->holds != CopyHolds::Everything) allCopied = false;
        if (!n.fileGone) inodes << QString::number(n.file.inode);
    }
    QString words = copies.isEmpty() ? QString() : copies.join(u' ') + u' ';
    if (!of.isEmpty() && inodes.isEmpty())
        return words
            + (allCopied
                   ? QStringLiteral("The file that copy worked on is gone: it has no name left on its disk (another file "
                                    "was put over it, or it was deleted), so that folder is needed no more once its copy "
                                    "is back.")
                   : QStringLiteral("The file that copy worked on is gone: it has no name left on its disk (another file "
                                    "was put over it, or it was deleted). Without that file the bills in that log cannot "
                                    "be read, so they are to be entered again, with anything else saved into that file "
                                    "that the data file the firm goes on with lacks."))
            + kAsk;
    words += QStringLiteral("Keep that folder as it is: it may hold bills saved at that copy that are in no other file.");
    if (!inodes.isEmpty())
        words += QStringLiteral(" They can be read only with the file that copy worked on, which may still be on the disk "
                                "mounted at %1 under another name: whoever helps the firm looks for it on that disk, as "
                                "the file of inode %2 there.")
                     .arg(shownPath(mountPointOf(QFileInfo(file).absolutePath())), inodes.join(QStringLiteral(" or ")));
    return words + kAsk;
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

// What lies, or lay (`still` false), at the path: a log a copy that ended noted as its
// moved file's, which the file there (`fileThere`), or a new one, would take up. A clause:
// the words that follow say what became of it.
QString notedLogWords(const QString& file, bool fileThere, const QString& logs, bool still)
{
    const QString lies = still ? QStringLiteral("lies") : QStringLiteral("lay");
    if (!fileThere)
        return QStringLiteral("There is no data file %1, but the log of one (%2) %3 in its folder, left by a copy of the "
                              "program that ended (it was stopped, or the computer was) before it could write it into "
                              "its file. A new data file there would take it up")
            .arg(shownPath(file), logs, lies);
    return QStringLiteral("Beside the data file %1 %2 the log of another file (%3): a copy of the program that worked on "
                          "the data file as it was before it was moved or replaced ended (it was stopped, or the "
                          "computer was) before it could write that log into its own file, and it had noted that log "
                          "as that file's. Opened with it, the file now in %4 would take that log for its own and be "
                          "damaged")
        .arg(shownPath(file), lies, logs, shownPath(QFileInfo(file).absolutePath()));
}

// Whether the system refused a step for want of a right (the user the program runs as
// may not write there): closing other programs then mends nothing.
bool refusedForRights(int error) { return error == EACCES || error == EPERM; }

// What to do about a set-aside refused: where a right is missing, who may not do what
// where and what to ask for; else to close the other programs that may hold the file.
// Either way, to have the logs moved out of the data folder.
QString notSetAsideAdvice(const QString& file, const QString& logs, const SetAside& aside)
{
    const QDir dir = QFileInfo(file).absoluteDir();
    const QString folder = shownPath(dir.path());
    const QString moveThem = QStringLiteral("move %1 out of %2 into a folder of their own, as the README says under "
                                            "\"A damaged data file\": with the file that copy held, they hold what it "
                                            "saved.")
                                 .arg(logs, folder);
    if (!refusedForRights(aside.error))
        return QStringLiteral("Close every other program that may have the data file open, then start the program again. "
                              "If the same is said again, ask whoever looks after this computer to ")
            + moveThem;
    const QString mayNot = aside.refused.isEmpty() ? QStringLiteral("make a folder in %1").arg(folder)
                                                   : QStringLiteral("move %1").arg(shownPath(dir.filePath(aside.refused)));
    return QStringLiteral("The user %1, as whom the program runs, may not %2. Ask whoever looks after this computer to "
                          "let that user write in %3 and to give it the logs there, then start the program again; or to ")
               .arg(userName(), mayNot, folder)
        + moveThem;
}

QString notSetAsideWords(const QString& file, bool fileThere, const QString& logs, const SetAside& aside,
                         const QString& detail)
{
    return notedLogWords(file, fileThere, logs, true)
        + QStringLiteral(". The log could not be moved into a folder of its own (%1), so the program was not started, and "
                         "%2.\r")
              .arg(aside.why, aside.stuck.isEmpty() ? QStringLiteral("the log was left as it was")
                                                    : QStringLiteral("nothing else was moved or written"))
        + notSetAsideAdvice(file, logs, aside) + kHelperLine + detail;
}

// ---- Folders of logs held out of the path by a copy that ended

// A folder `Stock.db-held-<process>[-n]` beside the data file: where a copy that could
// neither write nor lock the file put in place of its own moved its -wal and -shm.
struct HeldOut {
    QString folder;
    qint64 process = 0;
};

QVector<HeldOut> heldOutFolders(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QStringLiteral("-held-");
    QVector<HeldOut> found;
    for (const QString& name : info.absoluteDir().entryList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::System)) {
        HeldOut h;
        h.folder = info.absoluteDir().filePath(name);
        h.process = name.mid(prefix.size()).section(u'-', 0, 0).toLongLong();
        found << h;
    }
    return found;
}

// Whether the copy that held `h`'s logs out still runs: SQLite keeps its lock on the -shm
// for as long as it has the log, also while it is stopped; and its note says it moved
// them out.
bool heldOutRunning(const HeldOut& h, const QString& file, const QVector<HeldNote>& notes)
{
    if (liveLogHolder(h.folder + u'/' + QFileInfo(file).fileName()) != 0) return true;
    for (const HeldNote& n : notes)
        if (n.running && n.process == h.process && n.logsMovedOut) return true;
    return false;
}

// The folders of logs held out by copies that ended with saves in them that are in no
// other file: each is renamed among the set-aside folders (so it is said once), and the
// words say where it is; one that could not be renamed is named where it lies, with the
// system's words, and said again at the next start. "" for none.
QString heldOutWords(const QString& file, const QVector<HeldNote>& notes)
{
    const QFileInfo info(file);
    QStringList renamed;
    QStringList stuck;
    QVector<HeldNote> of;
    for (const HeldOut& h : heldOutFolders(file)) {
        if (QFileInfo(h.folder + u'/' + info.fileName() + QStringLiteral("-wal")).size() <= 0) continue;
        if (heldOutRunning(h, file, notes)) continue;
        for (const HeldNote& n : notes)
            if (n.process == h.process && n.logsMovedOut) of << n;
        int error = 0;
        const QByteArray from = QFile::encodeName(h.folder);
        const std::string name = takeNewName(
            setAsideBase(file), [&](const std::string& to) { return renameNoReplace(from.constData(), to.c_str()); },
            &error);
        if (name.empty())
            stuck << QStringLiteral("%1 (it could not be renamed among the set-aside folders: %2)")
                         .arg(shownPath(h.folder), systemWords(error));
        else
            renamed << QStringLiteral("%1 (it was %2)")
                           .arg(shownPath(QFile::decodeName(QByteArray::fromStdString(name))), shownPath(h.folder));
    }
    if (renamed.isEmpty() && stuck.isEmpty()) return QString();
    const QString separator = QStringLiteral(", ");
    QString said = QStringLiteral("Beside the data file %1 %2 the log of another file, held out of its way by a copy of "
                                  "the program that ended (it was stopped, or the computer was) while the data file it "
                                  "worked on was moved or replaced. It holds what that copy saved and had not yet written "
                                  "into its own file; %3.")
                       .arg(shownPath(file), stuck.isEmpty() ? QStringLiteral("lay") : QStringLiteral("lies"),
                            info.isFile() ? QStringLiteral("the data file there does not take it up and holds its own "
                                                           "rows only")
                                          : QStringLiteral("no data file made or put there takes it up"));
    if (!renamed.isEmpty())
        said += QStringLiteral(" The log is now in %1, among the set-aside folders.").arg(renamed.join(separator));
    if (!stuck.isEmpty())
        said += QStringLiteral(" The log is still in %1, so each start says this until whoever looks after this computer "
                               "moves it, whole, out of %2.")
                    .arg(stuck.join(separator), shownPath(info.absolutePath()));
    return said + u'\r' + keepWords(file, of);
}

}  // namespace

BeforeOpening lookBeforeOpening(const QString& dataFile)
{
    // Where SQLite keeps the logs: a data file reached through a link has them beside its target.
    const QString file = logsPathOf(dataFile);
    const FileIdentity here = identityAt(file);

    // A running copy that holds a file moved away: its guard on the file now there (the
    // turn file may have been deleted or replaced since), its note (also one whose logs
    // are held out of the path: its file may come back, and its logs with it), or the log
    // at the path it has open without the file there (also before its watch has looked,
    // and while it is stopped whole).
    if (here.exists)
        if (const qint64 guard = guardingProcess(file); guard != 0)
            return {refusedWords(file, QStringLiteral("process %1 holds the file moved away and guards the file at the "
                                                      "path, %2")
                                           .arg(guard)
                                           .arg(identityText(here))),
                    QString()};
    const QVector<HeldNote> notes = heldNotes(file);
    for (const HeldNote& n : notes)
        if (n.running && ((n.thisComputer && !(n.file == here)) || n.sawMove))
            return {refusedWords(file, QStringLiteral("process %1 holds the file of %2%3; at the path is %4")
                                           .arg(n.process)
                                           .arg(identityText(n.file),
                                                n.logsMovedOut ? QStringLiteral(" with its logs held out of the path")
                                                               : QString(),
                                                identityText(here))),
                    QString()};
    // Its logs held out of the path, whatever its note says: SQLite keeps its lock on that -shm.
    for (const HeldOut& h : heldOutFolders(file))
        if (const qint64 holder = liveLogHolder(h.folder + u'/' + QFileInfo(file).fileName()); holder != 0)
            return {refusedWords(file, QStringLiteral("process %1 holds its logs out of the path in %2")
                                           .arg(holder)
                                           .arg(shownPath(h.folder))),
                    QString()};
    if (const QVector<qint64> others = processesWithForeignLog(file); !others.isEmpty())
        return {refusedWords(file, QStringLiteral("process %1 holds the log at the path (%2) open and not the file there, %3")
                                       .arg(others.first())
                                       .arg(logNames(file), identityText(here))),
                QString()};

    // No file, yet a running program has a log here open: the log of a file moved away.
    if (!here.exists && logAt(file))
        if (const qint64 holder = liveLogHolder(file); holder != 0)
            return {refusedWords(file, QStringLiteral("process %1 holds %2-shm and no file is at the path")
                                           .arg(holder)
                                           .arg(shownPath(file))),
                    QString()};

    // The log is the data file's own, to be taken up as SQLite does (a crash, a folder
    // copied, a file rewritten under a new inode), unless a copy that ended marked that a
    // log at the path was its moved file's: set aside only where this is that very log,
    // and refused where it may be another. A copy that saw its file moved with none of its
    // own logs at the path claims none. With no file at the path, a log of its own waits
    // for the file to be put back.
    const LogStamp found = logAt(file) ? logStampAt(file) : LogStamp();
    const HeldNote* ended = nullptr;  // the note of a copy that ended holding the file this log is of
    const HeldNote* claim = nullptr;
    for (const HeldNote& n : notes) {
        if (n.running || !n.sawMove || n.logsMovedOut || n.log.kind == LogStamp::None) continue;
        // Its file is back at the path: the log is that file's own.
        if (here.exists && n.thisComputer && n.file == here) continue;
        if (claimIsLogAt(n.log, found, file)) ended = &n;
        claim = &n;
    }
    if (found.kind == LogStamp::None || (!claim && here.exists)) return {QString(), heldOutWords(file, notes)};
    if (!claim) return {ownLogWithoutFileWords(file), QString()};
    if (!ended)
        return {unprovenWords(file, QStringLiteral("process %1 ended holding the file of %2 and noted log %3; at the "
                                                   "path is %4 with log %5")
                                        .arg(claim->process)
                                        .arg(identityText(claim->file), stampText(claim->log), identityText(here),
                                             stampText(found))),
                QString()};

    const QString detail = QStringLiteral("process %1 ended holding the file of %2 and noted log %3; at the path is %4")
                               .arg(ended->process)
                               .arg(identityText(ended->file), stampText(ended->log), identityText(here));
    const QString logs = logNames(file);  // before any of them moves
    SetAside aside;
    // Only while nothing else has the file now there open: one that has took up the log already.
    const bool alone = db::whileNoOneElseHolds(file, [&]() {
        if (const qint64 holder = liveLogHolder(file); holder != 0)
            aside.why = QStringLiteral("process %1 has it open").arg(holder);
        else aside = setAside(file);
    });
    if (!alone) aside.why = QStringLiteral("another program has the data file open");
    if (aside.folder.isEmpty()) return {notSetAsideWords(file, here.exists, logs, aside, detail), QString()};
    // What the start says of any folder of held-out logs goes with it, before the helper's line.
    const QString heldOut = heldOutWords(file, notes);
    QString said = notedLogWords(file, here.exists, aside.names.join(QStringLiteral(", ")), false)
        + (here.exists ? QStringLiteral(", so the log was moved into %1, out of its way: the data file holds its own rows "
                                        "only.\r")
                       : QStringLiteral(", so it was moved into %1.\r"))
              .arg(shownPath(aside.folder))
        + keepWords(file, {*ended}) + (heldOut.isEmpty() ? QString() : u'\r' + heldOut);
    if (here.exists) said += kHelperLine + detail;
    return {QString(), said};
}

}  // namespace datafile
