#include "app/ui/mainwindow.h"

#include "app/backup.h"
#include "app/menus.h"
#include "app/startup.h"
#include "app/ui/backupnotice.h"
#include "app/ui/commands/command.h"
#include "core/busywait.h"
#include "core/clock.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/datafilewords.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/messages.h"
#include "core/ui/recordmode.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QFileInfo>
#include <QTimer>

frmMdiMain::frmMdiMain(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMdiMain"));
    setWindowTitle(QStringLiteral("Vessaro"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    m_entries = app::buildMenuBar(menuBar());
    buildStatusBar();
    resize(1024, 700);

    app::installCommands(*this);
    db::setBusyNotifier([this](bool waiting) { showSaveWaiting(waiting); });
    // A write refused because the file moved is said by the let-go, which follows at once;
    // one after the let-go was said by it already.
    setMovedFileTeller([this](const datafile::RefusedTask& task) {
        if (m_letGo) return true;
        if (m_shutDown) return false;
        if (!task.what.isEmpty()) m_refusedTask = task;
        if (!m_letGoAsked) {
            m_letGoAsked = true;
            QTimer::singleShot(0, this, [this]() { watchDataFile(); });
        }
        return true;
    });
}

frmMdiMain::~frmMdiMain()
{
    setMovedFileTeller({});
    datafile::noteLetGo(false);
    db::setBusyNotifier(nullptr);
    Clock::cancel(m_tick);
}

QString frmMdiMain::saveWaitingText()
{
    return QStringLiteral("Waiting for another window or program to finish saving; this save goes on by itself.");
}

// The save holds the event loop while it waits, so the status line is painted at once.
void frmMdiMain::showSaveWaiting(bool waiting)
{
    QStatusBar* bar = statusBar();
    if (waiting) bar->showMessage(saveWaitingText());
    else bar->clearMessage();
    bar->repaint();
}

QAction* frmMdiMain::menuEntry(const QString& name) const
{
    const QList<QAction*> a = m_entries.value(name);
    return a.isEmpty() ? nullptr : a.first();
}

void frmMdiMain::setCommand(const QString& name, int index, const std::function<void()>& command)
{
    for (QAction* a : m_entries.value(name)) {
        if (index >= 0 && a->property("index").toInt() != index) continue;
        connect(a, &QAction::triggered, this, [command]() { command(); });
        a->setEnabled(true);
    }
}

void frmMdiMain::setMenuCaption(const QString& name, const QString& caption)
{
    for (QAction* a : m_entries.value(name)) a->setText(caption);
}

void frmMdiMain::setMenu()
{
    const Fetched<QHash<QString, bool>> read = app::menuRows(g_cnnMain);
    showFailure(read.failure);
    const QHash<QString, bool>& rows = read.value();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const bool visible = app::entryVisible(rows, it.key(), g_blnUseGST);
        for (QAction* a : it.value()) a->setVisible(visible);
    }
}

void frmMdiMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const char* names[4] = {"pnlUser", "pnlPeriod", "pnlDate", "pnlTime"};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setObjectName(QLatin1String(names[i]));
    }
    bar->addWidget(m_panels[0], 1);
    bar->addWidget(m_panels[1], 1);
    bar->addPermanentWidget(m_panels[2]);
    bar->addPermanentWidget(m_panels[3]);
    tick();
}

// Date and time keep themselves up to date.
void frmMdiMain::tick()
{
    const QDateTime now = Clock::now();
    m_panels[2]->setText(dateText(now.date()));
    m_panels[3]->setText(now.toString(QStringLiteral("hh:mm AP")));
    watchDataFile();
    if (!m_shutDown) m_tick = Clock::callAfter(1000, this, [this]() { tick(); });
}

// Another file at the data file's path, or none: the program lets go of the file it
// holds at once, so that no other copy or program takes its log for the file now there,
// says so, and closes.
void frmMdiMain::watchDataFile()
{
    // A look that comes while the let-go runs (the next tick, the one a refused write
    // asked for) leaves it, and its message, to the look that began it.
    if (m_shutDown || m_lettingGo) return;
    if (!m_letGo) {
        if (!m_letGoAsked) {
            const datafile::Look look = datafile::lookAtDataFile();
            if (look != datafile::Look::Replaced && look != datafile::Look::Gone) return;
        }
        // A save under way is refused at its commit; the next look lets go.
        if (db::inTransaction(g_cnnMain)) return;
        letGo();
    }
    // A dialog open over the windows goes first (what it holds can no longer be saved);
    // the next tick closes the program once it has gone.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        return;
    }
    close();
}

