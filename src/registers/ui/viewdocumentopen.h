#pragma once
// Opening the document behind a list row, read-only, in its own window.
#include "registers/viewdocuments.h"

#include <QString>

class QWidget;

namespace registers {

// Opens the document of a row (its type word and its Code) from the list `origin` in
// a new window of its kind, without rights, so it shows no Add, Modify or Delete.
// False, and nothing opened, for a blank code, a word the list does not recognise, or
// a kind whose window is not registered.
bool openViewDocument(const QString& typeWord, const QString& code, QWidget* parent, ViewOrigin origin);

}  // namespace registers
