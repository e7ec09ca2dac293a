// Generate Address Lable by category, area, city and state: each entry offers its grouping
// table in the "Generate Label" chooser with Printer shown (areas, cities and states rebuilt
// from the address book first); Screen opens the labels of the ticked rows by name, Close
// opens none.
#include "commandtest.h"
#include "core/ui/flexgrid.h"
#include "printing/ui/labelviewers.h"
#include "reports/ui/ticklistwindow.h"

#include <QPushButton>

namespace {

using printing::ui::frmRptAddressBookLabel;

class LabelCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        insertRow("AddressCategory", {{"Code", 1}, {"Name", "FRIENDS"}, {"Tag", 0}});
        insertRow("Address", {{"Code", "1"}, {"Name", "ZAKIR"}, {"Category", "FRIENDS"}, {"Add3", "KOTHRUD"},
                              {"City", "PUNE"}, {"State", "MAHARASHTRA"}});
        insertRow("Address", {{"Code", "2"}, {"Name", "ANIL"}, {"Category", "FRIENDS"}, {"Add3", "CIDCO"},
                              {"City", "NASIK"}, {"State", "MAHARASHTRA"}});
        insertRow("Address", {{"Code", "3"}, {"Name", "BINA"}, {"Add3", "KOTHRUD"}, {"City", "PUNE"},
                              {"State", "MAHARASHTRA"}});
        // No city: offered nowhere in the city chooser.
        insertRow("Address", {{"Code", "4"}, {"Name", "CHETAN"}, {"State", "GOA"}});
    }

    QStringList labelNames()
    {
        QStringList names;
        for (auto* w : main->findChildren<frmRptAddressBookLabel*>()) {
            const reports::ReportTable* rows = w->report().mainTable();
            if (!rows) continue;
            for (int r = 0; r < rows->rowCount(); ++r) names << rows->value(r, "Name").toString();
        }
        return names;
    }
};

TEST_F(LabelCommandTest, EachGroupedEntryOffersItsTableAndPrintsTheTickedRowsByName)
{
    const struct {
        const char* menu;
        const char* table;
        QStringList offered;  // the chooser's names, in order
        const char* tick;     // the name ticked before Screen
        QStringList labels;   // the names on the labels, in order
    } entries[] = {
        {"mnuReportGenerateAddressLableCategory", "AddressCategory", {"FRIENDS"}, "FRIENDS", {"ANIL", "ZAKIR"}},
        {"mnuReportGenerateAddressLableArea", "MAddressBookArea", {"CIDCO", "KOTHRUD"}, "KOTHRUD", {"BINA", "ZAKIR"}},
        {"mnuReportGenerateAddressLableCity", "MAddressBookCity", {"NASIK", "PUNE"}, "PUNE", {"BINA", "ZAKIR"}},
        {"mnuReportGenerateAddressLableState", "MAddressBookState", {"GOA", "MAHARASHTRA"}, "GOA", {"CHETAN"}},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.menu);
        // Close: the chooser with its table, and no labels.
        bool seen = false;
        onNextModal<frmRptList>([&](frmRptList* w) {
            seen = true;
            EXPECT_EQ(w->strListTableName, e.table);
            EXPECT_EQ(w->strFormCaption, "Generate Label");
            EXPECT_TRUE(w->cmdPrinter->isVisible());
            QStringList offered;
            for (int r = 0; r < w->msgSelection->rows(); ++r) offered << w->msgSelection->textMatrix(r, 1).trimmed();
            EXPECT_EQ(offered, e.offered);
            w->cmdClose->click();
        });
        run(e.menu);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(main->findChildren<frmRptAddressBookLabel*>().isEmpty());

        // Screen after ticking one row: its labels by name.
        onNextModal<frmRptList>([&](frmRptList* w) {
            const int row = int(e.offered.indexOf(e.tick));
            w->msgSelection->setRow(row);
            emit w->msgSelection->cellDoubleClicked(row, 1);
            w->cmdScreen->click();
        });
        run(e.menu);
        EXPECT_EQ(labelNames(), e.labels);
        EXPECT_EQ(messages.count(), 0);
        qDeleteAll(main->findChildren<frmRptAddressBookLabel*>());
    }
    // Cities are numbered 1, 2 afresh from the address book, without the missing one; the
    // tick stays on the city chosen.
    QSqlQuery q = sql("SELECT Name, Tag FROM MAddressBookCity ORDER BY Name");
    QStringList cities;
    while (q.next()) cities << q.value(0).toString() + " " + q.value(1).toString();
    EXPECT_EQ(cities, QStringList({"NASIK 0", "PUNE 1"}));
    QSqlQuery codes = sql("SELECT group_concat(Code) FROM (SELECT Code FROM MAddressBookCity ORDER BY Code)");
    ASSERT_TRUE(codes.next());
    EXPECT_EQ(codes.value(0).toString(), "1,2");
}

TEST_F(LabelCommandTest, PrinterAlsoOpensTheLabels)
{
    sql("UPDATE AddressCategory SET Tag = 1");
    onNextModal<frmRptList>([](frmRptList* w) { w->cmdPrinter->click(); });
    run("mnuReportGenerateAddressLableCategory");
    EXPECT_EQ(labelNames(), QStringList({"ANIL", "ZAKIR"}));
}

}  // namespace
