#pragma once
// The menu commands of the main window, as one table: a row per command.
//
// HOW AN AREA ADDS ITS COMMANDS
//   1. Add a file src/app/ui/commands/<area>commands.cpp (lower-case letters, ending in
//      "commands.cpp"). It defines, in namespace app::commands, one function named like
//      the file:   void <area>commands(CommandTable& table)
//      The build finds the file and calls the function when the table is made; no list
//      elsewhere needs an edit (re-run cmake, or just build: the folder is globbed).
//   2. In that function add one row per command:
//        table.add({.menuName = "mnuMasterBrand",
//                   .open = windowOf<frmBrand>({.members = [](frmBrand* w) {
//                       w->c_strFormCaption = "Brand";
//                       w->c_strTableName = "MBrand";
//                   }}),
//                   .show = ShowAs::Dialog});
//      `access` defaults to the rights of the entry's own name; give
//      Access::asked("otherName") where the command checks another name,
//      Access::fixedRights(...) where it sets the rights itself, or Access::open() where
//      it opens for every user without a look-up.
//   3. The entry is enabled exactly when it has a row; the menu test checks that every
//      row names an entry of the menu tree and that no entry has two rows.
//   (The program links every area, so the area's windows are at hand.)
//   The same function is the place to register the area's pick-list master windows
//   (registerHelpMaster), since it runs once, before the main window shows.
//
// What a window row does when its entry is picked (the one pattern of every menu):
// a new instance is made and its opening members are set (`members`, before anything
// loads the window); the rights are set on its m_blnView/m_blnAdd/m_blnModify/
// m_blnDelete; without the view right the user gets "To use this option contact
// Administrator" titled with the company name and the window is discarded unshown;
// otherwise `afterRights` adjusts controls (returning false discards the window
// silently), the current skin is applied, and the window is shown as a modal dialog,
// an MDI child window or a separate top-level window; `afterShow` runs after showing
// (for a dialog: after it closed, while it still exists). A command keeps no reference
// to the window; every pick makes a new one.
#include "core/lookup.h"

#include <QString>
#include <QVector>
#include <functional>

class QWidget;
class frmMdiMain;

namespace app {

inline const QString kRefusalText = QStringLiteral("To use this option contact Administrator");

enum class ShowAs {
    Dialog,    // modal: the command waits until the window closes
    Child,     // inside the main window, without waiting
    TopLevel,  // a separate window, without waiting
};

// Which rights the window gets.
struct Access {
    enum class Kind { Asked, Fixed, Open };
    Kind kind = Kind::Asked;
    QString rightsName;  // Asked: the UserRights name; "" is the entry's own name
    Rights fixed;        // Fixed: the rights the command sets itself

    static Access asked(const QString& name = QString()) { return {Kind::Asked, name, {}}; }
    static Access fixedRights(bool view, bool add, bool modify, bool remove)
    {
        Rights r;
        r.view = view;
        r.add = add;
        r.modify = modify;
        r.remove = remove;
        return {Kind::Fixed, QString(), r};
    }
    // No look-up and no refusal; the window's rights members are left as it made them.
    static Access open() { return {Kind::Open, QString(), {}}; }
};

// A window just made by a row's factory, with what the pattern needs of it.
struct CommandWindow {
    QWidget* widget = nullptr;
    std::function<void(const Rights&)> setRights;  // empty: the window has no rights members
    std::function<bool()> mayView;                 // reads m_blnView
    std::function<bool()> afterRights;
    std::function<void()> afterShow;
};

// Makes the window and sets its opening members. `parent` is the main window.
using WindowFactory = std::function<CommandWindow(QWidget* parent)>;

// The steps of a row that touch its window, typed.
template <typename W>
struct WindowSteps {
    std::function<void(W*)> members;      // opening members, set before the rights check
    std::function<bool(W*)> afterRights;  // controls adjusted after the check; false discards
    std::function<void(W*)> afterShow;    // after showing (a dialog: after it closed)
};

// Wraps a made window; its rights members are found when it has them.
template <typename W>
CommandWindow commandWindow(W* w, const WindowSteps<W>& steps = {})
{
    CommandWindow c;
    c.widget = w;
    if constexpr (requires { w->m_blnView = true; w->m_blnAdd = true; w->m_blnModify = true; w->m_blnDelete = true; }) {
        c.setRights = [w](const Rights& r) {
            w->m_blnView = r.view;
            w->m_blnModify = r.modify;
            w->m_blnAdd = r.add;
            w->m_blnDelete = r.remove;
        };
        c.mayView = [w]() { return bool(w->m_blnView); };
    }
    if (steps.afterRights) c.afterRights = [w, f = steps.afterRights]() { return f(w); };
    if (steps.afterShow) c.afterShow = [w, f = steps.afterShow]() { f(w); };
    return c;
}

// The factory of a row whose window is a new W(parent).
template <typename W>
WindowFactory windowOf(WindowSteps<W> steps = {})
{
    return [steps](QWidget* parent) {
        W* w = new W(parent);
        if (steps.members) steps.members(w);
        return commandWindow(w, steps);
    };
}

struct Command {
    QString menuName;  // the entry's control name
    int index = -1;    // one entry of a pair sharing a name; -1 for every entry of the name
    // A window command: factory, rights and way of showing.
    WindowFactory open;
    Access access;
    ShowAs show = ShowAs::Dialog;
    // Any other command runs this instead of the pattern.
    std::function<void(frmMdiMain& main)> action;

    // The name under which the rights are asked.
    QString rightsName() const { return access.rightsName.isEmpty() ? menuName : access.rightsName; }
};

class CommandTable {
public:
    void add(Command command) { m_rows.push_back(std::move(command)); }
    const QVector<Command>& rows() const { return m_rows; }
    // The row of an entry (for a pair, the row of that index or of the whole name).
    const Command* find(const QString& menuName, int index = -1) const;

private:
    QVector<Command> m_rows;
};

// Calls every area's command file (the list is made by the build).
void addEveryAreasCommands(CommandTable& table);

// The program's table, made once.
const CommandTable& commandTable();

// Gives every row's entry its command and enables it; entries without a row stay disabled.
void installCommands(frmMdiMain& main, const CommandTable& table = commandTable());

// Runs one row: the pattern above for a window row, its action otherwise.
void runCommand(const Command& command, frmMdiMain& main);

// "To use this option contact Administrator", OK only, titled with g_strCompanyName.
void refuseCommand();

// A window gets the skin chosen last (g_strSkinPath) where it differs from the one the
// program started with.
void applyCurrentSkin(QWidget* window);

}  // namespace app
