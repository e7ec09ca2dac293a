#pragma once
#include <QMainWindow>

class QMdiArea;

// The main window: the menu bar, the area that holds the child windows and the status bar.
class frmMdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMdiMain(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
