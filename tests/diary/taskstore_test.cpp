/*
 * Checks what saving, editing and loading a task do to TaskMain and to the task's row 1 in
 * TaskSub, without a window. newTask prepares an entry with its numbers, add saves it as new, and
 * getDetailForModification followed by saveTask makes an edit. The tests then compare the stored
 * columns through mainRow and subRow. The company in use and the start-up date are globals, so a
 * test that sets them does so at the point where the calls after it should see the change.
 */
#include "diarytest.h"
#include "masters/masterrows.h"
#include "support/params.h"

using namespace diary;

namespace {

// ---- numbering ---------------------------------------------------------------------

struct StoredTask {
    // The code is text that may hold letters, which is why the numbering cases below try "12A" and
    // "A12".
    const char* code;
    const char* name;
    const char* company;
};

// nextCode is counted over the tasks of all companies, nextJob over those of the company in use.
struct NumberingCase {
    const char* name;
    std::vector<StoredTask> stored;
    const char* company;
    const char* nextCode;
    const char* nextJob;
};

class TaskNumberingTest : public DiaryTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(TaskNumberingTest, NewTaskTakesTheNextCodeAndJobNumberWhenSaved)
{
    const NumberingCase& c = GetParam();
    for (const StoredTask& t : c.stored)
        sql("INSERT INTO TaskMain (Code, Name, SessionCode, CompanyCode) VALUES (?, ?, '1', ?)", {t.code, t.name, t.company});
    // Set before newTask and add, so the new task is prepared and numbered for this company.
    g_strCompanyCode = QLatin1String(c.company);
    // The two queries and the save must agree, as the user sees the numbers in the window before
    // the task is stored.
    EXPECT_EQ(getNextCode(db).value, c.nextCode);
    EXPECT_EQ(getNextSlNo(db, "1", c.company).value, c.nextJob);

    const SaveResult saved = add(newTask());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(saved.code, c.nextCode);
    EXPECT_EQ(saved.number, c.nextJob);
    // The job number is copied into the task's first row, so both tables have to get the same one.
    EXPECT_EQ(text(subRow(c.nextCode, 1), "TaskMainName"), c.nextJob);
}

// With codes 9 and 10 stored, the largest as text is "9", which would give 10, a code already
// taken; as numbers the next is 11. "12A" counts as 12 and gives 13, while "A12" has no leading
// number, counts as 0 and gives 1. Company 2 gets code 3 after codes 1 and 2 of company 1, but
// starts its own jobs at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskNumberingTest,
    ::testing::Values(NumberingCase{"EmptyTableGivesOne", {}, "1", "1", "1"},
                      NumberingCase{"FirstTaskOfAnotherCompanyGetsJobOne", {{"1", "1", "1"}, {"2", "2", "1"}}, "2", "3", "1"},
                      NumberingCase{"CodesCompareAsNumbers", {{"9", "9", "1"}, {"10", "10", "1"}}, "1", "11", "11"},
                      NumberingCase{"LeadingNumberCounts", {{"12A", "12A", "1"}}, "1", "13", "13"},
                      NumberingCase{"TextBeforeTheNumberCountsZero", {{"A12", "A12", "1"}}, "1", "1", "1"}),
    caseName<NumberingCase>);

TEST_F(DiaryTest, TwoWindowsThatPreparedTheSameNumbersStoreTwoTasks)
{
    // Both entries are prepared before either is saved, so both carry code 1. The save must take
    // the numbers anew: keeping the prepared ones would give the second task the code of the
    // first.
    const TaskEntry first = newTask();
    const TaskEntry second = newTask();
    ASSERT_EQ(first.code, second.code);
    EXPECT_EQ(add(first).number, "1");
    const SaveResult other = add(second);
    ASSERT_TRUE(other.ok) << failureText(other.failure).toStdString();
    EXPECT_EQ(other.code, "2");
    EXPECT_EQ(other.number, "2");
}

// ---- validation --------------------------------------------------------------------

