#include "masters/ui/boundmaster.h"

#include "core/ui/boxbehaviour.h"
#include "core/datasources.h"
#include "core/typeahead.h"
#include "core/ui/boundfields.h"
#include "core/ui/datagrid.h"
#include "core/ui/navigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using boxes::named;

void BoundMasterWindow::opened()
{
    m_fields = new BoundFields(m_primary, this);
    bindFields(*m_fields);
    if (lblStatus) connect(m_primary, &RowSet::moveComplete, this, &BoundMasterWindow::showPosition);
}

void BoundMasterWindow::addRecordStrip()
{
    lblStatus = named(new QLabel(this), "lblStatus");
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
            // Through std::invoke, as the users window's arrows: gcc 12 with -fsanitize=vptr
            // can miscompile `->*` on a member pointer the lambda holds.
            if (!form->editing() && m_primary) std::invoke(move, m_primary);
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

void BoundMasterWindow::showPosition()
{
    const int position = m_primary->AbsolutePosition();
    if (position > 0) lblStatus->setText(QStringLiteral("Record: ") + QString::number(position));
}

void BoundMasterWindow::showAddRecord()
{
    if (lblStatus) lblStatus->setText(QStringLiteral("Add record"));
}

QVariant BoundMasterWindow::fieldValue(const char* column, Held held) const
{
    if (!m_fields) return QVariant();
    const QString name = QLatin1String(column);
    return held == Held::Entered ? m_fields->entered(name) : m_fields->asRead(name);
}

void BoundMasterWindow::showEntry(const QString&)
{
    // The bound boxes follow the source, which the row change has moved.
}

void BoundMasterWindow::clearEntry()
{
    if (m_fields) m_fields->refresh();
}

void BoundMasterWindow::stepUpDown(bool up, bool inFind)
{
    if (up)
        m_primary->MovePrevious();
    else
        m_primary->MoveNext();
    if (!inFind) return;
    // The list moves too, and the source comes back to the list's row.
    const int before = msgName->row();
    GoUpOrDownInMsg(*msgName, up ? keys::kUp : keys::kDown);
    if (msgName->row() == before) msgName_RowColChange();
}
