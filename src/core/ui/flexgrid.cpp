/*
 * Extends QTableWidget into a grid addressed by grid rows that count the fixed rows. With exactly
 * one fixed row the heading lives in the horizontal header, so offset() is 1 and grid row 5 is
 * table row 4; otherwise the fixed rows are ordinary table rows and offset() is 0. Two or more
 * fixed rows, or any fixed columns, are kept in view by bands: extra views on the same model laid
 * over the grid, whose sizes, spans and scroll positions must follow it. Text written into cells
 * can also widen columns, and mirror() copies another model in.
 */
#include "core/ui/flexgrid.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/navigation.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

namespace {

// The program's own date text, dd/MM/yyyy.
bool looksLikeDate(const QString& text)
{
    // Shape alone counts: 99/99/2024 passes and 1/2/2024 doesn't, being eight characters long.
    // That is enough here, as the answer just sets column widths.
    if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!text.at(i).isDigit()) return false;
    return true;
}

// What a cell's text needs besides its own width, in widenToTexts, for a figure and in
// a date column.
constexpr int kCellPadding = 12;
// What a heading needs at least besides its bold text, whatever the style.
constexpr int kHeadingPadding = 16;

// A figure as the grids show amounts, rates, quantities and counts: digits, a leading
// minus and at most one decimal point.
enum class Figure { None, Whole, Decimal };

// A minus counts just at the start, and a comma or a space makes the text no figure: -12.50 is
// Decimal, 1200 is Whole, 1,200 is None. A lone minus or point has no digit and is None too.
Figure figureOf(const QString& text)
{
    int digits = 0;
    int points = 0;
    for (qsizetype i = text.startsWith(u'-') ? 1 : 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'.')
            ++points;
        else if (ch >= u'0' && ch <= u'9')
            ++digits;
        else
            return Figure::None;
    }
    if (digits == 0 || points > 1) return Figure::None;
    return points == 1 ? Figure::Decimal : Figure::Whole;
}

// A font measured for figures: no figure is wider than its length times the widest of
// the characters a figure is made of.
struct FigureFont {
    explicit FigureFont(const QFont& font) : metrics(font)
    {
        for (const QChar ch : QStringLiteral("0123456789.-")) widest = std::max(widest, metrics.horizontalAdvance(ch));
    }
    QFontMetrics metrics;
    int widest = 0;
};

enum class Figures { DecimalsOnly, WholeToo };

// The width at which a column shows `text` whole, when the text is a figure of the
// kinds wanted that `width` cuts; 0 when there is nothing to widen.
int widthForFigure(const QString& text, const FigureFont& font, int width, Figures wanted)
{
    // Most figures are short: the bound spares measuring them.
    if (text.isEmpty() || int(text.size()) * font.widest + kCellPadding <= width) return 0;
    // Text past the bound may still fit, so it is measured below. With a widest character of 8,
    // seven characters need at most 7 * 8 + 12 = 68, so a column of 70 has returned above and one
    // of 60 gets here. Letters wider than the bound assumes don't matter: such text is no figure
    // and gives 0 either way.
    const Figure figure = figureOf(text);
    if (figure == Figure::None || (figure == Figure::Whole && wanted == Figures::DecimalsOnly)) return 0;
    const int needed = font.metrics.horizontalAdvance(text) + kCellPadding;
    return needed > width ? needed : 0;
}

}  // namespace

// The fonts a grid's cells are drawn in, measured for figures: the grid's own once, and
// a cell's own where it has one (the bold total row), measured again only when it changes.
class FlexGrid::CellFigureFonts {
public:
    explicit CellFigureFonts(const QFont& gridFont) : m_gridFont(gridFont), m_grid(gridFont) {}

    // The reference is good until a call that finds another font of a cell's own, which replaces
    // m_own. Keeping one is enough when a row is read cell by cell, since a bold row then measures
    // its font once.
    const FigureFont& of(const QTableWidgetItem* cell)
    {
        const QVariant own = cell->data(Qt::FontRole);
        if (!own.isValid()) return m_grid;
        // As the cell is drawn: what its font sets (bold, a size) over the grid's.
        const QFont font = own.value<QFont>().resolve(m_gridFont);
        if (!m_own || m_ownFont != font) {
            m_ownFont = font;
            m_own.emplace(font);
        }
        return *m_own;
    }

private:
    QFont m_gridFont;
    FigureFont m_grid;
    QFont m_ownFont;
    std::optional<FigureFont> m_own;
};