TEST_F(DiaryTest, EmptyPartyAndTaskAreBothNamedAndThePartyIsFocused)
{
    TaskEntry e = newTask();
    e.party.clear();
    e.task.clear();
    // The third argument says that a task is being added; in an edit it is false.
    const Fetched<Reasons> reasons = blnSave(db, e, true, context());
    ASSERT_TRUE(reasons.ok());
    EXPECT_EQ(cannotSaveText(reasons.value), "Cannot save - \rParty cannot be blank\rTask cannot be blank\r");
    // The window puts the focus on the field of the first reason, so the party has to come before
    // the task.
    EXPECT_EQ(reasons.value.first().field, TaskPartyField);
    // The same entry goes through the real save, which must run the same checks and write nothing.
    EXPECT_EQ(add(e).reasons.size(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskMain").toInt(), 0);
}

TEST_F(DiaryTest, AJobNumberOfAnotherTaskIsRefusedButATasksOwnPasses)
{
    const TaskEntry stored = added();
    TaskEntry other = newTask();
    // A different code with the job number of a stored task, which makes it a duplicate.
    other.name = stored.name;
    EXPECT_EQ(cannotSaveText(blnSave(db, other, true, context()).value), "Cannot save - \rThis Name already exists\r");
    // In an edit the task finds its own number in the table, and that must not count as a
    // duplicate.
    EXPECT_TRUE(blnSave(db, stored, false, context()).value.isEmpty());
}

// daysFromStartUp is added to the start-up date: -1 is the day before it and 0 the day itself.
struct NextDateCase {
    const char* name;
    bool adding;
    int daysFromStartUp;
    bool refused;
};

class NextDateTest : public DiaryTest, public ::testing::WithParamInterface<NextDateCase> {};

TEST_P(NextDateTest, NextDateBeforeTheStartUpDateIsRefusedOnlyInAdd)
{
    const NextDateCase& c = GetParam();
    TaskEntry e = c.adding ? newTask() : added();
    // Moved after the entry is prepared, and in the edit cases after the task is stored, so the
    // check sees 10 April with a task from an earlier day. With -1 the next date is 9 April.
    g_dtToday = QDate(2024, 4, 10);
    e.nextDate = g_dtToday.addDays(c.daysFromStartUp);
    const Reasons reasons = blnSave(db, e, c.adding, context()).value;
    if (c.refused) {
        EXPECT_EQ(cannotSaveText(reasons), "Cannot save - \rNext date cannot be before the current date\r");
        EXPECT_EQ(reasons.first().field, TaskNextDateField);
    } else {
        EXPECT_TRUE(reasons.isEmpty());
    }
}

// An old task may keep a next date that has passed, or it could no longer be corrected. In Add,
// the start-up date itself is still allowed.
INSTANTIATE_TEST_SUITE_P(Cases, NextDateTest,
                         ::testing::Values(NextDateCase{"AddDayBefore", true, -1, true},
                                           NextDateCase{"AddSameDay", true, 0, false},
                                           NextDateCase{"EditDayBefore", false, -1, false},
                                           NextDateCase{"EditSameDay", false, 0, false}),
                         caseName<NextDateCase>);

// ---- stored encodings --------------------------------------------------------------

TEST_F(DiaryTest, TaskTimeKeepsTheBlankAfterItsHourInBothRows)
{
    TaskEntry e = newTask();
    e.time = QTime(14, 5, 30);
    const SaveResult saved = add(e);
    for (const QVariantMap& r : {mainRow(saved.code), subRow(saved.code, 1)}) {
        // The blank after the hour is part of the stored form, so a comparison with "14" would
        // fail. The seconds of 14:05:30 appear in none of the three parts.
        EXPECT_EQ(text(r, "TimeHH"), "14 ");
        EXPECT_EQ(text(r, "TimeMM"), "05");
        EXPECT_EQ(text(r, "TimeAMPM"), "PM");
    }
}

TEST_F(DiaryTest, NoNextDateStoresSixEmptyTextsInBothRows)
{
    TaskEntry e = newTask();
    e.nextDate = QDate();
    // An hour is chosen although there is no date. It must be dropped as well, leaving no time
    // without a day.
    e.nextHour = "9";
    const SaveResult saved = add(e);
    for (const QVariantMap& r : {mainRow(saved.code), subRow(saved.code, 1)})
        for (const char* column : {"NextDateDay", "NextDateMonth", "NextDateYear", "NextTimeHH", "NextTimeMM", "NextTimeAMPM"}) {
            // Looking up a missing key also gives an empty text, so this shows first that the
            // column was read at all.
            EXPECT_TRUE(r.contains(QLatin1String(column))) << column;
            EXPECT_EQ(text(r, column), "") << column;
            // Empty text and NULL are different in the table, and text alone would not tell them
            // apart.
            EXPECT_FALSE(r.value(QLatin1String(column)).isNull()) << column;
        }
}

struct NextHourCase {
    const char* name;
    const char* hour;  // the hour list's text; "" for nothing chosen
    const char* storedHour;
    const char* storedAmPm;
};

class NextHourTest : public DiaryTest, public ::testing::WithParamInterface<NextHourCase> {};

// The next time is a whole hour picked from a list, so the minutes are "00". Its hour has two
// digits and no blank after it, unlike the hour of the task's own time.
TEST_P(NextHourTest, NextTimeIsTheChosenWholeHour)
{
    const NextHourCase& c = GetParam();
    TaskEntry e = newTask();
    e.nextDate = QDate(2024, 4, 3);
    e.nextHour = QLatin1String(c.hour);
    const SaveResult saved = add(e);
    for (const QVariantMap& r : {mainRow(saved.code), subRow(saved.code, 1)}) {
        EXPECT_EQ(text(r, "NextDateDay") + text(r, "NextDateMonth") + text(r, "NextDateYear"), "03042024");
        EXPECT_EQ(text(r, "NextTimeHH"), c.storedHour);
        EXPECT_EQ(text(r, "NextTimeMM"), "00");
        EXPECT_EQ(text(r, "NextTimeAMPM"), c.storedAmPm);
    }
}

// Nothing chosen counts as the first hour, "01". "24" is stored as "00" with AM while the date
// stays 3 April, the day chosen, and does not move on to the 4th.
INSTANTIATE_TEST_SUITE_P(Cases, NextHourTest,
                         ::testing::Values(NextHourCase{"NoneChosenIsTheFirstHour", "", "01", "AM"},
                                           NextHourCase{"MorningHour", "9", "09", "AM"},
                                           NextHourCase{"AfternoonHour", "14", "14", "PM"},
                                           NextHourCase{"HourTwentyFourIsMidnight", "24", "00", "AM"}),
                         caseName<NextHourCase>);

TEST_F(DiaryTest, NewTaskIsOpenWithItsFirstRowPending)
{
    const SaveResult saved = add(newTask());
    const QVariantMap main = mainRow(saved.code);
    EXPECT_EQ(main.value("IsClosed").toInt(), 0);
    EXPECT_EQ(main.value("IsSuccessful").toInt(), 0);
    // An open task has empty close columns, joined here so that one comparison covers the three.
    EXPECT_EQ(text(main, "CloseDateDay") + text(main, "CloseDateMonth") + text(main, "CloseDateYear"), "");
    EXPECT_EQ(text(main, "RemarkClosed"), "");
    EXPECT_EQ(text(main, "UserCode"), "1");
    EXPECT_EQ(text(main, "ActivityByCode"), "1");
    // Row 1 waits for a follow-up, which is what puts the task on the list of its next date.
    EXPECT_EQ(subRow(saved.code, 1).value("IsNextDateUpdated").toInt(), 0);
}

TEST_F(DiaryTest, TaskClosedAsItIsAddedIsClosedOnItsOwnDate)
{
    TaskEntry e = newTask();
    // Differs from both the start-up date and the close date below, so the stored value shows
    // which of the three was taken.
    e.date = QDate(2024, 3, 28);
    e.closed = true;
    e.closeDate = QDate(2024, 4, 5);  // out of view in Add: not what is stored
    const SaveResult saved = add(e);
    const QVariantMap main = mainRow(saved.code);
    EXPECT_EQ(main.value("IsClosed").toInt(), 1);
    EXPECT_EQ(text(main, "CloseDateDay") + "/" + text(main, "CloseDateMonth") + "/" + text(main, "CloseDateYear"),
              "28/03/2024");
    // A task that is closed from the start has nothing to follow up, so its first row is stored as
    // followed.
    EXPECT_EQ(subRow(saved.code, 1).value("IsNextDateUpdated").toInt(), 1);
}

// Here the tick is stored on its own, unlike in a follow-up, where it changes nothing in the task
// unless the task is closed too.
TEST_F(DiaryTest, SuccessfulIsStoredEvenWithoutClose)
{
    TaskEntry e = newTask();
    e.successful = true;
    const QVariantMap main = mainRow(add(e).code);
    EXPECT_EQ(main.value("IsSuccessful").toInt(), 1);
    EXPECT_EQ(main.value("IsClosed").toInt(), 0);
}

// ---- edit --------------------------------------------------------------------------

class TaskEditTest : public DiaryTest {
protected:
    // A task with every field a user can give it, and a follow-up row after row 1.
    QString storeFullTask()
    {
        // The loaded entry shows names beside the codes, and these rows are where the names come
        // from.
        sql("INSERT INTO MRemark (Code, Name) VALUES ('R1', 'INTERESTED')");
        sql("INSERT INTO MRemarkCategory (Code, Name) VALUES ('C1', 'HOT')");
        sql("INSERT INTO \"User\" (Code, Name) VALUES (2, 'MEENA')");
        TaskEntry e = newTask();
        // The task's time, start and end all differ, so a value stored in the wrong column would
        // show.
        e.time = QTime(9, 7, 0);
        e.timeStart = QTime(9, 30, 15);
        e.timeEnd = QTime(18, 45, 50);
        e.nextDate = QDate(2024, 4, 9);
        e.nextHour = "15";
        e.remark = "Call after lunch";
        e.contactedPerson = "O'NEIL";
        e.association = "UNCLE";
        e.target = "10";
        e.targetAchieved = "4";
        e.userCode = "2";
        e.methodCode = "M2";
        e.remarkCode = "R1";
        e.remarkCategoryCode = "C1";
        const SaveResult saved = add(e);
        EXPECT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
        // Row 2 stands for a later follow-up. Its other columns are not given, so a save that
        // rewrote this row would be likely to change it.
        sql("INSERT INTO TaskSub (SlNo, TaskMainCode, TaskMainName, Remark, NextDateDay, NextDateMonth, NextDateYear, "
            "IsNextDateUpdated, SessionCode, CompanyCode) VALUES (2, ?, '1', 'second call', '12', '04', '2024', 0, '1', '1')",
            {saved.code});
        return saved.code;
    }
};

// Opening a task and saving it without a change must lose nothing. Taking the rows as maps before
// and after compares whatever columns they return, not a chosen few.
TEST_F(TaskEditTest, UnchangedEditStoresTheTaskColumnForColumnAsBefore)
{
    const QString code = storeFullTask();
    const QVariantMap main = mainRow(code);
    const QVariantMap first = subRow(code, 1);
    const QVariantMap second = subRow(code, 2);

    // If an edit stamped the task with the current time, the rows would now differ from those
    // stored three hours earlier.
    Clock::advance(3 * 3600 * 1000);  // a new task now would get other times
    const std::optional<TaskEntry> loaded = getDetailForModification(db, code, context()).value;
    // The value is empty for a code that is not found, so it is checked before it is used.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->user, "MEENA");
    EXPECT_EQ(loaded->remarkText, "INTERESTED");
    EXPECT_EQ(loaded->remarkCategory, "HOT");
    const SaveResult saved = saveTask(db, *loaded, false, context());
    ASSERT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
    EXPECT_EQ(mainRow(code), main);
    EXPECT_EQ(subRow(code, 1), first);
    EXPECT_EQ(subRow(code, 2), second);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskSub").toInt(), 2);
}

TEST_F(TaskEditTest, EditWritesTheChangesAndKeepsWhatAnEditNeverChanges)
{
    const QString code = storeFullTask();
    TaskEntry e = *getDetailForModification(db, code, context()).value;
    e.remark = "Visit instead";
    // The two tables treat this differently: TaskMain keeps the original 09 and row 1 takes the
    // new 20, as the checks below show.
    e.time = QTime(20, 0);
    e.closed = true;
    e.closeDate = QDate(2024, 4, 2);
    e.closeRemark = "Done";
    ASSERT_TRUE(saveTask(db, e, false, context()).ok);
    const QVariantMap main = mainRow(code);
    EXPECT_EQ(text(main, "Remark"), "Visit instead");
    EXPECT_EQ(text(main, "TimeHH"), "09 ");  // the task's own time is kept in TaskMain
    EXPECT_EQ(text(main, "RemarkClosed"), "Done");
    // In an edit the close date given by the user is stored, whereas a task closed while it is
    // added takes its own date.
    EXPECT_EQ(text(main, "CloseDateDay") + text(main, "CloseDateMonth") + text(main, "CloseDateYear"), "02042024");
    const QVariantMap first = subRow(code, 1);
    EXPECT_EQ(text(first, "Remark"), "Visit instead");
    EXPECT_EQ(text(first, "TimeHH"), "20 ");
    // Closing the task also ends the wait of its first row.
    EXPECT_EQ(first.value("IsNextDateUpdated").toInt(), 1);
}

// The task is not closed in this edit, so a save that took the flag from the closed tick alone
// would set it back to 0 and put an answered row on the lists again. Row 2 keeps its own flag.
TEST_F(TaskEditTest, AFollowedFirstRowStaysFollowed)
{
    const QString code = storeFullTask();
    sql("UPDATE TaskSub SET IsNextDateUpdated = 1 WHERE TaskMainCode = ? AND SlNo = 1", {code});
    ASSERT_TRUE(saveTask(db, *getDetailForModification(db, code, context()).value, false, context()).ok);
    EXPECT_EQ(subRow(code, 1).value("IsNextDateUpdated").toInt(), 1);
    EXPECT_EQ(subRow(code, 2).value("IsNextDateUpdated").toInt(), 0);
}

TEST_F(TaskEditTest, FailedFirstRowLeavesTheTablesAsTheyWere)
{
    const QString code = storeFullTask();
    const QVariantMap main = mainRow(code);
    const QVariantMap first = subRow(code, 1);
    // Made after the task is stored, because it stops every later insert into TaskSub. The edit
    // fails on it too, which shows that an edit writes row 1 with an insert and not just an
    // update.
    sql("CREATE TRIGGER forced BEFORE INSERT ON TaskSub BEGIN SELECT RAISE(ABORT, 'forced'); END");

    TaskEntry e = *getDetailForModification(db, code, context()).value;
    e.remark = "changed";
    const SaveResult edited = saveTask(db, e, false, context());
    EXPECT_FALSE(edited.ok);
    EXPECT_TRUE(failureText(edited.failure).contains("forced"));
    // The change to TaskMain and whatever was done to the old row 1 must be undone together with
    // the failed insert.
    EXPECT_EQ(mainRow(code), main);
    EXPECT_EQ(subRow(code, 1), first);

    // The same failure in Add: the new TaskMain row must not stay behind without its first TaskSub
    // row, so the counts are still those of the one full task.
    const SaveResult added = add(newTask());
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskMain").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TaskSub").toInt(), 2);
}

