#pragma once
// A save of one typed cell or box, as a table row expects it: with no reason text the
// save goes through; otherwise it is refused, without a failure, for that one reason,
// naming the line (0-based, -1 for none), column and field the window focuses.
#include "core/saveresult.h"

#include <gtest/gtest.h>

// A row of a table of typed numbers: the cell (its column on the line a test picks) or
// the header box (column -1 and the box's field) that takes `text`, and the reason the
// save gives ("" when it goes through).
struct TypedCellCase {
    const char* name;
    int column;
    int field;
    const char* text;
    const char* reason;
};
inline void PrintTo(const TypedCellCase& c, std::ostream* os) { *os << c.name; }

// True when the save was refused as expected, so the caller goes on to check that
// nothing was written.
inline bool expectRefusal(const SaveResult& r, const char* reason, int line, int column, int field)
{
    const QString expected = QString::fromUtf8(reason);
    const std::string why = (cannotSaveText(r.reasons) + failureText(r.failure)).toStdString();
    if (expected.isEmpty()) {
        EXPECT_TRUE(r.ok) << why;
        return false;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.failure.failed()) << why;
    if (r.reasons.size() != 1) {
        ADD_FAILURE() << "expected the one reason \"" << reason << "\", got: " << why;
        return false;
    }
    const Reason& got = r.reasons.first();
    EXPECT_EQ(got.text, expected);
    EXPECT_EQ(got.line, line);
    EXPECT_EQ(got.column, column);
    EXPECT_EQ(got.field, field);
    return true;
}