// The editor of a FlexGrid cell: a line box whose keys go through the grid's
// keyPressEdit hook first, and whose text, once written, fires afterEdit.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->installEventFilter(const_cast<FlexGridDelegate*>(this));
        // Known before the editor takes its first key, which may already close it.
        m_grid->m_editor = editor;
        m_grid->m_editorIndex = index;
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        // Sent after the text is written, so a handler reading the cell gets the new text. The
        // signal speaks in grid rows: table row 2 under a heading row goes out as 3.
        emit m_grid->afterEdit(index.row() + m_grid->offset(), index.column());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // The hook sees printable characters and Backspace (8). Enter, Tab, Esc, arrows and
            // Ctrl+C, whose text is empty or below 32, go on to the base filter, which closes the
            // editor on the first three.
            if (text.size() == 1 && (text.at(0).unicode() >= 32 || text.at(0).unicode() == 8)) {
                int keyAscii = text.at(0).unicode();
                emit m_grid->keyPressEdit(m_grid->row(), m_grid->col(), keyAscii);
                // The handler gets keyAscii by reference: 0 swallows the key, another value is
                // typed in its place, and an unchanged one falls through to normal handling.
                // Turning a (97) into A (65) inserts A at the cursor of a line box, over any
                // selection.
                if (keyAscii == 0) return true;
                if (keyAscii != text.at(0).unicode()) {
                    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->insert(QString(QChar(keyAscii)));
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    FlexGrid* m_grid;
};

namespace {

// Draws a frozen band's cells. A merged title run is wider than the window; its text is
// laid out on the part of the run in view, so a centred title reads whole at any scroll.
class FrozenBandDelegate : public QStyledItemDelegate {
public:
    FrozenBandDelegate(QTableView* band, FlexGrid* grid) : QStyledItemDelegate(band), m_band(band), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (m_band->columnSpan(index.row(), index.column()) > 1) {
            // The strip under the frozen columns is covered, so it doesn't count as in view. A run
            // from -300 to 900 in a band 500 wide with 100 frozen gives 100 to 500, and a centred
            // title lands at 300. In the corner band nothing is left of view, part is empty and
            // the run keeps its whole rectangle.
            const QRect view = m_band->viewport()->rect().adjusted(m_grid->frozenWidth(), 0, 0, 0);
            const QRect part = option.rect.intersected(view);
            if (!part.isEmpty()) shown.rect = part;
        }
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    QTableView* m_band;
    FlexGrid* m_grid;
};

}  // namespace

// Mouse and wheel on a frozen band act on the grid beneath: a click makes the cell current
// in the grid as a click on the grid would, the wheel scrolls the grid. It also keeps the
// bands placed when the grid's viewport changes size (a scroll bar appearing).
class FlexGridBandMouse : public QObject {
public:
    explicit FlexGridBandMouse(FlexGrid* grid) : QObject(grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid->viewport()) {
            if (event->type() == QEvent::Resize) m_grid->placeBands();
            return false;
        }
        auto* band = qobject_cast<QTableView*>(watched->parent());
        if (!band) return false;
        switch (event->type()) {
        case QEvent::Wheel:
            QApplication::sendEvent(m_grid->viewport(), event);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The band shares the grid's model, so its index can be used in the grid unchanged.
            // Each press, release and double click is swallowed even off a cell, which keeps the
            // band from acting on it itself.
            const QModelIndex index = band->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (!index.isValid()) return true;
            if (event->type() == QEvent::MouseButtonPress) {
                // Bands take no focus themselves, so the grid is given it here; otherwise keys
                // would stay with the former box.
                m_grid->setFocus(Qt::MouseFocusReason);
                m_grid->setCurrentIndex(index);
                emit m_grid->pressed(index);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                emit m_grid->clicked(index);
            } else {
                emit m_grid->doubleClicked(index);
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    FlexGrid* m_grid;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { emit rowColChanged(); });
    // A change of an item's text, whether typed or set in code, may turn its column into a date
    // column. Code that blocks signals has to call noteDate itself, as mirrorCells and setTextRows
    // do.
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* it) { noteDate(it->row(), it->column(), it->text()); });
    setItemDelegate(new FlexGridDelegate(this));
    // Remembered so that updateBands can go back to it when the last fixed column is gone.
    m_horizontalMode = horizontalScrollMode();
    m_bandMouse = new FlexGridBandMouse(this);
    viewport()->installEventFilter(m_bandMouse);
    // The bands follow the grid's column widths, row heights and scrolling.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int) {
        // Hiding a column arrives here too, as a resize to 0.
        for (QTableView* b : bands()) {
            b->setColumnHidden(c, isColumnHidden(c));
            b->setColumnWidth(c, columnWidth(c));
        }
        placeBands();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int) {
        for (QTableView* b : bands()) b->setRowHeight(r, rowHeight(r));
        if (r < m_fixedRows) placeBands();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (m_rowBand) {
            m_rowBand->horizontalScrollBar()->setValue(v);
            m_rowBand->viewport()->update();  // titles re-centre on the part in view
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (m_colBand) m_colBand->verticalScrollBar()->setValue(v);
    });
}

// ~QWidget hides the viewport and the bands after this grid is gone; the band filter
// would then act on a grid that is only a QWidget.
FlexGrid::~FlexGrid()
{
    viewport()->removeEventFilter(m_bandMouse);
    for (QTableView* b : bands()) b->viewport()->removeEventFilter(m_bandMouse);
    delete m_bandMouse;
    m_bandMouse = nullptr;
}

QList<QTableView*> FlexGrid::bands() const
{
    QList<QTableView*> list;
    for (QTableView* b : {m_rowBand, m_colBand, m_cornerBand})
        if (b) list.append(b);
    return list;
}

