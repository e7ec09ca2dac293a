#pragma once
// What an export shows, as every window's export test checks it: a plain note of the
// saved file when no program opens it, the error box when the file cannot be written.
#include "core/ui/opendocument.h"
#include "support/fixture.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// While it lives, the desktop opens no file: every file it is handed is recorded.
class NoProgramOpens {
public:
    NoProgramOpens()
    {
        setDocumentOpener([this](const QString& file) {
            tried << file;
            return false;
        });
    }
    ~NoProgramOpens() { setDocumentOpener({}); }
    NoProgramOpens(const NoProgramOpens&) = delete;
    NoProgramOpens& operator=(const NoProgramOpens&) = delete;

    QStringList tried;
};

// A file where Exports/ must be, so that no export can be written there. (Tests run as
// root, for whom a read-only folder is still writable.)
inline void blockExportsFolder(const QString& programFolder)
{
    QFile blocker(programFolder + QStringLiteral("/Exports"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

// The one box shown is the note that `file` (saved, not empty) is where the export is and
// that nothing here opens its kind.
inline void expectOnlyUnopenedNote(const MessageRecorder& messages, const QString& file)
{
    EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const MessageRequest& note = messages.requests().first();
    EXPECT_EQ(note.icon, MsgIcon::Information);
    EXPECT_TRUE(note.text.contains(file)) << note.text.toStdString();
    EXPECT_TRUE(note.text.contains("No program on this computer opens ." + QFileInfo(file).suffix() + " files"))
        << note.text.toStdString();
    EXPECT_FALSE(note.text.contains("Error")) << note.text.toStdString();
}

// The one box shown is the error box of `procedure`.
inline void expectOnlyErrorBox(const MessageRecorder& messages, const QString& procedure)
{
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const MessageRequest& box = messages.requests().first();
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_TRUE(box.text.startsWith("Error No.: ")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("in module:" + procedure)) << box.text.toStdString();
}
