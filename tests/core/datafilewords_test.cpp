#include "core/datafilewords.h"
#include "core/db.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A save's failure as the stores hand it back: the driver's text, under its module.
Failure saveFailed(const QString& text) { return numberedFailure(db::kErrGeneral, text, "SaveSale"); }

TEST(DataFileWords, ASaveOnAFullDiskReadsPlainlyWithItsModuleLast)
{
    const Failure shown = datafile::inUserWords(saveFailed("database or disk is full Unable to fetch row"), "/shop/data/Stock.db");
    EXPECT_TRUE(shown.procedure.isEmpty());  // a plain box, not the error box
    EXPECT_EQ(shown.number, db::kErrGeneral);
    EXPECT_TRUE(shown.description.startsWith("The disk that holds the data file /shop/data/Stock.db is full. Nothing was saved."));
    EXPECT_TRUE(shown.description.endsWith("\rFor whoever helps the firm: database or disk is full Unable to fetch row "
                                           "(Error No.: -2147467259 in module:SaveSale)"))
        << shown.description.toStdString();

    // Words are never turned into words again, though SQLite's text is on their last line.
    EXPECT_EQ(datafile::inUserWords(shown, "/shop/data/Stock.db").description, shown.description);
}

TEST(DataFileWords, OtherFailuresStayAsTheyAre)
{
    for (const char* text : {"database is locked", "UNIQUE constraint failed: MItemMaster.Code", "no such table: X"}) {
        const Failure f = saveFailed(text);
        const Failure shown = datafile::inUserWords(f, "/shop/data/Stock.db");
        EXPECT_EQ(shown.description, f.description) << text;
        EXPECT_EQ(shown.procedure, "SaveSale") << text;
    }
}

TEST(DataFileWords, NewestWholeBackupIsTheLatestOfThisFileNotMarkedDamaged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setProgramFolder(dir.path());
    const QString backups = QDir(dir.path()).filePath("Backup");
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock.db"), QString());
    EXPECT_EQ(datafile::newestBackupSentence("/shop/data/Stock.db"), "There is no whole backup of it in " + backups + ".");
    ASSERT_TRUE(QDir().mkpath(backups));
    for (const char* name : {"k_20230814180709.db", "k_20230815090000.db", "k_20230816090000-damaged.db",
                             "k_20230817090000.db.part", "3_20230818090000.db", "k_2023081709.db"}) {
        QFile f(QDir(backups).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock.db"), QDir(backups).filePath("k_20230815090000.db"));
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock3.db"), QDir(backups).filePath("3_20230818090000.db"));
    EXPECT_EQ(datafile::newestWholeBackup("/shop/data/Stock4.db"), QString());
    setProgramFolder(QString());
}

}  // namespace