QTableView* FlexGrid::makeBand(const char* name)
{
    auto* b = new QTableView(this);
    b->setObjectName(QLatin1String(name));
    // Sharing the model makes the band show the grid's own items, so text, shading and fonts need
    // no copying. Sizes, hidden columns and spans belong to each view and have to be copied below.
    b->setModel(model());
    b->setFocusPolicy(Qt::NoFocus);
    b->setSelectionMode(QAbstractItemView::NoSelection);
    b->setEditTriggers(QAbstractItemView::NoEditTriggers);
    b->setFrameShape(QFrame::NoFrame);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setVerticalScrollMode(verticalScrollMode());
    b->setHorizontalScrollMode(horizontalScrollMode());
    b->verticalHeader()->setVisible(false);
    b->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    b->horizontalHeader()->setVisible(false);
    b->horizontalHeader()->setHighlightSections(false);
    b->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    b->setShowGrid(showGrid());
    b->setGridStyle(gridStyle());
    b->setAlternatingRowColors(alternatingRowColors());
    b->setWordWrap(wordWrap());
    b->setItemDelegate(new FrozenBandDelegate(b, this));
    b->viewport()->installEventFilter(m_bandMouse);
    for (int c = 0; c < columnCount(); ++c) {
        b->setColumnHidden(c, isColumnHidden(c));
        b->setColumnWidth(c, columnWidth(c));
    }
    const int defaultHeight = verticalHeader()->defaultSectionSize();
    for (int r = 0; r < rowCount(); ++r)
        if (rowHeight(r) != defaultHeight) b->setRowHeight(r, rowHeight(r));
    for (auto it = m_spans.cbegin(); it != m_spans.cend(); ++it)
        for (int left : it.value()) {
            // m_spans is keyed by grid row and lists the first column of each run; the width of a
            // run is read from the grid's own span.
            const int r = it.key() - offset();
            if (r >= 0 && r < rowCount() && left < columnCount()) b->setSpan(r, left, 1, columnSpan(r, left));
        }
    b->show();
    return b;
}

void FlexGrid::updateBands()
{
    // One fixed row is the header, which doesn't scroll away with the rows, so a row band starts
    // at two.
    const bool rowsWanted = m_fixedRows > 1;
    const bool colsWanted = m_fixedCols > 0;
    const auto keep = [this](QTableView*& band, bool wanted, const char* name) {
        if (wanted && !band) band = makeBand(name);
        if (!wanted && band) {
            delete band;
            band = nullptr;
        }
    };
    // Rows and columns slide under a band pixel by pixel, so none is ever half hidden
    // by a whole-row step.
    setVerticalScrollMode(rowsWanted ? ScrollPerPixel : ScrollPerItem);
    setHorizontalScrollMode(colsWanted ? ScrollPerPixel : m_horizontalMode);
    keep(m_rowBand, rowsWanted, "frozenRows");
    keep(m_colBand, colsWanted, "frozenCols");
    keep(m_cornerBand, rowsWanted && colsWanted, "frozenCorner");
    for (QTableView* b : bands()) {
        // Scroll values are handed from the grid to the bands as they are, so both must count in
        // the same unit, pixels or whole items.
        b->setVerticalScrollMode(verticalScrollMode());
        b->setHorizontalScrollMode(horizontalScrollMode());
    }
    placeBands();
}

int FlexGrid::frozenHeight() const
{
    // Stays 0 with one fixed row: the header lies outside the viewport and covers none of it.
    // scrollTo, topRow, setTopRow and rowIsVisible rely on that.
    if (!m_rowBand) return 0;
    int h = 0;
    for (int r = 0; r < m_fixedRows && r < rowCount(); ++r) h += rowHeight(r);
    return h;
}

int FlexGrid::frozenWidth() const
{
    if (!m_colBand) return 0;
    int w = 0;
    for (int c = 0; c < m_fixedCols && c < columnCount(); ++c) w += columnWidth(c);
    return w;
}

void FlexGrid::placeBands()
{
    if (bands().isEmpty()) return;
    const QRect vp = viewport()->geometry();
    const int h = std::min(frozenHeight(), vp.height());
    const int w = std::min(frozenWidth(), vp.width());
    if (m_rowBand) {
        m_rowBand->setGeometry(vp.x(), vp.y(), vp.width(), h);
        m_rowBand->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        m_rowBand->verticalScrollBar()->setValue(0);
    }
    if (m_colBand) {
        // Under a heading row the band carries the fixed columns' headings too.
        const bool heading = horizontalHeader()->isVisible();
        const int headingHeight = heading ? horizontalHeader()->height() : 0;
        m_colBand->horizontalHeader()->setVisible(heading);
        if (heading) m_colBand->horizontalHeader()->setFixedHeight(headingHeight);
        // The band starts one heading higher to keep its rows level with the grid's: with the
        // viewport at y 25 and a heading of 24, it starts at y 1 and is 24 taller.
        m_colBand->setGeometry(vp.x(), vp.y() - headingHeight, w, vp.height() + headingHeight);
        m_colBand->verticalScrollBar()->setValue(verticalScrollBar()->value());
        m_colBand->horizontalScrollBar()->setValue(0);
    }
    if (m_cornerBand) {
        m_cornerBand->setGeometry(vp.x(), vp.y(), w, h);
        m_cornerBand->verticalScrollBar()->setValue(0);
        m_cornerBand->horizontalScrollBar()->setValue(0);
    }
    for (QTableView* b : bands()) b->raise();
    // The corner goes on top last, because the other two bands both cover its place and each
    // scrolls there in one direction.
    if (m_cornerBand) m_cornerBand->raise();
}

