// The one line model under three documents' grids, which differ on purpose: the sale bill
// counts rows as grid rows from 1 and opens a blank row only on a line; the purchase bill
// counts from 0 and may open one after the last; the agent bill keeps each stored serial
// with its row's place and numbers a new row after the largest serial.
#include "core/linemodel.h"
#include "purchases/purchaselinemodel.h"
#include "sales/salelines.h"
#include "support/params.h"
#include "trades/agentbilllines.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// One document's model seen the same way: lines named by a mark, counted from 1.
class Lines {
public:
    // The tests hold a LinesOf through a pointer to Lines, so deleting it needs a virtual
    // destructor to release the model too.
    virtual ~Lines() = default;
    // Loads one line per mark, with the serials as stored where the document keeps them.
    virtual void load(const QStringList& marks, const QStringList& serials) = 0;
    // Takes the line counted from 1, unlike the row operations below, which take the document's
    // own row number.
    virtual QString mark(int line) const = 0;
    virtual QAbstractItemModel& model() = 0;
    // The document's own row number of the n-th line.
    virtual int row(int line) const = 0;
    // The row is in the document's own count, so callers get it from row() and do not pass a line
    // number.
    virtual void insertBlankRow(int row) = 0;
    virtual void removeGridRow(int row) = 0;
    virtual void addItemRows() = 0;
    virtual void appendBlankRows(int count) = 0;

    QStringList marks()
    {
        QStringList out;
        // Walks as many lines as the model has rows, so blank rows show up as empty marks and the
        // list's length is the row count.
        for (int n = 1; n <= model().rowCount(); ++n) out << mark(n);
        return out;
    }
    // What "S.N." shows on each row.
    QStringList serials()
    {
        QStringList out;
        // Model indexes count from 0 in every Qt model, whatever row numbers the document uses in
        // its own methods. Column 0 is "S.N." in the three models here.
        for (int r = 0; r < model().rowCount(); ++r) out << model().index(r, 0).data().toString();
        return out;
    }
};

// Fits a document's model to Lines. The model must offer Line, kFirstRow, setLines, line and the
// row operations; what differs between line types is passed in as functions.
template <class Model>
class LinesOf : public Lines {
public:
    using Line = typename Model::Line;
    // mark returns a reference, so the same function writes the mark on load and reads it back
    // later. serial may be left out for a document that does not store serials.
    LinesOf(std::unique_ptr<Model> model, std::function<QString&(Line&)> mark,
            std::function<void(Line&, const QString&)> serial = {})
        : m_model(std::move(model)), m_mark(std::move(mark)), m_serial(std::move(serial))
    {
    }
    void load(const QStringList& marks, const QStringList& serials) override
    {
        QVector<Line> lines(marks.size());
        for (int i = 0; i < marks.size(); ++i) {
            m_mark(lines[i]) = marks[i];
            // An empty std::function is false, so serials are skipped for such a document.
            // value(i) gives an empty text when fewer serials than marks are passed, where
            // indexing would run past the end.
            if (m_serial) m_serial(lines[i], serials.value(i));
        }
        m_model->setLines(lines);
    }
    QString mark(int line) const override
    {
        // m_mark needs a Line it may change, so it works on a copy and the model's own line stays
        // untouched.
        Line l = m_model->line(row(line));
        return m_mark(l);
    }
    QAbstractItemModel& model() override { return *m_model; }
    int row(int line) const override { return line - 1 + Model::kFirstRow; }
    void insertBlankRow(int row) override { m_model->insertBlankRow(row); }
    void removeGridRow(int row) override { m_model->removeGridRow(row); }
    void addItemRows() override { m_model->addItemRows(); }
    void appendBlankRows(int count) override { m_model->appendBlankRows(count); }

private:
    std::unique_ptr<Model> m_model;
    std::function<QString&(Line&)> m_mark;
    std::function<void(Line&, const QString&)> m_serial;
};

enum class Doc { Sale, Purchase, AgentBill };

