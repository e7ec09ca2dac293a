#include "masters/ui/categorywindow.h"

#include "core/globals.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using boxes::named;

frmCategory::frmCategory(QWidget* parent) : frmBrand(parent, QStringLiteral("MCategory"), QStringLiteral("Category"))
{
    setObjectName(QStringLiteral("frmCategory"));
    txtFields[4] = hiddenBox("txtFields4");
    txtGroup = named(new QLineEdit(fraDetail), "txtGroup");
    // Only the pick list sets the group; typing opens it.
    txtGroup->setReadOnly(true);
    txtGroup->setPlaceholderText(tr("Type to choose"));
    detailForm()->addRow(tr("Group:"), txtGroup);
    resize(boxes::twips(6105), boxes::twips(6450));
}

bool frmCategory::tableAllowed(const QString& table) const
{
    const masters::LookupTable* t = masters::lookupTable(table);
    return t && t->groupFromWindow;
}

void frmCategory::showEntry(const QString& code)
{
    frmBrand::showEntry(code);
    txtGroup->setText(shownValue(masters::categoryName(g_cnnMain, txtFields[4]->text())));
}

void frmCategory::clearEntry()
{
    frmBrand::clearEntry();
    txtGroup->clear();
}

void frmCategory::startAdd()
{
    frmBrand::startAdd();
    txtGroup->clear();
}

void frmCategory::refused(const Reasons& reasons)
{
    // A refused group is taken out, so that the next Save stores the row at the top.
    if (reasons.first().field == masters::LookupGroupField) {
        txtGroup->clear();
        txtFields[4]->clear();
    }
    frmBrand::refused(reasons);
}

QWidget* frmCategory::fieldWidget(int field) const
{
    return field == masters::LookupGroupField ? txtGroup : frmBrand::fieldWidget(field);
}

void frmCategory::txtGroup_KeyPress(int& keyAscii)
{
    // Every category of every company may be the group; the list's Add and Modify open
    // a further category window.
    showHelpList(keyAscii, QStringLiteral("MCategory"), txtFields[4], txtGroup, QStringLiteral("MCategory"),
                 QString(), QString(), QString(), 0, QString(), false, false);
}

bool frmCategory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtGroup && pickOnKey(event, [this](int& key) { txtGroup_KeyPress(key); })) return true;
    return frmBrand::eventFilter(watched, event);
}
