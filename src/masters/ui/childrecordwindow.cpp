#include "masters/ui/childrecordwindow.h"

#include "core/ui/boxbehaviour.h"

void ChildRecordWindow::load()
{
    form->setMode(FormMode::View, false);
    boxes::centreInParent(this);
}
