#include "core/ui/navigation.h"

#include "core/money.h"
#include "core/typeahead.h"
#include "core/ui/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

class FlexGridNav : public ListGrid {
public:
    explicit FlexGridNav(FlexGrid* g) : m_g(g) {}
    int gridRows() const override { return m_g->rows(); }
    int gridFixedRows() const override { return m_g->fixedRows(); }
    QString gridText(int row, int col) const override { return m_g->textMatrix(row, col); }
    int gridRow() const override { return m_g->row(); }
    void setGridRow(int row) override { m_g->setRow(row); }
    void setGridCol(int col) override { m_g->setCol(col); }
    int gridTopRow() const override { return m_g->topRow(); }
    void setGridTopRow(int row) override { m_g->setTopRow(row); }
    bool gridRowIsVisible(int row) const override { return m_g->rowIsVisible(row); }

private:
    FlexGrid* m_g;
};

}  // namespace

int ListGrid::gridFindPrefix(int col, const QString& text, int from)
{
    for (int r = std::max(0, from); gridEnsureRow(r); ++r)
        if (gridText(r, col).startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

void fillSalutation(QComboBox* list)
{
    if (!list) return;
    list->addItems({QStringLiteral("Mrs."), QStringLiteral("Mr."), QStringLiteral("Miss."), QStringLiteral("Master."),
                    QStringLiteral("Dr."), QStringLiteral("M/s."), QStringLiteral("Shree")});
}

void FillNumber(QComboBox* list, double first, int last)
{
    if (!list) return;
    list->clear();
    for (qint64 n = qint64(roundHalfAway(first, 0)); n <= last; ++n) list->addItem(QString::number(n));
}

void SelectWholeText(QLineEdit* box)
{
    if (box) box->setSelection(0, int(box->text().size()));
}

void searchDescription(const QString& text, ListGrid& grid, int col)
{
    const int r = text.isEmpty() ? (grid.gridEnsureRow(0) ? 0 : -1) : grid.gridFindPrefix(col, text, 0);
    if (r < 0) return;
    grid.setGridTopRow(r);
    grid.setGridRow(r);
    grid.setGridCol(col);
}

void searchDescription(const QString& text, FlexGrid* grid, int col)
{
    if (!grid) return;
    FlexGridNav nav(grid);
    searchDescription(text, nav, col);
}

QString findInMaster(int& keyAscii, QString buffer, QLineEdit* txtFind, ResetTimer* timer, ListGrid& grid, int col)
{
    if (keyAscii == keys::kEnter || (keyAscii == keys::kBackspace && buffer.isEmpty())) return buffer;
    if (timer) timer->stop();
    typeAheadKey(keyAscii, buffer);
    if (txtFind) txtFind->setText(buffer);
    searchDescription(buffer, grid, col);
    if (txtFind) txtFind->setCursorPosition(int(buffer.size()));
    if (timer) timer->start();
    return buffer;
}

QString findInMaster(int& keyAscii, QString buffer, QLineEdit* txtFind, ResetTimer* timer, FlexGrid* grid, int col)
{
    if (!grid) return buffer;
    FlexGridNav nav(grid);
    return findInMaster(keyAscii, std::move(buffer), txtFind, timer, nav, col);
}

void GoUpOrDownInMsg(ListGrid& grid, int virtualKey)
{
    const int row = grid.gridRow();
    if (virtualKey == keys::kDown) {
        if (grid.gridEnsureRow(row + 1)) grid.setGridRow(row + 1);
    } else if (virtualKey == keys::kUp) {
        if (row > grid.gridFixedRows()) grid.setGridRow(row - 1);
    }
}

void GoUpOrDownInMsg(FlexGrid* grid, int virtualKey)
{
    if (!grid) return;
    FlexGridNav nav(grid);
    GoUpOrDownInMsg(nav, virtualKey);
}

namespace {

// One row of scrolling; false when the grid cannot scroll that way any more.
bool scrollBy(ListGrid& grid, int delta)
{
    const int before = grid.gridTopRow();
    grid.setGridTopRow(before + delta);
    return grid.gridTopRow() != before;
}

}  // namespace

void msgRowColChange(ListGrid& grid)
{
    const int cur = grid.gridRow();
    if (cur < 0) return;
    if (grid.gridTopRow() < cur) {
        const bool last = !grid.gridEnsureRow(cur + 1);
        const int keep = last ? cur : cur + 1;
        while (!grid.gridRowIsVisible(keep) && grid.gridTopRow() < cur)
            if (!scrollBy(grid, 1)) break;
        if (last && grid.gridTopRow() < cur) scrollBy(grid, 1);
    } else if (grid.gridTopRow() > cur && grid.gridRows() > 0) {
        while (!grid.gridRowIsVisible(cur))
            if (!scrollBy(grid, -1)) break;
    }
}

void msgRowColChange(FlexGrid* grid)
{
    if (!grid) return;
    FlexGridNav nav(grid);
    msgRowColChange(nav);
}

void pageUpInList(ListGrid& grid)
{
    int i = grid.gridRow();
    if (i < 0) return;
    int n = 0;
    while (i > 0 && grid.gridRowIsVisible(i)) {
        --i;
        ++n;
    }
    if (i == 0) {
        grid.setGridRow(0);
        grid.setGridTopRow(0);
        return;
    }
    // Row i lies just above the rows in view.
    grid.setGridRow(i + 1);
    grid.setGridTopRow(i - n < 0 ? 0 : i - n + 2);
}

void pageDownInList(ListGrid& grid)
{
    int i = grid.gridRow();
    if (i < 0) return;
    bool atEnd = false;
    while (grid.gridRowIsVisible(i)) {
        if (!grid.gridEnsureRow(i + 1)) {
            atEnd = true;
            break;
        }
        ++i;
    }
    grid.setGridTopRow(std::max(0, i - 2));
    grid.setGridRow(atEnd ? i : std::max(0, i - 2));
}

void homeInList(ListGrid& grid)
{
    if (!grid.gridEnsureRow(0)) return;
    grid.setGridRow(0);
    grid.setGridTopRow(0);
}

QPoint centredPosition(const QSize& area, const QSize& window)
{
    return QPoint(std::max(0, (area.width() - window.width()) / 2), std::max(0, (area.height() - window.height()) / 2));
}

void CenterChild(QWidget* child)
{
    if (!child) return;
    QWidget* win = child;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget())) win = sub;
    QSize area;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(win); sub && sub->mdiArea())
        area = sub->mdiArea()->viewport()->size();
    else if (win->parentWidget())
        area = win->parentWidget()->contentsRect().size();
    else
        return CenterScreen(win);
    win->move(centredPosition(area, win->frameGeometry().size()));
}

void CenterScreen(QWidget* window)
{
    if (!window) return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect g = screen->geometry();
    window->move(g.topLeft() + centredPosition(g.size(), window->frameGeometry().size()));
}
