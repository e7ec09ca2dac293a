#pragma once
// The one model behind every document's line grid: the lines are the truth, the grid
// (FlexGrid::mirror) shows them and is never read back. The model owns what every grid
// does alike: the Qt overrides, replacing the lines, blank rows, "Add Item", inserting
// and removing a row, and whether cells take typing in the window's present mode. A
// document gives only its grid: a small struct with its columns and cell texts.
//
// The grid struct `G` has
//   using Line;                                   the document's line
//   using Col;                                    its column enum (or int)
//   static constexpr int kFirstRow;               0: rows count from 0; 1: as grid rows
//                                                 under the caption row, from 1
//                                                 (deriving from GridOf<Line, Col, kFirstRow>
//                                                 declares these three)
//   int columnCount() const;
//   QString caption(Col) const;
//   QString text(const Line&, Col, int row) const;       row counted from kFirstRow
// and where it needs them
//   bool rightAligned(Col) const;                 the column's cells and heading, or
//   QVariant alignment(Col) const;                their alignment; none leaves the grid's
//   bool editable(Col, const Line&) const;        the cell takes typing
//   bool setText(Line&, Col, const QString&) const;      typing into the line; false: refused
//   Line blankLine(const QVector<Line>& lines) const;    a new row's line (else Line{})
//   static QString& placeBound(Line&);            a cell that stays with its row's place
//                                                 when rows open or close (a stored serial)
//   static constexpr bool kLockedOutsideEditing;  cells take typing only after setEditing
//   static constexpr BlankRowAt kBlankRowAt;      where insertBlankRow may open a row
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <utility>

// The grid's rows for a document's lines, each as `shown` writes it: a document's numbers
// become the texts its grid shows and is typed into.
template <class Row, class Line>
QVector<Row> rowsOf(const QVector<Line>& lines, Row (*shown)(const Line&))
{
    QVector<Row> rows;
    rows.reserve(lines.size());
    for (const Line& l : lines) rows.append(shown(l));
    return rows;
}

// What every grid declares alike: its line, its column type and where its rows count
// from. A grid derives from it and adds its columns and cell texts.
template <class L, class C, int firstRow>
struct GridOf {
    using Line = L;
    using Col = C;
    static constexpr int kFirstRow = firstRow;
};

// Where a blank row may be opened.
enum class BlankRowAt {
    OnALine,     // on one of the lines only
    OrAtTheEnd,  // on a line, or after the last
    Clamped,     // anywhere: before the first opens at the first, past the last after it
};

template <class G>
class LineModel : public QAbstractTableModel {
public:
    using Grid = G;
    using Line = typename G::Line;
    using Col = typename G::Col;
    static constexpr int kFirstRow = G::kFirstRow;
    // "Add Item" appends this many blank rows.
    static constexpr int kAddItemRows = 5;

