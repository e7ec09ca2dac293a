/*
 * Turns a list row's type word into a window kind, taking the list and the GST setting into
 * account, and opens the code there.
 */
#include "registers/ui/viewdocumentopen.h"

#include "core/globals.h"
#include "core/ui/documentwindows.h"

namespace registers {

bool openViewDocument(const QString& typeWord, const QString& code, QWidget* parent, ViewOrigin origin)
{
    if (code.trimmed().isEmpty()) return false;
    const QString kind = viewDocumentKind(typeWord, origin, g_blnUseGST);
    if (kind.isEmpty()) return false;
    return openDocumentWindow(kind, code, parent);
}

}  // namespace registers
