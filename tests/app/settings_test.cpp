/*
 * Checks how setSettings fills the program's global g_ values from the rows of MSettings. A test
 * inserts rows by key, calls setSettings on the fixture's database, then compares the globals and
 * the count of recorded messages. Missing rows, exact text and repeated reads have tests of their
 * own, and a parameterised test feeds the one numeric setting good and bad text. Rows must be
 * inserted before the setSettings call that is to see them.
 */
#include "app/settings.h"
#include "support/fixture.h"

namespace {

class SettingsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The settings are globals that outlive a test, so values left by an earlier one are
        // cleared here.
        app::resetSettings();
    }
    void setBool(const char* key, bool v) { sql("INSERT INTO MSettings (Name, BooleanValue) VALUES (?, ?)", {key, v ? 1 : 0}); }
    void setText(const char* key, const QString& v) { sql("INSERT INTO MSettings (Name, StringValue) VALUES (?, ?)", {key, v}); }
};

TEST_F(SettingsTest, MissingRowsGiveFalseEmptyAndZero)
{
    // Start from values unlike the expected ones, so the checks pass only if setSettings itself
    // overwrites them when no row exists.
    g_blnUseGST = true;
    g_strSaleBillPrintingType = "Single";
    g_strHindiFontSize = 12;
    g_blnShowPurchasePriceOnSale = true;
    setSettings(db);
    EXPECT_FALSE(g_blnUseGST);
    EXPECT_TRUE(g_strSaleBillPrintingType.isEmpty());
    EXPECT_EQ(g_strHindiFontSize, 0);
    EXPECT_FALSE(g_blnShowPurchasePriceOnSale);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SettingsTest, EachKeyGoesIntoItsValueExactlyAsStored)
{
    setBool("g_blnUseGST", true);
    setBool("g_blnRoundOff", true);
    setText("g_strSaleBillPrintingType", "single");
    setText("g_strReceiptType", "Single");
    setText("g_strHindiFontSize", "14");
    setText("g_strSMSSenderID", "VESSRO");
    setSettings(db);
    EXPECT_TRUE(g_blnUseGST);
    EXPECT_TRUE(g_blnRoundOff);
    // No row was inserted for this key, so it stays false beside two that are true.
    EXPECT_FALSE(g_blnUseAsWineShop);
    // Values select by exact text: "single" is not "Single".
    EXPECT_EQ(g_strSaleBillPrintingType, "single");
    EXPECT_NE(g_strSaleBillPrintingType, QStringLiteral("Single"));
    EXPECT_EQ(g_strReceiptType, "Single");
    EXPECT_EQ(g_strHindiFontSize, 14);
    EXPECT_EQ(g_strSMSSenderID, "VESSRO");
}

TEST_F(SettingsTest, TheTextBillTextsAreReadAndEmptyWithoutTheirRows)
{
    g_strJurisdictionTown = "stale";
    g_strBillFooterWebAddress = "stale";
    setSettings(db);
    EXPECT_EQ(g_strJurisdictionTown, "");
    EXPECT_EQ(g_strBillFooterWebAddress, "");
    // Rows added after the first read must show up in a second one.
    setText("g_strJurisdictionTown", "Thrissur");
    setText("g_strBillFooterWebAddress", "www.ashastores.in");
    setSettings(db);
    EXPECT_EQ(g_strJurisdictionTown, "Thrissur");
    EXPECT_EQ(g_strBillFooterWebAddress, "www.ashastores.in");
}

struct FontSizeCase {
    const char* name;
    const char* stored;
    qint16 expected;
    // Tells apart cases that both end in 0: "abc" leaves one message, blank text none.
    bool reported;
};

void PrintTo(const FontSizeCase& c, std::ostream* os) { *os << c.name; }

class HindiFontSizeTest : public SettingsTest, public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(HindiFontSizeTest, BadValueTakesItsDefaultAndLaterKeysAreStillRead)
{
    const FontSizeCase& c = GetParam();
    setText("g_strHindiFontSize", c.stored);
    // These rows show that a font size that fails to convert does not end the reading of the other
    // settings.
    setText("g_strArchitecture1", "Plan & design");
    setText("g_strSMSPassword", "gw-secret");
    setBool("g_blnSendSMSOnSaleSave", true);
    setText("g_strClientIDCaption", "Member No");
    setSettings(db);
    EXPECT_EQ(g_strHindiFontSize, c.expected);
    EXPECT_EQ(messages.count(), c.reported ? 1 : 0);
    if (c.reported) {
        EXPECT_TRUE(messages.last().contains("in module:setSettings"));
        EXPECT_TRUE(messages.last().contains("g_strHindiFontSize"));
    }
    EXPECT_EQ(g_strArchitecture1, "Plan & design");
    EXPECT_EQ(g_strSMSPassword, "gw-secret");
    EXPECT_TRUE(g_blnSendSMSOnSaleSave);
    EXPECT_EQ(g_strClientIDCaption, "Member No");
}

// 40000 exceeds 32767, the largest qint16, so it gives 0 and a message; " 18 " loses its spaces
// and gives 18 silently.
INSTANTIATE_TEST_SUITE_P(Values, HindiFontSizeTest,
                         ::testing::Values(FontSizeCase{"NotANumber", "abc", 0, true},
                                           FontSizeCase{"Fraction", "12.5", 0, true},
                                           FontSizeCase{"Beyond16Bits", "40000", 0, true},
                                           FontSizeCase{"BlankIsNoValue", "  ", 0, false},
                                           FontSizeCase{"Negative", "-5", -5, false},
                                           FontSizeCase{"Padded", " 18 ", 18, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