// ---- loading -----------------------------------------------------------------------

TEST_F(DiaryTest, TaskWithoutCloseDateLoadsNoneAndItsTicks)
{
    TaskEntry e = newTask();
    e.successful = true;
    const QString code = add(e).code;
    const TaskEntry loaded = *getDetailForModification(db, code, context()).value;
    // Empty close columns load as an invalid date and not as some default day, which would look
    // like a closed task.
    EXPECT_FALSE(loaded.closeDate.isValid());
    EXPECT_FALSE(loaded.closed);
    EXPECT_TRUE(loaded.successful);
}

TEST_F(DiaryTest, ShownTaskFillsItsOwnFieldsAndABlankCodeStartsANewTask)
{
    TaskEntry e = newTask();
    e.remark = "first";
    const QString code = add(e).code;
    // showTaskDetail fills in an entry it is given. These two values belong to no stored task, so
    // they show which fields it leaves as they were.
    TaskEntry shown = newTask();
    shown.address = "kept";
    shown.contactedPerson = "kept too";
    shown = showTaskDetail(db, code, context(), shown).value;
    EXPECT_EQ(shown.code, code);
    EXPECT_EQ(shown.party, "RAVI");
    EXPECT_EQ(shown.remark, "first");
    EXPECT_EQ(shown.address, "kept");
    EXPECT_EQ(shown.contactedPerson, "kept too");
    // An unknown code leaves the entry as it was passed in, here with the remark of the task shown
    // before.
    EXPECT_EQ(showTaskDetail(db, "99", context(), shown).value.remark, "first");
    // Blanks count as no code and start a new task: the next free code is 2 and the old remark is
    // gone.
    const TaskEntry fresh = showTaskDetail(db, "  ", context(), shown).value;
    EXPECT_EQ(fresh.code, "2");
    EXPECT_EQ(fresh.remark, "");
}

