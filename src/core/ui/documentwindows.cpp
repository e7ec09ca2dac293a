/*
 * Keeps one map from document kind to opener for the whole program; openDocumentWindow looks a
 * kind up and runs its opener. The map is a function-local static, so it exists by the first
 * registration, even one made during static initialisation.
 */
#include "core/ui/documentwindows.h"

#include <map>

namespace {

std::map<QString, DocumentOpener>& registry()
{
    static std::map<QString, DocumentOpener> r;
    return r;
}

}  // namespace

void registerDocumentWindow(const QString& kind, DocumentOpener open)
{
    if (!open) {
        registry().erase(kind);
        return;
    }
    registry()[kind] = std::move(open);
}

bool hasDocumentWindow(const QString& kind) { return registry().count(kind) > 0; }

bool openDocumentWindow(const QString& kind, const QString& code, QWidget* parent)
{
    const auto it = registry().find(kind);
    if (it == registry().end()) return false;
    it->second(parent, code);
    return true;
}
