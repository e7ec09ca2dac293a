#pragma once
// Readable QString values in test failures: gtest finds this beside QString itself.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
