#include "projects/ui/projectdocframe.h"

#include "accounts/ui/voucherfields.h"  // voucherMode, voucherToday, walkButtons, walkByArrow, goToCode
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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace projects;

namespace {
constexpr int kCode = 0;
constexpr int kName = 1;
constexpr int kDate = 3;
constexpr int kClient = 2;  // the reasons' field of the client box
}  // namespace

ProjectDocFrame::ProjectDocFrame(const QString& objectName, int natureCodeField, QWidget* parent)
    : QWidget(parent), m_natureCodeField(natureCodeField)
{
    setObjectName(objectName);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    m_grid = new QGridLayout(fraDetail);
    addBox(kCode)->hide();
    addBox(kName)->setReadOnly(true);
    txtFields[kName]->setFocusPolicy(Qt::NoFocus);
    addBox(natureCodeField)->hide();
    dtpDate[kDate] = new DateBox(fraDetail);
    dtpDate[kDate]->setObjectName(QStringLiteral("dtpDate3"));
    txtPartyName = new QLineEdit(fraDetail);
    txtPartyName->setObjectName(QStringLiteral("txtPartyName"));
    txtAddress = new QPlainTextEdit(fraDetail);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setTabChangesFocus(true);
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 4 + 2 * txtAddress->frameWidth() + 8);
    txtNatureOfWork = new QLineEdit(fraDetail);
    txtNatureOfWork->setObjectName(QStringLiteral("txtNatureOfWork"));
    attachPicker(txtNatureOfWork, [this](int& key) { pickNatureOfWork(key); });

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    cmdGoTo = new QPushButton(QStringLiteral("&Go to"), this);
    cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    boxes::noAutoDefault({cmdGoTo, cmdPrint});
    const WalkButtons walking = walkButtons(this, [this](Walk move) { walk(move); });
    cmdFirst = walking.first;
    cmdPrevious = walking.previous;
    cmdNext = walking.next;
    cmdLast = walking.last;
    connect(cmdGoTo, &QPushButton::clicked, this, &ProjectDocFrame::onGoTo);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (!shownCode().trimmed().isEmpty()) printDocument();
    });

    form->setSteps({.add = [this] { onAdd(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    // Documents are never deleted here: the button follows the right and
                    // does nothing.
                    .remove = [] {},
                    .lock = [this, walking](FormMode, bool editing) {
                        cmdGoTo->setVisible(!editing);
                        cmdPrint->setVisible(!editing && printable());
                        walking.setVisible(!editing);
                        fraDetail->setEnabled(editing);
                    }});

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave, form->cmdDelete, cmdGoTo, cmdPrint,
                           form->cmdClose, form->cmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* walkRow = new QHBoxLayout;
    walkRow->setSpacing(2);
    for (QToolButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) walkRow->addWidget(b);
    walkRow->addStretch();
    auto* body = new QVBoxLayout;
    body->addWidget(fraDetail);
    body->addLayout(walkRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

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
    auto* box = new QLineEdit(fraDetail);
    box->setObjectName(QStringLiteral("txtFields%1").arg(index));
    txtFields[size_t(index)] = box;
    return box;
}

void ProjectDocFrame::finishFields(std::initializer_list<QWidget*> order)
{
    const QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) setTabOrder(const_cast<QWidget*>(previous), w);
        previous = w;
    }
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::readableWhenLocked(fraDetail);
}

void ProjectDocFrame::emptyFields()
{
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
    dtpDate[kDate]->setDate(date.isValid() ? date : voucherToday());
}

void ProjectDocFrame::showNatureOfWork()
{
    txtNatureOfWork->setText(codeName(QStringLiteral("MNatureOfWork"), txtFields[size_t(m_natureCodeField)]->text()));
}

void ProjectDocFrame::pickNatureOfWork(int& key)
{
    showHelpList(key, QStringLiteral("MNatureOfWork"), txtFields[size_t(m_natureCodeField)], txtNatureOfWork);
    showNatureOfWork();
}

QString ProjectDocFrame::shownCode() const { return txtFields[kCode]->text(); }

QDate ProjectDocFrame::shownDate() const { return dtpDate[kDate]->date(); }

void ProjectDocFrame::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void ProjectDocFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureLoaded();
}

void ProjectDocFrame::ensureLoaded()
{
    if (!m_loaded) load();
}

void ProjectDocFrame::load()
{
    m_loaded = true;
    emptyFields();
    setForm(1, false);
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void ProjectDocFrame::getDetail(const QString& strRegistrationCode)
{
    showDocument(strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode);
    showNatureOfWork();
}

void ProjectDocFrame::walk(Walk move)
{
    const Fetched<QString> found =
        walkProjectDocuments(g_cnnMain, table(), g_strExhibitionCode, move, txtFields[kName]->text());
    if (!found.ok()) {
        showFailure(found.failure);
        return;
    }
    const QString& code = found.value;
    if (code.trimmed().isEmpty() || Val(code) == Val(shownCode())) return;
    getDetail(code);
}

void ProjectDocFrame::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    if (!m_addPressed && !form->editing() && walkByArrow(event, [this](Walk move) { walk(move); })) return;
    QWidget::keyPressEvent(event);
}

void ProjectDocFrame::onAdd()
{
    m_strLastCode = shownCode();
    emptyFields();
    m_addPressed = true;
    setForm(3, true);
    txtPartyName->setFocus();
}

void ProjectDocFrame::onModify()
{
    if (shownCode().trimmed().isEmpty()) return;
    m_strLastCode = shownCode();
    setForm(2, true);
}

void ProjectDocFrame::onSave()
{
    const SaveResult saved = saveDocument(form->mode() == FormMode::Add ? QString() : shownCode());
    if (showWhyNotSaved(saved, [this](const Reasons& r) { focusReasons(r); })) return;
    txtFields[kCode]->setText(saved.code);
    txtFields[kName]->setText(saved.number);
    m_strLastCode = saved.code;
    setForm(1, false);
}

void ProjectDocFrame::onCancel()
{
    setForm(1, false);
    getDetail(m_strLastCode);
}

void ProjectDocFrame::onGoTo()
{
    const std::optional<QString> code = goToCode(this, [this](const QString& typed) {
        return projectCodeByNumber(g_cnnMain, table(), g_strExhibitionCode, typed);
    });
    if (code) getDetail(*code);
}

void ProjectDocFrame::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    const int field = reasons.first().field;
    if (field == kClient) {
        txtPartyName->setFocus();
    } else if (field >= 0 && field < int(txtFields.size()) && txtFields[size_t(field)]) {
        txtFields[size_t(field)]->setFocus();
    }
}
