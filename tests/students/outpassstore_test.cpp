/*
 * Checks how out-passes are saved, numbered, walked through and shown, straight against the
 * database and without a window. Saving an existing pass does not overwrite it: the version in use
 * is retired and a new row with a new code takes over the same number. The code therefore
 * identifies one version, while the number, counted within a period, identifies the pass. Lookups
 * and moves return the code of the version in use, and a save that fails halfway must leave the
 * old version in place.
 */
#include "core/paths.h"
#include "students/outpassstore.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QDir>

using namespace students;

namespace {

// The first value is the period, stored as ExhibitionCode, and the second is the user. Both
// contexts have the same user, so the period alone makes the difference between them.
const OutPassContext kPeriod1{QStringLiteral("1"), QStringLiteral("7")};
const OutPassContext kPeriod2{QStringLiteral("2"), QStringLiteral("7")};

class OutPassStoreTest : public DbTest {
protected:
    // A complete pass that can be saved as it is. Code and number stay empty, which makes it a new
    // pass; a test that modifies one fills in both.
    static OutPass pass(const QString& remark = QStringLiteral("HOME VISIT"))
    {
        OutPass p;
        p.partyCode = QStringLiteral("S1");
        p.date = QDate(2019, 8, 5);
        p.remark = remark;
        p.guardian = QStringLiteral("RAMESH");
        p.relation = QStringLiteral("UNCLE");
        p.outGoingTime = QStringLiteral("03:05 PM");
        p.contact = QStringLiteral("9414000000");
        p.busNo = QStringLiteral("RJ14 1234");
        return p;
    }
    SaveResult save(const OutPass& p, const OutPassContext& ctx = kPeriod1)
    {
        const SaveResult r = saveOutPass(db, p, ctx);
        // On failure this prints the reasons for a refusal as well as the database error, since
        // either can stop a save.
        EXPECT_TRUE(r.ok) << cannotSaveText(r.reasons).toStdString() << r.failure.description.toStdString();
        return r;
    }
    // Saves the version `code` of pass `number` again with a new narration.
    SaveResult modify(const QString& code, const QString& number, const QString& remark)
    {
        OutPass p = pass(remark);
        // The code names the version to retire, so it has to be the one now in use; the number
        // keeps the new version under the same pass.
        p.code = code;
        p.name = number;
        return save(p);
    }
    QString walk(Walk move, const QString& shown = QString(), const QString& period = QStringLiteral("1"))
    {
        // Returns the code of the pass reached, or an empty text when there is none in that
        // direction.
        return walkOutPasses(db, period, move, shown).value;
    }
    // A student of the school copy, with the class columns of 2019 and 2020.
    void student(const QString& code, const QVariant& class2019)
    {
        // The row names ClassID2019, so a test must add that column before it calls this.
        insertRow("StudentSchool", {{"Code", code}, {"Name", "ASHA"}, {"FName", "MOHAN"}, {"AdmNo", "A17"},
                                    {"Add1", "12 MG ROAD"}, {"Add2", ""}, {"Add3", "KOTA"}, {"Phone", "0744"},
                                    {"ClassID2019", class2019}});
    }
};

TEST_F(OutPassStoreTest, TimeBoxShowsTheTwelveHourClock)
{
    // Hours 0 and 12 both show as 12, and just AM or PM tells them apart: 00:10 is "12:10 AM" and
    // noon is "12:00 PM".
    EXPECT_EQ(outGoingTimeText(QTime(15, 5)), "03:05 PM");
    EXPECT_EQ(outGoingTimeText(QTime(0, 10)), "12:10 AM");
    EXPECT_EQ(outGoingTimeText(QTime(12, 0)), "12:00 PM");
}

TEST_F(OutPassStoreTest, SaveNeedsStudentAndNarrationButTakesBlanks)
{
    OutPass p = pass(QString());
    p.partyCode.clear();
    const SaveResult refused = saveOutPass(db, p, kPeriod1);
    EXPECT_FALSE(refused.ok);
    // Both reasons come in one message, each ending with "\r", so the user need not save twice to
    // learn of the second.
    EXPECT_EQ(cannotSaveText(refused.reasons),
              "Cannot save - \rCustomer Name cannot be blank\rNarration cannot be blank\r");
    // ASSERT, because first() on an empty list would be invalid.
    ASSERT_EQ(refused.reasons.size(), 2);
    EXPECT_EQ(refused.reasons.first().field, OutPassField::PartyName);
    EXPECT_EQ(value("SELECT COUNT(*) FROM StudentOutPass").toInt(), 0);

    // Three blanks count as a narration and must come back untrimmed.
    const SaveResult blanks = save(pass(QStringLiteral("   ")));
    EXPECT_TRUE(blanks.ok);
    const std::optional<OutPass> back = loadOutPass(db, blanks.code).value;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->remark, "   ");
    EXPECT_EQ(back->date, QDate(2019, 8, 5));
    EXPECT_EQ(back->busNo, "RJ14 1234");
    EXPECT_EQ(value("SELECT ExhibitionCode || '/' || UserCode || '/' || IsInUse FROM StudentOutPass").toString(),
              "1/7/1");
}

