// The three sale windows show their lines through the model only: a line written into
// the model (no window call) appears in the grid as the model words it, and rows the
// model gains appear as grid rows.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "plainsaletest.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salereturnwindow.h"
#include "sales/ui/salewindow.h"

#include <QPushButton>
#include <functional>
#include <memory>

using namespace sales;

namespace {

// "Item Description" is column 4 in the bills and the returns alike.
constexpr int kDescription = 4;

// What a case hands to a test: the grid, the model behind it as the plain Qt interface, and a way
// to add rows, kept as a function because QAbstractItemModel has no such call. Both pointers and
// the function borrow from the open window, so they are good only while the fixture still holds
// it.
struct Shown {
    FlexGrid* grid = nullptr;
    QAbstractItemModel* model = nullptr;
    std::function<void(int)> appendBlankRows;
};

// MirrorCase names the fixture in a function pointer and the fixture takes MirrorCase as its
// parameter; this declaration breaks the circle.
class SaleGridMirror;

struct MirrorCase {
    const char* name;
    int qtyCol;  // the quantity the user types
    Shown (*open)(SaleGridMirror&);  // the window in Add
};
// GoogleTest finds this by argument lookup and prints the case name in its output in place of the
// raw bytes of the struct.
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class SaleGridMirror : public PlainSaleTest, public ::testing::WithParamInterface<MirrorCase> {
public:
    static Shown gstBill(SaleGridMirror& t)
    {
        auto* w = t.addIn(std::make_unique<frmSaleGST>());
        return {w->msgItem, &w->lines(), [w](int n) { w->lines().appendBlankRows(n); }};
    }
    static Shown plainBill(SaleGridMirror& t)
    {
        auto* w = t.addIn(std::make_unique<frmSale>(t.settings()));
        return {w->msgItem, &w->bill().lines(), [w](int n) { w->bill().lines().appendBlankRows(n); }};
    }
    static Shown gstReturn(SaleGridMirror& t)
    {
        auto* w = t.addIn(std::make_unique<frmSaleReturnGST>());
        return {w->msgItem, &w->lines(), [w](int n) { w->lines().appendBlankRows(n); }};
    }

protected:
    void SetUp() override
    {
        PlainSaleTest::SetUp();
        g_strExhibitionCode = QString::number(kPeriod);
        g_strCompanyCode = "5";
        g_blnUseMembersInSale = false;
        g_blnUseAsPetrolPump = false;
        g_strSaleBillingType.clear();
    }
    // The window goes first, while the globals and whatever the base fixture set up are still
    // there for its destructor.
    void TearDown() override
    {
        window.reset();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        PlainSaleTest::TearDown();
    }
    // The window kept by the test, with every right, shown and in Add.
    template <class W>
    W* addIn(std::unique_ptr<W> w)
    {
        // Taken before the move, which leaves w empty. The rights must then be set before Add is
        // clicked.
        W* raw = w.get();
        window = std::move(w);
        raw->m_blnView = raw->m_blnAdd = raw->m_blnModify = true;
        raw->show();
        raw->cmdAdd->click();
        return raw;
    }

    // Held as QWidget so that one member can own any of the three windows; QWidget's virtual
    // destructor makes the deletion through it correct.
    std::unique_ptr<QWidget> window;
};

TEST_P(SaleGridMirror, ALineWrittenIntoTheModelShowsInTheGridAsTheModelWordsIt)
{
    const MirrorCase& c = GetParam();
    const Shown s = c.open(*this);
    ASSERT_GE(s.model->rowCount(), 2);
    // The grid has one row more than the model, its header at row 0, so model row 1 below is grid
    // row 2.
    ASSERT_EQ(s.grid->rows(), s.model->rowCount() + 1);

    ASSERT_TRUE(s.model->setData(s.model->index(1, kDescription), QStringLiteral("GLASS PANE")));
    ASSERT_TRUE(s.model->setData(s.model->index(1, c.qtyCol), QStringLiteral("3")));
    EXPECT_EQ(s.grid->textMatrix(2, kDescription), "GLASS PANE");
    EXPECT_EQ(s.grid->textMatrix(2, c.qtyCol), "3.00");  // the model's wording, not the typed "3"
    // The rows on either side must stay empty, which catches a write mirrored one row off.
    EXPECT_EQ(s.grid->textMatrix(1, kDescription), "");
    EXPECT_EQ(s.grid->textMatrix(3, c.qtyCol), "");

    ASSERT_TRUE(s.model->setData(s.model->index(1, kDescription), QString()));
    EXPECT_EQ(s.grid->textMatrix(2, kDescription), "");
}

TEST_P(SaleGridMirror, RowsTheModelGainsBecomeGridRowsNumberedInOrder)
{
    const Shown s = GetParam().open(*this);
    const int before = s.model->rowCount();
    // The last line is marked before the rows are added. With 50 lines it is model row 49 and grid
    // row 50; five more rows make 56 grid rows, the last numbered 55, and LAST must still be in
    // row 50 with row 51 empty.
    ASSERT_TRUE(s.model->setData(s.model->index(before - 1, kDescription), QStringLiteral("LAST")));
    s.appendBlankRows(5);
    ASSERT_EQ(s.grid->rows(), before + 5 + 1);
    EXPECT_EQ(s.grid->textMatrix(before + 5, 0), QString::number(before + 5));
    EXPECT_EQ(s.grid->textMatrix(before, kDescription), "LAST");
    EXPECT_EQ(s.grid->textMatrix(before + 1, kDescription), "");
}

// The quantity column comes from a different enum for the return, hence its place in the case. The
// lambda's text becomes part of the test name, so case names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, SaleGridMirror,
                         ::testing::Values(MirrorCase{"GSTBill", int(SaleCol::Qty), &SaleGridMirror::gstBill},
                                           MirrorCase{"PlainBill", int(SaleCol::Qty), &SaleGridMirror::plainBill},
                                           MirrorCase{"GSTReturn", int(SaleReturnCol::ReturnQty),
                                                      &SaleGridMirror::gstReturn}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
