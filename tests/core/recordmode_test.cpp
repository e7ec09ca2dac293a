#include "core/ui/recordmode.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A bill window as the sale windows make theirs: its buttons under its own names,
// its Click functions as the steps, Close closing it as a child window.
class BillWindow : public QWidget, public WindowRights, public RecordButtons {
public:
    BillWindow()
    {
        m_blnView = m_blnAdd = m_blnModify = true;
        makeRecordMode(this, this, RecordMode::Look{.icons = false},
                       RecordMode::childWindowSteps(this, [this](FormMode, bool editing) { locks << editing; }),
                       QStringLiteral("Sales "));
    }
    void cmdAdd_Click()
    {
        pressed << QStringLiteral("add");
        form->setMode(FormMode::Add, true);
    }
    void cmdModify_Click()
    {
        pressed << QStringLiteral("modify");
        form->setMode(FormMode::Edit, true);
    }
    void cmdSave_Click()
    {
        pressed << QStringLiteral("save");
        form->setMode(FormMode::View, false);
    }
    void cmdCancel_Click()
    {
        pressed << QStringLiteral("cancel");
        form->setMode(FormMode::View, false);
    }
    void cmdDelete_Click() { pressed << QStringLiteral("delete"); }

    QStringList pressed;
    QList<bool> locks;
};

TEST(RecordButtonsTest, TheWindowsButtonsAreTheFormsAndRunItsClickSteps)
{
    BillWindow w;
    const struct {
        QPushButton* own;
        QPushButton* form;
        const char* name;
    } buttons[] = {{w.cmdAdd, w.form->cmdAdd, "cmdAdd"},          {w.cmdModify, w.form->cmdModify, "cmdModify"},
                   {w.cmdSave, w.form->cmdSave, "cmdSave"},       {w.cmdCancel, w.form->cmdCancel, "cmdCancel"},
                   {w.cmdDelete, w.form->cmdDelete, "cmdDelete"}, {w.cmdClose, w.form->cmdClose, "cmdClose"}};
    for (const auto& b : buttons) {
        ASSERT_NE(b.own, nullptr) << b.name;
        EXPECT_EQ(b.own, b.form) << b.name;
        EXPECT_EQ(b.own->objectName(), QLatin1String(b.name));
    }

    w.form->setMode(FormMode::View, false);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales  -View"));
    // No right to delete: the button stays out of view.
    EXPECT_TRUE(w.cmdDelete->isHidden());
    EXPECT_FALSE(w.cmdAdd->isHidden());

    w.cmdAdd->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales  -Add"));
    EXPECT_TRUE(w.cmdAdd->isHidden());
    EXPECT_FALSE(w.cmdSave->isHidden());
    w.cmdCancel->click();
    w.cmdModify->click();
    w.cmdSave->click();
    w.cmdDelete->click();
    EXPECT_EQ(w.pressed, (QStringList{"add", "cancel", "modify", "save", "delete"}));
    EXPECT_EQ(w.locks, (QList<bool>{false, true, false, true, false}));
}

TEST(RecordButtonsTest, CloseClosesTheChildWindowItSitsIn)
{
    QMdiArea area;
    auto* w = new BillWindow;
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    sub->show();
    ASSERT_TRUE(sub->isVisible());
    w->cmdClose->click();
    EXPECT_FALSE(sub->isVisible());
}

}  // namespace
