#pragma once
// Answering the pick list that opens next: `search` typed after the key that opened it
// (its first letter) and the row found taken; an empty search leaves the list without a
// choice.
#include "core/ui/helplist.h"
#include "support/modal.h"

#include <QLineEdit>
#include <QTest>

inline void answerNextHelpList(const QString& search)
{
    onNextModal<frmHelpMasterListNew>([search](frmHelpMasterListNew* list) {
        if (search.isEmpty()) {
            list->cmdCancel_Click();
            return;
        }
        QTest::keyClicks(list->txtFind, search.mid(1));
        list->cmdOk_Click();
    });
}
