#include "core/ui/loadonce.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Built as the document windows are: the load shows the last document through the same
// step a button runs, and that step ensures the load first.
class Window : public QWidget {
public:
    int loads = 0;
    int detailsShown = 0;

    void pressButton() { getDetail(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        m_loadOnce.ensure();
    }

private:
    void load()
    {
        ++loads;
        getDetail();
    }
    void getDetail()
    {
        m_loadOnce.ensure();
        ++detailsShown;
    }

    LoadOnce m_loadOnce{[this] { load(); }};
};

TEST(LoadOnce, RunsOnShowAndNotAgainOnASecondShow)
{
    Window w;
    EXPECT_EQ(w.loads, 0);
    w.show();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.detailsShown, 1);
    w.hide();
    w.show();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.detailsShown, 1);
}

TEST(LoadOnce, AButtonPressedBeforeShowLoadsFirstAndTheShowThenLoadsNothing)
{
    Window w;
    w.pressButton();
    // The load ran once (its own walk did not start it again), then the button's step.
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.detailsShown, 2);
    w.show();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.detailsShown, 2);
}

}  // namespace