// Sale and purchase mark a line by its description. An agent bill row is reached by column, so its
// mark and its serial are both cells, and it alone gets a function to set the serial.
std::unique_ptr<Lines> linesOf(Doc doc)
{
    switch (doc) {
    case Doc::Sale:
        return std::make_unique<LinesOf<sales::SaleLineModel>>(std::make_unique<sales::SaleLineModel>(),
                                                               [](sales::SaleLine& l) -> QString& { return l.description; });
    case Doc::Purchase:
        return std::make_unique<LinesOf<purchases::PurchaseLineModel>>(
            std::make_unique<purchases::PurchaseLineModel>(purchases::PurchaseKind::GST),
            [](purchases::PurchaseLine& l) -> QString& { return l.description; });
    case Doc::AgentBill:
        return std::make_unique<LinesOf<trades::AgentBillLineModel>>(
            std::make_unique<trades::AgentBillLineModel>(),
            [](trades::AgentBillRow& l) -> QString& { return l[trades::AgentCol::CandidateName]; },
            [](trades::AgentBillRow& l, const QString& s) { l[trades::AgentCol::SlNo] = s; });
    }
    // Not reached for the three documents, as each case returns; it gives the function a value on
    // every path.
    return {};
}

// What a row operation does to three loaded lines "a", "b", "c" (stored serials 1, 5, 9).
enum class Op { InsertOnSecond, InsertOnFirst, InsertAfterLast, InsertBeforeFirst, RemoveSecond, RemoveLast,
                RemoveOutside, AddItem, AppendTwoThenInsert };

struct RowCase {
    const char* name;
    Doc doc;
    Op op;
    QStringList marks;    // the lines' marks afterwards
    QStringList serials;  // "S.N." afterwards
};

class LineModelRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(LineModelRows, RowOperationsMoveTheLinesAndNumberTheRows)
{
    const RowCase& c = GetParam();
    std::unique_ptr<Lines> lines = linesOf(c.doc);
    // The gaps in 1, 5, 9 tell a kept serial from a row number. Sale and purchase have no serial
    // function, so they show 1, 2, 3 after the same load.
    lines->load({"a", "b", "c"}, {"1", "5", "9"});
    switch (c.op) {
    case Op::InsertOnSecond: lines->insertBlankRow(lines->row(2)); break;
    case Op::InsertOnFirst: lines->insertBlankRow(lines->row(1)); break;
    case Op::InsertAfterLast: lines->insertBlankRow(lines->row(4)); break;
    case Op::InsertBeforeFirst: lines->insertBlankRow(lines->row(0)); break;
    case Op::RemoveSecond: lines->removeGridRow(lines->row(2)); break;
    case Op::RemoveLast: lines->removeGridRow(lines->row(3)); break;
    // One row on each side of the lines is tried: 0 and 4 when rows count from 1, -1 and 3 when
    // they count from 0. Neither call may change anything.
    case Op::RemoveOutside:
        lines->removeGridRow(lines->row(0));
        lines->removeGridRow(lines->row(4));
        break;
    case Op::AddItem: lines->addItemRows(); break;
    // For the agent bill the two new rows take serials 10 and 11. The insert on the first line
    // then moves the marks down one row, leaves the serials where they are and numbers the new
    // last row 12.
    case Op::AppendTwoThenInsert:
        lines->appendBlankRows(2);
        lines->insertBlankRow(lines->row(1));
        break;
    }
    EXPECT_EQ(lines->marks(), c.marks);
    EXPECT_EQ(lines->serials(), c.serials);
    EXPECT_EQ(lines->model().rowCount(), c.marks.size());
}

// The marks and row numbers expected where an operation must change nothing.
const QStringList kABC{"a", "b", "c"};
const QStringList k123{"1", "2", "3"};

