/*
 * Tests how chart headers and schedule lines are stored, listed and replaced. Saving a changed
 * header writes a new row with a new code and the old number, and retires the old row; lines refer
 * to the number, so they stay with the chart. Saving a schedule retires the chart's lines in use
 * and writes the whole grid in their place. The tests save through the store where its own result
 * matters, and insert rows directly where they need states such as retired versions or gaps in the
 * numbering.
 */
#include "masters/usage.h"
#include "projects/projectstore.h"
#include "projects/workbarchartstore.h"
#include "support/fixture.h"

using namespace projects;

namespace {

// The first value is stored as ExhibitionCode and the second as UserCode; the two contexts differ
// in the period alone.
const ProjectContext kPeriod1{QStringLiteral("1"), QStringLiteral("7")};
const ProjectContext kPeriod2{QStringLiteral("2"), QStringLiteral("7")};

class WorkBarChartStoreTest : public DbTest {
protected:
    static WorkBarChart chart(const QString& party = QStringLiteral("51"))
    {
        WorkBarChart c;
        c.partyCode = party;
        c.date = QDate(2024, 6, 5);
        c.nameOfProject = QStringLiteral("VILLA");
        c.dateOfStartingOfProject = QStringLiteral("first week of July");
        c.coveredArea = QStringLiteral("2400 sq ft");
        return c;
    }
    // Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value. A
    // failed save is therefore reported with its reasons, and the test goes on with the failed
    // result.
    SaveResult saved(const WorkBarChart& c, const ProjectContext& ctx = kPeriod1)
    {
        const SaveResult r = saveWorkBarChart(db, c, ctx);
        EXPECT_TRUE(r.ok) << cannotSaveText(r.reasons).toStdString() << r.failure.description.toStdString();
        return r;
    }
    // A chart header written straight: number, client, period, in use or not.
    void chartRow(qint64 code, qint64 number, const QString& party, qint64 period, bool inUse = true)
    {
        // The date is the same in each row, so an expected order of charts cannot come from it.
        insertRow("MWorkBarChart", {{"Code", code}, {"Name", number}, {"Partycode", party}, {"IsInUse", inUse},
                                    {"ExhibitionCode", period}, {"Date", "2024-06-05"},
                                    {"NameOfProject", QStringLiteral("P%1").arg(number)}});
    }
    // Here chart is the chart's number, not the code of its header row.
    void lineRow(qint64 chart, qint64 slNo, const QString& description, bool inUse = true)
    {
        insertRow("MWorkBarChartDetail", {{"WorkBarChartName", chart}, {"SlNo", slNo}, {"ScheduleDate", "1 Jul"},
                                          {"Description", description}, {"Remark", ""}, {"IsInUse", inUse}});
    }
    // Gives "number:code" for each chart in the order returned, so "9:3" is chart 9 stored in row
    // 3.
    QStringList listed(const QString& party = QStringLiteral("51"), const QString& period = QStringLiteral("1"))
    {
        const Fetched<QVector<ListedChart>> f = chartsOfClient(db, party, period);
        EXPECT_TRUE(f.ok()) << f.failure.description.toStdString();
        QStringList out;
        for (const ListedChart& c : f.value()) out << c.name + u':' + c.code;
        return out;
    }
    // The chart's lines in use, "SlNo/date/description/remark" by SlNo.
    QString linesInUse(qint64 chart)
    {
        return value("SELECT group_concat(SlNo || '/' || ScheduleDate || '/' || Description || '/' || Remark, ' | ') "
                     "FROM (SELECT * FROM MWorkBarChartDetail WHERE WorkBarChartName = ? AND IsInUse <> 0 "
                     "ORDER BY SlNo)",
                     {chart})
            .toString();
    }
    static QVector<ScheduleLine> grid(std::initializer_list<ScheduleLine> lines) { return lines; }
};

TEST_F(WorkBarChartStoreTest, HeaderNeedsAClientHoweverMuchElseIsFilled)
{
    WorkBarChart c = chart(QString());
    c.natureOfWorkCode = QStringLiteral("2");
    c.structure = c.plotArea = c.nameOfContractor = c.telephoneNo = QStringLiteral("x");
    const SaveResult r = saveWorkBarChart(db, c, kPeriod1);
    EXPECT_FALSE(r.ok);
    // Each part of the message ends in a carriage return, the last reason included.
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(r.reasons.first().field, WorkBarChartField::PartyCode);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MWorkBarChart").toInt(), 0);
}

TEST_F(WorkBarChartStoreTest, HeaderStoresTheTextsAsTypedAndNoNatureAsZero)
{
    const SaveResult r = saved(chart());
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.number, "1");
    // Loading goes by the row's code, which changes with each modification, and not by the chart's
    // number.
    const WorkBarChart back = *okValue(loadWorkBarChart(db, r.code));
    EXPECT_EQ(back.partyCode, "51");
    EXPECT_EQ(back.date, QDate(2024, 6, 5));
    EXPECT_EQ(back.dateOfStartingOfProject, "first week of July");
    EXPECT_EQ(back.coveredArea, "2400 sq ft");
    // chart() leaves the nature empty; it is stored as zero and comes back as "0", not as an empty
    // text.
    EXPECT_EQ(back.natureOfWorkCode, "0");
    EXPECT_EQ(value("SELECT ExhibitionCode || '/' || UserCode || '/' || IsInUse FROM MWorkBarChart").toString(),
              "1/7/1");
}

