#pragma once
// The showroom quotation's item lines: the truth its item grid shows. Every cell is a text,
// as the quotation keeps them: a stored amount shows as it was stored ("250") until the
// line is worked out again, and a typed quantity ("3 Nos") stands until its edit ends.
// Rows are grid rows 1..n (model row r is grid row r + 1); "S.N." is the row's own number,
// so the numbers run 1 to n whatever the row operations do.
#include "core/columnspec.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <array>

namespace quotations {

// The item grid's 25 columns, by their numbers; 17 to 19, 23 and 24 are hidden.
enum class ShowroomCol {
    SN = 0,
    Area = 1,
    ItemCode = 2,
    Brand = 3,
    Category = 4,
    Description = 5,
    Qty = 6,
    Unit = 7,
    ModelNo = 8,
    SerialNo = 9,
    Rate = 10,
    Amount = 11,
    FreeQty = 12,
    TotalQty = 13,
    DiscountPercent = 14,
    DiscountAmount = 15,
    NetAmount = 16,
    BrandCode = 17,
    CategoryCode = 18,
    ItemKey = 19,
    VATPercent = 20,
    VATAmount = 21,
    NetTotal = 22,
    TakenDescription = 23,
    AreaCode = 24,
};
inline constexpr int kShowroomColumns = 25;

struct ShowroomLine {
    std::array<QString, kShowroomColumns> cells;  // cells[0] unused: "S.N." is the row

    QString& operator[](ShowroomCol c) { return cells[size_t(c)]; }
    const QString& operator[](ShowroomCol c) const { return cells[size_t(c)]; }
    bool operator==(const ShowroomLine&) const = default;
};

using ShowroomColumn = ColumnSpec<ShowroomCol>;
const ShowroomColumn& showroomColumn(ShowroomCol col);
// The width in twips under the four show settings and "Simple" billing; 0 hides it.
int showroomColumnWidth(ShowroomCol col, const GridSettings& settings);
// Whether a cell takes typing: never the computed cells, the unit or the hidden codes;
// the rate only with g_blnSalePriceEditable.
bool showroomColumnEditable(ShowroomCol col, const GridSettings& settings);

class ShowroomLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ShowroomLineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setSettings(const GridSettings& settings);
    const GridSettings& settings() const { return m_settings; }
    // Whether the user may edit cells at all (Add and Edit).
    void setEditing(bool editing);

    // Grid rows, counting from 1.
    int lineCount() const { return int(m_lines.size()); }
    const ShowroomLine& line(int gridRow) const;
    void setLine(int gridRow, const ShowroomLine& line);
    const QVector<ShowroomLine>& lines() const { return m_lines; }
    QString text(int gridRow, ShowroomCol col) const;

    void clear() { setLines({}); }
    void setLines(const QVector<ShowroomLine>& lines);
    void appendBlankRows(int count);
    // "Add &Item": five blank rows at the end.
    void cmdAddItem_Click() { appendBlankRows(5); }
    // An empty line at `gridRow` (at row 1 for a row below 1), the lines from there one
    // row lower.
    void insertBlankRow(int gridRow);
    // Takes the line at `gridRow` out; the lines below move up. A row outside 1..n is
    // left alone.
    void removeItemRow(int gridRow);

private:
    bool valid(int gridRow) const { return gridRow >= 1 && gridRow <= lineCount(); }

    QVector<ShowroomLine> m_lines;
    GridSettings m_settings;
    bool m_editing = false;
};

}  // namespace quotations
