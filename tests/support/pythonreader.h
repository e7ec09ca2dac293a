#pragma once
// Reading an exported file back with Debian's own Python readers (openpyxl, odfpy), as
// the user's office programs would read it.
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Runs a Python script of Debian's readers on `file` and gives what it prints as JSON;
// an empty object when Python is missing (the test then skips).
inline QJsonObject readWithPython(const QString& script, const QString& file, QString* error)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo::exists(python)) return {};
    QProcess p;
    p.start(python, {QStringLiteral("-c"), script, file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
