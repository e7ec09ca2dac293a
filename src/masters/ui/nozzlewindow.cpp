/*
 * Edits nozzles on top of BoundMasterWindow: the five boxes of txtFields are bound to the columns
 * of a row, while the item box only displays a name looked up from the hidden item code. The pick
 * list is given both the code box and the name box, and a save passes on the code alone. Because
 * the item box is not bound, showing, clearing and adding an entry must each refresh it
 * themselves.
 */
#include "masters/ui/nozzlewindow.h"

#include "core/globals.h"
#include "core/lookup.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/nozzlestore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

using boxes::named;

frmNozzle::frmNozzle(QWidget* parent) : BoundMasterWindow(parent, masters::kNozzleTable, QStringLiteral("Nozzle "))
{
    setObjectName(QStringLiteral("frmNozzle"));
    keepOwnTable();
    addCodeAndNameBoxes(txtFields);
    txtFields[4] = hiddenBox("txtFields4");
    for (QLineEdit* box : txtFields) noApostrophe(box);
    txtGroup = named(new QLineEdit(fraDetail), "txtGroup");
    // Only the pick list sets the item; typing opens it.
    txtGroup->setReadOnly(true);
    txtGroup->setPlaceholderText(tr("Type to choose"));
    detailForm()->addRow(tr("Name"), txtFields[1]);
    detailForm()->addRow(tr("Item"), txtGroup);
    addRecordStrip();
    resize(boxes::twips(4920), boxes::twips(6450));
}

bool frmNozzle::tableAllowed(const QString& table) const
{
    return table.compare(masters::kNozzleTable, Qt::CaseInsensitive) == 0;
}

void frmNozzle::bindFields(BoundFields& fields)
{
    // Position i must name the column of txtFields[i]; changing one order without the other would
    // put values into the wrong columns.
    const char* columns[5] = {"Code", "Name", "SessionCode", "CompanyCode", "ItemCode"};
    for (int i = 0; i < 5; ++i) fields.bind(txtFields[i], QLatin1String(columns[i]));
}

void frmNozzle::showEntry(const QString& code)
{
    // The base window comes first because it fills txtFields[4], from which the item is looked up
    // below.
    BoundMasterWindow::showEntry(code);
    // A nozzle without a fuel has no item to look up.
    const QString item = txtFields[4]->text().trimmed();
    txtGroup->setText(item.isEmpty() ? QString()
                                     : shownValue(searchInConnection(QStringLiteral("MItemMaster"), g_cnnMain,
                                                                     QStringLiteral("Code"), item,
                                                                     QStringLiteral("Name"), QString(), true))
                                           .toText());
}

void frmNozzle::clearEntry()
{
    BoundMasterWindow::clearEntry();
    txtGroup->clear();
}

void frmNozzle::startAdd()
{
    // The code is a proposal: the save takes the next free one.
    m_fields->show({{QStringLiteral("Code"), shownValue(masters::nextNozzleCode(g_cnnMain))},
                    {QStringLiteral("SessionCode"), g_strSessionCode},
                    {QStringLiteral("CompanyCode"), g_strCompanyCode}});
    // The binding does not reach this box, so without the line the previous nozzle's item would
    // still be displayed.
    txtGroup->clear();
    showAddRecord();
}

SaveResult frmNozzle::saveEntry()
{
    const auto nozzle = [this](Held held) {
        // The braces fill Nozzle by position, and the order is not that of bindFields(): ItemCode
        // is third here and last there.
        return masters::Nozzle{fieldText("Code", held), fieldText("Name", held), fieldText("ItemCode", held),
                               fieldText("SessionCode", held), fieldText("CompanyCode", held)};
    };
    // The same builder runs twice, so the store gets the entry both as typed and as it was read,
    // and is told whether it is a new one.
    return masters::saveNozzle(g_cnnMain, nozzle(Held::Entered), nozzle(Held::AsRead), form->mode() == FormMode::Add);
}

QString frmNozzle::enteredName() const { return txtFields[1]->text(); }

QWidget* frmNozzle::fieldWidget(int field) const
{
    // The item code's own box is hidden and cannot take the focus, so an item reason leads to the
    // visible item box.
    return field == masters::NozzleItemField ? txtGroup : txtFields[1];
}

void frmNozzle::txtGroup_KeyPress(int& keyAscii)
{
    // The item master opens from the list's New and Modify.
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtFields[4], txtGroup, QStringLiteral("MItemMaster"),
                 QString(), QString(), QString(), 0, QString(), false, false);
}

bool frmNozzle::eventFilter(QObject* watched, QEvent* event)
{
    // The pick list gets the key first; a key it does not take still reaches the base window,
    // which handles Escape and the arrows.
    if (watched == txtGroup && pickOnKey(event, [this](int& key) { txtGroup_KeyPress(key); })) return true;
    return BoundMasterWindow::eventFilter(watched, event);
}
