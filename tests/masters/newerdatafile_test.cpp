// A data file that a newer version of the program made, with a column this version
// never fills: a save into it says so, not SQLite's constraint text.
#include "core/datafile/datafilewords.h"
#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "masters/lookupstore.h"
#include "support/fixture.h"

namespace {

class NewerDataFileTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strDataFile = dataFile();
        // The brands as a newer version declares them: one column more, which it fills.
        sql("DROP TABLE MBrand");
        sql("CREATE TABLE MBrand (Code INTEGER NOT NULL, Name TEXT COLLATE NOCASE, Tag BOOLEAN NOT NULL DEFAULT 0, "
            "UserCode TEXT, SessionCode TEXT, CompanyCode TEXT, Origin TEXT NOT NULL)");
    }
    void TearDown() override
    {
        g_strDataFile.clear();
        DbTest::TearDown();
    }
};

TEST_F(NewerDataFileTest, ASaveSaysTheFileWasMadeByANewerVersion)
{
    const Fetched<qint64> added = masters::getOrAddMasterCode(db, *masters::lookupTable("MBrand"), "Cera", {"1", "1", "4"});
    ASSERT_FALSE(added.ok());
    showFailure(added.failure);
    ASSERT_EQ(messages.count(), 1);
    const QString text = messages.last();
    EXPECT_TRUE(text.startsWith("The data file " + dataFile() + " was made by a newer version of the program"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Nothing was saved.")) << text.toStdString();
    const qsizetype last = text.indexOf(datafile::kHelperLine);
    ASSERT_GE(last, 0);
    EXPECT_GT(text.indexOf("NOT NULL constraint failed: MBrand.Origin"), last) << text.toStdString();
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MBrand").toInt(), 0);
}

// A column this version declares and leaves empty is the program's own fault: the
// failure is shown as it is, not blamed on a newer file.
TEST_F(NewerDataFileTest, AColumnThisVersionDeclaresIsNoSignOfANewerFile)
{
    const db::Result r = db::exec(db, "INSERT INTO MBrand (Name, Origin) VALUES ('Cera', 'IN')");
    ASSERT_FALSE(r.ok);
    const Failure f = sqlFailure(r.error, "SaveBrand");
    ASSERT_TRUE(f.description.contains("NOT NULL constraint failed: MBrand.Code")) << f.description.toStdString();
    EXPECT_EQ(datafile::troubleIn(f.description), datafile::Trouble::None);
    EXPECT_EQ(datafile::inUserWords(f, dataFile()).description, f.description);
}

}  // namespace
