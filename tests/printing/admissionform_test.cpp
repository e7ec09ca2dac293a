#include "core/globals.h"
#include "printing/admissionform.h"
#include "printing/ui/labelviewers.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

class AdmissionFormTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("ClientCategory", {{"Code", 4}, {"Name", "GENERAL"}});
        insertRow("Client", {{"Code", 40000}, {"ClientID", "S-1"}, {"Name", "ASHA"}, {"Add1", "12 HILL RD"}, {"Add3", "WARD 5"},
                             {"City", "PUNE"}, {"State", "MH"}, {"CategoryCode", 4}, {"Medium", "HINDI"},
                             {"Mobile", "98"}, {"Note", "HOSTEL"}});
    }
    const Letterhead firm{"ACME SCHOOL", "A1", "A2", "A3", "12345", ""};
};

TEST_F(AdmissionFormTest, EmptyFieldsLeaveTheirBlanksAndTheCategoryIsLookedUp)
{
    const AdmissionForm form = admissionFormTexts(db, 40000, firm);
    ASSERT_FALSE(form.failure);
    EXPECT_TRUE(form.clientFound);
    EXPECT_EQ(form.texts["CompanyPhoneText"], "Phone : 12345 ");
    EXPECT_EQ(form.texts["CompanyAddressText"], "A1 A2 A3");
    EXPECT_EQ(form.texts["ClientAddress1Text"], "12 HILL RD ");  // no Add2
    EXPECT_EQ(form.texts["ClientAddress2Text"], "WARD 5 PUNE");
    EXPECT_EQ(form.texts["ClientAddress3Text"], "MH ");  // no Pin
    EXPECT_EQ(form.texts["FathersNameText"], "");
    EXPECT_EQ(form.texts["CategoryText"], "GENERAL");
    EXPECT_EQ(form.texts.size(), 13);
}

TEST_F(AdmissionFormTest, AnUnknownClientGetsTheLetterheadOnly)
{
    const AdmissionForm form = admissionFormTexts(db, 7, firm);
    ASSERT_FALSE(form.failure);
    EXPECT_FALSE(form.clientFound);
    EXPECT_EQ(form.texts.size(), 3);
}

TEST_F(AdmissionFormTest, TheWindowFillsTheFormOnce)
{
    g_strCompanyName = "ACME SCHOOL";
    printing::ui::frmRptFormForAdmission w;
    ASSERT_FALSE(w.setForm(40000, db));
    EXPECT_EQ(w.report().text("ClientNameText"), "ASHA");
    EXPECT_EQ(w.report().text("CompanyNameText"), "ACME SCHOOL");
    EXPECT_EQ(w.viewer()->pageCount(), 1);
    ASSERT_FALSE(w.setForm(1, db));  // a second call changes nothing
    EXPECT_EQ(w.report().text("ClientNameText"), "ASHA");
}

}  // namespace
