/*
 * Prepares the session and rows that petrol pump tests run against. SetUp lets DbTest do its part,
 * then sets the code globals to "1", empties g_dtToday and puts the clock by hand at ten in the
 * morning of kDay. The add helpers insert rows without checking that the items, nozzles or shifts
 * they refer to exist, so a test picks the codes and keeps them consistent itself. Default periods
 * and companies match the globals; another value makes a row that belongs elsewhere.
 */
#pragma once
// The petrol pump's test data: fuel items with a price, nozzles, shifts, operators,
// reading sheets and sale bills, in a fresh data file.
#include "core/clock.h"
#include "core/globals.h"
#include "support/fixture.h"

#include <QDate>

class PumpTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strSessionCode = "1";
        g_strCompanyCode = "1";
        g_strUserCode = "1";
        g_strExhibitionCode = "1";
        g_dtToday = QDate();
        Clock::useManual(QDateTime(kDay, QTime(10, 0)));
    }
    // Only the period code is cleared here, before the base's teardown. A fixture that needs other
    // codes must set them itself.
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        DbTest::TearDown();
    }

    static inline const QDate kDay{2026, 12, 18};

    void addItem(int code, const QString& name, double price)
    {
        insertRow("MItemMaster", {{"Code", code}, {"Name", name}, {"SP", price}});
    }
    void addNozzle(int code, const QString& name, const QVariant& item, const QString& company = "1")
    {
        insertRow("MNozzle",
                  {{"Code", code}, {"Name", name}, {"ItemCode", item}, {"SessionCode", "1"}, {"CompanyCode", company}});
    }
    void addShift(int code, const QString& name) { insertRow("MShift", {{"Code", code}, {"Name", name}}); }
    void addUser(int code, const QString& name) { insertRow("User", {{"Code", code}, {"Name", name}}); }
    void addSheet(int code, int number, int shift, const QDate& date, int period = 1)
    {
        insertRow("NozzleReadingMain", {{"Code", code},
                                        {"Name", number},
                                        {"ShiftCode", shift},
                                        {"Date", date.toString(Qt::ISODate)},
                                        {"UserCode", 1},
                                        {"ExhibitionCode", period}});
    }
    // Tied to its sheet by the sheet's code. The period is fixed at 1, whatever period addSheet
    // was given.
    void addReading(int sheet, int slNo, int nozzle, int item, double rate, double opening, double closing,
                    int user = 0)
    {
        insertRow("NozzleReadingSub", {{"Code", sheet},
                                       {"Name", sheet},
                                       {"SlNo", slNo},
                                       {"ItemCode", item},
                                       {"ExhibitionCode", 1},
                                       {"UserCode", user},
                                       {"NozzleCode", nozzle},
                                       {"Rate", rate},
                                       {"NozzleOpeningReading", opening},
                                       {"NozzleClosingReading", closing}});
    }
    // A sale bill's version: header and lines (item, nozzle, litres).
    struct SaleLine {
        int item;
        QVariant nozzle;
        double litres;
    };
    // The date is stored as the text given, while addSheet turns a QDate into ISO text, so write
    // it in ISO form if the two are to compare. Cash and bank are separate flags, and neither is
    // derived from the other.
    void addBill(int code, int number, const QString& date, bool cash, bool bank, const QVector<SaleLine>& lines,
                 bool inUse = true)
    {
        insertRow("SalesMain", {{"Code", code},
                                {"Name", number},
                                {"Date", date},
                                {"IsInUse", inUse},
                                {"IsCash", cash},
                                {"IsBankTransaction", bank},
                                {"ExhibitionCode", 1}});
        // Lines are numbered from 1 in the order given, so two lines get SlNo 1 and 2; an empty
        // list stores a header alone.
        int slNo = 0;
        for (const SaleLine& l : lines)
            insertRow("SalesSub", {{"Code", code},
                                   {"Name", number},
                                   {"SlNo", ++slNo},
                                   {"ItemCode", l.item},
                                   {"BrandCode", l.nozzle},
                                   {"Qty", l.litres},
                                   {"IsInUse", inUse},
                                   {"ExhibitionCode", 1}});
    }
};
