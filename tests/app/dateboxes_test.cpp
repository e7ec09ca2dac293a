// The date boxes of the list and ledger windows, opened from the menu inside the main
// window, show a whole date.
#include "commandtest.h"
#include "core/ui/datebox.h"
#include "support/params.h"

#include <QDate>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The caret's place, read as the box itself places it.
struct Caret : DateBox {
    static int x(const DateBox* box, int position)
    {
        const_cast<DateBox*>(box)->setCursorPosition(position);
        const_cast<DateBox*>(box)->grab();  // the box scrolls its text as it paints
        return (box->*&Caret::cursorRect)().center().x();
    }
};

// The whole text stands in the box: from its first character to its last, the caret
// moves by the text's full width, so nothing is scrolled out of sight.
int hiddenWidth(const DateBox* box)
{
    const int start = Caret::x(box, 0);
    const int end = Caret::x(box, int(box->text().size()));
    return box->fontMetrics().horizontalAdvance(box->text()) - (end - start);
}

struct DateBoxCase {
    const char* name;
    const char* menu;
    int index;  // of an entry pair; -1 otherwise
};

void PrintTo(const DateBoxCase& c, std::ostream* os) { *os << c.name; }

class DateBoxesTest : public MenuCommandTest, public ::testing::WithParamInterface<DateBoxCase> {};

TEST_P(DateBoxesTest, ShowTheWholeDate)
{
    const DateBoxCase& c = GetParam();
    const app::Command* row = app::commandTable().find(c.menu, c.index);
    ASSERT_NE(row, nullptr);
    grant(row->rightsName(), true, true, true);
    // A larger font, as a skin or the display may give: the boxes follow it.
    QFont larger = main->font();
    larger.setPointSize(12);
    main->setFont(larger);
    main->show();
    app::runCommand(*row, *main);
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 1) << messages.last().toStdString();
    const QList<DateBox*> boxes = children.first()->widget()->findChildren<DateBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (DateBox* box : boxes) {
        if (!box->isVisible()) continue;
        box->setDate(QDate(2026, 12, 18));
        ASSERT_EQ(box->text(), "18/12/2026");
        EXPECT_LE(hiddenWidth(box), 0) << box->objectName().toStdString() << " is " << box->width() << " wide";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DateBoxesTest,
                         ::testing::Values(DateBoxCase{"SaleRegister", "mnuViewSale", -1},
                                           DateBoxCase{"PartyLedger", "mnuViewPartyLeadger", -1},
                                           DateBoxCase{"ItemLedger", "mnuViewItemLeadger", -1},
                                           DateBoxCase{"SaleRegisterGst", "mnuGSTRegister", 0},
                                           DateBoxCase{"PurchaseRegisterGst", "mnuGSTRegister", 1},
                                           DateBoxCase{"StockView", "mnuViewStock", -1}),
                         caseName<DateBoxCase>);

}  // namespace