    explicit LineModel(G grid = {}, QObject* parent = nullptr) : QAbstractTableModel(parent), m_grid(std::move(grid))
    {
        m_editing = !lockedOutsideEditing();
    }
    explicit LineModel(QObject* parent) : LineModel(G{}, parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lineCount(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.columnCount();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= lineCount() || index.column() >= columnCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_grid.text(m_lines[index.row()], Col(index.column()), index.row() + kFirstRow);
        if (role == Qt::TextAlignmentRole) return alignment(index.column());
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if constexpr (requires(const G& g, Line& l) { g.setText(l, Col{}, QString()); }) {
            if (role != Qt::EditRole || !index.isValid() || index.row() >= lineCount()) return false;
            if (!m_grid.setText(m_lines[index.row()], Col(index.column()), value.toString())) return false;
            emit dataChanged(index, index);
            return true;
        } else {
            return QAbstractTableModel::setData(index, value, role);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole) return m_grid.caption(Col(section));
        if (role == Qt::TextAlignmentRole) return alignment(section);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid() || index.row() >= lineCount()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if constexpr (requires(const G& g, const Line& l) { g.editable(Col{}, l); })
            if (m_editing && m_grid.editable(Col(index.column()), m_lines[index.row()])) f |= Qt::ItemIsEditable;
        return f;
    }

    const G& grid() const { return m_grid; }

    // Whether cells take typing at all (the window's Add and Edit).
    void setEditing(bool editing)
    {
        if (editing == m_editing) return;
        m_editing = editing;
        // Which cells take typing follows the mode.
        allChanged();
    }
    bool editing() const { return m_editing; }

    int lineCount() const { return int(m_lines.size()); }
    bool valid(int row) const { return row >= kFirstRow && row < lineCount() + kFirstRow; }
    const QVector<Line>& lines() const { return m_lines; }
    // The line of a row; a blank line outside the lines.
    const Line& line(int row) const
    {
        static const Line blank{};
        return valid(row) ? m_lines[row - kFirstRow] : blank;
    }
    void setLine(int row, const Line& line)
    {
        if (!valid(row)) return;
        m_lines[row - kFirstRow] = line;
        rowChanged(row);
    }
    // Changes one line in place; a row outside the lines is left alone.
    template <class Change>
    void changeLine(int row, Change&& change)
    {
        if (!valid(row)) return;
        change(m_lines[row - kFirstRow]);
        rowChanged(row);
    }
    // The text a cell shows; "" outside the lines.
    QString text(int row, Col col) const
    {
        return valid(row) ? m_grid.text(m_lines[row - kFirstRow], col, row) : QString();
    }

    // Replaces every row.
    void setLines(const QVector<Line>& lines)
    {
        beginResetModel();
        m_lines = lines;
        endResetModel();
    }
    void clear() { setLines({}); }

    // Appends `count` blank rows.
    void appendBlankRows(int count)
    {
        if (count <= 0) return;
        beginInsertRows({}, lineCount(), lineCount() + count - 1);
        for (int i = 0; i < count; ++i) m_lines.append(blankLine());
        endInsertRows();
    }
    // "Add Item": five blank rows at the end.
    void addItemRows() { appendBlankRows(kAddItemRows); }

    // Opens a blank row at `row`; the line there and those below move one row down.
    void insertBlankRow(int row)
    {
        if constexpr (blankRowAt() == BlankRowAt::Clamped) row = std::clamp(row, kFirstRow, lineCount() + kFirstRow);
        const bool atEnd = blankRowAt() != BlankRowAt::OnALine && row == lineCount() + kFirstRow;
        if (!valid(row) && !atEnd) return;
        const int at = row - kFirstRow;
        beginInsertRows({}, at, at);
        if constexpr (requires(Line& l) { G::placeBound(l); }) {
            QStringList places = placeBoundCells();
            Line fresh = blankLine();
            places.append(G::placeBound(fresh));
            m_lines.insert(at, Line{});
            setPlaceBoundCells(places);
        } else {
            m_lines.insert(at, blankLine());
        }
        endInsertRows();
        changedFrom(at);
    }

    // Takes the line at `row` out; the lines below move one row up.
    void removeGridRow(int row)
    {
        if (!valid(row)) return;
        const int at = row - kFirstRow;
        beginRemoveRows({}, at, at);
        if constexpr (requires(Line& l) { G::placeBound(l); }) {
            QStringList places = placeBoundCells();
            places.removeLast();
            m_lines.removeAt(at);
            setPlaceBoundCells(places);
        } else {
            m_lines.removeAt(at);
        }
        endRemoveRows();
        changedFrom(at);
    }

protected:
    // The grid's columns or captions change: a changed column count lays the grid out
    // again, otherwise the headings and cells are shown anew.
    template <class Change>
    void changeGrid(Change&& change)
    {
        G changed = m_grid;
        change(changed);
        if (changed.columnCount() != m_grid.columnCount()) {
            beginResetModel();
            m_grid = std::move(changed);
            endResetModel();
            return;
        }
        m_grid = std::move(changed);
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        allChanged();
    }
    G& mutableGrid() { return m_grid; }
    // The line of a row that the caller has checked.
    Line& lineAt(int row) { return m_lines[row - kFirstRow]; }
    QVector<Line>& mutableLines() { return m_lines; }
    void rowChanged(int row)
    {
        const int at = row - kFirstRow;
        emit dataChanged(index(at, 0), index(at, columnCount() - 1));
    }
    void allChanged() { changedFrom(0); }

private:
    static constexpr bool lockedOutsideEditing()
    {
        if constexpr (requires { G::kLockedOutsideEditing; }) return G::kLockedOutsideEditing;
        else return false;
    }
    static constexpr BlankRowAt blankRowAt()
    {
        if constexpr (requires { G::kBlankRowAt; }) return G::kBlankRowAt;
        else return BlankRowAt::OnALine;
    }
    QVariant alignment(int col) const
    {
        if constexpr (requires(const G& g) { g.alignment(Col{}); }) {
            return m_grid.alignment(Col(col));
        } else if constexpr (requires(const G& g) { g.rightAligned(Col{}); }) {
            if (m_grid.rightAligned(Col(col))) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return {};
    }
    Line blankLine() const
    {
        if constexpr (requires(const G& g, const QVector<Line>& ls) { g.blankLine(ls); }) return m_grid.blankLine(m_lines);
        else return Line{};
    }
    QStringList placeBoundCells()
    {
        QStringList places;
        for (Line& l : m_lines) places.append(G::placeBound(l));
        return places;
    }
    void setPlaceBoundCells(const QStringList& places)
    {
        for (int i = 0; i < lineCount(); ++i) G::placeBound(m_lines[i]) = places.value(i);
    }
    // "S.N." and every cell below `at` may show something new.
    void changedFrom(int at)
    {
        if (at < lineCount()) emit dataChanged(index(at, 0), index(lineCount() - 1, columnCount() - 1));
    }

    G m_grid;
    QVector<Line> m_lines;
    bool m_editing = true;
};
