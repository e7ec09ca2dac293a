#include "masters/ui/cashbankpick.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/helplist.h"
#include "masters/partystore.h"

void pickCashOrBankAccount(int& keyAscii, QLineEdit* codeBox, QLineEdit* nameBox, bool offerNewAndModify)
{
    const Fetched<bool> any = masters::anyCashOrBankAccount(g_cnnMain);
    if (!any.value()) {
        keyAscii = 0;
        if (!any.ok())
            showError(any.failure.number, any.failure.description, QStringLiteral("showHelpList"));
        else
            msgBox(QStringLiteral("Add a party of type Cash or Bank first"));
        return;
    }
    showHelpList(keyAscii, QStringLiteral("MParty"), codeBox, nameBox, QStringLiteral("MParty"),
                 masters::kCashOrBankCondition, QStringLiteral("Name"), QStringLiteral("Name, Code"), 0, QString(),
                 !offerNewAndModify, !offerNewAndModify);
}