void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    placeBands();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    // A data cell scrolled into view must not end under a band.
    const int h = frozenHeight();
    // The base class takes the strip under a band for visible. With a band 60 high, a cell brought
    // to y 20 needs the view scrolled back by 60 - 20 = 40. That is in pixels, the mode
    // updateBands sets whenever the band exists. Fixed rows are left out, as the band shows them
    // anyway.
    if (h > 0 && index.row() + offset() >= m_fixedRows) {
        const int y = rowViewportPosition(index.row());
        if (y < h) verticalScrollBar()->setValue(verticalScrollBar()->value() - (h - y));
    }
    const int w = frozenWidth();
    if (w > 0 && index.column() >= m_fixedCols && !isColumnHidden(index.column())) {
        const int x = columnViewportPosition(index.column());
        if (x < w) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (w - x));
    }
}

void FlexGrid::setEditable(bool on)
{
    m_editable = on;
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::EditKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void FlexGrid::editCell()
{
    if (currentIndex().isValid()) edit(currentIndex(), QAbstractItemView::EditKeyPressed, nullptr);
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // NoEditTriggers and CurrentChanged accompany plain presses and moves of the current cell, so
    // they skip the hook. For the others beforeEdit is sent before the base class checks the
    // trigger, so a handler may hear of an edit that then opens no editor.
    if (trigger != QAbstractItemView::NoEditTriggers && trigger != QAbstractItemView::CurrentChanged) {
        if (!m_editable || !index.isValid()) return false;
        bool cancel = false;
        emit beforeEdit(index.row() + offset(), index.column(), cancel);
        if (cancel) return false;
        // The cell may have no item yet; the editor writes into one.
        itemAt(index.row() + offset(), index.column(), true);
    }
    return QTableWidget::edit(index, trigger, event);
}

QWidget* FlexGrid::openEditor() const
{
    // m_editor can still point to an editor the view has already let go and not yet deleted, so
    // the view is asked which widget it holds at that index. commitData and closeEditor drop
    // requests from an editor that fails this test, such as a second one sent as it loses the
    // focus.
    return m_editor && m_editorIndex.isValid() && indexWidget(m_editorIndex) == m_editor ? m_editor.data() : nullptr;
}

void FlexGrid::commitData(QWidget* editor)
{
    if (editor && editor == openEditor()) QTableWidget::commitData(editor);
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor && editor == openEditor()) QTableWidget::closeEditor(editor, hint);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    // Handlers come before the table's own keys; one that sets handled stops the table from moving
    // or starting an edit with that key.
    emit keyDownGrid(event, handled);
    if (handled) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::discardEdit()
{
    if (QWidget* editor = openEditor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void FlexGrid::commitEdit()
{
    if (QWidget* editor = openEditor()) {
        // Committing sends afterEdit, and a handler may close the editor there; closeEditor tests
        // again and then does nothing.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FlexGrid::mirror(QAbstractItemModel* model)
{
    // Just one model is followed at a time. Passing null stops the following and leaves the copied
    // rows in place.
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model) return;
    // Whatever changes the number or order of rows copies everything anew; a change of data copies
    // just its rows, in every column.
    auto whole = [this] { mirrorRows(); };
    connect(model, &QAbstractItemModel::modelReset, this, whole);
    connect(model, &QAbstractItemModel::rowsInserted, this, whole);
    connect(model, &QAbstractItemModel::rowsRemoved, this, whole);
    connect(model, &QAbstractItemModel::layoutChanged, this, whole);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { mirrorCells(tl.row(), br.row()); });
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { mirrorHeadings(); });
    mirrorRows();
}

void FlexGrid::mirrorRows()
{
    // Headings go first, as they set the number of columns the cells are copied into. Ten model
    // rows under one fixed row make setRows(11), and an empty model gives mirrorCells(0, -1),
    // which copies nothing.
    mirrorHeadings();
    setRows(m_fixedRows + m_model->rowCount());
    mirrorCells(0, m_model->rowCount() - 1);
}

void FlexGrid::mirrorHeadings()
{
    const int columns = m_model->columnCount();
    if (cols() != columns) setCols(columns);
    for (int c = 0; c < columns; ++c) {
        const QVariant a = m_model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        if (a.isValid()) setColAlignment(c, a.value<Qt::Alignment>());
        if (m_fixedRows > 0) {
            setTextMatrix(0, c, m_model->headerData(c, Qt::Horizontal).toString());
            // setColAlignment reaches table cells alone, so a heading kept in the header needs its
            // alignment set on its own item.
            if (a.isValid()) itemAt(0, c, true)->setTextAlignment(a.value<Qt::Alignment>());
        }
    }
}

void FlexGrid::mirrorCells(int firstRow, int lastRow)
{
    // itemChanged is silenced for the whole copy, so the date check is called by hand below.
    const QSignalBlocker quiet(this);
    CellFigureFonts fonts(font());
    const int columns = std::min(cols(), m_model->columnCount());
    for (int r = std::max(0, firstRow); r <= lastRow && r < m_model->rowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex i = m_model->index(r, c);
            QTableWidgetItem* it = itemAt(r + m_fixedRows, c, true);
            const QString text = i.data().toString();
            it->setText(text);
            noteDate(it->row(), c, text);
            noteNumber(c, text, fonts, it);
            const Qt::ItemFlags f = m_model->flags(i);
            it->setFlags(f & (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    viewport()->update();
}

void FlexGrid::setRows(int n)
{
    // n counts the fixed rows. With a heading in the header, setRows(11) makes ten table rows; a
    // count below the offset gives none.
    setRowCount(std::max(0, n - offset()));
}

void FlexGrid::setCols(int n) { setColumnCount(std::max(0, n)); }

void FlexGrid::setFixedRows(int n)
{
    n = std::max(0, n);
    if (n == m_fixedRows) return;
    // The total of grid rows has to survive the change although the heading moves between header
    // and table. From 1 to 3 fixed rows, a grid of 11 has ten table rows before and eleven after;
    // from 3 back to 1 it is the reverse.
    const int total = rows();
    const int previous = m_fixedRows;
    const bool wasHeading = offset() == 1;
    const bool heading = n == 1;
    if (wasHeading && !heading && n > 1) {
        // The heading row becomes the table's first row.
        QStringList texts;
        // Read while m_fixedRows is still 1, so that row 0 means the header; once it is n, the
        // same row 0 is the inserted table row.
        for (int c = 0; c < columnCount(); ++c) texts << textMatrix(0, c);
        insertRow(0);
        m_fixedRows = n;
        for (int c = 0; c < columnCount(); ++c) setTextMatrix(0, c, texts[c]);
    } else if (!wasHeading && heading && m_fixedRows > 1 && rowCount() > 0) {
        // The first table row becomes the heading row.
        m_fixedRows = n;
        for (int c = 0; c < columnCount(); ++c) {
            // takeItem hands the item over with its font and alignment, and the header then owns
            // it. removeRow must wait, or it would delete the items.
            QTableWidgetItem* it = takeItem(0, c);
            setHorizontalHeaderItem(c, it ? it : new QTableWidgetItem);
        }
        removeRow(0);
    } else {
        m_fixedRows = n;
    }
    horizontalHeader()->setVisible(heading);
    setRows(std::max(total, n));
    // The former number of fixed rows is passed along, so that cells no longer fixed get their
    // look back.
    restyleFixedCells(previous, m_fixedCols);
    updateBands();
    fitColumns();
}

void FlexGrid::setFixedCols(int n)
{
    const int previous = m_fixedCols;
    m_fixedCols = std::max(0, n);
    restyleFixedCells(m_fixedRows, previous);
    if (previous != m_fixedCols) updateBands();
}

namespace {
// The flags a cell had before it was shaded as fixed, kept so that unfixing restores them.
constexpr int kFixedRole = Qt::UserRole + 0x46;
}  // namespace

void FlexGrid::shadeFixed(QTableWidgetItem* it, int tableRow, int col) const
{
    const bool fixed = tableRow + offset() < m_fixedRows || col < m_fixedCols;
    // A stored value marks the cell as shaded already. Without that test a second shading would
    // store the shaded flags and the original ones would be lost.
    const QVariant kept = it->data(kFixedRole);
    if (fixed && !kept.isValid()) {
        it->setData(kFixedRole, int(it->flags()));
        it->setBackground(palette().button());
        it->setFlags(Qt::ItemIsEnabled);
    } else if (!fixed && kept.isValid()) {
        it->setData(kFixedRole, QVariant());
        it->setBackground(QBrush());
        it->setFlags(Qt::ItemFlags(kept.toInt()));
    }
}

void FlexGrid::restyleFixedCells(int previousRows, int previousCols)
{
    // Only cells that are or were fixed can need a change.
    const int rowsToLook = std::min(rowCount(), std::max(previousRows, m_fixedRows));
    const int colsToLook = std::min(columnCount(), std::max(previousCols, m_fixedCols));
    // Fixed rows are looked at across the width, the others just in the fixed columns: 500 rows by
    // 10 columns with 2 fixed rows and 1 fixed column take 2 * 10 + 498 = 518 looks. Cells without
    // an item are passed over; newItem shades them when they get one.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < (r < rowsToLook ? columnCount() : colsToLook); ++c)
            if (QTableWidgetItem* it = item(r, c)) shadeFixed(it, r, c);
}

void FlexGrid::setMergeCells(Merge merge)
{
    m_merge = merge;
    for (int row : std::as_const(m_mergeRows)) mergeTexts(row);
}

void FlexGrid::setMergeRow(int row, bool on)
{
    if (on)
        m_mergeRows.insert(row);
    else
        m_mergeRows.remove(row);
    mergeTexts(row);
}

int FlexGrid::mergedSpan(int row, int col) const
{
    const int r = row - offset();
    // A heading in the header gives r = -1 and counts as unmerged, as does a place outside the
    // grid.
    if (r < 0 || r >= rowCount() || col < 0 || col >= columnCount()) return 1;
    return columnSpan(r, col);
}

void FlexGrid::mergeTexts(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    // Spans change only at their first cell: undo the row's old ones, then lay new ones.
    for (int left : m_spans.take(row))
        if (left < columnCount() && columnSpan(r, left) > 1) spanCell(r, left, 1);
    if (!m_mergeRows.contains(row) || m_merge != Merge::FixedOnly || row >= m_fixedRows) return;
    QVector<int> lefts;
    int c = 0;
    // Equal neighbours form one run; blanks stay single. Sales, Sales, blank, blank, Tax gives one
    // span of two at column 0, and lefts holds 0, which the next call needs to undo it.
    while (c < columnCount()) {
        const QString text = textMatrix(row, c);
        int end = c + 1;
        if (!text.isEmpty())
            while (end < columnCount() && textMatrix(row, end) == text) ++end;
        if (end - c > 1) {
            spanCell(r, c, end - c);
            lefts.append(c);
        }
        c = end;
    }
    if (!lefts.isEmpty()) m_spans.insert(row, lefts);
}

void FlexGrid::spanCell(int tableRow, int col, int columns)
{
    setSpan(tableRow, col, 1, columns);
    // Spans belong to a view, not to the model, so the bands need the same one or their titles
    // would stay cut into cells.
    for (QTableView* b : bands()) b->setSpan(tableRow, col, 1, columns);
}

int FlexGrid::rowHeightOf(int row) const
{
    const int r = row - offset();
    if (r < 0) return horizontalHeader()->height();
    return r < rowCount() ? rowHeight(r) : 0;
}

void FlexGrid::setRowHeightOf(int row, int height)
{
    const int r = row - offset();
    if (r >= 0 && r < rowCount()) setRowHeight(r, height);
}

// Turns a grid row into a header item or a table item; the text, font, alignment and check methods
// go through it. Without create, a place that has no item gives null, which callers read as blank
// or default; outside the grid it is null even with create. New items belong to the table.
QTableWidgetItem* FlexGrid::itemAt(int row, int col, bool create)
{
    if (col < 0 || col >= columnCount()) return nullptr;
    if (row < offset()) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h && create) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return nullptr;
    QTableWidgetItem* it = item(r, col);
    if (!it && create) {
        it = newItem(r, col);
        setItem(r, col, it);
    }
    return it;
}

QTableWidgetItem* FlexGrid::newItem(int tableRow, int col) const
{
    auto* it = new QTableWidgetItem;
    // Alignment and shading are put on before the item joins the table, so they send no
    // itemChanged.
    if (m_align.contains(col)) it->setTextAlignment(m_align.value(col));
    if (tableRow + offset() < m_fixedRows || col < m_fixedCols) shadeFixed(it, tableRow, col);
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* it = itemAt(row, col, true);
    if (!it) return;
    // Compared before the text is replaced: writing the same heading again keeps the date mark and
    // the width.
    const bool heading = row < m_fixedRows && it->text() != text;
    it->setText(text);
    // Merging comes before fitColumn, because headingOf gives a merged title no say in the
    // column's width.
    if (!m_mergeRows.isEmpty() && m_mergeRows.contains(row)) mergeTexts(row);
    if (heading) {
        // Another heading is another column: what it held before says nothing of it now.
        m_dateCols.remove(col);
        fitColumn(col);
    }
}

QFont FlexGrid::cellFont(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? it->font() : font();
}

void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) it->setFont(font);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    QFont f = cellFont(row, col);
    f.setBold(bold);
    setCellFont(row, col, f);
}

void FlexGrid::setCellFontSize(int row, int col, double points)
{
    QFont f = cellFont(row, col);
    f.setPointSizeF(points);
    setCellFont(row, col, f);
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment();
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment a)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) it->setTextAlignment(a);
}