TEST_F(WorkBarChartStoreTest, NumbersRunAcrossPeriodsAndAModificationKeepsNumberAndLines)
{
    saved(chart());
    // A numbering kept per period would give 1 again here.
    const SaveResult second = saved(chart(), kPeriod2);
    EXPECT_EQ(second.number, "2");
    ASSERT_TRUE(saveSchedule(db, "2", "51", grid({{"1", "1 Jul", "Footing", ""}}), "7").ok);
    // This copy keeps code 2 even after the save below has made row 3 the current one, which is
    // what makes it stale for the last check.
    WorkBarChart shown = *okValue(loadWorkBarChart(db, second.code));
    shown.nameOfProject = QStringLiteral("VILLA 2");
    const SaveResult modified = saved(shown, kPeriod2);
    EXPECT_EQ(modified.code, "3");
    EXPECT_EQ(modified.number, "2");
    // Read as code:number:in use. Row 2 is retired and row 3 takes over number 2.
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || Name || ':' || IsInUse, ' ') FROM MWorkBarChart").toString(),
              "1:1:1 2:2:0 3:2:1");
    // The line was saved under number 2 before the modification and is still found there, without
    // being written again.
    EXPECT_EQ(linesInUse(2), "1/1 Jul/Footing/");
    EXPECT_EQ(listed("51", "2"), QStringList{"2:3"});
    // A stale window's second modification is refused.
    EXPECT_FALSE(saveWorkBarChart(db, shown, kPeriod2).ok);
}

TEST_F(WorkBarChartStoreTest, ChartListHasTheClientsInUseChartsOfThePeriodByNumberAsText)
{
    chartRow(1, 1, "51", 1);
    chartRow(2, 10, "51", 1);
    chartRow(3, 9, "51", 1);
    chartRow(4, 9, "51", 1, false);  // a replaced version
    chartRow(5, 11, "51", 2);        // another period
    chartRow(6, 12, "52", 1);        // another client
    // Numbers sort as text in descending order: "9", "10", "1". As integers, 10 would come first.
    EXPECT_EQ(listed(), (QStringList{"9:3", "10:2", "1:1"}));
    // An empty client code gives an empty list without a failure, not the charts of all clients.
    EXPECT_TRUE(listed(QString()).isEmpty());
    EXPECT_TRUE(listed("53").isEmpty());
    const ListedChart first = okValue(chartsOfClient(db, "51", "1")).first();
    EXPECT_EQ(first.date, QDate(2024, 6, 5));
    EXPECT_EQ(first.nameOfProject, "P9");
}

