/*
 * Edits the code text of each digit on top of BoundMasterWindow, with the set of rows kept fixed.
 * opened() withdraws the rights to add and delete, so the inherited buttons can only lead to a
 * change of an existing row, and a save needs no flag for a new one.
 */
#include "masters/ui/numberconversionwindow.h"

#include "core/datasources.h"
#include "core/globals.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "masters/digitcodestore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {
const QString kTable = QStringLiteral("MDigitCode");
}

frmNumberConversion::frmNumberConversion(QWidget* parent)
    : BoundMasterWindow(parent, kTable, QStringLiteral("Digit Code"))
{
    setObjectName(QStringLiteral("frmNumberConversion"));
    keepOwnTable();
    addCodeAndNameBoxes(txtFields);
    txtFields[5] = shownBox("txtFields5", 50);
    // txtFields[4] is never created and stays null, so a loop over the array has to test each box.
    for (QLineEdit* box : txtFields)
        if (box) noApostrophe(box);
    detailForm()->addRow(tr("Number:"), txtFields[1]);
    detailForm()->addRow(tr("Conversion Code:"), txtFields[5]);
    resize(boxes::twips(4920), boxes::twips(7200));
}

bool frmNumberConversion::tableAllowed(const QString& table) const { return table == kTable; }

void frmNumberConversion::opened()
{
    // Each digit needs exactly its one row: none is added or deleted here.
    m_blnAdd = false;
    // cmdAdd_Click() and cmdDelete_Click() test these flags and return when they are false.
    m_blnDelete = false;
    BoundMasterWindow::opened();
}

void frmNumberConversion::bindFields(BoundFields& fields)
{
    fields.bind(txtFields[0], QStringLiteral("Code"));
    fields.bind(txtFields[1], QStringLiteral("Name"));
    fields.bind(txtFields[2], QStringLiteral("SessionCode"));
    fields.bind(txtFields[3], QStringLiteral("CompanyCode"));
    fields.bind(txtFields[5], QStringLiteral("BarCode"));
}

// Empty because cmdAdd_Click() returns on the cleared m_blnAdd before it would call this.
void frmNumberConversion::startAdd() {}

SaveResult frmNumberConversion::saveEntry()
{
    const auto digit = [this](Held held) {
        // Filled by position: the BarCode column comes third, ahead of the session and company.
        return masters::DigitCode{fieldText("Code", held), fieldText("Name", held), fieldText("BarCode", held),
                                  fieldText("SessionCode", held), fieldText("CompanyCode", held)};
    };
    return masters::saveDigitCode(g_cnnMain, digit(Held::Entered), digit(Held::AsRead));
}

QString frmNumberConversion::enteredName() const { return txtFields[1]->text(); }

QWidget* frmNumberConversion::fieldWidget(int field) const
{
    return field == masters::DigitBarCodeField ? txtFields[5] : txtFields[1];
}

// Ten rows give "Total : 10"; a text that is not empty also makes the count label visible.
QString frmNumberConversion::countText(int rows) const { return QStringLiteral("Total : %1").arg(rows); }
