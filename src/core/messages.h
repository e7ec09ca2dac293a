#pragma once
// Every message box of the program goes through here. The windows' build installs a
// sink that shows a QMessageBox; tests install one that records the texts and answers
// from a script, so no test ever waits on a box.
#include <QString>
#include <functional>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;   // a carriage return is a line break
    QString title;  // "Vessaro" unless the caller gives one
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

using MessageSink = std::function<MsgAnswer(const MessageRequest&)>;

inline const QString kAppTitle = QStringLiteral("Vessaro");

// Replaces the sink; returns the previous one.
MessageSink setMessageSink(MessageSink sink);

// Shows a message and returns the answer (without a sink: the default answer).
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 MsgAnswer defaultAnswer = MsgAnswer::Ok);

// The yes/no question most windows ask; true for Yes.
bool askYesNo(const QString& text, const QString& title = QString(),
              MsgAnswer defaultAnswer = MsgAnswer::Yes);

// Every delete question: "Are you sure, Delete", the record's name on a second line
// when there is one, and No as the default answer so that a stray Enter deletes nothing.
bool askDelete(const QString& what = QString());

// The one error box: "Error No.: <n>\rError: <description>\rin module:<procedure>",
// critical icon, OK only.
void showError(qint32 number, const QString& description, const QString& procedure);
QString errorBoxText(qint32 number, const QString& description, const QString& procedure);