void frmMdiMain::letGo()
{
    m_letGo = true;
    m_lettingGo = true;
    datafile::LetGo said;
    // Asked while the file is still held: once let go, nothing here reaches it.
    said.nowAt = datafile::heldFileNowAt();
    said.stillOnDisk = datafile::heldFileStillOnDisk();
    said.unguarded = datafile::heldFileUnguarded();
    const datafile::KeptLogs kept = datafile::heldLogsKeptAt();
    said.logsKeptAt = kept.folder;
    said.logsKeptWhy = kept.why.description;
    said.logOverwritten = datafile::heldLogOverwritten();
    {
        const std::unique_ptr<QWidget> notice = app::showBackupNotice();
        QCoreApplication::processEvents();
        const app::BackupResult copy = app::backUpHeldFile(g_cnnMain, g_strDataFile, said.logOverwritten);
        if (copy.outcome == app::BackupOutcome::Copied) {
            said.copy = copy.copy;
            said.copyDamaged = copy.damaged;
        } else {
            said.notCopied = copy.failure.description;
        }
    }
    // The close writes the log into the file it belongs to and empties it (unless another
    // file's log was written over it: db's close leaves that one as it is); the guard on
    // the file now at the path keeps every other opener out until then.
    app::closeMainConnection();
    // Logs held out of the path that the close wrote into the file are removed with their folder.
    said.logsWrittenIn = !said.logsKeptAt.isEmpty() && !QFileInfo::exists(said.logsKeptAt);
    datafile::noteLetGo(true);
    said.nothingInPlace = !QFileInfo::exists(g_strDataFile);
    said.refused = m_refusedTask;
    msgBox(datafile::letGoWords(g_strDataFile, said), MsgButtons::Ok, MsgIcon::Critical);
    m_lettingGo = false;
}

QString frmMdiMain::panelText(int panel) const
{
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

void frmMdiMain::refreshStatusBar()
{
    const app::StatusTexts t = app::statusTexts();
    showFailure(t.failure);
    m_panels[0]->setText(t.user);
    m_panels[1]->setText(t.period);
    setWindowTitle(t.caption);
}

void frmMdiMain::closeEvent(QCloseEvent* e)
{
    if (!m_shutDown) {
        // Once the data file is let go nothing can be saved: no edited record holds the close back.
        if (!m_letGo && !discardEditedRecords()) {
            e->ignore();
            return;
        }
        // Child windows close first, each in its own way; one that stays open keeps
        // the program running.
        {
            const RecordMode::ClosingSettled asked;
            m_mdi->closeAllSubWindows();
        }
        if (!m_mdi->subWindowList().isEmpty() && !m_letGo) {
            e->ignore();
            return;
        }
        shutDown();
    }
    e->accept();
}

bool frmMdiMain::discardEditedRecords()
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        QWidget* window = sub->widget();
        const RecordMode* form = window ? window->findChild<RecordMode*>() : nullptr;
        if (form && !form->mayDiscard()) return false;
    }
    return true;
}

void frmMdiMain::shutDown()
{
    if (m_shutDown) return;
    m_shutDown = true;
    Clock::cancel(m_tick);
    // Closed child windows are only queued for deletion; their lists and queries must
    // go before the connection they read is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A start that could not open its data file has nothing of this run to keep: the
    // file is not checked, nor copied into Backup/ (a text file would pass for a damaged
    // data file), and the start's own message is the only one.
    bool opened = g_cnnMain.isValid() && g_cnnMain.isOpen();
    // Moved or replaced since the last look: the file at the path is not the one this
    // run worked on, so it is no backup of it.
    if (opened && !m_letGo && db::hasMoved(g_cnnMain)) letGo();
    opened = opened && !m_letGo;
    app::closeMainConnection();
    if (opened) {
        const std::unique_ptr<QWidget> notice = app::showBackupNotice();
        QCoreApplication::processEvents();
        TakeBackup(g_strDataFile);
    }
    QCoreApplication::quit();
}