TEST_F(WorkBarChartStoreTest, GridPutsAnEmptyNextLineOverTheStoredOnesNumberedByPosition)
{
    lineRow(4, 1, "Footing");
    lineRow(4, 7, "Roof");  // numbers left by an older save count by position
    lineRow(4, 2, "Walls");
    lineRow(4, 3, "Old", false);
    const QVector<ScheduleLine> stored = okValue(scheduleLines(db, "4"));
    const QVector<ScheduleLine> shown = scheduleGrid(stored);
    QStringList texts;
    for (const ScheduleLine& l : shown) texts << l.slNo + u':' + l.description;
    // The lines numbered 1, 2 and 7 count as 1, 2 and 3, so Roof turns from 7 into 3 and the new
    // empty line gets 4. The highest number stands on top, and the retired line takes no place.
    EXPECT_EQ(texts, (QStringList{"4:", "3:Roof", "2:Walls", "1:Footing"}));
    EXPECT_EQ(shown[1].scheduleDate, "1 Jul");
    const QVector<ScheduleLine> none = scheduleGrid(okValue(scheduleLines(db, "5")));
    // ASSERT stops the test before none[0] would read past the end of an empty vector.
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].slNo, "1");
}

TEST_F(WorkBarChartStoreTest, SaveRetiresTheChartsLinesAndWritesTheGridsEmptyTopLineToo)
{
    lineRow(4, 1, "Footing");
    lineRow(4, 2, "Walls");
    lineRow(4, 3, "Roof");
    lineRow(5, 1, "Other chart");
    const QVector<ScheduleLine> shown = scheduleGrid(okValue(scheduleLines(db, "4")));
    const SaveResult r = saveSchedule(db, "4", "51", shown, "7");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(linesInUse(4), "1/1 Jul/Footing/ | 2/1 Jul/Walls/ | 3/1 Jul/Roof/ | 4///");
    // The earlier lines stay in the table with their flag cleared; they are not deleted.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MWorkBarChartDetail WHERE WorkBarChartName = 4 AND IsInUse = 0").toInt(), 3);
    EXPECT_EQ(linesInUse(5), "1/1 Jul/Other chart/");
    EXPECT_EQ(value("SELECT UserCode FROM MWorkBarChartDetail WHERE SlNo = 4").toString(), "7");
    // Saving the same grid again leaves exactly its lines in use.
    ASSERT_TRUE(saveSchedule(db, "4", "51", shown, "7").ok);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MWorkBarChartDetail WHERE WorkBarChartName = 4 AND IsInUse <> 0").toInt(),
              4);
    // Three lines at the start and four from each of the two saves make 11 rows.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MWorkBarChartDetail WHERE WorkBarChartName = 4").toInt(), 11);
}

TEST_F(WorkBarChartStoreTest, ScheduleNeedsAClientAndWritesNothingWithout)
{
    lineRow(4, 1, "Footing");
    // The rows are compared before and after, so retiring the old line without writing a new one
    // would be noticed as well.
    const QStringList before = tableRows({"MWorkBarChartDetail"});
    const SaveResult r = saveSchedule(db, "4", QString(), grid({{"2", "", "", ""}}), "7");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(tableRows({"MWorkBarChartDetail"}), before);
}

TEST_F(WorkBarChartStoreTest, FailureAtTheThirdLineKeepsTheEarlierLinesInUse)
{
    lineRow(4, 1, "Footing");
    lineRow(4, 2, "Walls");
    const QStringList before = tableRows({"MWorkBarChartDetail"});
    sql("CREATE TRIGGER fail_third BEFORE INSERT ON MWorkBarChartDetail WHEN NEW.SlNo = 1 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    const SaveResult r = saveSchedule(db, "4", "51", scheduleGrid(okValue(scheduleLines(db, "4"))), "7");
    EXPECT_FALSE(r.ok);
    // A database error is reported in failure, apart from the reasons given for a missing client.
    EXPECT_TRUE(r.failure.failed());
    // The two lines already written are gone and the old ones are in use again, so the save is all
    // or nothing.
    EXPECT_EQ(tableRows({"MWorkBarChartDetail"}), before);
    EXPECT_EQ(linesInUse(4), "1/1 Jul/Footing/ | 2/1 Jul/Walls/");
}

TEST_F(WorkBarChartStoreTest, ChartsKeepTheirClientAndNatureFromDeletion)
{
    // The chart is the only record this test writes that refers to client 51 and nature 4, so the
    // uses found come from its two code columns.
    WorkBarChart c = chart();
    c.natureOfWorkCode = QStringLiteral("4");
    saved(c);
    EXPECT_EQ(masters::usesOf(db, "MParty", 51).uses, QStringList{"work bar charts"});
    EXPECT_EQ(masters::usesOf(db, "MNatureOfWork", 4).uses, QStringList{"work bar charts"});
}

}  // namespace