// The agent bill's serials belong to places, not to lines. Inserting on the second line gives 1,
// 5, 9 and then 10, one more than the largest; removing the second line leaves "c" with serial 5,
// and 9 goes with the last row. In the other two bills "S.N." is the row's place, so it runs
// without gaps after each operation.
INSTANTIATE_TEST_SUITE_P(
    LineModel, LineModelRows,
    ::testing::Values(
        RowCase{"SaleInsertMovesTheLineThereDown", Doc::Sale, Op::InsertOnSecond, {"a", "", "b", "c"}, {"1", "2", "3", "4"}},
        RowCase{"SaleInsertsOnlyOnALine", Doc::Sale, Op::InsertAfterLast, kABC, k123},
        RowCase{"SaleRemoveMovesTheLinesBelowUp", Doc::Sale, Op::RemoveSecond, {"a", "c"}, {"1", "2"}},
        RowCase{"SaleRemovesTheLastLine", Doc::Sale, Op::RemoveLast, {"a", "b"}, {"1", "2"}},
        RowCase{"SaleLeavesRowsOutsideTheLines", Doc::Sale, Op::RemoveOutside, kABC, k123},
        RowCase{"SaleAddItemAppendsFiveBlankRows", Doc::Sale, Op::AddItem, {"a", "b", "c", "", "", "", "", ""},
                {"1", "2", "3", "4", "5", "6", "7", "8"}},
        RowCase{"PurchaseInsertOnTheFirstLine", Doc::Purchase, Op::InsertOnFirst, {"", "a", "b", "c"},
                {"1", "2", "3", "4"}},
        RowCase{"PurchaseInsertsAfterTheLast", Doc::Purchase, Op::InsertAfterLast, {"a", "b", "c", ""},
                {"1", "2", "3", "4"}},
        RowCase{"PurchaseInsertsNothingBeforeTheFirst", Doc::Purchase, Op::InsertBeforeFirst, kABC, k123},
        RowCase{"PurchaseRemoveRenumbersTheRowsBelow", Doc::Purchase, Op::RemoveSecond, {"a", "c"}, {"1", "2"}},
        RowCase{"PurchaseLeavesRowsOutsideTheLines", Doc::Purchase, Op::RemoveOutside, kABC, k123},
        RowCase{"AgentInsertKeepsTheSerialsInPlaceAndNumbersTheNewLastRow", Doc::AgentBill, Op::InsertOnSecond,
                {"a", "", "b", "c"}, {"1", "5", "9", "10"}},
        RowCase{"AgentRemoveKeepsTheSerialsInPlaceAndDropsTheLastRow", Doc::AgentBill, Op::RemoveSecond, {"a", "c"},
                {"1", "5"}},
        RowCase{"AgentInsertsOnlyOnALine", Doc::AgentBill, Op::InsertAfterLast, kABC, {"1", "5", "9"}},
        RowCase{"AgentAddItemNumbersAfterTheLargestSerial", Doc::AgentBill, Op::AddItem,
                {"a", "b", "c", "", "", "", "", ""}, {"1", "5", "9", "10", "11", "12", "13", "14"}},
        RowCase{"AgentBlankRowsThenInsertShiftEveryCellButTheSerial", Doc::AgentBill, Op::AppendTwoThenInsert,
                {"", "a", "b", "c", "", ""}, {"1", "5", "9", "10", "11", "12"}}),
    caseName<RowCase>);

// Whether a cell takes typing follows the window's mode only where the document says so.
TEST(LineModelEditing, TheSaleBillLocksItsCellsOutsideEditingThePurchaseBillNever)
{
    sales::SaleLineModel sale;
    // A row is needed first: without one, index() gives an invalid index and the flags would say
    // nothing about the cell.
    sale.appendBlankRows(1);
    const QModelIndex saleQty = sale.index(0, int(sales::SaleCol::Qty));
    // The model starts outside editing, so the quantity is locked until setEditing(true).
    EXPECT_FALSE(sale.flags(saleQty) & Qt::ItemIsEditable);
    sale.setEditing(true);
    EXPECT_TRUE(sale.flags(saleQty) & Qt::ItemIsEditable);
    // The serial column stays locked in editing as well. setData is checked on its own because
    // code can call it without looking at the flags.
    EXPECT_FALSE(sale.flags(sale.index(0, int(sales::SaleCol::SN))) & Qt::ItemIsEditable);
    EXPECT_FALSE(sale.setData(sale.index(0, int(sales::SaleCol::SN)), "7")) << "S.N. is the row's number";

    purchases::PurchaseLineModel purchase(purchases::PurchaseKind::GST);
    purchase.appendBlankRows(1);
    // No mode was set on this model, yet its quantity already takes typing.
    EXPECT_TRUE(purchase.flags(purchase.index(0, int(purchases::PurchaseCol::Qty))) & Qt::ItemIsEditable);
}

}  // namespace
