/*
 * Holds the command table and runs the row behind a picked menu entry. The table is built on first
 * use, and installCommands ties each row to its entry. On a pick, runCommand either calls the
 * row's action or makes a window, gives it its rights, may refuse it, applies the skin and hands
 * it to showWindow. Until showWindow passes the window on, a Discard guard owns it, so every early
 * return deletes it.
 */
#include "app/ui/commands/command.h"

#include "app/skin.h"
#include "app/ui/mainwindow.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/childwindow.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace app {

namespace {

// Deletes the window when the command ends, unless it was handed on or deleted itself.
struct Discard {
    // A QPointer turns null when its widget is destroyed, so a window that deleted itself is not
    // deleted twice.
    QPointer<QWidget> window;
    ~Discard() { delete window.data(); }
};

// An Open row gets the view right only, and without a look-up. runCommand does not pass that value
// to the window.
Rights rightsOf(const Command& c)
{
    switch (c.access.kind) {
    case Access::Kind::Asked: return shownValue(userRights(g_cnnMain, g_strUserCode, c.rightsName()));
    case Access::Kind::Fixed: return c.access.fixed;
    case Access::Kind::Open: break;
    }
    Rights all;
    all.view = true;
    return all;
}

void showWindow(const Command& c, const CommandWindow& w, Discard& discard, frmMdiMain& main)
{
    switch (c.show) {
    case ShowAs::Dialog:
        if (auto* dialog = qobject_cast<QDialog*>(w.widget)) {
            dialog->exec();
            // The steps hold a plain pointer to the window, so afterShow must be skipped if the
            // dialog was destroyed while exec ran.
            if (w.afterShow && discard.window) w.afterShow();
            return;  // discarded when the command ends
        }
        // A plain widget asked to be modal: it blocks the other windows, without waiting.
        w.widget->setWindowFlag(Qt::Dialog);
        w.widget->setWindowModality(Qt::ApplicationModal);
        [[fallthrough]];
    case ShowAs::TopLevel:
        // From here the window deletes itself on closing; leaving it with the guard would destroy
        // it as soon as the command returned.
        discard.window = nullptr;
        if (!w.widget->isWindow()) w.widget->setWindowFlag(Qt::Window);
        w.widget->setAttribute(Qt::WA_DeleteOnClose);
        w.widget->show();
        break;
    case ShowAs::Child: {
        discard.window = nullptr;
        w.widget->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMdiSubWindow> frame = main.mdiArea()->addSubWindow(w.widget);
        frame->show();
        giveChildWindowTheKeyboard(frame);
        // Runs before the fitting because it may change labels or lay out a grid.
        if (w.afterShow) w.afterShow();
        // What the window showed on opening decides how wide its grids are.
        fitChildWindowToGrids(frame);
        return;
    }
    }
    if (w.afterShow) w.afterShow();
}

}  // namespace

// A negative index on either side matches anything, and the first fitting row wins. A row with
// index 1 is found by 1 or -1, but not by 0.
const Command* CommandTable::find(const QString& menuName, int index) const
{
    for (const Command& c : m_rows)
        if (c.menuName == menuName && (c.index == index || c.index < 0 || index < 0)) return &c;
    return nullptr;
}

const CommandTable& commandTable()
{
    // The static is initialised once, on the first call. An area's function must not call
    // commandTable() itself, as it would re-enter that initialisation.
    static const CommandTable table = [] {
        CommandTable t;
        addEveryAreasCommands(t);
        return t;
    }();
    return table;
}

void installCommands(frmMdiMain& main, const CommandTable& table)
{
    for (const Command& c : table.rows()) {
        const Command* row = &c;  // the table outlives every main window
        main.setCommand(c.menuName, c.index, [row, &main]() { runCommand(*row, main); });
    }
}

void refuseCommand()
{
    msgBox(kRefusalText, MsgButtons::Ok, MsgIcon::None, g_strCompanyName);
}

// The sheet is cached by path, so the file is read again only when g_strSkinPath changes. Nothing
// is set when the sheet is empty or equals the application's own.
void applyCurrentSkin(QWidget* window)
{
    static QString cachedPath;
    static QString cachedSheet;
    if (g_strSkinPath.isEmpty()) return;
    if (g_strSkinPath != cachedPath) {
        cachedPath = g_strSkinPath;
        cachedSheet = readSkin(g_strSkinPath);
    }
    if (!cachedSheet.isEmpty() && cachedSheet != qApp->styleSheet()) window->setStyleSheet(cachedSheet);
}

void runCommand(const Command& c, frmMdiMain& main)
{
    if (c.action) {
        c.action(main);
        return;
    }
    if (!c.open) return;
    const CommandWindow w = c.open(&main);
    if (!w.widget) return;
    Discard discard{w.widget};

    const Rights rights = rightsOf(c);
    const bool open = c.access.kind == Access::Kind::Open;
    if (!open && w.setRights) w.setRights(rights);
    // A window with rights members answers from what it was just given; one without them is judged
    // by the looked-up rights.
    const bool mayView = open || (w.mayView ? w.mayView() : rights.view);
    if (!mayView) {
        refuseCommand();
        return;
    }
    if (w.afterRights && !w.afterRights()) return;
    applyCurrentSkin(w.widget);
    showWindow(c, w, discard, main);
}

}  // namespace app
