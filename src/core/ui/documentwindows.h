#pragma once
// Windows that show one stored document by its Code, for lists and ledgers that open
// the document of a double-clicked row. Each area registers its own windows from its
// <area>commands.cpp (as registerHelpMaster), so a list never links the bill windows.
// The window opens read-only: it gets no rights, so it offers no Add, Modify or Delete.
#include "core/documentkinds.h"

#include <QString>
#include <functional>

class QWidget;

// Makes the window, loads the document `code` into it and shows it.
using DocumentOpener = std::function<void(QWidget* parent, const QString& code)>;

// Registers (or replaces) the window of a kind; an empty opener removes it.
void registerDocumentWindow(const QString& kind, DocumentOpener open);

// Whether a window is registered for the kind.
bool hasDocumentWindow(const QString& kind);

// Opens the document in its kind's window; false when no window is registered for it.
bool openDocumentWindow(const QString& kind, const QString& code, QWidget* parent);
