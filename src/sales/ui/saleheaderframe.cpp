/*
 * Builds the header group box of a sale bill in two steps. The constructor creates a line edit for
 * each requested field, the date box and three check boxes; layOut then places the common ones on
 * a grid and returns it, so the caller can add its own rows.
 */
#include "sales/ui/saleheaderframe.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace sales::ui {

// The list must name BillNo, Code and PartyCode, since their boxes are used unchecked below;
// layOut needs Reference too.
SaleHeaderFrame::SaleHeaderFrame(std::initializer_list<SaleField> fields, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraDetail"));
    for (SaleField f : fields) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("txtFields%1").arg(int(f)));
        // frmSaleGST's event filter reads this property when a box loses focus and validates that
        // field; a box without it is passed over.
        b->setProperty("index", int(f));
        m_boxes[size_t(f)] = b;
    }
    box(SaleField::BillNo)->setEnabled(false);
    // Hidden, yet still holding the keys that printing and receipts read.
    box(SaleField::Code)->hide();
    box(SaleField::PartyCode)->hide();
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    chkIsCashToParty = makeCheck("chkIsCashToParty", QStringLiteral("Cash to Party:"));
    chkIsCash = makeCheck("chkIsCash", QStringLiteral("Cash"));
    chkIsBankTransaction = makeCheck("chkIsBankTransaction", QStringLiteral("Bank Trns."));
}

QCheckBox* SaleHeaderFrame::makeCheck(const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Call once per frame, as Qt refuses a second layout on a widget.
QGridLayout* SaleHeaderFrame::layOut(QLabel* referenceCaption, std::initializer_list<QWidget*> kinds,
                                     QWidget* rowButtons)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("Inv. No."), this), 0, 0);
    g->addWidget(box(SaleField::BillNo), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Date:"), this), 0, 2);
    g->addWidget(dtpDate, 0, 3);
    g->addWidget(referenceCaption, 0, 4);
    g->addWidget(box(SaleField::Reference), 0, 5);
    auto* row = new QHBoxLayout;
    for (QWidget* w : kinds) row->addWidget(w);
    row->addStretch(1);
    g->addLayout(row, 1, 0, 1, 6);
    // Rows 2 to 4 stay free for the caller.
    g->addWidget(rowButtons, 5, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    return g;
}

}  // namespace sales::ui
