/*
 * Checks how showWhyNotSaved reports a SaveResult: refusals go into one box and on to the focus
 * callback, a database failure is only shown, and a successful save stays silent.
 */
#include "core/ui/saveoutcome.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

// Leaves ok at its default, so the result counts as not saved.
SaveResult refusedFor(const Reasons& reasons)
{
    SaveResult r;
    r.reasons = reasons;
    return r;
}

TEST(ShowWhyNotSaved, ShowsEveryReasonInOneBoxAndHandsThemToTheFocus)
{
    MessageRecorder messages;
    Reasons focused;
    const Reasons reasons{{2, "Name cannot be blank"}, {5, "Address cannot be blank"}};
    EXPECT_TRUE(showWhyNotSaved(refusedFor(reasons), [&](const Reasons& r) { focused = r; }));
    // Each reason ends with its own \r, the last one too.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\rAddress cannot be blank\r"});
    ASSERT_EQ(focused.size(), 2);
    EXPECT_EQ(focused.first().field, 2);
}

TEST(ShowWhyNotSaved, ShowsADatabaseFailureWithTheIconAskedForAndFocusesNothing)
{
    MessageRecorder messages;
    bool focusCalled = false;
    EXPECT_TRUE(showWhyNotSaved(saveFailure("UNIQUE constraint failed: MItemMaster.Code"),
                                [&](const Reasons&) { focusCalled = true; }, MsgIcon::Critical));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "UNIQUE constraint failed: MItemMaster.Code");
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    // A database failure names no field, so there is nothing to focus.
    EXPECT_FALSE(focusCalled);
}

TEST(ShowWhyNotSaved, ShowsNothingForASave)
{
    MessageRecorder messages;
    SaveResult saved;
    saved.ok = true;
    // The callback fails the test if it is called at all.
    EXPECT_FALSE(showWhyNotSaved(saved, [](const Reasons&) { ADD_FAILURE() << "nothing to focus"; }));
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace
