// Which step each state of the hold of a data file allows, and where it leads: a hold
// with its logs out of the path never goes back to working as if nothing happened but by
// bringing them back, a stranded one only lets go, and a released one changes no more.
#include "core/datafile/holdstate.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using datafile::Hold;
using datafile::HoldStep;

struct Row {
    Hold state;
    HoldStep step;
    std::optional<Hold> to;  // nullopt: not allowed
};

const Row kTable[] = {
    {Hold::InPlace, HoldStep::SawMove, Hold::Moved},
    {Hold::InPlace, HoldStep::MovedLogsOut, std::nullopt},
    {Hold::InPlace, HoldStep::SawFileBack, Hold::InPlace},
    {Hold::InPlace, HoldStep::BroughtLogsBack, std::nullopt},
    {Hold::InPlace, HoldStep::LogsNotBack, std::nullopt},
    {Hold::InPlace, HoldStep::Release, Hold::Released},

    {Hold::Moved, HoldStep::SawMove, Hold::Moved},
    {Hold::Moved, HoldStep::MovedLogsOut, Hold::LogsOut},
    {Hold::Moved, HoldStep::SawFileBack, Hold::InPlace},
    {Hold::Moved, HoldStep::BroughtLogsBack, std::nullopt},
    {Hold::Moved, HoldStep::LogsNotBack, std::nullopt},
    {Hold::Moved, HoldStep::Release, Hold::Released},

    {Hold::LogsOut, HoldStep::SawMove, Hold::LogsOut},
    {Hold::LogsOut, HoldStep::MovedLogsOut, std::nullopt},
    {Hold::LogsOut, HoldStep::SawFileBack, std::nullopt},
    {Hold::LogsOut, HoldStep::BroughtLogsBack, Hold::InPlace},
    {Hold::LogsOut, HoldStep::LogsNotBack, Hold::Stranded},
    {Hold::LogsOut, HoldStep::Release, Hold::Released},

    {Hold::Stranded, HoldStep::SawMove, std::nullopt},
    {Hold::Stranded, HoldStep::MovedLogsOut, std::nullopt},
    {Hold::Stranded, HoldStep::SawFileBack, std::nullopt},
    {Hold::Stranded, HoldStep::BroughtLogsBack, std::nullopt},
    {Hold::Stranded, HoldStep::LogsNotBack, std::nullopt},
    {Hold::Stranded, HoldStep::Release, Hold::Released},

    {Hold::Released, HoldStep::SawMove, std::nullopt},
    {Hold::Released, HoldStep::MovedLogsOut, std::nullopt},
    {Hold::Released, HoldStep::SawFileBack, std::nullopt},
    {Hold::Released, HoldStep::BroughtLogsBack, std::nullopt},
    {Hold::Released, HoldStep::LogsNotBack, std::nullopt},
    {Hold::Released, HoldStep::Release, std::nullopt},
};

TEST(HoldStateTest, EachStateAllowsOnlyItsStepsAndAStepNotAllowedChangesNothing)
{
    for (const Row& r : kTable) {
        const std::string row = datafile::holdName(r.state).toStdString() + " / step " + std::to_string(int(r.step));
        EXPECT_EQ(datafile::holdAllows(r.state, r.step), r.to.has_value()) << row;
        Hold state = r.state;
        EXPECT_EQ(datafile::advanceHold(state, r.step), r.to.has_value()) << row;
        EXPECT_EQ(state, r.to.value_or(r.state)) << row;
    }
}

TEST(HoldStateTest, OnlyAHoldInPlaceMaySaveAndNoWayBackSkipsBringingTheLogsBack)
{
    for (Hold s : {Hold::InPlace, Hold::Moved, Hold::LogsOut, Hold::Stranded, Hold::Released})
        EXPECT_EQ(datafile::holdInPlace(s), s == Hold::InPlace) << datafile::holdName(s).toStdString();
    // Every path from logs out to in place goes through bringing them back.
    for (HoldStep step : {HoldStep::SawMove, HoldStep::MovedLogsOut, HoldStep::SawFileBack, HoldStep::LogsNotBack,
                          HoldStep::Release}) {
        Hold state = Hold::LogsOut;
        datafile::advanceHold(state, step);
        EXPECT_NE(state, Hold::InPlace) << int(step);
    }
}

}  // namespace
