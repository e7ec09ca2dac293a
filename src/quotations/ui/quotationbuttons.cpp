/*
 * Makes the quotation windows' push buttons: text buttons with a least width, and four picture
 * buttons that pass their direction to one callback. The picture buttons are children of the given
 * widget, which owns and deletes them.
 */
#include "quotations/ui/quotationbuttons.h"

#include "core/ui/boxbehaviour.h"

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
    // The order here is the order of the returned array, and the loop takes one face for each of
    // its places, so the two must keep the same length.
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
        // The callback and the direction are copied into the connection, because `faces` and the
        // reference `walk` do not outlast this call. With `parent` as context the connection ends
        // when the parent goes.
        QObject::connect(b, &QPushButton::clicked, parent, [walk, direction = faces[i].walk] { walk(direction); });
        buttons[i] = b;
    }
    return buttons;
}

}  // namespace quotations
