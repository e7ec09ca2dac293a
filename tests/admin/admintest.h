/*
 * Resets the program's globals before a test and seeds periods, places and rights with direct SQL,
 * so admin tests do not depend on the stores they check.
 */
#pragma once
// Helpers shared by the admin tests: stored periods, places and a user's rights.
#include "core/globals.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QWidget>
#include <QTimer>
#include <functional>

class AdminTest : public DbTest {
protected:
    // The globals outlive a single test, so values left by an earlier one would leak into the next
    // without this reset.
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode.clear();
        g_dtDateFrom = QDate();
        g_dtDateTo = QDate();
        g_strYear.clear();
        g_dtToday = QDate(2024, 4, 1);
        g_blnForStockOnly = false;
        g_blnForQuotation = false;
        g_strCompanyCode = "1";
        g_strUserCode = "1";
    }

    // Dates are stored as ISO text; the defaults span one year from 1 April.
    void addPeriod(int code, const QString& name, const QString& from = "2024-04-01",
                   const QString& to = "2025-03-31")
    {
        sql("INSERT INTO MExhibition (Code, Name, DateFrom, DateTo) VALUES (?, ?, ?, ?)", {code, name, from, to});
    }

    void addPlace(int code, int period, const QString& place, const QString& from, const QString& to)
    {
        sql("INSERT INTO MExhibitionSub (Code, ExhibitionCode, Place, ExhibitionDateFrom, ExhibitionDateTo) "
            "VALUES (?, ?, ?, ?, ?)",
            {code, period, place, from, to});
    }

    // The rights go to user 1, the same user that SetUp puts in g_strUserCode.
    void grant(const QString& menu, bool view, bool add, bool modify, bool remove = false)
    {
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {1, menu, view, add, modify, remove});
    }
};
