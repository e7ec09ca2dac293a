#include "diary/ui/diaryparts.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using boxes::twips;

void fixChildFrame(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
        sub->adjustSize();
        sub->setFixedSize(sub->size());
    }
    boxes::centreInParent(window);
}

QLineEdit* lineBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    return box;
}

QPlainTextEdit* linesBox(QWidget* parent, const char* name, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    return box;
}

void layOutGrid(FlexGrid* grid, const QStringList& headings, const QList<int>& widthsTwips, const QList<int>& rightAligned)
{
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setCols(int(headings.size()));
    grid->setRows(1);
    for (int c = 0; c < headings.size(); ++c) {
        grid->setTextMatrix(0, c, headings[c]);
        grid->setColWidth(c, widthsTwips[c] > 0 ? twips(widthsTwips[c]) : 0);
    }
    for (int c : rightAligned) grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