TEST_F(DiaryTest, UnknownOrForeignCodeLoadsNothing)
{
    const QString code = add(newTask()).code;
    EXPECT_FALSE(getDetailForModification(db, "99", context()).value);
    // The code exists but belongs to company 1. From company 2 it must look the same as a code
    // that is not stored.
    g_strCompanyCode = "2";
    EXPECT_FALSE(getDetailForModification(db, code, context()).value);
}

// No remark is stored under this code. Loading keeps the code, so saving the task again does not
// lose it, and leaves the name empty.
TEST_F(DiaryTest, MissingRemarkKeepsItsCodeWithAnEmptyName)
{
    TaskEntry e = newTask();
    e.remarkCode = "R9";
    const TaskEntry loaded = *getDetailForModification(db, add(e).code, context()).value;
    EXPECT_EQ(loaded.remarkCode, "R9");
    EXPECT_EQ(loaded.remarkText, "");
}

// clients and hostel are the two settings that choose the table; shown and address are what the
// loaded task must then hold.
struct PartyCase {
    const char* name;
    bool clients;
    bool hostel;
    const char* code;
    const char* shown;
    const char* address;
};

class PartyLoadTest : public DiaryTest, public ::testing::WithParamInterface<PartyCase> {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        // The client and the student share code 7 but differ in spelling and address, so the
        // loaded text tells which table was read. The empty and the NULL address parts are there
        // to be left out.
        sql("INSERT INTO Client (Code, ClientID, Name, FathersName, Add1, Add2, Add3, City, State, Phone, Mobile) "
            "VALUES (7, 'C7', 'RAVI', 'MOHAN', 'MAIN ROAD', '', NULL, 'KOCHI', 'KERALA', '0484', '98470')");
        sql("INSERT INTO StudentSchool (Code, Name, FName, AdmNo, Add1, Add2, Add3, Phone) "
            "VALUES ('7', 'Ravi', 'Mohan', '1045', 'HOSTEL', NULL, 'B', '12')");
    }
};

