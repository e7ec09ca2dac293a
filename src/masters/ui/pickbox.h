#pragma once
// Code-and-name boxes whose name is chosen from a pick list: a typed key opens the list
// (starting its search) instead of reaching the box.
#include <functional>

class QLineEdit;

// A typed key (not Tab, not a key that types nothing, and not Enter unless `enterOpens`)
// runs `pick` with the key's code and never reaches the box.
void makePickBox(QLineEdit* box, std::function<void(int keyAscii)> pick, bool enterOpens = true);

// Leaving the box with a blank name empties its code box.
void clearCodeWhenLeftBlank(QLineEdit* box, QLineEdit* codeBox);
