/*
 * Maintains the code-and-name tables whose entries need no group chosen in the window. The base
 * class runs the record modes and calls the overrides here to bind the boxes, propose a new entry
 * and save it. Five boxes carry the record, but only Name is given a row on the form.
 */
#include "masters/ui/incomeexpensewindow.h"

#include "core/ui/saveoutcome.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "masters/lookupstore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

frmIncomeExpense::frmIncomeExpense(QWidget* parent)
    : BoundMasterWindow(parent, QStringLiteral("MIncomeExpense"), QStringLiteral("Income / Expense "))
{
    setObjectName(QStringLiteral("frmIncomeExpense"));
    addCodeAndNameBoxes(txtFields);
    txtFields[4] = hiddenBox("txtFields4");
    for (QLineEdit* box : txtFields) noApostrophe(box);
    detailForm()->addRow(tr("Name"), txtFields[1]);
    resize(boxes::twips(4920), boxes::twips(5145));
}

// Refuses an unknown table and one whose group comes from the window. startAdd and saveEntry
// dereference the same lookup, so the window's table must be one that passes here.
bool frmIncomeExpense::tableAllowed(const QString& table) const
{
    const masters::LookupTable* t = masters::lookupTable(table);
    return t && !t->groupFromWindow;
}

void frmIncomeExpense::bindFields(BoundFields& fields)
{
    // The position in this list is the index in txtFields: 1 is Name and 4 is GroupCode, the
    // hidden box. Reordering it would bind boxes to the wrong columns.
    const char* columns[5] = {"Code", "Name", "SessionCode", "CompanyCode", "GroupCode"};
    for (int i = 0; i < 5; ++i) fields.bind(txtFields[i], QLatin1String(columns[i]));
}

void frmIncomeExpense::startAdd()
{
    const masters::LookupTable* table = masters::lookupTable(tableName());
    // The code is a proposal: the save takes the next free one.
    m_fields->show({{QStringLiteral("Code"), shownValue(masters::nextLookupCode(g_cnnMain, *table))},
                    {QStringLiteral("SessionCode"), g_strSessionCode},
                    {QStringLiteral("CompanyCode"), g_strCompanyCode}});
}

SaveResult frmIncomeExpense::saveEntry()
{
    const masters::LookupTable* table = masters::lookupTable(tableName());
    // Builds the entry twice from the same fields, once as entered and once as read, so the save
    // receives the old values beside the new ones.
    const auto entry = [this](Held held) {
        return masters::LookupEntry{fieldText("Code", held), fieldText("Name", held), fieldText("SessionCode", held),
                                    fieldText("CompanyCode", held), QString()};
    };
    return masters::saveShownLookupEntry(g_cnnMain, *table, entry(Held::Entered), entry(Held::AsRead),
                                         form->mode() == FormMode::Add);
}

QString frmIncomeExpense::enteredName() const { return txtFields[1]->text(); }

// The field number is ignored because Name is the one box the user can be sent to.
QWidget* frmIncomeExpense::fieldWidget(int) const { return txtFields[1]; }
