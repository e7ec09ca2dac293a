#include "masters/ui/childrecordwindow.h"

#include "core/ui/boxbehaviour.h"

#include <QKeyEvent>

void ChildRecordWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void ChildRecordWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused box leaves alone arrive here; a pick list is a window of its own.
    if (!form->escape(event)) QWidget::keyPressEvent(event);
}

void ChildRecordWindow::load()
{
    form->setMode(FormMode::View, false);
    boxes::centreInParent(this);
}
