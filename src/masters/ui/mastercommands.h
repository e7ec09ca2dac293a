#pragma once
// How the lookup masters are opened: the Master menu's rows (the main window's command
// table runs them: a new window, its table and caption stem, the user's rights on the
// entry, shown only with the view right), the client windows' category window, and the
// master windows the pick lists over these tables may open for Add and Modify.
#include "core/lookup.h"

#include <QString>
#include <QVector>

class QWidget;

namespace masters {

enum class MasterWindowKind { Brand, Category, IncomeExpense, TermsAndConditions, NumberConversion };

struct MasterCommand {
    QString menuName;     // the menu entry, also its rights entry where rights are asked
    MasterWindowKind window;
    QString table;        // "" where the window keeps its own
    QString captionStem;  // "" where the window keeps its own
    bool asksRights;      // false: the window opens for every user who reaches the entry
};

// The Master menu rows of the lookup masters, in menu order.
const QVector<MasterCommand>& lookupMasterCommands();
const MasterCommand* lookupMasterCommand(const QString& menuName);

// The client category window of the client windows, with their own rights.
void openClientCategories(QWidget* parent, const Rights& rights);

// Registers the master window of every table here for the pick lists' Add and Modify.
void registerLookupMasters();

}  // namespace masters
