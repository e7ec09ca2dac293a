/*
 * Fills and renders the printed out-pass and checks its texts, its photograph and the work rows in
 * crptFields. The tests save a pass through the store, load a fresh layout, let
 * fillOutPassReport() fill it, and then read the report's text items or render its pages. The
 * photograph travels through the user's crptFields row of type 1008, so each fill must replace
 * that user's earlier row and leave other users' rows alone. Two tests go through printOutPass()
 * instead, which takes the user from a global that they set first and clear afterwards.
 */
#include "core/globals.h"
#include "core/paths.h"
#include "reports/crptfieldsstore.h"
#include "reports/engine/pagemodel.h"
#include "students/outpassprint.h"
#include "students/outpassstore.h"
#include "students/ui/outpassprintwindow.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QApplication>
#include <QFile>
#include <QImage>

using namespace students;

namespace {

class OutPassPrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The class of a student sits in a column named after the year, and it has to exist before
        // the student row below can name it. The year "2019" that fill() passes selects it.
        sql("ALTER TABLE StudentSchool ADD COLUMN ClassID2019 TEXT");
        insertRow("ClassSchool", {{"Code", "4"}, {"Name", "IV-A"}});
        // The father is NULL and the class is empty on purpose: both must print as empty texts.
        insertRow("StudentSchool", {{"Code", "S1"}, {"Name", "ASHA"}, {"FName", QVariant()}, {"AdmNo", "A17"},
                                    {"Add1", "12 MG ROAD"}, {"Add3", "KOTA"}, {"ClassID2019", ""}});
        firm = {QStringLiteral("SUNRISE HOSTEL"), "A1", "A2", "A3", "0744", "0745"};
        // An earlier print of this user and one of another user.
        insertRow("crptFields", {{"ReportType", 1008}, {"UserCode", "7"}, {"Group", "old"}});
        insertRow("crptFields", {{"ReportType", 1008}, {"UserCode", "8"}, {"Group", "other"}});
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so deleting a window does not disturb the
        // loop. The report windows go before the base class takes down what it set up.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmRptStudentOutPass*>(w)) delete w;
        DbTest::TearDown();
    }
    QString savedPass(const QString& partyCode = QStringLiteral("S1"))
    {
        // No code or number is set, so this saves a new pass. It is the first of period 1 and gets
        // number 1, which is why the tests look for the photograph of period "1", number "1".
        OutPass p;
        p.partyCode = partyCode;
        p.date = QDate(2019, 8, 5);
        p.remark = QStringLiteral("HOME");
        p.guardian = QStringLiteral("RAMESH");
        const SaveResult r = saveOutPass(db, p, {QStringLiteral("1"), QStringLiteral("7")});
        EXPECT_TRUE(r.ok);
        return r.code;
    }
    QByteArray writePhoto(const QString& period, const QString& number)
    {
        // QImage::save() does not create folders, so the photo folder has to exist first.
        EXPECT_FALSE(ensurePhotoFolder().failed());
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(outPassPhotoPath(period, number), "BMP"));
        // The file is read back because the tests compare the stored photograph with its exact
        // bytes, not with the picture.
        QFile f(outPassPhotoPath(period, number));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    Fetched<bool> fill(const QString& code, bool hostel = true)
    {
        // Each fill starts from a newly loaded layout, so no text or row of an earlier fill can
        // satisfy a check.
        report = reports::Report();
        EXPECT_FALSE(report.load(kOutPassLayout).failed());
        // The result has two parts: ok() tells whether the work failed, and the value tells
        // whether there was a pass to print.
        return fillOutPassReport(db, code, firm, {QStringLiteral("7"), QStringLiteral("2019"), hostel}, &report);
    }
    int userRows() { return value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 1008 AND UserCode = '7'").toInt(); }

    OutPassFirm firm;
    reports::Report report;
};

