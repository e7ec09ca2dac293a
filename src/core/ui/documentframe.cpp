/*
 * Lays out a document window and runs its Add, Modify and Save steps, leaving the fields
 * themselves to virtual hooks. Construction makes the buttons and columns; load then empties the
 * boxes, enters View and walks to the last document. Mode changes come back through the lock hook,
 * which enables fraDetail for editing and hides the walking buttons meanwhile.
 */
#include "core/ui/documentframe.h"

#include "core/ui/documentwalk.h"  // documentButtonColumn, walkRow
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

DocumentFrame::DocumentFrame(const QString& objectName, QWidget* parent)
    : WalkedWindow(objectName, parent, Arrows::Walk)
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    // fraDetail is made first because the lock hook uses it. The hooks ask offersDelete when they
    // run, so a call after construction reaches the window's own override.
    makeRecordButtons([this] { return m_strFormCaption; },
                      {.remove = [this] {
                           if (offersDelete()) removeDocument();
                       },
                       .deleteShown = [this] { return offersDelete(); },
                       .lock = [this](FormMode, bool editing) {
                           walking().setVisible(!editing);
                           fraDetail->setEnabled(editing);
                           lockMore(editing);
                       }},
                      GoToOrder::BeforeWalking);

    m_buttons = documentButtonColumn(form, cmdGoTo);
    QHBoxLayout* arrows = walkRow(walking());
    arrows->addStretch();
    m_body = new QVBoxLayout;
    m_body->addWidget(fraDetail);
    m_body->addLayout(arrows);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_body, 1);
    layout->addLayout(m_buttons);
}

void DocumentFrame::addButtonOnTop(QPushButton* button) { m_buttons->insertWidget(0, button); }

void DocumentFrame::addButtonUnderGoTo(QPushButton* button)
{
    // Each call inserts directly under Go to, so of two buttons added the later one stands higher.
    m_buttons->insertWidget(m_buttons->indexOf(cmdGoTo) + 1, button);
}

void DocumentFrame::load()
{
    emptyOnLoad();
    setForm(1, false);
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void DocumentFrame::onAdd()
{
    // The shown document is remembered before its boxes are cleared; the focus comes last, as a
    // field in a disabled fraDetail can't take it.
    rememberShown();
    clearHeaderForAdd();
    clearForAdd();
    beginAdd();
    focusFirstField();
}

void DocumentFrame::onModify()
{
    if (shownCode().trimmed().isEmpty() || !mayModify()) return;
    beginModify();
}

void DocumentFrame::onSave()
{
    // Add passes a blank Code, Edit the shown one. After a failure this method leaves the boxes
    // and the mode alone; otherwise showSaved must fill in Code and number, since viewSaved is
    // told not to read the document again.
    const SaveResult saved = saveDocument(form->mode() == FormMode::Add ? QString() : shownCode());
    if (showWhyNotSaved(saved, [this](const Reasons& r) { focusReasons(r); })) return;
    showSaved(saved.code, saved.number);
    viewSaved(saved.code, Reread::No);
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
