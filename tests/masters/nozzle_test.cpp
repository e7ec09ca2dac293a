/*
 * Checks nozzles at two levels: the store functions that validate, number and save them, and the
 * window driven by simulated keys and button clicks. Rows are put straight into MNozzle before the
 * window opens, so a test can plant a clash or a foreign company's row that the rules must then
 * deal with. Outcomes are read from the store's results, the window's widgets, the recorded
 * messages and the table itself.
 */
#include "core/clock.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "masters/nozzlestore.h"
#include "masters/ui/nozzlewindow.h"
#include "masterstest.h"
#include "support/helppick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class NozzleTest : public MasterWindowTest {
protected:
    // Writes the row without going through saveNozzle, so no check runs and the caller must pick a
    // free code. The default item is a null QVariant, which leaves ItemCode NULL.
    void addNozzle(int code, const QString& name, const QVariant& item = QVariant(), const QString& company = "1")
    {
        insertRow("MNozzle",
                  {{"Code", code}, {"Name", name}, {"ItemCode", item}, {"SessionCode", "1"}, {"CompanyCode", company}});
    }
    frmNozzle& openNozzles() { return open<frmNozzle>("MNozzle", "Nozzle "); }
};

// ---- the checks -----------------------------------------------------------------------

struct NozzleCase {
    const char* name;
    QString code;
    QString nozzle;
    bool adding;
    QString message;  // "" when it may be saved
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const NozzleCase& c, std::ostream* os) { *os << c.name; }

class NozzleCheck : public NozzleTest, public ::testing::WithParamInterface<NozzleCase> {};

TEST_P(NozzleCheck, RefusesWithTheReason)
{
    // The checks below run for company 1. Row 1 belongs to it and row 2 to company 2, so "PETROL
    // 1" clashes with row 1 while "diesel 1" meets no row of its own company.
    addNozzle(1, "Petrol 1");
    addNozzle(2, "Diesel 1", QVariant(), "2");
    const NozzleCase& c = GetParam();
    const Fetched<Reasons> reasons = masters::nozzleReasons(db, {c.code, c.nozzle, "", "1", "1"}, c.adding);
    ASSERT_TRUE(reasons.ok());
    // No reasons at all becomes an empty string, which is how a case states that the save is
    // allowed.
    EXPECT_EQ(reasons.value().isEmpty() ? QString() : cannotSaveText(reasons.value()), c.message);
}