TEST_F(OutPassPrintTest, PhotographGoesIntoTheUsersOneRow)
{
    const QString code = savedPass();
    const QByteArray bytes = writePhoto("1", "1");
    const Fetched<bool> filled = fill(code);
    EXPECT_TRUE(filled.ok()) << filled.failure.description.toStdString();
    EXPECT_TRUE(filled.value);
    // There was one row before the fill as well, so the count alone does not show a replacement.
    // The next check does, since the earlier row had the group "old".
    EXPECT_EQ(userRows(), 1);
    // The result "|" means that both columns are empty but not NULL, because joining with NULL
    // would give NULL and read as "".
    EXPECT_EQ(value("SELECT \"Group\" || '|' || SubGroup FROM crptFields WHERE ReportType = 1008 AND UserCode = '7'")
                  .toString(),
              "|");
    // The file's bytes are stored unchanged, without being encoded again.
    EXPECT_EQ(value("SELECT Photo FROM crptFields WHERE ReportType = 1008 AND UserCode = '7'").toByteArray(), bytes);
    // The other user's print stays.
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE UserCode = '8'").toInt(), 1);
    ASSERT_TRUE(report.mainTable());
    EXPECT_EQ(report.mainTable()->rowCount(), 1);
    // Both copies print the photograph, on one page.
    reports::PageModel pages;
    ASSERT_FALSE(report.render(&pages).failed());
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.itemsOf("PhotoPicture").size(), 1);
    EXPECT_EQ(pages.itemsOf("PhotoPictureCopy2").size(), 1);
}

TEST_F(OutPassPrintTest, WithoutPhotographTheEarlierRowsGoAndTheTextsStillFillBothCopies)
{
    const QString code = savedPass();
    // Out-pass 1 of another period has a photograph: it is not this pass's.
    writePhoto("2", "1");
    const Fetched<bool> filled = fill(code);
    EXPECT_TRUE(filled.value);
    // The earlier row must go even though no new one takes its place, or an old photograph could
    // print on this pass.
    EXPECT_EQ(userRows(), 0);
    // The items of the second copy have the names of the first with "Copy2" added, so one loop
    // checks both halves of the page.
    for (const char* copy : {"", "Copy2"}) {
        const QString c = QLatin1String(copy);
        EXPECT_EQ(report.text("DateText" + c), "05/08/2019");
        EXPECT_EQ(report.text("PassNoText" + c), "1");
        EXPECT_EQ(report.text("GuardianText" + c), "RAMESH");
        EXPECT_EQ(report.text("StudentNameText" + c), "ASHA");
        EXPECT_EQ(report.text("FatherNameText" + c), "");
        EXPECT_EQ(report.text("ClassText" + c), "");
        EXPECT_EQ(report.text("StudentAddressText1" + c), "12 MG ROAD");
        EXPECT_EQ(report.text("StudentAddressText2" + c), "KOTA");
        EXPECT_EQ(report.text("CompanyNameText" + c), "SUNRISE HOSTEL");
        EXPECT_EQ(report.text("PhoneText" + c), "Phone : 0744 0745");
    }
}

TEST_F(OutPassPrintTest, RetiredCodeSaysNothingToPrintAndOpensNoWindow)
{
    const QString code = savedPass();
    sql("UPDATE StudentOutPass SET IsInUse = 0");
    const Fetched<bool> filled = fill(code);
    // A retired pass is not an error: ok() stays true and the value is false.
    EXPECT_TRUE(filled.ok());
    EXPECT_FALSE(filled.value);
    EXPECT_EQ(userRows(), 1);  // nothing written or deleted

    // printOutPass() has no parameter for the user, so the global must be set before the call.
    g_strUserCode = QStringLiteral("7");
    EXPECT_EQ(printOutPass(code, nullptr), nullptr);
    EXPECT_EQ(messages.last(), "Nothing to print");
    g_strUserCode.clear();
}

TEST_F(OutPassPrintTest, CodeAboveSixteenBitsPrints)
{
    // 40000 is above 32767, the largest signed 16-bit number. The row is inserted directly because
    // the store gives out its own codes. The number printed is the Name column, 3, not the code.
    sql("INSERT INTO StudentOutPass (Code, Name, PartyCode, Date, Remark, IsInUse, ExhibitionCode) "
        "VALUES (40000, 3, 'S1', '2019-08-05', 'R', 1, 1)");
    g_strUserCode = QStringLiteral("7");
    frmRptStudentOutPass* w = printOutPass(QStringLiteral("40000"), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Report.text("PassNoText"), "3");
    EXPECT_EQ(w->windowTitle(), "");
    g_strUserCode.clear();
}