TEST_P(PartyLoadTest, PartyIsNamedAndAddressedFromTheTableInUse)
{
    const PartyCase& c = GetParam();
    // Both settings are given in each case, and they are in place before the entry is prepared,
    // saved and loaded.
    g_blnUseAsClientManagement = c.clients;
    g_blnUseAsHostelSoftware = c.hostel;
    TaskEntry e = newTask();
    e.partyCode = QLatin1String(c.code);
    const TaskEntry loaded = *getDetailForModification(db, add(e).code, context()).value;
    EXPECT_EQ(loaded.party, c.shown);
    EXPECT_EQ(loaded.address, c.address);
}

// With both settings on, the client table wins. The client's empty Add2 and NULL Add3 leave no gap
// between the commas. The student's label starts with a blank and the admission number, which
// differs from the "Ravi / Mohan - 1045" used in the pick list test. Client 8 is not stored, so
// name and address are both empty and the load still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartyLoadTest,
    ::testing::Values(
        PartyCase{"ClientLeavesEmptyPartsOut", true, true, "7", "RAVI", "MOHAN, MAIN ROAD, KOCHI, KERALA, 0484, 98470"},
        PartyCase{"HostelStudentShowsAdmissionNumberFirst", false, true, "7", " 1045 - Ravi / Mohan", "Mohan, HOSTEL, B, 12"},
        PartyCase{"OtherwiseThePartyMaster", false, false, "7", "RAVI", ""},
        PartyCase{"UnknownClientGivesNoAddress", true, false, "8", "", ""}),
    caseName<PartyCase>);

TEST_F(DiaryTest, TaskTypeInUseIsNotDeleted)
{
    sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (2, 'VISIT', '1', '1')");
    add(newTask());
    const masters::DeleteResult used = masters::deleteMasterRow(db, "MTask", 1);
    // A refusal is not a failure: failure reports an error of the database, while refusal holds
    // the text for the user.
    EXPECT_FALSE(used.failure.failed()) << used.failure.description.toStdString();
    EXPECT_EQ(used.refusal, "Cannot delete - \rUsed by tasks\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MTask").toInt(), 2);
    // The same call for a type that no task uses, so the refusal above came from the stored task
    // and not from the table.
    const masters::DeleteResult free = masters::deleteMasterRow(db, "MTask", 2);
    EXPECT_TRUE(free.ok);
    EXPECT_EQ(free.refusal, "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MTask").toInt(), 1);
}

}  // namespace
