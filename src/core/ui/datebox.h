#pragma once
// The one date box of every window. It shows dd/MM/yyyy and takes only the digits and
// slashes a user types ("1/4/2026", "01/04/2026" or "01042026"). Leaving the box, Enter,
// or an Alt shortcut reads the typed date; an impossible date is refused with the box's
// own message and the box keeps the date it had, so a date never changes silently. The
// button inside the box opens a calendar.
#include <QDate>
#include <QLineEdit>

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);

    // Reads the typed text. An impossible date is refused: the message, the box's own
    // date back in it, false.
    bool commit();

    // The date that a typed text stands for; invalid when it stands for none.
    static QDate typedDate(const QString& text);

    // Wide enough for a whole date and the calendar button, in the box's own font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(const QDate& date);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openCalendar();
    bool pending() const;

    QDate m_date;
    bool m_refusing = false;
};
