#include "core/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Decimal digits of |value| with the point position: value = 0.d1d2d3... x 10^exp10.
struct Decimal {
    bool negative = false;
    std::string digits;  // without leading zeros
    int exp10 = 0;       // position of the point after `exp10` digits
};

Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));  // 15 significant digits
    std::string s(buf);
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::atoi(s.c_str() + e + 1);
    mant.erase(mant.find('.'), 1);
    d.digits = mant;
    d.exp10 = exp + 1;
    return d;
}

// Scaled values further than this from a half round the same whichever way their
// decimal text is read; only near-halves need the text.
constexpr double kClearOfHalf = 1e-6;

double roundDecimal(double value, int decimals, bool halfEven)
{
    if (!std::isfinite(value) || value == 0) return value;
    // Reports round hundreds of thousands of amounts: an amount clearly on one side of
    // the half is rounded by arithmetic, which gives the same double as the text would.
    if (decimals >= 0 && decimals <= 6 && std::fabs(value) < 1e9) {
        const double scale = std::pow(10.0, decimals);
        const double scaled = std::fabs(value) * scale;
        const double whole = std::floor(scaled);
        const double frac = scaled - whole;
        if (std::fabs(frac - 0.5) > kClearOfHalf) {
            const double r = (frac > 0.5 ? whole + 1 : whole) / scale;
            return std::signbit(value) ? -r : r;
        }
    }
    Decimal d = toDecimal(value);
    const int keep = d.exp10 + decimals;  // digits kept before the cut
    if (keep < 0) return 0;
    if (keep >= int(d.digits.size())) return value;
    std::string kept = d.digits.substr(0, keep);
    const std::string rest = d.digits.substr(keep);
    bool roundUp = false;
    if (rest[0] > '5') {
        roundUp = true;
    } else if (rest[0] == '5') {
        const bool moreAfter = rest.find_first_not_of('0', 1) != std::string::npos;
        if (!halfEven || moreAfter) roundUp = true;
        else roundUp = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    }
    // Build the rounded magnitude as integer digits scaled by 10^-decimals.
    std::string intDigits = kept.empty() ? "0" : kept;
    if (roundUp) {
        int i = int(intDigits.size()) - 1;
        while (i >= 0) {
            if (intDigits[i] == '9') { intDigits[i] = '0'; --i; }
            else { ++intDigits[i]; break; }
        }
        if (i < 0) intDigits.insert(intDigits.begin(), '1');
    }
    std::string text = intDigits + "e" + std::to_string(-decimals);
    double r = std::strtod(text.c_str(), nullptr);
    return d.negative ? -r : r;
}

}  // namespace

double roundHalfAway(double value, int decimals) { return roundDecimal(value, decimals, false); }
double roundHalfEven(double value, int decimals) { return roundDecimal(value, decimals, true); }

QString fixed(double value, int decimals)
{
    double r = roundHalfAway(value, decimals);
    if (r == 0) r = 0;  // no "-0.00"
    // Lists write several amounts a row. An amount of at most 14 digits is, once rounded,
    // the double nearest a whole number of its smallest unit, which Qt would write
    // exactly: written here digit by digit. Longer ones keep Qt's own writing.
    const double scale = decimals >= 0 && decimals <= 6 ? std::pow(10.0, decimals) : 0;
    if (scale == 0 || !(std::fabs(r) * scale < 1e14)) return QString::number(r, 'f', decimals);
    const long long units = std::llround(r * scale);
    unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : units;
    char16_t buf[32];
    int at = 32;
    for (int i = 0; i < decimals; ++i, magnitude /= 10) buf[--at] = char16_t(u'0' + magnitude % 10);
    if (decimals > 0) buf[--at] = u'.';
    do {
        buf[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (units < 0) buf[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(buf + at), 32 - at);
}

double gstPercent(double value) { return roundHalfAway(value, 3); }

QString gstPercentText(double value)
{
    const double rate = gstPercent(value);
    return fixed(rate, roundHalfAway(rate, 2) == rate ? 2 : 3);
}
