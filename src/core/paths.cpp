/*
 * Settles on one program folder and builds the other paths from it, then decides whether a name or
 * a path belongs under a folder. The name check looks only at the text, so it also serves files
 * not yet written; the link check asks the file system and needs both ends to exist.
 */
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& overrideFolder()
{
    static QString f;
    return f;
}
}  // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty()) return overrideFolder();
    const QString home = qEnvironmentVariable("VESSARO_HOME");
    if (!home.isEmpty()) return QDir(home).absolutePath();
    // applicationDirPath needs an application object; before one exists, the current directory
    // stands in.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString programPath(const QString& relative) { return QDir(programFolder()).filePath(relative); }

QString exportsFolder() { return programPath(QStringLiteral("Exports")); }

bool isSafeFileName(const QString& name)
{
    const QString n = name.trimmed();
    // ".." is refused anywhere in the name, so "a..b" fails too. pathInside trims in the same way,
    // so the name tested is the name used.
    if (n.isEmpty() || n == u'.' || n.contains(QLatin1String(".."))) return false;
    for (QChar c : n)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    return true;
}

QString pathInside(const QString& folder, const QString& name)
{
    if (!isSafeFileName(name)) return QString();
    return QDir(programPath(folder)).filePath(name.trimmed());
}

bool liesInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. The added slash keeps
    // "/p/Exports2/a" from counting as inside "/p/Exports".
    return !real.isEmpty() && !realFolder.isEmpty() && real.startsWith(realFolder + u'/');
}

QString existingFileInside(const QString& path, const QString& folder)
{
    return liesInside(path, folder) && QFileInfo(path).isFile() ? path : QString();
}
