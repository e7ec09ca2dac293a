#pragma once
// Amounts are doubles; every rounding and every "0.00" text goes through here, so
// that a value like 2.675 (stored as 2.67499...) rounds as its decimal text says.
#include <QString>

// Rounds half away from zero on the value's decimal text (15 significant digits).
double roundHalfAway(double value, int decimals = 2);

// Banker's rounding (half to even) on the decimal text, for the places that ask for it.
double roundHalfEven(double value, int decimals = 2);

// The amount rounded half away from zero and written with `decimals` places, no grouping:
// fixed(-5) = "-5.00", fixed(0.005) = "0.01". Negative zero is written "0.00".
QString fixed(double value, int decimals = 2);
inline QString money(double value) { return fixed(value, 2); }

// A GST percentage keeps three decimals: half of a 0.25 % rate is 0.125 %, and two
// decimals would charge 0.13 % on each half.
double gstPercent(double value);

// A GST percentage as the grids and registers show it: "0.00" ("9.00", "12.50"), with
// the third decimal only where the rate has one ("0.125").
QString gstPercentText(double value);
