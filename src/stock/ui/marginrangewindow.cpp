#include "stock/ui/marginrangewindow.h"

#include "core/datasources.h"
#include "core/globals.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "stock/marginrangestore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmMarginRange::frmMarginRange(QWidget* parent)
    : BoundMasterWindow(parent, stock::kMarginRangeTable, QStringLiteral("Margin Range"))
{
    setObjectName(QStringLiteral("frmMarginRange"));
    addCodeAndNameBoxes(txtFields);
    // An amount is a number; text typed here would start a range nobody can reach.
    boxes::numberOnly(txtFields[1]);
    detailForm()->addRow(QStringLiteral("Amount Range starts with :"), txtFields[1]);
    buildStrip();
    resize(boxes::twips(4920), boxes::twips(5800));
}

void frmMarginRange::buildStrip()
{
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout;
    const auto button = [this, strip](QStyle::StandardPixmap icon, const QString& tip, bool (RowSet::*move)()) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        strip->addWidget(b);
        // The fields follow the record; the list selection stays where it is.
        connect(b, &QToolButton::clicked, this, [this, move] {
            if (!form->editing() && m_primary) (m_primary->*move)();
        });
        return b;
    };
    cmdFirst = button(QStyle::SP_MediaSkipBackward, QStringLiteral("First"), &RowSet::MoveFirst);
    cmdPrevious = button(QStyle::SP_MediaSeekBackward, QStringLiteral("Previous"), &RowSet::MovePrevious);
    strip->addWidget(lblStatus, 1);
    cmdNext = button(QStyle::SP_MediaSeekForward, QStringLiteral("Next"), &RowSet::MoveNext);
    cmdLast = button(QStyle::SP_MediaSkipForward, QStringLiteral("Last"), &RowSet::MoveLast);
    listColumn()->addLayout(strip);
}

bool frmMarginRange::tableAllowed(const QString& table) const
{
    return table.compare(stock::kMarginRangeTable, Qt::CaseInsensitive) == 0;
}

void frmMarginRange::opened()
{
    BoundMasterWindow::opened();
    connect(m_primary, &RowSet::moveComplete, this, &frmMarginRange::showPosition);
}

void frmMarginRange::showPosition()
{
    const int position = m_primary->AbsolutePosition();
    if (position > 0) lblStatus->setText(QStringLiteral("Record: ") + QString::number(position));
}

void frmMarginRange::bindFields(BoundFields& fields)
{
    const char* columns[4] = {"Code", "Name", "SessionCode", "CompanyCode"};
    for (int i = 0; i < 4; ++i) fields.bind(txtFields[i], QLatin1String(columns[i]));
}

void frmMarginRange::startAdd()
{
    // The code is a proposal: the save takes the next free one.
    m_fields->show({{QStringLiteral("Code"), stock::nextMarginRangeCode(g_cnnMain)},
                    {QStringLiteral("SessionCode"), g_strSessionCode},
                    {QStringLiteral("CompanyCode"), g_strCompanyCode}});
    lblStatus->setText(QStringLiteral("Add record"));
}

SaveResult frmMarginRange::saveEntry()
{
    const auto range = [this](Held held) {
        return stock::MarginRange{fieldText("Code", held), fieldText("Name", held), fieldText("SessionCode", held),
                                  fieldText("CompanyCode", held)};
    };
    return stock::saveMarginRange(g_cnnMain, range(Held::Entered), range(Held::AsRead), form->mode() == FormMode::Add);
}

QString frmMarginRange::enteredName() const { return txtFields[1]->text(); }

QWidget* frmMarginRange::fieldWidget(int) const
{
    // The code box is never shown: every reason is the amount's to fix.
    return txtFields[1];
}

QString frmMarginRange::countText(int rows) const { return QStringLiteral("Total : %1").arg(rows); }