void FlexGrid::setTextRows(int firstRow, const QVector<QStringList>& rows)
{
    // A heading kept in the header can't be written this way, so a block starting there is ignored
    // whole.
    if (rows.isEmpty() || firstRow < offset()) return;
    // Rows are added before signals are blocked, so that the views learn of them. Writing three
    // rows from row 4 into a grid of five makes setRows(7).
    if (this->rows() < firstRow + int(rows.size())) setRows(firstRow + int(rows.size()));
    {
        // The views repaint once below instead of hearing of each cell.
        const QSignalBlocker quiet(model());
        for (int i = 0; i < rows.size(); ++i) {
            const int r = firstRow + i - offset();
            const int columns = std::min(columnCount(), int(rows[i].size()));
            for (int c = 0; c < columns; ++c) {
                QTableWidgetItem* it = item(r, c);
                if (!it) {
                    it = newItem(r, c);
                    it->setText(rows[i][c]);
                    setItem(r, c, it);
                } else {
                    it->setText(rows[i][c]);
                }
            }
        }
    }
    // Catches up on what setTextMatrix and the blocked signals would have done: merging, fitting
    // headings and noting dates. Merging comes before fitting here too.
    for (int i = 0; i < rows.size(); ++i) {
        const int row = firstRow + i;
        if (m_mergeRows.contains(row)) mergeTexts(row);
        const int columns = std::min(columnCount(), int(rows[i].size()));
        if (row < m_fixedRows)
            for (int c = 0; c < columns; ++c) fitColumn(c);
        else
            for (int c = 0; c < columns; ++c) noteDate(row - offset(), c, rows[i][c]);
    }
    viewport()->update();
    for (QTableView* b : bands()) b->viewport()->update();
}

