/*
 * Runs what the project document windows share: the common boxes, the client and nature-of-work
 * pick lists, and the steps DocumentFrame needs for walking, Go to, locking and saving. Loading
 * goes from getDetail to the window's showDocument and ends with the nature's name looked up from
 * its hidden code, so that code box has to be filled first. Walking starts from the document
 * number shown, not from the Code.
 */
#include "projects/ui/projectdocframe.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "projects/projectstore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using boxes::named;

using namespace projects;

namespace {
// Positions in txtFields and dtpDate that the frame uses for every window built on it, so a
// window's own field numbers must agree with them.
constexpr int kCode = 0;
constexpr int kName = 1;
constexpr int kDate = 3;
constexpr int kClient = 2;  // the reasons' field of the client box
}  // namespace

void showProjectClient(const QLineEdit* codeBox, QLineEdit* nameBox, QPlainTextEdit* addressBox)
{
    const QString partyCode = codeBox->text();
    if (partyCode.trimmed().isEmpty()) {
        nameBox->clear();
        addressBox->clear();
        return;
    }
    const Client c = shownValue(clientOf(g_cnnMain, partyCode));
    nameBox->setText(c.name);
    addressBox->setPlainText(c.address);
}

// Works in two passes: the list sets code and name, then showProjectClient fetches the address for
// that code. The second pass also overwrites the name, so the chosen one is kept aside and put
// back, unless the code is blank, when name and address stay empty.
void pickProjectClient(int& key, QLineEdit* codeBox, QLineEdit* nameBox, QPlainTextEdit* addressBox)
{
    showHelpList(key, QStringLiteral("MParty"), codeBox, nameBox, QString(), QStringLiteral("AccountTypeCode = 3"));
    // The list gave the client's name; the address follows the code it chose.
    const QString name = nameBox->text();
    showProjectClient(codeBox, nameBox, addressBox);
    if (!codeBox->text().trimmed().isEmpty()) nameBox->setText(name);
}

ProjectDocFrame::ProjectDocFrame(const QString& objectName, int natureCodeField, QWidget* parent)
    : DocumentFrame(objectName, parent), m_natureCodeField(natureCodeField)
{
    m_grid = new QGridLayout(fraDetail);
    addBox(kCode)->hide();
    addBox(kName)->setReadOnly(true);
    txtFields[kName]->setFocusPolicy(Qt::NoFocus);
    addBox(natureCodeField)->hide();
    dtpDate[kDate] = named(new DateBox(fraDetail), "dtpDate3");
    txtPartyName = named(new QLineEdit(fraDetail), "txtPartyName");
    txtAddress = named(new QPlainTextEdit(fraDetail), "txtAddress");
    txtAddress->setTabChangesFocus(true);
    // Four text lines, the frame on both sides and 8 pixels of slack: with a line spacing of 15
    // and a frame of 1 that is 60 + 2 + 8 = 70.
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 4 + 2 * txtAddress->frameWidth() + 8);
    txtNatureOfWork = named(new QLineEdit(fraDetail), "txtNatureOfWork");
    attachPicker(txtNatureOfWork, [this](int& key) { pickNatureOfWork(key); });

    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (!shownCode().trimmed().isEmpty()) printDocument();
    });
    addButtonUnderGoTo(cmdPrint);

    m_grid->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), 0, 0);
    m_grid->addWidget(txtFields[kName], 0, 1);
    m_grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    m_grid->addWidget(dtpDate[kDate], 0, 3);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->setColumnMinimumWidth(1, boxes::twips(1800));
}

QLineEdit* ProjectDocFrame::addBox(int index)
{
    return txtFields[size_t(index)] = detailBox(index);
}

void ProjectDocFrame::addFieldRow(const char* caption, QWidget* box)
{
    m_grid->addWidget(new QLabel(QLatin1String(caption), fraDetail), m_nextRow, 0, Qt::AlignTop);
    // The box spans columns 1 to 3. The counter starts at 1, below the number and date, so six
    // rows added take rows 1 to 6.
    m_grid->addWidget(box, m_nextRow++, 1, 1, 3);
}

void ProjectDocFrame::emptyFields()
{
    // Numbers that no window passed to addBox are still null.
    for (QLineEdit* box : txtFields)
        if (box) box->clear();
    txtPartyName->clear();
    txtAddress->clear();
    txtNatureOfWork->clear();
    dtpDate[kDate]->setDate(voucherToday());
}

void ProjectDocFrame::showHeader(const QString& code, const QString& name, const QDate& date)
{
    txtFields[kCode]->setText(code);
    txtFields[kName]->setText(name);
    // A document without a valid date shows today's, and shownDate() then hands that date to a
    // later save.
    dtpDate[kDate]->setDate(date.isValid() ? date : voucherToday());
}

void ProjectDocFrame::showNatureOfWork()
{
    txtNatureOfWork->setText(codeName(QStringLiteral("MNatureOfWork"), txtFields[size_t(m_natureCodeField)]->text()));
}

void ProjectDocFrame::pickNatureOfWork(int& key)
{
    showHelpList(key, QStringLiteral("MNatureOfWork"), txtFields[size_t(m_natureCodeField)], txtNatureOfWork);
    // Rewrites the visible name from the code, so text typed without a choice does not stay beside
    // a code it does not belong to.
    showNatureOfWork();
}

QString ProjectDocFrame::shownCode() const { return txtFields[kCode]->text(); }

QDate ProjectDocFrame::shownDate() const { return dtpDate[kDate]->date(); }

void ProjectDocFrame::getDetail(const QString& strRegistrationCode)
{
    showDocument(strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode);
    showNatureOfWork();
}

Fetched<QString> ProjectDocFrame::walkTarget(Walk move)
{
    return walkProjectDocuments(g_cnnMain, table(), g_strExhibitionCode, move, txtFields[kName]->text());
}

Fetched<QString> ProjectDocFrame::codeOfNumber(const QString& typed)
{
    return projectCodeByNumber(g_cnnMain, table(), g_strExhibitionCode, typed);
}

void ProjectDocFrame::focusFirstField() { txtPartyName->setFocus(); }

void ProjectDocFrame::showSaved(const QString& code, const QString& number)
{
    // Without this shownCode() would still answer with the version from before the save.
    txtFields[kCode]->setText(code);
    txtFields[kName]->setText(number);
}

void ProjectDocFrame::lockMore(bool editing) { cmdPrint->setVisible(!editing && printable()); }

void ProjectDocFrame::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    // Only the first reason moves the focus. Field 2 goes to the client's name box and is tested
    // before the array, where that place may be null; a number outside 0 to 26, or one without a
    // box, leaves the focus alone.
    const int field = reasons.first().field;
    if (field == kClient) {
        txtPartyName->setFocus();
    } else if (field >= 0 && field < int(txtFields.size()) && txtFields[size_t(field)]) {
        txtFields[size_t(field)]->setFocus();
    }
}