TEST_F(OutPassStoreTest, ModifyingTwiceKeepsOneInUseVersionUnderTheNumber)
{
    // The first four passes take codes 1 to 4 and the fifth gets code 5. Modifying it twice adds
    // codes 6 and 7 under number 5, so three rows share that number and the last alone is in use.
    for (int i = 0; i < 4; ++i) save(pass());
    const SaveResult five = save(pass());
    ASSERT_EQ(five.number, "5");
    const SaveResult second = modify(five.code, "5", QStringLiteral("SECOND"));
    const SaveResult third = modify(second.code, "5", QStringLiteral("THIRD"));
    EXPECT_EQ(third.number, "5");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StudentOutPass WHERE Name = 5").toInt(), 3);
    EXPECT_EQ(value("SELECT Code FROM StudentOutPass WHERE Name = 5 AND IsInUse <> 0").toString(), third.code);
    EXPECT_EQ(value("SELECT MAX(Code) FROM StudentOutPass").toString(), third.code);
    EXPECT_EQ(walk(Walk::Last), third.code);
    // After pass 4 comes the version in use, code 7; the retired codes 5 and 6 are stepped over.
    EXPECT_EQ(walk(Walk::Next, "4"), third.code);
    EXPECT_EQ(outPassCodeByNumber(db, "1", "5").value, third.code);
    // The number is typed text: "05" finds nothing.
    EXPECT_EQ(outPassCodeByNumber(db, "1", "05").value, "");

    // A window still showing the retired version is refused.
    const SaveResult stale = saveOutPass(db, [&] {
        OutPass p = pass();
        p.code = second.code;
        p.name = "5";
        return p;
    }(), kPeriod1);
    EXPECT_FALSE(stale.ok);
    EXPECT_EQ(cannotSaveText(stale.reasons),
              "Cannot save - \rThis out-pass has been saved again in another window\r");
}

TEST_F(OutPassStoreTest, EachPeriodNumbersFromOneWhileCodesRunOn)
{
    save(pass());
    save(pass());
    const SaveResult next = save(pass(), kPeriod2);
    // The number starts again at 1 in period 2, but the code goes on to 3, because codes are
    // unique across all periods.
    EXPECT_EQ(next.number, "1");
    EXPECT_EQ(next.code, "3");
    EXPECT_EQ(walk(Walk::First, QString(), "2"), next.code);
    EXPECT_EQ(walk(Walk::Last, QString(), "1"), "2");
    // Next with nothing shown counts from 0.
    EXPECT_EQ(walk(Walk::Next, QString(), "1"), "1");
    EXPECT_EQ(walk(Walk::Previous, QString(), "1"), "");
    // Period 1 has a pass 2 and period 2 has not, so a lookup that ignored the period would find
    // the wrong one.
    EXPECT_EQ(outPassCodeByNumber(db, "2", "2").value, "");
}

