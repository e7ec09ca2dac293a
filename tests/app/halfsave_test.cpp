// Under the rollback journal, another writer of the data file (a counter on another
// computer) dies half-way through a save: its hot Stock.db-journal is the data file's, and
// takes the half save back out of it. Then the file alone is moved out of data/ and
// another put in its place while a copy of the program holds it: that journal is still the
// held file's, played into it and never into the file now in data/. Each copy is a process
// of its own (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked is in
// movedcopies_test.cpp. The writer is tests/app/helpers/halfsave.cpp.
#include "programcopy.h"
#include "programfolder.h"

#include "support/pythonreader.h"

#include <QJsonObject>

namespace {

using namespace programcopy;

const char kHalfSaveRows[] = "SELECT COUNT(*) FROM MItemMaster WHERE Code >= 1000 OR ModelNo = 'HALFSAVE'";

// The items, the writer's rows and the integrity check of a file as Python's SQLite reads
// it (which plays a hot journal beside it first), and whether a journal lay beside it
// before; empty where Python is missing.
QStringList asPythonReads(const QString& file)
{
    const QString script = QStringLiteral(
        "import json, os, sqlite3, sys\n"
        "f = sys.argv[1]\n"
        "journal = os.path.exists(f + '-journal')\n"
        "c = sqlite3.connect(f)\n"
        "one = lambda s: c.execute(s).fetchone()[0]\n"
        "print(json.dumps({'read': [one('%1'), str(one(\"%2\")), one('PRAGMA integrity_check'),"
        " 'journal' if journal else 'no journal']}))\n")
                               .arg(QString::fromLatin1(kItems), QString::fromLatin1(kHalfSaveRows));
    QString error;
    const QJsonObject read = readWithPython(script, file, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList values;
    for (const auto& v : read.value("read").toArray()) values << v.toString();
    return values;
}

enum class After {
    NotMoved,          // the data file stays where it is
    MovedCopyLetsGo,   // the file alone is moved away, another put back; the copy lets go
    MovedCopyKilled,   // the same, the copy killed once its watch marked the journal
    // The same as MovedCopyLetsGo, the copy stopped whole while the writer saved (as a look
    // once a second on a share may miss a writer on another computer): it never saw the
    // writer's lock, only the file written into beside the journal.
    MovedUnseenCopyLetsGo,
};

struct HalfSaveCase {
    const char* name;
    After after;
    friend void PrintTo(const HalfSaveCase& c, std::ostream* os) { *os << c.name; }
};

class HalfSaveTest : public FirmFolderBase, public ::testing::WithParamInterface<HalfSaveCase> {
protected:
    void SetUp() override { makeFirm(true); }
};

TEST_P(HalfSaveTest, TheJournalTakesTheHalfSaveOutOfTheFileItWasMadeInAndNoOtherFile)
{
    const After after = GetParam().after;
    Copy a(dir.path());
    // A copy killed after its mark is busy with a long task meanwhile: it does not let go.
    saveThenMaybeBusy(a, after == After::MovedCopyKilled);
    if (HasFatalFailure()) return;
    const QByteArray before = fileBytes(file);
    const bool unseen = after == After::MovedUnseenCopyLetsGo;
    if (unseen) a.stop();
    const QByteArray journal = killAWriterHalfWay(file);
    if (unseen) {
        a.resume();
        QElapsedTimer waited;
        waited.start();
        bool noted = false;
        while (!(noted = a.run("noted") == "yes") && waited.elapsed() < kOutcomeWaitMs) QThread::msleep(50);
        ASSERT_TRUE(noted) << "the copy does not take the journal of the writer it never saw for its file's";
    }
    ASSERT_TRUE(journal.size() > 512 && journal.startsWith(QByteArray::fromHex("d9d505f920a163d7"))) << "no hot journal";
    ASSERT_TRUE(fileBytes(file).left(before.size()) != before) << "the save wrote none of the file's pages";

    if (after == After::NotMoved) {
        // The copy's next read takes the half save back out of the file, as SQLite does.
        EXPECT_EQ(a.run("items"), "ITEM 7,ABRAND");
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
        EXPECT_TRUE(fileBytes(file) == before) << "the file is not as it was before the writer's save";
        a.send("exit");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        EXPECT_EQ(saidBesides(a.messages), QStringList());
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
        EXPECT_EQ(items(file), "ITEM 7,ABRAND");
        EXPECT_EQ(valueOn(file, kHalfSaveRows), "0");
        EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
        return;
    }

    putBackupBack();
    if (HasFatalFailure()) return;
    const QString moved = path("elsewhere/Stock.db");
    if (after == After::MovedCopyLetsGo || unseen) {
        const QString said = a.waitFor("message");
        ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
        expectLetGoWords(said);
        a.send("ok");
        EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
        EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
        // The let-go's copy and the file it had open read as before the writer's save: the
        // journal was played into that file, and is gone from data/.
        const QStringList copies = QDir(path("Backup")).entryList({"*-moved.db"}, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << QDir(path("Backup")).entryList(QDir::Files).join(" ").toStdString();
        for (const QString& held : {path("Backup/" + copies.first()), moved}) {
            EXPECT_EQ(items(held), "ITEM 7,ABRAND") << held.toStdString();
            EXPECT_EQ(valueOn(held, kHalfSaveRows), "0") << held.toStdString();
            EXPECT_EQ(pragmaOn(held, "integrity_check"), "ok") << held.toStdString();
        }
        EXPECT_TRUE(fileBytes(moved) == before) << "the file it had open is not as it was before the writer's save";
        EXPECT_FALSE(QFileInfo::exists(moved + "-journal"));
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
        // Nothing at the path is claimed any more: the release kept no note.
        for (const datafile::HeldNote& n : datafile::heldNotes(file))
            EXPECT_FALSE(n.process == a.pid() && n.sawMove) << "the note of process " << n.process << " stays";
    } else {
        ASSERT_TRUE(waitForGuardBy(a));
        EXPECT_TRUE(waitForNoteBy(a, [](const datafile::HeldNote& n) {
            return n.sawMove && n.log.kind == datafile::LogStamp::Journal;
        })) << "its mark claims no journal";
        a.kill();
        ASSERT_TRUE(fileBytes(file + "-journal") == journal) << "the journal at the path changed";
    }

    // The next start opens the file put back with its own rows; after a kill it first sets
    // the journal aside, known for the moved file's by the copy's mark. After the let-go it
    // asks first whether the shop goes on with the file put back, not the one let go of.
    Copy b(dir.path());
    b.answerTheQuestion("yes");
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString() << b.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7");
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    const QStringList said = saidBesides(b.messages);
    const QStringList aside = foldersIn(path("data"), "Stock.db-set-aside-*");
    if (after == After::MovedCopyLetsGo || unseen) {
        ASSERT_EQ(said.size(), 1) << said.join(" / ").toStdString();
        EXPECT_TRUE(tookThePlace(said.first())) << said.first().toStdString();
        EXPECT_TRUE(said.first().contains("-moved.db")) << said.first().toStdString();
        EXPECT_EQ(aside, QStringList());
    } else {
        ASSERT_EQ(said.size(), 1) << said.join(" / ").toStdString();
        EXPECT_TRUE(said.first().contains("lay the log of another file")) << said.first().toStdString();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(fileBytes(path("data/" + aside.first() + "/Stock.db-journal")) == journal);
        // With the file the copy held, the journal set aside takes the half save back out.
        EXPECT_EQ(recoveredItems(dir.path(), moved, path("data/" + aside.first())), "ITEM 7,ABRAND");
    }
    // The file put back holds its own rows, with no journal beside it, also as another
    // SQLite program reads it.
    EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
    const QStringList read = asPythonReads(file);
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(valueOn(file, kHalfSaveRows), "0");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    if (read.isEmpty()) GTEST_SKIP() << "no /usr/bin/python3 to read the file as another program";
    EXPECT_EQ(read, (QStringList{"ITEM 7", "0", "ok", "no journal"}));
}

INSTANTIATE_TEST_SUITE_P(Rollback, HalfSaveTest,
                         ::testing::Values(HalfSaveCase{"NotMoved", After::NotMoved},
                                           HalfSaveCase{"MovedCopyLetsGo", After::MovedCopyLetsGo},
                                           HalfSaveCase{"MovedCopyKilledAfterItsMark", After::MovedCopyKilled},
                                           HalfSaveCase{"MovedCopyThatNeverSawTheWriterLetsGo",
                                                        After::MovedUnseenCopyLetsGo}),
                         caseName<HalfSaveCase>);

}  // namespace
