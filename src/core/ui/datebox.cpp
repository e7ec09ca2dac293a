#include "core/ui/datebox.h"

#include "core/messages.h"
#include "core/text.h"
#include "core/ui/inputfeel.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(10);
    static const QRegularExpression typed(QStringLiteral("[0-9/]*"));
    setValidator(new QRegularExpressionValidator(typed, this));
    selectWholeTextOnFocus(this);
    QAction* calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setToolTip(QStringLiteral("Calendar"));
    connect(calendar, &QAction::triggered, this, &DateBox::openCalendar);
}

QSize DateBox::sizeHint() const
{
    // The line box's own hint makes room for 17 letters beside its margins, frame and
    // button; a date box needs room for its widest date and the caret instead.
    const QSize base = QLineEdit::sizeHint();
    const QFontMetrics fm(font());
    const int letters = fm.horizontalAdvance(QLatin1Char('x')) * 17;
    const int date = fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * fm.horizontalAdvance(QLatin1Char(' '));
    return {base.width() - letters + date, base.height()};
}

QSize DateBox::minimumSizeHint() const { return {sizeHint().width(), QLineEdit::minimumSizeHint().height()}; }

void DateBox::setDate(const QDate& date)
{
    setText(dateText(date));
    if (date == m_date) return;
    m_date = date;
    emit dateChanged(m_date);
}

QDate DateBox::typedDate(const QString& text)
{
    // Day and month of one or two digits and a four-digit year, or eight digits in a row;
    // a two-digit year would leave the century to a guess.
    static const QRegularExpression withSlashes(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = withSlashes.match(text.trimmed());
    if (!m.hasMatch()) m = digitsOnly.match(text.trimmed());
    if (!m.hasMatch()) return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool DateBox::pending() const { return text() != dateText(m_date); }

bool DateBox::commit()
{
    if (!pending()) return true;
    const QDate typed = typedDate(text());
    if (typed.isValid()) {
        setDate(typed);
        return true;
    }
    if (m_refusing) return false;
    m_refusing = true;
    const QString refused = text();
    setText(dateText(m_date));
    msgBox(QStringLiteral("%1 is not a date.\rType the day, month and year as dd/mm/yyyy.").arg(refused),
           MsgButtons::Ok, MsgIcon::Exclamation);
    m_refusing = false;
    // Back into the box once the message has gone, so the date can be typed again.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
    return false;
}

bool DateBox::event(QEvent* event)
{
    // An Alt shortcut (Alt+S for Save) runs with the typed date, or not at all when the
    // typed date is refused.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) && !commit()) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (swallowsCommandKey(event)) return;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !commit()) return;
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A calendar or a message opening over the window is not leaving the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) commit();
}

void DateBox::openCalendar()
{
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setSelectedDate(typedDate(text()).isValid() ? typedDate(text()) : m_date);
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& date) {
        setDate(date);
        calendar->close();
    });
    connect(calendar, &QCalendarWidget::activated, calendar, &QCalendarWidget::clicked);
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}
