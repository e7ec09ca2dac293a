#pragma once
// A date that may be left out: a tick box beside the date box. Without the tick the date
// is absent and the box is locked (it keeps the date it last showed, for the next tick).
#include <QDate>
#include <QWidget>

class DateBox;
class QCheckBox;

class OptionalDateBox : public QWidget {
    Q_OBJECT
public:
    explicit OptionalDateBox(QWidget* parent = nullptr);

    // The date, or an invalid one while the box is not ticked.
    QDate date() const;
    // An invalid date clears the tick.
    void setDate(const QDate& date);

    QCheckBox* chkSet;
    DateBox* txtDate;

signals:
    // The tick or the date changed.
    void changed();
};
