// The frame of the windows over one document at a time checks the user's rights before
// a record step runs: a press that reaches a hidden button (its key, a click from
// elsewhere) leaves a view-only user's window in View and offers no Save.
#include "core/ui/walkedwindow.h"
#include "support/params.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class OneDocumentWindow : public WalkedWindow {
public:
    OneDocumentWindow() : WalkedWindow(QStringLiteral("frmOneDocument"), nullptr, Arrows::Ignored)
    {
        makeRecordButtons(QStringLiteral("Document "), {.remove = [this] { ran << QStringLiteral("delete"); }});
    }
    void getDetail(const QString& code) override { shown = code; }

    QString shown = QStringLiteral("1");
    QStringList ran;

protected:
    void load() override { setForm(1, false); }
    Fetched<QString> walkTarget(Walk) override { return QString(); }
    Fetched<QString> codeOfNumber(const QString&) override { return QString(); }
    QString shownCode() const override { return shown; }
    void onAdd() override
    {
        ran << QStringLiteral("add");
        beginAdd();
    }
    void onModify() override
    {
        ran << QStringLiteral("modify");
        beginModify();
    }
    void onSave() override
    {
        ran << QStringLiteral("save");
        viewSaved(shown, Reread::No);
    }
};

struct RightsCase {
    const char* name;
    bool add, modify, remove;
    QStringList ran;  // the steps Add, Modify, Save and Delete pressed in turn run
};
void PrintTo(const RightsCase& c, std::ostream* os) { *os << c.name; }

class WalkedWindowRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(WalkedWindowRights, RunsOnlyTheStepsTheRightsAllow)
{
    OneDocumentWindow w;
    w.m_blnView = true;
    w.m_blnAdd = GetParam().add;
    w.m_blnModify = GetParam().modify;
    w.m_blnDelete = GetParam().remove;
    w.show();
    for (QPushButton* press : {w.form->cmdAdd, w.form->cmdSave, w.form->cmdModify, w.form->cmdSave, w.form->cmdDelete})
        press->click();
    EXPECT_EQ(w.ran, GetParam().ran);
    EXPECT_EQ(w.form->mode(), FormMode::View);
    EXPECT_FALSE(w.form->cmdSave->isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Document  -View"));
}

INSTANTIATE_TEST_SUITE_P(
    Frame, WalkedWindowRights,
    ::testing::Values(RightsCase{"ViewOnly", false, false, false, {}},
                      RightsCase{"AddOnly", true, false, false, {"add", "save"}},
                      RightsCase{"ModifyOnly", false, true, false, {"modify", "save"}},
                      RightsCase{"DeleteOnly", false, false, true, {"delete"}},
                      RightsCase{"Every", true, true, true, {"add", "save", "modify", "save", "delete"}}),
    caseName<RightsCase>);

}  // namespace
