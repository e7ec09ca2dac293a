/*
 * Turns SQLite failures about the data file into words for its user. A failure is first sorted
 * into a Trouble, by result code or by the text SQLite left, and the message is then built from
 * the backup folder and write permissions as they are at that moment. Each message carries
 * kHelperLine before the technical detail, and that same line is how a later call recognises a
 * text already worded and leaves it alone.
 */
#include "core/datafilewords.h"

#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace datafile {

Trouble troubleOf(int sqliteCode)
{
    // The low byte is the primary result code, so an extended code falls in with its family:
    // SQLITE_READONLY_DBMOVED (1032) gives 8, SQLITE_READONLY, and so CannotWrite.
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
    default:
        return Trouble::None;
    }
}

// For failures that arrive only as text, without their code. The words may stand anywhere in the
// text, since a driver can put its own around them; the first entry found decides.
Trouble troubleIn(const QString& text)
{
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
    };
    for (const auto& t : kTexts)
        if (text.contains(QLatin1String(t.words), Qt::CaseInsensitive)) return t.trouble;
    return Trouble::None;
}

QString backupPrefix(const QString& dataFile)
{
    // completeBaseName drops only the last suffix: "firm.2.db" leaves "firm.2" and gives "2",
    // while "Total.db" ends in "l" and gives "0".
    const QString base = QFileInfo(dataFile.trimmed()).completeBaseName();
    const QString prefix = base.isEmpty() ? QStringLiteral("0") : base.right(1);
    return prefix.compare(QLatin1String("l"), Qt::CaseInsensitive) == 0 ? QStringLiteral("0") : prefix;
}

QString newestWholeBackup(const QString& dataFile)
{
    // The prefix can be any character a file name ends in, such as the ")" of "firm(1).db", so the
    // pattern escapes it.
    const QDir folder(programPath(QStringLiteral("Backup")));
    // Only the normal names: a copy marked damaged, or half written (".part"), is no backup to go back to.
    const QRegularExpression whole(u'^' + QRegularExpression::escape(backupPrefix(dataFile))
                                       + QStringLiteral(R"(_\d{14}\.db$)"),
                                   QRegularExpression::CaseInsensitiveOption);
    QString newest;
    // The 14 digits have a fixed width, so comparing them as text orders them as numbers. mid(2)
    // leaves out the prefix and "_", as the prefix may differ in case between names; an empty
    // `newest` is smaller than any match.
    for (const QString& name : folder.entryList(QDir::Files))
        if (whole.match(name).hasMatch() && name.mid(2) > newest.mid(2)) newest = name;
    return newest.isEmpty() ? QString() : folder.filePath(newest);
}

QString newestBackupSentence(const QString& dataFile)
{
    const QString newest = newestWholeBackup(dataFile);
    if (!newest.isEmpty()) return QStringLiteral("The newest whole backup is %1.").arg(QDir::toNativeSeparators(newest));
    return QStringLiteral("There is no whole backup of it in %1.")
        .arg(QDir::toNativeSeparators(programPath(QStringLiteral("Backup"))));
}

namespace {

// Whether this program, as the user it runs as, may write `path`. The effective user
// decides (AT_EACCESS), as it does for SQLite's own open; a read-only mount answers no.
bool writable(const QString& path) { return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0; }

// The folder is tested before the file because SQLite makes its journal or log beside the data
// file: a writable file in a folder that is not still cannot be saved into.
QString cannotWriteWords(const QString& dataFile)
{
    const QString file = QDir::toNativeSeparators(QFileInfo(dataFile).absoluteFilePath());
    const QString folderPath = QFileInfo(dataFile).absolutePath();
    const QString folder = QDir::toNativeSeparators(folderPath);
    static const QString kWhatToDo =
        QStringLiteral("Ask whoever looks after this computer to let its user write there, then start the program again.");
    if (!writable(folderPath))
        return QStringLiteral("The folder %1, which holds the data file, cannot be written: the program can neither "
                              "open the data file %2 nor save into it. Nothing was saved.\r")
                   .arg(folder, file)
            + kWhatToDo;
    // The access check fails for a missing file too; without the test for existence, such a file
    // would be called read-only.
    if (QFileInfo::exists(dataFile) && !writable(dataFile))
        return QStringLiteral("The data file %1 cannot be written (it is read-only). Nothing was saved.\r").arg(file)
            + kWhatToDo;
    // Left for a missing file, or for checks that pass although SQLite was refused: the cause is
    // not known, so both places are named.
    return QStringLiteral("The data file %1 or its folder %2 cannot be written. Nothing was saved.\r").arg(file, folder)
        + kWhatToDo;
}

}  // namespace

QString troubleWords(Trouble trouble, const QString& dataFile, const QString& detail)
{
    const QString file = QDir::toNativeSeparators(QFileInfo(dataFile).absoluteFilePath());
    QString words;
    switch (trouble) {
    case Trouble::None:
        return QString();
    case Trouble::NotADataFile:
        // One arg call fills both places, so a "%2" within the file's path is not taken for the
        // place of the backup sentence.
        words = QStringLiteral("The file %1 is not a data file of this program, or it is damaged: the program cannot "
                               "work on it.\r%2\rClose the program and put that backup back in its place (the README "
                               "says how under \"A damaged data file\"), or ask whoever looks after this computer.")
                    .arg(file, newestBackupSentence(dataFile));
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
    }
    return words + kHelperLine + detail.trimmed();
}

bool inUserWords(const QString& text) { return text.contains(kHelperLine); }

// Text already worded, or of no known trouble, comes back unchanged, so passing a failure through
// twice does not nest one message in another.
Failure inUserWords(const Failure& failure, const QString& dataFile)
{
    const Trouble trouble = inUserWords(failure.description) ? Trouble::None : troubleIn(failure.description);
    if (trouble == Trouble::None) return failure;
    QString detail = failure.description.trimmed();
    // The module moves into the detail, as the result carries none of its own: number 5 in module
    // Save adds " (Error No.: 5 in module:Save)".
    if (!failure.procedure.isEmpty())
        detail += QStringLiteral(" (Error No.: %1 in module:%2)").arg(failure.number).arg(failure.procedure);
    return {failure.number, troubleWords(trouble, dataFile, detail), QString()};
}

}  // namespace datafile