// Who stands where the student does: hostel mode prints the StudentSchool row of the
// pass's code; otherwise the party picked in the student's place, whatever student
// happens to share its code.
struct HolderCase {
    const char* name;
    bool hostel;
    bool strangerSharesTheCode;
    // The expected texts, the same for both copies.
    const char* student, *father, *className, *address1, *address2, *state, *phone;
};

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

class OutPassHolderTest : public OutPassPrintTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(OutPassHolderTest, PrintsTheOneThePassWasWrittenFor)
{
    const HolderCase& c = GetParam();
    // Fills the columns that SetUp left empty, so that the hostel case has a value to find for
    // father, class and phone.
    sql("UPDATE StudentSchool SET ClassID2019 = '4', FName = 'MOHAN', Add2 = 'NEAR FORT', Phone = '98290' "
        "WHERE Code = 'S1'");
    insertRow("MParty", {{"Code", 5}, {"Name", "RAJU TRADERS"}, {"Add1", "12 Market Road"}, {"Add2", ""},
                         {"Add3", "Jayanagar"}, {"City", "Bengaluru"}, {"State", "Karnataka"}, {"Phone", "080 2663"},
                         {"AccountTypeCode", 3}});
    // The stranger has code "5" like the party. Looked up among the students, a pass for party 5
    // would print STRANGER with a father and a class.
    if (c.strangerSharesTheCode)
        insertRow("StudentSchool", {{"Code", "5"}, {"Name", "STRANGER"}, {"FName", "SOMEONE"}, {"AdmNo", "A99"},
                                    {"Add1", "FAR AWAY"}, {"ClassID2019", "4"}});
    // The pass is written for the student or for the party, and fill() must be given the same
    // mode, since the mode decides in which table the code is looked up.
    const QString code = savedPass(c.hostel ? QStringLiteral("S1") : QStringLiteral("5"));
    const Fetched<bool> filled = fill(code, c.hostel);
    ASSERT_TRUE(filled.ok()) << filled.failure.description.toStdString();
    ASSERT_TRUE(filled.value);
    for (const char* copy : {"", "Copy2"}) {
        const QString s = QLatin1String(copy);
        EXPECT_EQ(report.text("StudentNameText" + s), c.student) << copy;
        EXPECT_EQ(report.text("FatherNameText" + s), c.father) << copy;
        EXPECT_EQ(report.text("ClassText" + s), c.className) << copy;
        EXPECT_EQ(report.text("StudentAddressText1" + s), c.address1) << copy;
        EXPECT_EQ(report.text("StudentAddressText2" + s), c.address2) << copy;
        EXPECT_EQ(report.text("StateText" + s), c.state) << copy;
        EXPECT_EQ(report.text("StudentPhoneText" + s), c.phone) << copy;
    }
}

// The first address line joins Add1 and Add2, the second Add3 and City, and empty parts take no
// comma with them: the party's empty Add2 leaves "12 Market Road", while Add3 and City give
// "Jayanagar, Bengaluru". A party has no father or class, so those stay empty.
INSTANTIATE_TEST_SUITE_P(
    Modes, OutPassHolderTest,
    ::testing::Values(HolderCase{"HostelPrintsTheStudent", true, true, "ASHA", "MOHAN", "IV-A", "12 MG ROAD, NEAR FORT",
                                 "KOTA", "", "98290"},
                      HolderCase{"OutsideHostelPrintsTheParty", false, false, "RAJU TRADERS", "", "",
                                 "12 Market Road", "Jayanagar, Bengaluru", "Karnataka", "080 2663"},
                      HolderCase{"OutsideHostelAStudentSharingTheCodeStaysOut", false, true, "RAJU TRADERS", "", "",
                                 "12 Market Road", "Jayanagar, Bengaluru", "Karnataka", "080 2663"}),
    caseName<HolderCase>);

}  // namespace
