#include "masters/ui/brandwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

frmBrand::frmBrand(QWidget* parent) : frmBrand(parent, QStringLiteral("MBrand"), QStringLiteral("Brand")) {}

frmBrand::frmBrand(QWidget* parent, const QString& defaultTable, const QString& defaultCaption)
    : MasterWindow(parent, defaultTable, defaultCaption)
{
    setObjectName(QStringLiteral("frmBrand"));
    addCodeAndNameBoxes(txtFields);
    for (int i = 0; i < 4; ++i) noApostrophe(txtFields[i]);
    detailForm()->addRow(tr("Name"), txtFields[1]);
    resize(boxes::twips(4920), boxes::twips(5145));
}

bool frmBrand::tableAllowed(const QString& table) const
{
    // A table whose rows have a group is kept by the category window, which writes it.
    const masters::LookupTable* t = masters::lookupTable(table);
    return t && !t->groupFromWindow;
}

void frmBrand::showEntry(const QString& code)
{
    const masters::LookupTable* table = masters::lookupTable(tableName());
    if (!table || code.trimmed().isEmpty()) return;
    const Fetched<std::optional<masters::LookupEntry>> read = masters::loadLookupEntry(g_cnnMain, *table, code);
    if (!read.ok()) {
        showFailure(read.failure);
        return;
    }
    const std::optional<masters::LookupEntry>& entry = read.value();
    if (!entry) {
        clearEntry();
        return;
    }
    txtFields[0]->setText(entry->code);
    txtFields[1]->setText(entry->name);
    txtFields[2]->setText(entry->sessionCode);
    txtFields[3]->setText(entry->companyCode);
    if (txtFields[4]) txtFields[4]->setText(entry->groupCode);
}

void frmBrand::clearEntry()
{
    for (QLineEdit* box : txtFields)
        if (box) box->clear();
}

void frmBrand::startAdd()
{
    const masters::LookupTable* table = masters::lookupTable(tableName());
    // The code shown here is a proposal: the save takes the next free one.
    txtFields[0]->setText(QString::number(shownValue(masters::nextLookupCode(g_cnnMain, *table))));
    txtFields[1]->clear();
    txtFields[2]->setText(g_strSessionCode);
    txtFields[3]->setText(g_strCompanyCode);
    if (txtFields[4]) txtFields[4]->clear();
}

masters::LookupEntry frmBrand::readEntry() const
{
    return {txtFields[0]->text(), txtFields[1]->text(), txtFields[2]->text(), txtFields[3]->text(),
            txtFields[4] ? txtFields[4]->text() : QString()};
}

SaveResult frmBrand::saveEntry()
{
    const masters::LookupTable* table = masters::lookupTable(tableName());
    if (!table) return saveFailure(tr("The table %1 is not kept by this window.").arg(c_strTableName));
    const masters::LookupSaveResult saved =
        masters::saveLookupEntry(g_cnnMain, *table, readEntry(), form->mode() == FormMode::Add);
    showFailure(inProcedure(saved.chainFailure, QStringLiteral("chkCyclicGroup")));
    if (saved.ok) txtFields[0]->setText(saved.code);
    return saved;
}

QString frmBrand::enteredName() const { return txtFields[1]->text(); }

QWidget* frmBrand::fieldWidget(int) const
{
    // The code box is never shown: every reason is the name's to fix.
    return txtFields[1];
}
