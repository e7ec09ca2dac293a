#include "printing/textport.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace printing {

namespace {

const QString kOrganisation = QStringLiteral("Vessaro");
const QString kApplication = QStringLiteral("Vessaro");

// A print queue takes a job within this time or the print is reported as failed.
constexpr int kQueueTimeoutMs = 30000;

Failure portFailure(const QString& description, const QString& procedure)
{
    return {kErrPortAccess, description, procedure};
}

Failure sendToQueue(const TextPort& port, const QByteArray& bytes, const QString& procedure)
{
    const QString program = QStandardPaths::findExecutable(kQueueCommand);
    if (program.isEmpty()) return plainFailure(missingQueueCommandText());
    QProcess lp;
    lp.start(program, lpArguments(port));
    if (!lp.waitForStarted(kQueueTimeoutMs))
        return portFailure(QStringLiteral("Cannot start lp: ") + lp.errorString(), procedure);
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(kQueueTimeoutMs)) {
        lp.kill();
        lp.waitForFinished();
        return portFailure(QStringLiteral("The print queue did not take the bill"), procedure);
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        return portFailure(said.isEmpty() ? QStringLiteral("The print queue refused the bill") : said, procedure);
    }
    return {};
}

Failure writeTo(QFile& file, QIODevice::OpenMode mode, const QByteArray& bytes, const QString& procedure)
{
    if (!file.open(mode))
        return portFailure(file.fileName() + QStringLiteral(": ") + file.errorString(), procedure);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return portFailure(file.fileName() + QStringLiteral(": ") + file.errorString(), procedure);
    file.close();
    return {};
}

}  // namespace

bool parseTextPort(const QString& setting, TextPort* port)
{
    const QString s = setting.trimmed();
    if (s.isEmpty()) {
        *port = TextPort{};
        return true;
    }
    const qsizetype colon = s.indexOf(u':');
    if (colon < 0) return false;
    const QString kind = s.left(colon).trimmed().toLower();
    const QString target = s.mid(colon + 1).trimmed();
    if (target.isEmpty()) return false;
    if (kind == QLatin1String("device")) *port = {TextPort::Kind::Device, target};
    else if (kind == QLatin1String("queue")) *port = {TextPort::Kind::Queue, target};
    else if (kind == QLatin1String("file")) *port = {TextPort::Kind::File, target};
    else return false;
    return true;
}

Fetched<TextPort> textPrinterPort()
{
    const QString setting = QSettings(kOrganisation, kApplication).value(kTextPortKey).toString();
    TextPort port;
    if (!parseTextPort(setting, &port))
        return fetchFailed(
            plainFailure(QStringLiteral("The text printer port \"%1\" is not device:, queue: or file:").arg(setting)),
            port);
    return port;
}

void setTextPrinterPort(const QString& setting)
{
    QSettings(kOrganisation, kApplication).setValue(kTextPortKey, setting);
}

QString missingQueueCommandText()
{
    return QStringLiteral(
        "The bill was not printed: the print queue's command \"lp\" is not installed on this computer. "
        "Install the print system's client (package cups-client), or set the text printer port "
        "to a printer device or a file.");
}

QStringList lpArguments(const TextPort& port)
{
    QStringList args;
    if (port.kind == TextPort::Kind::Queue) args << QStringLiteral("-d") << port.target;
    args << QStringLiteral("-o") << QStringLiteral("raw");
    return args;
}

Failure sendToPort(const TextPort& port, const QByteArray& bytes, const QString& procedure)
{
    switch (port.kind) {
    case TextPort::Kind::DefaultQueue:
    case TextPort::Kind::Queue:
        return sendToQueue(port, bytes, procedure);
    case TextPort::Kind::Device: {
        // A device is written as it stands: never created, never truncated.
        QFile device(port.target);
        if (!device.exists())
            return portFailure(port.target + QStringLiteral(": no such printer device"), procedure);
        return writeTo(device, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, bytes, procedure);
    }
    case TextPort::Kind::File:
        return writeFile(port.target, bytes, procedure);
    }
    return {};
}

Failure writeFile(const QString& path, const QByteArray& bytes, const QString& procedure)
{
    QFile file(path);
    return writeTo(file, QIODevice::WriteOnly | QIODevice::Truncate, bytes, procedure);
}

}  // namespace printing
