#pragma once
// Which window a row of a read-only list opens: the type word a list writes beside the
// document's Code, read by the list it comes from. The windows themselves live in other
// areas and are reached through the document-window registry (core/ui/documentwindows.h).
#include "core/documentkinds.h"

#include <QString>

namespace registers {

// The lists whose rows open documents; each recognises its own set of type words.
enum class ViewOrigin {
    TransactionList,  // frmViewReceiptPayment
    GstRegister,      // frmViewRegister
    PartyLedger,      // frmViewPartyLedger
};

// The document kind of a row's type word, or an empty text when the list opens nothing
// for it. The word matches whatever its case, but exactly otherwise (no trimming). A
// sale opens in the GST window only from the transaction list with GST on.
QString viewDocumentKind(const QString& typeWord, ViewOrigin origin, bool useGST);

}  // namespace registers