// The two cases with adding false are changes: code "1" with "Petrol 1" matches only its own row
// and passes, while an empty code is refused. The lambda turns each case name into the test's
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NozzleCheck,
    ::testing::Values(NozzleCase{"SameNameInOtherCaseIsRefused", "9", "PETROL 1", true,
                                 "Cannot save - \rThis Name already exists\r"},
                      NozzleCase{"SameNameOfAnotherCompanyIsAccepted", "9", "diesel 1", true, ""},
                      NozzleCase{"EmptyNameIsRefused", "9", "", true, "Cannot save - \rName cannot be blank\r"},
                      NozzleCase{"ChangeKeepingItsOwnNameIsAccepted", "1", "Petrol 1", false, ""},
                      NozzleCase{"ChangeWithoutACodeIsRefused", "", "Petrol 2", false,
                                 "Cannot save - \rCode cannot be blank\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NozzleTest, NewNozzleTakesTheLargestCodeOfEveryCompanyPlusOne)
{
    addNozzle(1, "P1");
    addNozzle(2, "P2");
    // The largest code sits in company 2, so the next is 10 + 1 = 11; counting company 1 alone
    // would give 3.
    addNozzle(10, "X1", QVariant(), "2");
    EXPECT_EQ(okValue(masters::nextNozzleCode(db)), "11");
    // The code is passed empty: when adding, the store picks the number itself and hands it back
    // in saved.code.
    const SaveResult saved = masters::saveNozzle(db, {"", "P3", "", "1", "1"}, {}, true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "11");
    // A nozzle without a fuel is kept without an item.
    EXPECT_TRUE(value("SELECT ItemCode FROM MNozzle WHERE Code = 11").isNull());
}

// ---- the window -------------------------------------------------------------------------

TEST_F(NozzleTest, TypeAheadFindsTheFirstNameWithinTwoSecondsAndStartsAfresh)
{
    int code = 1;
    for (const char* name : {"Dispenser", "Diesel B", "DIESEL A", "Petrol"}) addNozzle(code++, name);
    auto& w = openNozzles();
    EXPECT_EQ(w.windowTitle(), "Nozzle  -View");
    EXPECT_EQ(w.lblStatus->text(), "Record: 1");
    QTest::keyClick(w.txtFind, 'd');
    QTest::keyClick(w.txtFind, 'i');
    QTest::keyClick(w.txtFind, 'e');
    // Two names begin with "die". The hit is DIESEL A with code 3, not Diesel B with code 2, so
    // the search follows name order and not code order.
    EXPECT_EQ(listText(), "DIESEL A");
    EXPECT_EQ(w.txtFields[1]->text(), "DIESEL A");
    // Moves the program's clock instead of waiting. Had the earlier letters been kept, the search
    // would be for "diep", which fits no name.
    Clock::advance(2000);
    QTest::keyClick(w.txtFind, 'p');
    EXPECT_EQ(listText(), "PETROL");
}

TEST_F(NozzleTest, TheRecordArrowsStepThroughTheNozzlesAndTheFieldsFollow)
{
    int code = 1;
    for (const char* name : {"N1", "N2", "N3"}) addNozzle(code++, name);
    auto& w = openNozzles();
    // Joins the position and the name field, so one comparison proves that both moved together.
    const auto shown = [&w] { return w.lblStatus->text() + " " + w.txtFields[1]->text(); };
    EXPECT_EQ(shown(), "Record: 1 N1");
    w.cmdNext->click();
    EXPECT_EQ(shown(), "Record: 2 N2");
    w.cmdLast->click();
    EXPECT_EQ(shown(), "Record: 3 N3");
    w.cmdPrevious->click();
    EXPECT_EQ(shown(), "Record: 2 N2");
    w.cmdFirst->click();
    EXPECT_EQ(shown(), "Record: 1 N1");
}

TEST_F(NozzleTest, AddedNozzleTakesTheItemChosenFromThePickList)
{
    insertRow("MItemMaster", {{"Code", 4}, {"Name", "PETROL"}});
    insertRow("MItemMaster", {{"Code", 5}, {"Name", "DIESEL"}});
    // The first nozzle has fuel 5, so the empty group box after Add shows that the old record's
    // item is not carried over.
    addNozzle(1, "N1", 5);
    auto& w = openNozzles();
    EXPECT_EQ(w.txtGroup->text(), "DIESEL");
    w.form->cmdAdd->click();
    EXPECT_EQ(w.lblStatus->text(), "Add record");
    EXPECT_EQ(w.txtGroup->text(), "");
    QTest::keyClicks(w.txtFields[1], "N2");
    // The answer goes in before the key that brings up the list, as it applies to the next list
    // shown.
    answerNextHelpList("PET");
    QTest::keyClick(w.txtGroup, 'p');
    EXPECT_EQ(w.txtGroup->text(), "PETROL");
    w.form->cmdSave->click();
    // The streamed text is evaluated only if the check fails, so last() is not called here when
    // there are no messages.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT ItemCode FROM MNozzle WHERE Name = 'N2'").toInt(), 4);
    EXPECT_EQ(listText(), "N2");
}

TEST_F(NozzleTest, NozzleNamedByReadingsOrSaleLinesIsNotDeleted)
{
    addNozzle(1, "N1");
    addNozzle(2, "N2");
    // Between them these two rows give both reasons for keeping N1, and neither holds code 2,
    // which leaves N2 free to be deleted.
    insertRow("NozzleReadingSub", {{"Code", 1}, {"SlNo", 1}, {"NozzleCode", 1}});
    insertRow("SalesSub", {{"Code", 1}, {"Name", 1}, {"BrandCode", 1}, {"IsInUse", 1}});
    auto& w = openNozzles();
    messages.answer(MsgAnswer::Yes);
    w.form->cmdDelete->click();
    EXPECT_EQ(messages.texts(),
              (QStringList{"Are you sure, Delete\rN1", "Cannot delete - \rUsed by nozzle readings\rUsed by sale bills\r"}));
    EXPECT_EQ(count("MNozzle"), 2);
    // Emptying the log makes the later count of 1 mean the question alone, with no refusal after
    // it.
    messages.clear();
    messages.answer(MsgAnswer::Yes);
    // Rows count from 0, so this selects N2.
    w.msgName->setRow(1);
    w.form->cmdDelete->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(count("MNozzle"), 1);
}

}  // namespace
