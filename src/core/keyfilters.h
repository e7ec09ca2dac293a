#pragma once
// Key filters of the numeric boxes. A key code is the character code of the typed key
// (8 for backspace); the result is the key to let through, 0 to swallow it.

// Lets through "-0123456789." and backspace; swallows every other key.
int checkForNumber(int keyAscii);

// Lets through "0123456789" and backspace; swallows every other key.
int checkForDigit(int keyAscii);
