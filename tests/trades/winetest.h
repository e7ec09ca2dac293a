#pragma once
// The wine register's test data: outlets, categories with items, expense heads, dated
// changeable rates and stored entries, in a fresh data file.
#include "core/globals.h"
#include "support/fixture.h"
#include "trades/winestore.h"

#include <QDate>

class WineTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "1";
        g_strUserCode = "4";
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        DbTest::TearDown();
    }

    static inline const QDate kDay{2026, 12, 18};

    void addOutlet(int code, const QString& name)
    {
        insertRow("MParty", {{"Code", code}, {"Name", name}, {"AccountTypeCode", 3}, {"Add1", name + " Road"}});
    }
    void addCategory(int code, const QString& name) { insertRow("MCategory", {{"Code", code}, {"Name", name}}); }
    void addItem(int code, const QString& name, int category)
    {
        insertRow("MItemMaster", {{"Code", code}, {"Name", name}, {"CategoryCode", category}});
    }
    void addHead(int code, const QString& name) { insertRow("MIncomeExpense", {{"Code", code}, {"Name", name}}); }
    void addRate(int id, int item, int party, const QDate& from, double rate1)
    {
        insertRow("MItemChangeableRate", {{"Id", id},
                                          {"ItemCode", item},
                                          {"PartyCode", party},
                                          {"Rate1", rate1},
                                          {"RateDateDay", from.toString("dd")},
                                          {"RateDateMonth", from.toString("MM")},
                                          {"RateDateYear", from.toString("yyyy")}});
    }

    // Saves a new entry of the outlet through the store and returns it as stored.
    trades::WineEntry saveEntry(const QString& party, const QDate& date = kDay, const QString& period = "1")
    {
        trades::WineEntry e;
        e.partyCode = party;
        e.date = date;
        const SaveResult r = trades::saveWineEntry(db, e, {period, "4"});
        EXPECT_TRUE(r.ok) << r.failure.description.toStdString();
        e.code = r.code;
        e.name = r.number;
        return e;
    }

    // The entry's sheet of the category, loaded and computed as the window shows it.
    trades::ShownWineSheet sheetOf(const trades::WineEntry& e, const QString& category)
    {
        const Fetched<QVector<trades::WineExpense>> heads = trades::wineExpenseHeads(db);
        EXPECT_TRUE(heads.ok());
        Fetched<trades::WineSheet> sheet = trades::loadWineSheet(db, e.code, e.partyCode, category, heads.value());
        EXPECT_TRUE(sheet.ok()) << sheet.failure.description.toStdString();
        trades::ShownWineSheet shown = trades::shownWineSheet(sheet.value());
        EXPECT_FALSE(trades::computeWineGrid(shown, trades::wineRates(db, e)).failed());
        return shown;
    }

    // Computes the sheet and saves it under the category, as the category Save does.
    void saveSheet(const trades::WineEntry& e, const QString& category, trades::ShownWineSheet& sheet)
    {
        ASSERT_FALSE(trades::computeWineGrid(sheet, trades::wineRates(db, e)).failed());
        const SaveResult r = trades::saveShownWineSheet(db, e, category, sheet, g_strExhibitionCode);
        ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    }
};