TEST_F(OutPassStoreTest, FailureAfterTheRetireKeepsTheOldVersionInUse)
{
    const SaveResult first = save(pass());
    // The trigger is created after the first save, so it refuses just the insert of the new
    // version. By then the old version has been marked as retired, and that mark must be undone
    // too, or the pass would have no version in use.
    sql("CREATE TRIGGER fail_pass BEFORE INSERT ON StudentOutPass BEGIN SELECT RAISE(ABORT, 'forced'); END");
    OutPass p = pass(QStringLiteral("CHANGED"));
    p.code = first.code;
    p.name = first.number;
    const SaveResult failed = saveOutPass(db, p, kPeriod1);
    EXPECT_FALSE(failed.ok);
    // A database error is reported in `failure`, whereas a refusal such as a blank name fills
    // `reasons`.
    EXPECT_TRUE(failed.failure.failed());
    EXPECT_EQ(value("SELECT COUNT(*) FROM StudentOutPass").toInt(), 1);
    EXPECT_EQ(value("SELECT IsInUse FROM StudentOutPass WHERE Code = ?", {first.code}).toInt(), 1);
}

TEST_F(OutPassStoreTest, HostelStudentShowsNameAddressAndTheYearsClass)
{
    sql("ALTER TABLE StudentSchool ADD COLUMN ClassID2019 TEXT");
    insertRow("ClassSchool", {{"Code", "4"}, {"Name", "IV-A"}});
    student("S1", "4");
    student("S2", "");
    const OutPassParty shown = outPassParty(db, "S1", true, "2019").value;
    EXPECT_EQ(shown.name, "ASHA - A17");
    // The address starts with the father and ends with the phone. Add2 is empty and drops out
    // together with its comma.
    EXPECT_EQ(shown.address, "MOHAN, 12 MG ROAD, KOTA, 0744");
    EXPECT_EQ(shown.className, "IV-A");
    EXPECT_EQ(outPassParty(db, "S2", true, "2019").value.className, "");
    // A year the school's data has no column for shows no class, and no failure.
    const Fetched<OutPassParty> otherYear = outPassParty(db, "S1", true, "2020");
    EXPECT_TRUE(otherYear.ok());
    EXPECT_EQ(otherYear.value.className, "");
    // An empty code gives an empty party, which is what a window without a chosen student needs.
    EXPECT_EQ(outPassParty(db, "", true, "2019").value.name, "");
}

TEST_F(OutPassStoreTest, PartyOutsideHostelModeShowsTheMasterAddress)
{
    insertRow("MParty", {{"Code", 51}, {"Name", "ANIL"}, {"Add1", "12 MG ROAD "}, {"Add2", "NEAR PARK"},
                         {"City", "KOTA"}, {"State", "RAJ"}, {"AccountTypeCode", 3}});
    const OutPassParty shown = outPassParty(db, "51", false, "2019").value;
    EXPECT_EQ(shown.name, "ANIL");
    // Add1 is stored with a trailing blank. It is trimmed before joining, otherwise the text would
    // read "12 MG ROAD , NEAR PARK".
    EXPECT_EQ(shown.address, "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    EXPECT_EQ(shown.className, "");
}

TEST_F(OutPassStoreTest, PhotographsAreNamedByPeriodAndNumberInsideTheirFolder)
{
    EXPECT_EQ(outPassPhotoPath("1", "12"), programPath("OutpassPictures/1_12.jpg"));
    EXPECT_NE(outPassPhotoPath("1", "12"), outPassPhotoPath("2", "12"));
    EXPECT_EQ(outPassPhotoPath("1", ""), "");
    // The number becomes part of a file name, so one that would lead out of the folder gives no
    // path at all.
    EXPECT_EQ(outPassPhotoPath("1", "../x"), "");
    // Asking for a path must not create the folder; ensurePhotoFolder() does that.
    EXPECT_FALSE(QDir(programPath("OutpassPictures")).exists());
    EXPECT_FALSE(ensurePhotoFolder().failed());
    EXPECT_TRUE(QDir(programPath("OutpassPictures")).exists());
}

}  // namespace
