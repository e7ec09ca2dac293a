/*
 * Label rows and addresses are written to the data file, a viewer is filled from them with
 * setForm, and what it prints is judged by exporting a PDF and reading its text back. setForm
 * answers with a value that is false on success, so the viewer is used only after that check.
 * Print order is tested by comparing where names stand in the text, which needs the pdftotext tool
 * on the path.
 */
#include "printing/barcodelabels.h"
#include "printing/ui/labelviewers.h"
#include "support/fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace printing;
using printing::ui::frmRptAddressBookLabel;
using printing::ui::frmRptAddressLabel;

namespace {

// The last "-" sends the text to standard output and -layout keeps labels of one row on one line,
// so text positions follow the sheet from left to right. If the tool does not start, the result is
// an empty string.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class LabelViewerTest : public DbTest {};

TEST_F(LabelViewerTest, CompanyCodePicksTheDesignAndLabelsFollowTheList)
{
    QVector<LabelLine> lines;
    for (int i = 1; i <= 10; ++i) lines.append({QStringLiteral("ITEM%1X").arg(i, 2, 10, QChar('0')), "A1", "1", "5.00", "4.00"});
    // Written out of list order, the viewer still reads them by position as a number.
    ASSERT_FALSE(writeLabelRows(db, "7", "10", lines).failure);
    // The two positions are swapped, so ITEM10X at 9 has to print before ITEM09X at 10. Compared
    // as text, "10" would come before "2" and "9", and ITEM09X would move up behind ITEM01X.
    sql("UPDATE crptFields SET \"Group\" = '10' WHERE Col1 = 'ITEM09X'");
    sql("UPDATE crptFields SET \"Group\" = '9' WHERE Col1 = 'ITEM10X'");
    // Codes 10 and 3 have a design each; 1, an empty code and the non-numeric AB all give the roll
    // design.
    for (const auto& [company, design] : {std::pair{"10", "crptBarCode4x14"}, std::pair{"3", "crptBarCode3x14"},
                                          std::pair{"1", "crptBarCode2xRoll"}, std::pair{"", "crptBarCode2xRoll"},
                                          std::pair{"AB", "crptBarCode2xRoll"}}) {
        frmRptAddressLabel w;
        w.intReportType = 3;
        ASSERT_FALSE(w.setForm(db, "7", company));
        EXPECT_EQ(w.report().layout().name, design) << company;
        EXPECT_TRUE(w.windowTitle().isEmpty());
    }
    frmRptAddressLabel w;
    w.intReportType = 3;
    ASSERT_FALSE(w.setForm(db, "7", "10"));
    const QString pdf = folder() + "/labels.pdf";
    ASSERT_TRUE(w.viewer()->exportPdf(pdf));
    const QString text = pdfText(pdf);
    // Starting at -1 lets the first name stand at index 0, while a missing name, also -1, still
    // fails the comparison.
    int at = -1;
    for (const char* name : {"ITEM01X", "ITEM02X", "ITEM08X", "ITEM10X", "ITEM09X"}) {
        const int next = int(text.indexOf(name));
        EXPECT_GT(next, at) << name << text.toStdString();
        at = next;
    }
    EXPECT_TRUE(text.contains("M.R.P. (Rs.) : 5.00"));
}

TEST_F(LabelViewerTest, NoLabelRowsGiveAnEmptySheetAndOtherReportNumbersReadNothing)
{
    ASSERT_FALSE(writeLabelRows(db, "7", "10", {{"SOAP", "A1", "2", "5.00", "4.00"}}).failure);
    // A row is waiting for the same user, yet number 5 instead of 3 must come back without a
    // failure.
    frmRptAddressLabel other;
    other.intReportType = 5;
    ASSERT_FALSE(other.setForm(db, "7", "10"));
    ASSERT_FALSE(writeLabelRows(db, "7", "10", {}).failure);
    frmRptAddressLabel none;
    none.intReportType = 3;
    EXPECT_FALSE(none.setForm(db, "7", "10"));
}

TEST_F(LabelViewerTest, AddressLabelsOfTheTickedCityPrintByName)
{
    insertRow("Address", {{"Code", "1"}, {"Name", "ZAKIR"}, {"City", "PUNE"}, {"Add1", "1 MG ROAD"}});
    insertRow("Address", {{"Code", "2"}, {"Name", "ANIL"}, {"City", "NASIK"}, {"Add1", "2 MG ROAD"}});
    insertRow("Address", {{"Code", "3"}, {"Name", "BINA"}, {"City", "PUNE"}, {"Add1", "3 MG ROAD"}});
    // The rebuild makes the city rows from the addresses, so the tick on PUNE can only follow it.
    ASSERT_FALSE(masters::rebuildAddressGroup(db, masters::AddressLabelKind::City).failure);
    sql("UPDATE MAddressBookCity SET Tag = 1 WHERE Name = 'PUNE'");
    frmRptAddressBookLabel w;
    EXPECT_EQ(w.windowTitle(), "Address  - Label");
    ASSERT_FALSE(w.setForm(masters::AddressLabelKind::City, db));
    const QString pdf = folder() + "/address.pdf";
    ASSERT_TRUE(w.viewer()->exportPdf(pdf));
    const QString text = pdfText(pdf);
    // A missing BINA would give -1 and pass this comparison, so the next check asks that it was
    // found at all.
    EXPECT_LT(text.indexOf("BINA"), text.indexOf("ZAKIR")) << text.toStdString();
    EXPECT_GE(text.indexOf("BINA"), 0);
    EXPECT_FALSE(text.contains("ANIL"));
}

}  // namespace
