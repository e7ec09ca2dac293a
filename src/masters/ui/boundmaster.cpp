#include "masters/ui/boundmaster.h"

#include "core/datasources.h"
#include "core/typeahead.h"
#include "core/ui/boundfields.h"
#include "core/ui/datagrid.h"
#include "core/ui/navigation.h"

void BoundMasterWindow::opened()
{
    m_fields = new BoundFields(m_primary, this);
    bindFields(*m_fields);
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
