#pragma once
// The main window: the menu bar, the area that holds the child windows, and the
// status bar with the user, the working period, the date and the time. Closing it runs
// the shut-down, which leaves a copy of the data file in Backup/. Once a second it looks
// whether the data file is still the one it holds (core/datafile/datafilewatch).
#include "app/ui/menubar.h"
#include "core/datafile/datafilewords.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;

class frmMdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMdiMain(QWidget* parent = nullptr);
    ~frmMdiMain() override;

    QMdiArea* mdiArea() const { return m_mdi; }

    // The actions of a menu entry by its control name (two for a pair), or none.
    QList<QAction*> menuEntries(const QString& name) const { return m_entries.value(name); }
    QAction* menuEntry(const QString& name) const;
    // Gives an entry its command and enables it: every entry of the name, or with an
    // index only that entry of a pair.
    void setCommand(const QString& name, const std::function<void()>& command) { setCommand(name, -1, command); }
    void setCommand(const QString& name, int index, const std::function<void()>& command);
    void setMenuCaption(const QString& name, const QString& caption);

    // Shows or hides every menu entry as the data file's MMenu rows say.
    void setMenu();
    // User and working period in the status bar, company and period in the caption.
    void refreshStatusBar();
    // Status bar panel 1 (user), 2 (period), 3 (date) or 4 (time).
    QString panelText(int panel) const;
    // What the status line says while a save waits for another program's write, and
    // showing it (true) or taking it away (false).
    static QString saveWaitingText();
    void showSaveWaiting(bool waiting);

    // Closes the connection, copies the data file into Backup/ under the notice (only a
    // data file this run had open, and never once the program let go of it), and ends
    // the program. A data file moved or replaced since the last look is let go of first.
    // Runs once.
    void shutDown();
    bool hasShutDown() const { return m_shutDown; }
    // The data file was moved or replaced while the program ran, and the program let go
    // of it: it closes, asking nothing.
    bool hasLetGo() const { return m_letGo; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildStatusBar();
    // Asks, for each child window adding or modifying a record, whether to throw the
    // record away; false (with that window active) when the user says No.
    bool discardEditedRecords();
    void tick();
    void watchDataFile();
    // Copies the file held into Backup/ (app::backUpHeldFile), closes the connection and
    // says once where that file and its copy are; the message stands until it is answered.
    void letGo();

    QMdiArea* m_mdi;
    app::MenuEntries m_entries;
    QLabel* m_panels[4] = {};
    int m_tick = 0;
    bool m_shutDown = false;
    bool m_letGo = false;
    // A write was refused because the file moved: the program lets go at once, whatever
    // the next look says.
    bool m_letGoAsked = false;
    // From the let-go's start until its message is answered.
    bool m_lettingGo = false;
    // The long task the move refused, which the let-go's message names.
    datafile::RefusedTask m_refusedTask;
};
