/*
 * Edits the rows of MTermCondition on top of the shared master window. The constructor builds the
 * boxes, bindFields ties each one to its column, and from then on entries are filled, read and
 * compared by column name rather than by box. A new entry starts from proposed values in startAdd,
 * and saveEntry hands the term store both the entered and the originally read version. Proposing
 * and saving both use g_cnnMain.
 */
#include "masters/ui/termsandconditionswindow.h"

#include "core/ui/saveoutcome.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "core/ui/boundfields.h"
#include "core/ui/boxbehaviour.h"
#include "masters/termstore.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using boxes::named;

namespace {
const QString kTable = QStringLiteral("MTermCondition");
}

frmTermsAndConditions::frmTermsAndConditions(QWidget* parent)
    : BoundMasterWindow(parent, kTable, QStringLiteral("Terms And Conditions"))
{
    setObjectName(QStringLiteral("frmTermsAndConditions"));
    // A window of its own beside the main window, which stays usable.
    setModal(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    keepOwnTable();
    m_blnView = m_blnAdd = m_blnModify = true;
    m_blnDelete = false;

    // txtFields[1] stays null because the name lives in txtName, so code that walks the array must
    // skip that slot. The hidden boxes hold columns the user does not see but which are still
    // bound and saved.
    txtFields[0] = hiddenBox("txtFields0");
    txtName = named(new QPlainTextEdit(fraDetail), "txtFields1");
    // Without this the Tab key would put a tab into the text instead of moving to the next box.
    txtName->setTabChangesFocus(true);
    txtName->setFixedHeight(boxes::twips(600) + 2 * txtName->frameWidth() + 24);
    txtFields[2] = hiddenBox("txtFields2");
    txtFields[3] = hiddenBox("txtFields3");
    txtFields[4] = shownBox("txtFields4", 150);
    txtFields[4]->setMaximumWidth(boxes::twips(1200));
    chkBold = named(new QCheckBox(fraDetail), "chkFields5");
    chkTag = named(new QCheckBox(fraDetail), "chkFields6");
    chkTag->hide();
    for (QWidget* box : std::initializer_list<QWidget*>{txtFields[0], txtName, txtFields[2], txtFields[3], txtFields[4]})
        noApostrophe(box);
    detailForm()->addRow(tr("Name"), txtName);
    auto* numbers = new QFormLayout;
    numbers->addRow(tr("SlNo:"), txtFields[4]);
    numbers->addRow(tr("Text Bold:"), chkBold);
    detailForm()->addRow(numbers);
    // A QPlainTextEdit has no maximum length of its own, so the limit is applied after each
    // change, pasted text included.
    connect(txtName, &QPlainTextEdit::textChanged, this, &frmTermsAndConditions::limitName);
    resize(boxes::twips(6700), boxes::twips(6600));
}

bool frmTermsAndConditions::tableAllowed(const QString& table) const { return table == kTable; }

void frmTermsAndConditions::opened()
{
    // Every user who reaches the window adds and changes terms; nobody deletes one here.
    m_blnAdd = m_blnModify = true;
    m_blnDelete = false;
    BoundMasterWindow::opened();
}

void frmTermsAndConditions::bindFields(BoundFields& fields)
{
    fields.bind(txtFields[0], QStringLiteral("Code"));
    fields.bind(txtName, QStringLiteral("Name"));
    fields.bind(txtFields[2], QStringLiteral("SessionCode"));
    fields.bind(txtFields[3], QStringLiteral("CompanyCode"));
    fields.bind(txtFields[4], QStringLiteral("SlNo"));
    fields.bind(chkBold, QStringLiteral("Bold"));
    fields.bind(chkTag, QStringLiteral("TAG"));
}

void frmTermsAndConditions::limitName()
{
    const QString text = txtName->toPlainText();
    if (text.size() <= kNameLength) return;
    QTextCursor cursor = txtName->textCursor();
    const int at = std::min(cursor.position(), kNameLength);
    // This emits textChanged again; the nested call finds exactly 150 characters and returns at
    // the length test. It also puts the cursor at the start and clears the undo history, hence the
    // position saved above: a character typed at position 10 of a full text pushes out the last
    // one and leaves the cursor at 11.
    txtName->setPlainText(text.left(kNameLength));
    cursor = txtName->textCursor();
    cursor.setPosition(at);
    txtName->setTextCursor(cursor);
}

void frmTermsAndConditions::startAdd()
{
    const masters::TermProposal proposal = shownValue(masters::proposeTerm(g_cnnMain));
    m_fields->show({{QStringLiteral("Code"), proposal.code},
                    {QStringLiteral("SessionCode"), g_strSessionCode},
                    {QStringLiteral("CompanyCode"), g_strCompanyCode},
                    {QStringLiteral("SlNo"), proposal.slNo}});
}

SaveResult frmTermsAndConditions::saveEntry()
{
    // Both versions are built by the same code, so they match field for field. The two flags count
    // any number but 0 as true, 1 and -1 alike.
    const auto term = [this](Held held) {
        return masters::Term{fieldText("Code", held),        fieldText("Name", held),
                             fieldText("SessionCode", held), fieldText("CompanyCode", held),
                             fieldText("SlNo", held),        fieldValue("Bold", held).toDouble() != 0,
                             fieldValue("TAG", held).toDouble() != 0};
    };
    return masters::saveTerm(g_cnnMain, term(Held::Entered), term(Held::AsRead), form->mode() == FormMode::Add);
}

QString frmTermsAndConditions::enteredName() const { return txtName->toPlainText(); }

QWidget* frmTermsAndConditions::fieldWidget(int field) const
{
    // Any field other than the serial number leads to the name box. The cast gives both branches a
    // common pointer type.
    return field == masters::TermSlNoField ? static_cast<QWidget*>(txtFields[4]) : txtName;
}

QString frmTermsAndConditions::countText(int rows) const
{
    return QStringLiteral("Total : %1 items").arg(rows);
}

bool frmTermsAndConditions::keepsArrowKeys(QObject* watched) const { return watched == txtName; }
