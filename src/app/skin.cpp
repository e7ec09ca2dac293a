#include "app/skin.h"

#include "app/installation.h"
#include "core/globals.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

void installDefaultSkin()
{
    const QString target = pathInside(QStringLiteral("Skins"), kDefaultSkin);
    if (QFileInfo::exists(target)) return;
    QDir().mkpath(programPath(QStringLiteral("Skins")));
    if (QFile::copy(QStringLiteral(":/skins/") + kDefaultSkin, target))
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

QString chooseSkin()
{
    const QString folder = programPath(QStringLiteral("Skins"));
    const auto skinFile = [&folder](const QString& name) {
        return existingFileInside(pathInside(QStringLiteral("Skins"), name), folder);
    };
    QString name = storedSkinName().trimmed();
    if (name.isEmpty() || skinFile(name).isEmpty()) {
        name = kDefaultSkin;
        storeSkinName(name);
    }
    return skinFile(name);
}

QString readSkin(const QString& path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString skinNameOf(const QString& chosenPath)
{
    const QFileInfo chosen(chosenPath);
    const QString folder = QFileInfo(programPath(QStringLiteral("Skins"))).canonicalFilePath();
    if (folder.isEmpty() || !chosen.isFile()) return QString();
    // Links and "..", resolved, must still end in the folder itself.
    const QFileInfo real(chosen.canonicalFilePath());
    if (real.absolutePath() != folder || !isSafeFileName(real.fileName())) return QString();
    return real.fileName();
}

bool useSkin(const QString& chosenPath)
{
    const QString name = skinNameOf(chosenPath);
    if (name.isEmpty()) return false;
    storeSkinName(name);
    g_strSkinPath = pathInside(QStringLiteral("Skins"), name);
    return true;
}

}  // namespace app
