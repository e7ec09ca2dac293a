#pragma once
// Text boxes that each show one text member of a record: show() puts the members in
// their boxes and read() takes the boxes' texts back, in the order listed, so a box is
// named once for both ways.
#include <QLineEdit>
#include <QString>
#include <QVector>
#include <initializer_list>

template <class Record>
class TextBoxes {
public:
    struct Box {
        QLineEdit* box;
        QString Record::*member;
    };

    TextBoxes() = default;
    TextBoxes(std::initializer_list<Box> boxes) : m_boxes(boxes) {}

    void show(const Record& r) const
    {
        for (const Box& b : m_boxes) b.box->setText(r.*b.member);
    }
    void read(Record& r) const
    {
        for (const Box& b : m_boxes) r.*b.member = b.box->text();
    }

private:
    QVector<Box> m_boxes;
};
