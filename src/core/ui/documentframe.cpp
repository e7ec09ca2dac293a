#include "core/ui/documentframe.h"

#include "core/ui/documentwalk.h"  // voucherMode, walkButtons, walkByArrow, goToCode
#include "core/documentstore.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using boxes::named;

DocumentFrame::DocumentFrame(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fraDetail = named(new QGroupBox(this), "fraDetail");

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    form->setStem([this] { return m_strFormCaption; });
    cmdGoTo = named(new QPushButton(QStringLiteral("&Go to"), this), "cmdGoTo");
    cmdGoTo->setAutoDefault(false);
    const WalkButtons walking = walkButtons(this, [this](Walk move) { walk(move); });
    cmdFirst = walking.first;
    cmdPrevious = walking.previous;
    cmdNext = walking.next;
    cmdLast = walking.last;
    connect(cmdGoTo, &QPushButton::clicked, this, &DocumentFrame::onGoTo);

    form->setSteps({.add = [this] { onAdd(); },
                    .modify = [this] { onModify(); },
                    .save = [this] { onSave(); },
                    .cancel = [this] { onCancel(); },
                    .remove = [this] {
                        if (offersDelete() && form->allows(RecordAction::Delete)) removeDocument();
                    },
                    .deleteShown = [this] { return offersDelete(); },
                    .lock = [this, walking](FormMode, bool editing) {
                        cmdGoTo->setVisible(!editing);
                        walking.setVisible(!editing);
                        fraDetail->setEnabled(editing);
                        lockMore(editing);
                    }});

    m_buttons = new QVBoxLayout;
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave, form->cmdDelete, cmdGoTo, form->cmdClose,
                           form->cmdCancel})
        m_buttons->addWidget(b);
    m_buttons->addStretch();
    auto* walkRow = new QHBoxLayout;
    walkRow->setSpacing(2);
    for (QToolButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) walkRow->addWidget(b);
    walkRow->addStretch();
    m_body = new QVBoxLayout;
    m_body->addWidget(fraDetail);
    m_body->addLayout(walkRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_body, 1);
    layout->addLayout(m_buttons);
}

void DocumentFrame::addButtonOnTop(QPushButton* button) { m_buttons->insertWidget(0, button); }

void DocumentFrame::addButtonUnderGoTo(QPushButton* button)
{
    m_buttons->insertWidget(m_buttons->indexOf(cmdGoTo) + 1, button);
}

void DocumentFrame::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void DocumentFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureLoaded();
}

void DocumentFrame::ensureLoaded()
{
    m_loadOnce.ensure();
}

void DocumentFrame::load()
{
    emptyOnLoad();
    setForm(1, false);
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void DocumentFrame::walk(Walk move)
{
    const Fetched<QString> found = walkTarget(move);
    showWalked(found, shownCode(), [this](const QString& code) { getDetail(code); });
}

void DocumentFrame::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    if (!m_addPressed && !form->editing() && walkByArrow(event, [this](Walk move) { walk(move); })) return;
    QWidget::keyPressEvent(event);
}

void DocumentFrame::onAdd()
{
    if (!form->allows(RecordAction::Add)) return;
    m_rememberedCode = shownCode();
    clearHeaderForAdd();
    clearForAdd();
    m_addPressed = true;
    setForm(3, true);
    focusFirstField();
}

void DocumentFrame::onModify()
{
    if (!form->allows(RecordAction::Modify) || shownCode().trimmed().isEmpty() || !mayModify()) return;
    m_rememberedCode = shownCode();
    setForm(2, true);
}

void DocumentFrame::onSave()
{
    if (!form->allows(RecordAction::Save)) return;
    const SaveResult saved = saveDocument(form->mode() == FormMode::Add ? QString() : shownCode());
    if (showWhyNotSaved(saved, [this](const Reasons& r) { focusReasons(r); })) return;
    showSaved(saved.code, saved.number);
    m_rememberedCode = saved.code;
    setForm(1, false);
}

void DocumentFrame::onCancel()
{
    setForm(1, false);
    getDetail(m_rememberedCode);
}

void DocumentFrame::onGoTo()
{
    const std::optional<QString> code =
        goToCode(this, [this](const QString& typed) { return codeOfNumber(typed); });
    if (code) getDetail(*code);
}

QLineEdit* DocumentFrame::detailBox(int index)
{
    auto* box = new QLineEdit(fraDetail);
    box->setObjectName(QStringLiteral("txtFields%1").arg(index));
    return box;
}

void DocumentFrame::finishFields(std::initializer_list<QWidget*> order)
{
    const QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) setTabOrder(const_cast<QWidget*>(previous), w);
        previous = w;
    }
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::readableWhenLocked(fraDetail);
}
