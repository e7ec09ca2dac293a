/*
 * Each box ends in msgBox, which hands the request to the installed sink, or logs it and gives the
 * default answer when there is none.
 */
#include "core/messages.h"

#include <QDebug>

namespace {
// Being a function's static, the sink is built on first use, so it exists however early a caller
// asks for it.
MessageSink& sink()
{
    static MessageSink s;
    return s;
}
}  // namespace

MessageSink setMessageSink(MessageSink s)
{
    // The old sink is moved out before the new one takes its place, so a caller can put it back
    // later.
    MessageSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 MsgAnswer defaultAnswer)
{
    MessageRequest r{text, title.isEmpty() ? kAppTitle : title, buttons, icon, defaultAnswer};
    if (sink())
        return sink()(r);
    // Line breaks become '\n' for the log, where a bare '\r' may not start a new line.
    qWarning().noquote() << "[message]" << r.title << ":" << QString(text).replace(u'\r', u'\n');
    return defaultAnswer;
}

bool askYesNo(const QString& text, const QString& title, MsgAnswer defaultAnswer)
{
    return msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title, defaultAnswer) == MsgAnswer::Yes;
}

bool askDelete(const QString& what)
{
    QString text = QStringLiteral("Are you sure, Delete");
    if (!what.trimmed().isEmpty()) text += u'\r' + what.trimmed();
    return askYesNo(text, QString(), MsgAnswer::No);
}

QString errorBoxText(qint32 number, const QString& description, const QString& procedure)
{
    return QStringLiteral("Error No.: ") + QString::number(number) + u'\r' + QStringLiteral("Error: ")
           + description + u'\r' + QStringLiteral("in module:") + procedure;
}

void showError(qint32 number, const QString& description, const QString& procedure)
{
    msgBox(errorBoxText(number, description, procedure), MsgButtons::Ok, MsgIcon::Critical);
}
