#include "app/ui/mainwindow.h"

#include <QMdiArea>
#include <QStatusBar>

frmMdiMain::frmMdiMain(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMdiMain"));
    setWindowTitle(QStringLiteral("Vessaro"));
    setCentralWidget(m_mdi);
    statusBar();
    resize(1024, 700);
}