int FlexGrid::addRow(const QStringList& texts)
{
    const int r = rows();
    setRows(r + 1);
    for (int c = 0; c < texts.size() && c < cols(); ++c) setTextMatrix(r, c, texts[c]);
    return r;
}

void FlexGrid::setColWidth(int col, int width)
{
    if (width <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, readableColumnWidth(col, width));
    }
}

void FlexGrid::setColHidden(int col, bool hidden)
{
    setColumnHidden(col, hidden);
    // fitColumn passes over hidden columns, so a heading set meanwhile is measured now.
    if (!hidden) fitColumn(col);
}

QString FlexGrid::headingOf(int col, QFont* font) const
{
    auto* self = const_cast<FlexGrid*>(this);
    if (m_fixedRows == 1) {
        const QTableWidgetItem* h = self->itemAt(0, col, false);
        *font = h ? h->font().resolve(horizontalHeader()->font()) : horizontalHeader()->font();
        return h ? h->text() : QString();
    }
    // Titles above stand in merged runs; a caption that only overflows into empty
    // neighbours is the column's own.
    for (int row = m_fixedRows - 1; row >= 0; --row) {
        // The search runs from the lowest fixed row up. With titles merged in rows 0 and 1 and
        // captions in row 2, a column takes its caption; where that is blank it meets the merged
        // title and has no heading. In this loop font is written just along with a text that is
        // returned.
        const QString text = textMatrix(row, col);
        if (text.trimmed().isEmpty()) continue;
        if (mergedSpan(row, col) > 1) return QString();
        *font = cellFont(row, col);
        return text;
    }
    return QString();
}

