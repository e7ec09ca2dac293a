#pragma once
// Where the forty-column text bills go: a machine setting of the program's QSettings,
// "TextPrinter/Port", in one of three forms:
//   device:<path>   a printer device file (/dev/usb/lp0, /dev/lp0), written directly
//   queue:<name>    a print queue, fed raw: lp -d <name> -o raw
//   file:<path>     a text file, emptied and written (for a printer shared as a file)
// Unset or blank: the default print queue, raw (lp -o raw).
#include "printing/printfailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace printing {

// The number the error box shows when a port or file cannot be opened or written.
constexpr qint32 kErrPortAccess = 75;

struct TextPort {
    enum class Kind { DefaultQueue, Queue, Device, File };
    Kind kind = Kind::DefaultQueue;
    QString target;  // the queue's name or the file's path
};

// The port described by a setting's text; false (and *port untouched) for a text in
// none of the forms above.
bool parseTextPort(const QString& setting, TextPort* port);

// The port of this machine, read from the settings; the failure says why a setting is
// unusable (the port is then the default queue).
Fetched<TextPort> textPrinterPort();
void setTextPrinterPort(const QString& setting);
inline const QString kTextPortKey = QStringLiteral("TextPrinter/Port");

// The arguments of lp for a queue port: the queue (when named) and raw mode.
QStringList lpArguments(const TextPort& port);

// The command a queue port feeds, looked for on the PATH; without it a print to a queue
// is a plain message saying what to install (no error number: nothing went wrong in the
// program).
inline const QString kQueueCommand = QStringLiteral("lp");
QString missingQueueCommandText();

// Writes the bytes to the port in one write; a port that cannot be opened or that
// refuses the bytes is a failure of `procedure`.
Failure sendToPort(const TextPort& port, const QByteArray& bytes, const QString& procedure);

// Empties or creates the file and writes the bytes (nothing for no bytes).
Failure writeFile(const QString& path, const QByteArray& bytes, const QString& procedure);

}  // namespace printing
