#pragma once
// What the header panels of both sale bill windows build alike (fraDetail): the numbered
// boxes, the bill's number and date with the reference beside them, the Cash to Party,
// Cash and Bank Trns. ticks in the row below, and the row buttons in the last row. Each
// window's panel adds its own boxes, ticks and rows between.
#include "sales/salebill.h"

#include <QGroupBox>
#include <array>
#include <initializer_list>

class QCheckBox;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace sales::ui {

class SaleHeaderFrame : public QGroupBox {
    Q_OBJECT
public:
    // The header's boxes by their numbers; null for the amounts and the date.
    QLineEdit* box(SaleField f) const { return m_boxes[size_t(f)]; }
    QDateTimeEdit* dtpDate = nullptr;
    QCheckBox* chkIsCashToParty = nullptr;
    QCheckBox* chkIsCash = nullptr;
    QCheckBox* chkIsBankTransaction = nullptr;

protected:
    // The boxes `fields` in that order (the code and the party code hidden, the bill's
    // number locked), then the date and the three ticks.
    SaleHeaderFrame(std::initializer_list<SaleField> fields, QWidget* parent);
    // Rows 0 and 1 (number, date, `referenceCaption` and the reference; the `kinds`),
    // and `rowButtons` in row 5; the panel lays rows 2 to 4.
    QGridLayout* layOut(QLabel* referenceCaption, std::initializer_list<QWidget*> kinds, QWidget* rowButtons);
    QCheckBox* makeCheck(const char* name, const QString& text);

private:
    std::array<QLineEdit*, 16> m_boxes{};
};

}  // namespace sales::ui
