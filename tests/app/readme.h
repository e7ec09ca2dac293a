#pragma once
// The README as the shop and whoever helps it read it, for the tests that follow it: its
// sections, the commands of a section's code blocks, and the row of its table of messages
// that a message leads to by its first words. Header-only: the app area's tests include it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <functional>
#include <optional>

namespace readme {

inline QStringList lines()
{
    QFile file(QStringLiteral(VESSARO_SOURCE_DIR "/README.md"));
    QStringList read;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return read;
    QTextStream in(&file);
    while (!in.atEnd()) read << in.readLine();
    return read;
}

// The lines below the heading "## <title>", up to the next section's heading.
inline QStringList section(const QString& title)
{
    QStringList found;
    bool in = false;
    for (const QString& line : lines()) {
        if (line.startsWith(QLatin1String("## "))) in = line.mid(3) == title;
        else if (in) found << line;
    }
    return found;
}

// The code blocks of `text` (lines set in by four spaces or more; a list item's own lines
// are set in by three), each one's lines as a shell reads them.
inline QVector<QStringList> codeBlocks(const QStringList& text)
{
    QVector<QStringList> blocks;
    bool open = false;
    for (const QString& line : text) {
        const bool code = line.startsWith(QLatin1String("    ")) && !line.trimmed().isEmpty();
        if (code && !open) blocks.append(QStringList());
        if (code) blocks.last() << line.trimmed();
        open = code || (open && line.trimmed().isEmpty());
    }
    return blocks;
}

// A row of the table of messages: how the message begins ("…" where it names a file, a
// folder or a user; " / " between two ways one message begins), and what to do.
struct Row {
    QString begins;
    QString toDo;
};

// The rows of the tables in the sections about a damaged data file.
inline QVector<Row> messageRows()
{
    QVector<Row> rows;
    bool in = false;
    for (const QString& line : lines()) {
        if (line.startsWith(QLatin1String("## "))) in = line.startsWith(QLatin1String("## A damaged data file"));
        if (!in || !line.startsWith(u'|') || line.startsWith(QLatin1String("|---"))) continue;
        const QStringList cells = line.mid(1).chopped(1).split(QLatin1String(" | "));
        if (cells.size() != 2 || cells.first().trimmed() == QLatin1String("the message begins")) continue;
        rows.append({cells.first().trimmed(), cells.last().trimmed()});
    }
    return rows;
}

// How much of `message` one way a row's message begins holds: the length of its words, in
// their order and the first at the message's start; 0 where it does not lead there.
inline qsizetype matchOf(const QString& begins, const QString& message)
{
    const QString said = QString(message).replace(u'\r', u' ').simplified();
    qsizetype at = 0;
    qsizetype matched = 0;
    bool first = true;
    for (const QString& part : begins.split(u'…')) {
        const QString words = part.simplified();
        if (words.isEmpty()) {
            first = false;
            continue;
        }
        const qsizetype found = said.indexOf(words, at);
        if (found < 0 || (first && found != 0)) return 0;
        at = found + words.size();
        matched += words.size();
        first = false;
    }
    return matched;
}

// The row `message` leads to: the one whose beginning holds most of it. Another row that
// holds as much leaves it ambiguous: `ambiguous` then names that row too.
inline std::optional<Row> rowFor(const QString& message, QString* ambiguous = nullptr)
{
    std::optional<Row> best;
    qsizetype most = 0;
    for (const Row& row : messageRows()) {
        qsizetype matched = 0;
        for (const QString& way : row.begins.split(QLatin1String(" / ")))
            matched = std::max(matched, matchOf(way, message));
        if (matched > 0 && matched == most && ambiguous) *ambiguous = row.begins;
        if (matched > most) {
            most = matched;
            best = row;
            if (ambiguous) ambiguous->clear();
        }
    }
    return best;
}

// The commands a text names, each between backticks.
inline QStringList commandsIn(const QString& text)
{
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    QStringList found;
    for (auto it = quoted.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
}

// What a shell prints running `commands` in `folder`, one after the other, stopping at the
// first that fails; `asUser`, where given, runs between fork and exec as the user the
// commands are run as. The exit status in `status`.
inline QString runInShell(const QStringList& commands, const QString& folder, int* status = nullptr,
                          const std::function<void()>& asUser = {})
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    if (asUser) shell.setChildProcessModifier(asUser);
    shell.start(QStringLiteral("bash"), {QStringLiteral("-e"), QStringLiteral("-c"), commands.join(u'\n')});
    shell.waitForFinished(-1);
    if (status) *status = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
    return QString::fromLocal8Bit(shell.readAll());
}

}  // namespace readme
