#pragma once
// Where the program's hold of its data file stands once its watch has seen the file moved
// or replaced (core/datafile/datafilewatch.h). The held file's log is what other openers must never
// take for the file now at the path, and what the held file itself must never lose: so a
// hold only moves forward. Once anything of it is out of place (its logs held out of the
// path), the program never goes back to working as if nothing happened: it brings its logs
// back to the path first, or it lets go.
#include <QString>

namespace datafile {

enum class Hold {
    InPlace,   // the held file is at the path, its logs beside it: the program works on
    Moved,     // another file or none is at the path; the held file's logs still lie there
    LogsOut,   // the held file's -wal and -shm are in a folder made for them, out of the path
    Stranded,  // the held file is back at the path, but its logs could not be brought back
    Released,  // the release has begun: nothing of the hold changes any more
};

// What a look finds or does.
enum class HoldStep {
    SawMove,          // another file or none at the path
    MovedLogsOut,     // the held file's logs moved into a folder of their own
    SawFileBack,      // the held file at the path again, nothing of the hold out of place
    BroughtLogsBack,  // the held file at the path again, and its logs put back beside it
    LogsNotBack,      // the held file at the path again, and its logs could not be put back
    Release,          // the program lets go of the file
};

// Whether `state` allows `step`.
bool holdAllows(Hold state, HoldStep step);
// Moves `state` on by `step` where it allows it; false (and `state` as it was) where not.
bool advanceHold(Hold& state, HoldStep step);

// Whether the program may save into the held file: only while the hold is in place.
inline bool holdInPlace(Hold state) { return state == Hold::InPlace; }

// For tests and whoever helps the firm.
QString holdName(Hold state);

}  // namespace datafile
