/*
 * Puts the global settings that stock windows read into one known state before each test and
 * offers rows for those windows to look up. The globals outlive a test, so SetUp writes them anew
 * instead of relying on what an earlier test left.
 */
#pragma once
// What the stock windows' tests share: the program-wide values the windows read,
// parties and stored margin ranges.
#include "core/globals.h"
#include "stockfixture.h"

class StockWindowTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        g_strExhibitionCode = kPeriod;
        g_strSessionCode = "1";
        g_strCompanyCode = "1";
        g_blnUseAsWineShop = false;
        g_blnUseGST = false;
        g_blnSPIncludesVAT = false;
        g_blnUseSPFromPurchase = false;
        g_blnIsUnderCompositeScheme = false;
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        g_blnUseAsWineShop = false;
        StockTest::TearDown();
    }

    void addParty(qint64 code, const QString& name, int accountType = 3)
    {
        insertRow("MParty", {{"Code", code}, {"Name", name}, {"AccountTypeCode", accountType}});
    }

    void addRange(const QString& code, const QString& amount, const QString& company = "1")
    {
        // The session and the default company match those set in SetUp; another `company` gives a
        // range outside the current one.
        insertRow("MMarginRange", {{"Code", code}, {"Name", amount}, {"SessionCode", "1"}, {"CompanyCode", company}});
    }
};
