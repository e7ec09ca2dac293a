#include "core/datafile/holdstate.h"

#include <optional>

namespace datafile {

namespace {

// The one table of the hold's steps. A hold with its logs out reaches "in place" only by
// bringing them back; a stranded hold only lets go; a released one does nothing.
std::optional<Hold> next(Hold state, HoldStep step)
{
    switch (state) {
    case Hold::InPlace:
        if (step == HoldStep::SawMove) return Hold::Moved;
        if (step == HoldStep::SawFileBack) return Hold::InPlace;
        break;
    case Hold::Moved:
        if (step == HoldStep::SawMove) return Hold::Moved;
        if (step == HoldStep::MovedLogsOut) return Hold::LogsOut;
        if (step == HoldStep::SawFileBack) return Hold::InPlace;
        break;
    case Hold::LogsOut:
        if (step == HoldStep::SawMove) return Hold::LogsOut;
        if (step == HoldStep::BroughtLogsBack) return Hold::InPlace;
        if (step == HoldStep::LogsNotBack) return Hold::Stranded;
        break;
    case Hold::Stranded:
    case Hold::Released:
        break;
    }
    if (step == HoldStep::Release && state != Hold::Released) return Hold::Released;
    return std::nullopt;
}

}  // namespace

bool holdAllows(Hold state, HoldStep step) { return next(state, step).has_value(); }

bool advanceHold(Hold& state, HoldStep step)
{
    const std::optional<Hold> to = next(state, step);
    if (to) state = *to;
    return to.has_value();
}

QString holdName(Hold state)
{
    switch (state) {
    case Hold::InPlace: return QStringLiteral("in place");
    case Hold::Moved: return QStringLiteral("moved");
    case Hold::LogsOut: return QStringLiteral("logs out");
    case Hold::Stranded: return QStringLiteral("stranded");
    case Hold::Released: return QStringLiteral("released");
    }
    return QString();
}

}  // namespace datafile
