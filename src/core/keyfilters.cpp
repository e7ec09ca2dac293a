/*
 * Both filters share one helper and differ only in their allowed characters.
 */
#include "core/keyfilters.h"

#include <QString>

namespace {

constexpr int kBackspace = 8;

int filterKey(int keyAscii, const char* allowed)
{
    // Without the range check, the cast to char would fold code 304 onto '0' (48).
    if (keyAscii > 0 && keyAscii < 128 && QByteArray(allowed).contains(char(keyAscii))) return keyAscii;
    return keyAscii == kBackspace ? keyAscii : 0;
}

}  // namespace

int checkForNumber(int keyAscii) { return filterKey(keyAscii, "-0123456789."); }

int checkForDigit(int keyAscii) { return filterKey(keyAscii, "0123456789"); }