int FlexGrid::readableColumnWidth(int col, int width) const
{
    if (width <= 0) return 0;
    QFont font;
    const QString heading = headingOf(col, &font);
    if (!heading.isEmpty()) {
        // Measured in bold whatever the font, so the heading also fits if a style draws it bold.
        font.setBold(true);
        const QFontMetrics metrics(font);
        QStyleOptionHeader option;
        option.initFrom(horizontalHeader());
        option.orientation = Qt::Horizontal;
        option.section = col;
        option.text = heading;
        option.fontMetrics = metrics;
        const int styled =
            horizontalHeader()->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), horizontalHeader())
                .width();
        // The largest wins: 50 asked for, 72 from the style and a text of 60 + 16 = 76 give 76.
        width = std::max({width, styled, metrics.horizontalAdvance(heading) + kHeadingPadding});
    }
    if (m_dateCols.contains(col))
        width = std::max(width, fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + kCellPadding);
    return width;
}

void FlexGrid::fitColumn(int col)
{
    if (col < 0 || col >= columnCount() || isColumnHidden(col)) return;
    const int width = readableColumnWidth(col, columnWidth(col));
    // Columns grow here and never shrink, so a larger width set by the user or the window stays.
    if (width > columnWidth(col)) setColumnWidth(col, width);
}

void FlexGrid::fitColumns()
{
    for (int c = 0; c < columnCount(); ++c) fitColumn(c);
}

void FlexGrid::setColHoldsDates(int col)
{
    m_dateCols.insert(col);
    fitColumn(col);
}

void FlexGrid::noteDate(int tableRow, int col, const QString& text)
{
    // The first date marks the column and widens it; later cells leave at the contains test before
    // their text is looked at. Fixed rows don't count, so a date in a title marks no column.
    if (tableRow + offset() < m_fixedRows || m_dateCols.contains(col) || !looksLikeDate(text)) return;
    setColHoldsDates(col);
}

void FlexGrid::noteNumber(int col, const QString& text, CellFigureFonts& fonts, const QTableWidgetItem* cell)
{
    // A figure cut short reads as another figure ("49000..." for a rate of 4,90,000), so a
    // column grows to show its amounts whole; names may stay cut, their column is wide.
    // Codes and telephone numbers sit in amount-like columns of a bill: an amount, a rate
    // or a quantity has a decimal point, they have none.
    if (isColumnHidden(col)) return;
    // 490000.00 cut short widens the column to its full text plus 12; 490000 without a point
    // leaves it alone.
    if (const int width = widthForFigure(text, fonts.of(cell), columnWidth(col), Figures::DecimalsOnly))
        setColumnWidth(col, width);
}

int FlexGrid::fullWidth() const
{
    // The frame counts on both sides. The scroll bar's width is included even while none is shown,
    // unless the policy rules it out, so that one appearing later covers no column.
    int width = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    if (verticalHeader()->isVisible()) width += verticalHeader()->width();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return width;
}

void FlexGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    // A skin applied to the window can draw the headings larger than they were measured.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) fitColumns();
}

void FlexGrid::widenToTexts(int firstRow, int count)
{
    const int last = std::min(rows(), firstRow + count);
    for (int c = 0; c < cols(); ++c) {
        if (colHidden(c)) continue;
        int width = colWidth(c);
        for (int r = std::max(0, firstRow); r < last; ++r) {
            const QString text = textMatrix(r, c);
            // A merged run's text has more than this column to stand in and would widen it
            // needlessly.
            if (text.isEmpty() || mergedSpan(r, c) > 1) continue;
            width = std::max(width, QFontMetrics(cellFont(r, c)).horizontalAdvance(text) + kCellPadding);
        }
        if (width != colWidth(c)) setColumnWidth(c, width);
    }
}

