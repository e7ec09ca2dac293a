#pragma once
// Master windows a pick list can open to add or modify an entry. An area registers,
// per table, the function that creates its master window and the menu entry whose
// rights govern it; the pick lists over that table then offer Add and Modify to users
// who hold those rights, and the master window gets them.
#include "core/lookup.h"
#include "core/ui/recordmode.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The duties of a master window opened from a pick list. The list creates it hidden,
// sets m_blnAddThroughHelp and its rights, runs its Add or Modify step and shows it
// modally; the window's Save sets g_strHelpSavedName to the saved name and closes,
// its Cancel drops the change and closes.
class HelpMaster : public WindowRights {
public:
    virtual ~HelpMaster() = default;

    bool m_blnAddThroughHelp = false;

    virtual QWidget* widget() = 0;
    // The Add step (moves no focus while g_blnAddThroughHelp is true).
    virtual void cmdAdd_Click() = 0;
    // The Modify step on the current entry (moves the focus only while visible).
    virtual void cmdModify_Click() = 0;
    // The master's type-ahead with a text and no key: its list selects the first entry
    // whose name begins with the text, and its detail follows.
    virtual void findForHelp(const QString& text) = 0;
    // Shows the window modally; returns when it has closed.
    virtual void showModal() = 0;
};

using HelpMasterFactory = std::function<std::unique_ptr<HelpMaster>(QWidget* parent)>;

struct HelpMasterEntry {
    QString menuName;  // the rights menu entry; "" for a master open to every user
    HelpMasterFactory create;
};

// Registers (or replaces) the master window of a table; an empty factory removes it.
void registerHelpMaster(const QString& table, const QString& menuName, HelpMasterFactory create);
// The registered master of a table (letter case ignored), or nullptr.
const HelpMasterEntry* helpMaster(const QString& table);
// The logged-in user's rights on a master's menu entry (all rights when it has none).
Rights helpMasterRights(const HelpMasterEntry& entry);
