#include "admin/ui/formmode.h"

#include <QKeyEvent>
#include <QPushButton>

QString modeSuffix(FormMode mode)
{
    switch (mode) {
    case FormMode::View: return QStringLiteral(" -View");
    case FormMode::Edit: return QStringLiteral(" -Edit");
    case FormMode::Add: return QStringLiteral(" -Add");
    }
    return QString();
}

bool pressForEscape(const QKeyEvent* event, bool editing, QPushButton* cancel, QPushButton* close)
{
    if (event->key() != Qt::Key_Escape) return false;
    (editing ? cancel : close)->click();
    return true;
}
