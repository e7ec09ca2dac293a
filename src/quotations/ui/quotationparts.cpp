#include "quotations/ui/quotationparts.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

#include <QPushButton>
#include <QStyle>

namespace quotations {

QPushButton* quotationButton(QWidget* parent, const char* name, const QString& text)
{
    QPushButton* b = boxes::windowButton(parent, name, text);
    b->setMinimumWidth(boxes::twips(1000));
    return b;
}

std::array<QPushButton*, 4> walkButtons(QWidget* parent, const std::function<void(Walk)>& walk)
{
    struct Face {
        const char* name;
        QStyle::StandardPixmap icon;
        const char* tip;
        Walk walk;
    };
    const Face faces[] = {{"cmdFirst", QStyle::SP_MediaSkipBackward, "First", Walk::First},
                          {"cmdPrevious", QStyle::SP_MediaSeekBackward, "Previous", Walk::Previous},
                          {"cmdNext", QStyle::SP_MediaSeekForward, "Next", Walk::Next},
                          {"cmdLast", QStyle::SP_MediaSkipForward, "Last", Walk::Last}};
    std::array<QPushButton*, 4> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(faces[i].name));
        b->setIcon(parent->style()->standardIcon(faces[i].icon));
        b->setToolTip(QLatin1String(faces[i].tip));
        b->setAutoDefault(false);
        b->setFixedWidth(boxes::twips(600));
        // A skin's least button width would widen these four past their pictures and crowd
        // the captions of the row out of sight.
        b->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 2px 4px; }"));
        QObject::connect(b, &QPushButton::clicked, parent, [walk, direction = faces[i].walk] { walk(direction); });
        buttons[i] = b;
    }
    return buttons;
}

void layOutTermsGrid(FlexGrid* grid, int textWidthTwips)
{
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setCols(4);
    grid->setRows(1);
    const QStringList captions = {QStringLiteral("SN."), QStringLiteral("Sel."), QStringLiteral("Terms And Conditions"),
                                  QString()};
    const int widths[] = {400, 800, textWidthTwips, 0};
    for (int c = 0; c < 4; ++c) {
        grid->setTextMatrix(0, c, captions[c]);
        grid->setColWidth(c, boxes::twips(widths[c]));
    }
}

void toggleTermTick(FlexGrid* grid, int row)
{
    if (row < 1 || row >= grid->rows()) return;
    grid->setCellChecked(row, 1, !grid->cellChecked(row, 1));
}

}  // namespace quotations
