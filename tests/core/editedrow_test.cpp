/*
 * Checks that saving an edited row writes the columns whose new value differs from the value read,
 * and refuses when such a column, or the row itself, was changed in between. Each case inserts the
 * row, runs one SQL statement in the part of another writer, saves through writeEditedRow inside a
 * transaction, then compares the result and the row left in the table.
 */
#include "core/editedrow.h"
#include "support/fixture.h"
#include "support/params.h"

namespace {

// A code-and-name row the window read as Code 1, "A", company "1", nothing in Note.
struct EditCase {
    const char* name;
    const char* meanwhile;  // what another writer did after the window read the row ("" for nothing)
    const char* newName;
    const char* newNote;
    bool saved;
    const char* stored;  // Name|CompanyCode|Note afterwards ("" when the row is gone)
};

class EditedRowTest : public DbTest, public ::testing::WithParamInterface<EditCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql("CREATE TABLE TestBrand (Code INTEGER, Name TEXT COLLATE NOCASE, CompanyCode TEXT, Note TEXT, "
            "Tag BOOLEAN NOT NULL DEFAULT 0)");
    }
    SaveResult change(const QString& name, const QString& note)
    {
        // tx ends with this call, so stored() reads the table after the transaction is over.
        db::Transaction tx(db);
        // Each entry holds the column, the value to save and the value read. An empty Note counts
        // as equal to the null one read, so the case with "A" and "" has nothing to write.
        const EditedRow row = {{"Name", name, QVariant("A")},
                               {"CompanyCode", "1", QVariant("1")},
                               {"Note", note, QVariant(QString())}};
        return writeEditedRow(db, tx, "TestBrand", row, false, 1);
    }
    // Without IFNULL a null Note would make the whole joined text null.
    QString stored() { return value("SELECT Name || '|' || CompanyCode || '|' || IFNULL(Note, '') FROM TestBrand").toString(); }
};

TEST_P(EditedRowTest, WritesWhatTheUserChangedUnlessAnotherWriterChangedIt)
{
    const EditCase& c = GetParam();
    sql("INSERT INTO TestBrand (Code, Name, CompanyCode) VALUES (1, 'A', '1')");
    if (*c.meanwhile) sql(c.meanwhile);
    const SaveResult saved = change(c.newName, c.newNote);
    EXPECT_EQ(saved.ok, c.saved) << saved.failure.description.toStdString();
    if (!c.saved) EXPECT_EQ(saved.failure.description, kRowChangedMeanwhile);
    if (c.saved) EXPECT_EQ(saved.code, "1");
    EXPECT_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EditedRowTest,
    ::testing::Values(
        EditCase{"NameChanged", "", "Mine", "", true, "Mine|1|"},
        EditCase{"ColumnReadAsNothingIsWritten", "", "A", "fragile", true, "A|1|fragile"},
        EditCase{"NameChangedMeanwhileIsReportedAndKept", "UPDATE TestBrand SET Name = 'Changed elsewhere'", "Mine", "",
                 false, "Changed elsewhere|1|"},
        EditCase{"NoteWrittenMeanwhileIsReported", "UPDATE TestBrand SET Note = 'theirs'", "A", "mine", false,
                 "A|1|theirs"},
        // A column the user left alone is not written, so the other writer's value stays.
        EditCase{"OtherColumnChangedMeanwhileIsKept", "UPDATE TestBrand SET CompanyCode = '2'", "Mine", "", true,
                 "Mine|2|"},
        EditCase{"RowRemovedMeanwhileIsReported", "DELETE FROM TestBrand", "Mine", "", false, ""},
        EditCase{"NothingChangedWritesNothing", "DELETE FROM TestBrand", "A", "", true, ""}),
    caseName<EditCase>);

TEST_F(EditedRowTest, NewRowIsWrittenWholeAndTheTableFillsTheRest)
{
    db::Transaction tx(db);
    // No entry has a value read before, and Tag is left out, so its default supplies the 0 in
    // "New|0".
    const EditedRow row = {{"Code", 2, QVariant()}, {"Name", "New", QVariant()}, {"CompanyCode", "1", QVariant()}};
    const SaveResult saved = writeEditedRow(db, tx, "TestBrand", row, true, 2);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(value("SELECT Name || '|' || Tag FROM TestBrand WHERE Code = 2").toString(), "New|0");
}

}  // namespace
