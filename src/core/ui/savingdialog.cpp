/*
 * Shows a frameless, non-modal notice whose constructor sets the application's wait cursor and
 * starts the timer that closes it. The timer, hiding and destruction all call restoreCursor, and
 * m_waitCursor lets only the first of them take the cursor off.
 */
#include "core/ui/savingdialog.h"

#include "core/ui/boxbehaviour.h"
#include "core/clock.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using boxes::named;

frmSavingDialog::frmSavingDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSavingDialog"));
    setModal(false);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The window follows its layout's size hint, so it resizes when a caller changes the text of
    // SkinLabel1.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(frame);

    SkinLabel1 = named(new QLabel(QStringLiteral("Saving Data...."), frame), "SkinLabel1");
    QFont bold = SkinLabel1->font();
    bold.setBold(true);
    // A font sized in pixels reports -1 here and so becomes 9.75 points; a 12-point font stays at
    // 12.
    bold.setPointSizeF(std::max(9.75, bold.pointSizeF()));
    SkinLabel1->setFont(bold);
    SkinLabel1->setAlignment(Qt::AlignCenter);

    m_lblWait = named(new QLabel(QStringLiteral("Please Wait."), frame), "SkinLabel2");
    m_lblWait->setAlignment(Qt::AlignCenter);

    auto* lay = new QVBoxLayout(frame);
    lay->setContentsMargins(24, 14, 24, 14);
    lay->setSpacing(8);
    lay->addWidget(SkinLabel1);
    lay->addWidget(m_lblWait);
    frame->setMinimumWidth(240);

    // Qt stacks override cursors: this one needs exactly one restore, and a second would remove a
    // cursor set elsewhere.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    m_timer = Clock::callAfter(kCloseAfterMs, this, [this] {
        // The call has fired, so the destructor must find nothing left to cancel.
        m_timer = 0;
        restoreCursor();
        close();
    });
}

frmSavingDialog::~frmSavingDialog()
{
    if (m_timer) Clock::cancel(m_timer);
    restoreCursor();
}

void frmSavingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!parentWidget())
        if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmSavingDialog::hideEvent(QHideEvent* event)
{
    restoreCursor();
    QDialog::hideEvent(event);
}

void frmSavingDialog::restoreCursor()
{
    if (!m_waitCursor) return;
    m_waitCursor = false;
    QApplication::restoreOverrideCursor();
}
