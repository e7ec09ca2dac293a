#include "core/ui/helpmaster.h"

#include "core/globals.h"
#include "core/ui/saveoutcome.h"

#include <map>

namespace {

std::map<QString, HelpMasterEntry>& registry()
{
    static std::map<QString, HelpMasterEntry> r;
    return r;
}

}  // namespace

void registerHelpMaster(const QString& table, const QString& menuName, HelpMasterFactory create)
{
    const QString key = table.trimmed().toLower();
    if (!create) {
        registry().erase(key);
        return;
    }
    registry()[key] = HelpMasterEntry{menuName, std::move(create)};
}

const HelpMasterEntry* helpMaster(const QString& table)
{
    const auto it = registry().find(table.trimmed().toLower());
    return it == registry().end() ? nullptr : &it->second;
}

Rights helpMasterRights(const HelpMasterEntry& entry)
{
    if (entry.menuName.isEmpty()) return Rights{true, true, true, true};
    return shownValue(userRights(g_cnnMain, g_strUserCode, entry.menuName));
}