void FlexGrid::widenToFigures(int firstRow, int count)
{
    // The heading row of a one-fixed-row grid keeps to its own readable width.
    const int first = std::max(0, firstRow - offset());
    const int last = std::min(rowCount(), firstRow + count - offset());
    if (first >= last) return;
    CellFigureFonts fonts(font());
    // -1 for a hidden column; the rest only grow.
    QVector<int> widths(columnCount());
    // Widths are gathered first and set once at the end, since each change of a column's width
    // sends sectionResized and places the bands again. A figure that raises widths[c] also spares
    // shorter ones after it the measuring.
    for (int c = 0; c < columnCount(); ++c) widths[c] = isColumnHidden(c) ? -1 : columnWidth(c);
    for (int r = first; r < last; ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (widths[c] < 0) continue;
            const QTableWidgetItem* cell = item(r, c);
            if (!cell) continue;
            const int width = widthForFigure(cell->text(), fonts.of(cell), widths[c], Figures::WholeToo);
            if (width > 0 && columnSpan(r, c) == 1) widths[c] = width;
        }
    for (int c = 0; c < columnCount(); ++c)
        if (widths[c] > columnWidth(c)) setColumnWidth(c, widths[c]);
}

void FlexGrid::widenToNames(int col, int firstRow, int count, int maxWidth)
{
    if (col < 0 || col >= cols() || colHidden(col)) return;
    const int last = std::min(rows(), firstRow + count);
    int longest = 0;
    for (int r = std::max(0, firstRow); r < last; ++r) {
        const QString text = textMatrix(r, col);
        if (text.isEmpty() || mergedSpan(r, col) > 1) continue;
        longest = std::max(longest, QFontMetrics(cellFont(r, col)).horizontalAdvance(text) + kCellPadding);
    }
    // maxWidth limits growth and never narrows: with a longest name of 340 and a limit of 250, a
    // column of 180 becomes 250 and one of 300 stays.
    const int width = std::min(longest, maxWidth);
    if (width > colWidth(col)) setColumnWidth(col, width);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment a)
{
    // Kept for cells that have no item yet; newItem applies it when they get one.
    m_align[col] = a;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(a);
}

int FlexGrid::row() const
{
    const int r = currentRow();
    // With no current cell the answer is row 0 if there are fixed rows and -1 if there are none.
    // Otherwise table row 4 under a heading is row 5.
    return r < 0 ? m_fixedRows > 0 ? 0 : -1 : r + offset();
}

void FlexGrid::setRow(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    setCurrentCell(r, std::max(0, currentColumn()));
}

int FlexGrid::col() const { return std::max(0, currentColumn()); }

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount()) return;
    setCurrentCell(std::max(0, currentRow()), col);
}

int FlexGrid::topRow() const
{
    // The first row below the frozen title block, when there is one.
    const int r = rowAt(frozenHeight());
    return (r < 0 ? 0 : r) + offset();
}

void FlexGrid::setTopRow(int row)
{
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return;
    // The scroll bar counts pixels in one mode and rows in the other. With rows 20 high and 40
    // frozen, row 10 sets 200 - 40 = 160, which puts it right under the band.
    if (verticalScrollMode() == ScrollPerPixel)
        verticalScrollBar()->setValue(verticalHeader()->sectionPosition(r) - frozenHeight());
    else
        verticalScrollBar()->setValue(r);
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < m_fixedRows) return true;
    const int r = row - offset();
    if (r < 0 || r >= rowCount()) return false;
    const int y = rowViewportPosition(r);
    // The whole row has to show between the band and the lower edge: with a band of 40 and a
    // viewport of 200, a row 20 high counts from y 40 to y 180.
    return y >= frozenHeight() && y + rowHeight(r) <= viewport()->height();
}

bool FlexGrid::cellChecked(int row, int col) const
{
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* it = self->itemAt(row, col, false);
    return it && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void FlexGrid::setCellChecked(int row, int col, bool checked)
{
    if (QTableWidgetItem* it = itemAt(row, col, true)) {
        // The check state alone makes the box appear; without ItemIsUserCheckable a click can't
        // flip it, so it changes just through code.
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}

int readableColumnWidth(FlexGrid* grid, int col, int twips)
{
    return twips <= 0 ? 0 : grid->readableColumnWidth(col, twipsToPixels(twips));
}

void layOutColumns(FlexGrid* grid, const QVector<QPair<QString, int>>& columns, bool fitWidth)
{
    // Order matters: with one fixed row, row 0 below means the header, and each heading is written
    // before its width is set, because setColWidth widens to the heading.
    grid->setFixedRows(1);
    grid->setCols(int(columns.size()));
    grid->clearRows();
    int width = 2 * grid->frameWidth() + 40;
    for (int c = 0; c < columns.size(); ++c) {
        grid->setTextMatrix(0, c, columns[c].first);
        grid->setColWidth(c, columns[c].second ? boxes::twips(columns[c].second) : 0);
        // The width the column really got is added, not the one asked for; a hidden column adds 0.
        width += grid->colWidth(c);
    }
    if (fitWidth) grid->setMinimumWidth(width);
}
