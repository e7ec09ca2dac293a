#include "stock/ui/marginrangewindow.h"

#include "core/ui/saveoutcome.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "stock/marginrangestore.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

frmMarginRange::frmMarginRange(QWidget* parent)
    : BoundMasterWindow(parent, stock::kMarginRangeTable, QStringLiteral("Margin Range"))
{
    setObjectName(QStringLiteral("frmMarginRange"));
    addCodeAndNameBoxes(txtFields);
    // An amount is a number; text typed here would start a range nobody can reach.
    boxes::numberOnly(txtFields[1]);
    detailForm()->addRow(QStringLiteral("Amount Range starts with :"), txtFields[1]);
    addRecordStrip();
    resize(boxes::twips(4920), boxes::twips(5800));
}

bool frmMarginRange::tableAllowed(const QString& table) const
{
    return table.compare(stock::kMarginRangeTable, Qt::CaseInsensitive) == 0;
}

void frmMarginRange::bindFields(BoundFields& fields)
{
    const char* columns[4] = {"Code", "Name", "SessionCode", "CompanyCode"};
    for (int i = 0; i < 4; ++i) fields.bind(txtFields[i], QLatin1String(columns[i]));
}

void frmMarginRange::startAdd()
{
    // The code is a proposal: the save takes the next free one.
    m_fields->show({{QStringLiteral("Code"), shownValue(stock::nextMarginRangeCode(g_cnnMain))},
                    {QStringLiteral("SessionCode"), g_strSessionCode},
                    {QStringLiteral("CompanyCode"), g_strCompanyCode}});
    showAddRecord();
}

SaveResult frmMarginRange::saveEntry()
{
    const auto range = [this](Held held) {
        return stock::MarginRange{fieldText("Code", held), fieldText("Name", held), fieldText("SessionCode", held),
                                  fieldText("CompanyCode", held)};
    };
    return stock::saveMarginRange(g_cnnMain, range(Held::Entered), range(Held::AsRead), form->mode() == FormMode::Add);
}

QString frmMarginRange::enteredName() const { return txtFields[1]->text(); }

QWidget* frmMarginRange::fieldWidget(int) const
{
    // The code box is never shown: every reason is the amount's to fix.
    return txtFields[1];
}

QString frmMarginRange::countText(int rows) const { return QStringLiteral("Total : %1").arg(rows); }
