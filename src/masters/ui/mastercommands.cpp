/*
 * Holds the table of lookup master commands and builds the windows they name. A few window classes
 * serve many tables: a row pairs a class with a table name and a caption, which are set on the
 * window after it is created. registerLookupMasters turns the rows into factories for the pick
 * lists, while openClientCategories opens one window directly, giving it the caller's rights
 * before it is shown.
 */
#include "masters/ui/mastercommands.h"
#include "core/ui/rights.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/helpmaster.h"
#include "masters/ui/brandwindow.h"
#include "masters/ui/categorywindow.h"
#include "masters/ui/incomeexpensewindow.h"
#include "masters/ui/numberconversionwindow.h"
#include "masters/ui/termsandconditionswindow.h"

#include <memory>

namespace masters {

namespace {

using K = MasterWindowKind;

std::unique_ptr<MasterWindow> create(MasterWindowKind kind, QWidget* parent)
{
    switch (kind) {
    case K::Brand: return std::make_unique<frmBrand>(parent);
    case K::Category: return std::make_unique<frmCategory>(parent);
    case K::IncomeExpense: return std::make_unique<frmIncomeExpense>(parent);
    case K::TermsAndConditions: return std::make_unique<frmTermsAndConditions>(parent);
    case K::NumberConversion: return std::make_unique<frmNumberConversion>(parent);
    }
    // Reached only for a value outside the enum, as every kind has its case; a new kind needs a
    // case here too.
    return nullptr;
}

// Without the view right the user is told so, and no window opens.
bool mayView(const MasterWindow& w)
{
    if (w.m_blnView) return true;
    refuseForRights();
    return false;
}

// Must run before mayView, which reads the view right set here.
void giveRights(MasterWindow& w, const Rights& r)
{
    w.m_blnView = r.view;
    w.m_blnAdd = r.add;
    w.m_blnModify = r.modify;
    w.m_blnDelete = r.remove;
}

}  // namespace

const QVector<MasterCommand>& lookupMasterCommands()
{
    // Built once, on the first call, and never changed, so references and pointers to its rows
    // stay valid while the program runs. One class can appear in several rows: K::Brand serves
    // MBrand and also MArea, with the caption "Area ".
    static const QVector<MasterCommand> rows = {
        {QStringLiteral("mnuMasterIncomeExpense"), K::IncomeExpense, QStringLiteral("MIncomeExpense"),
         QStringLiteral("Income / Expense "), true},
        {QStringLiteral("mnuMasterNumberConversion"), K::NumberConversion, QStringLiteral("MDigitCode"),
         QStringLiteral("Digit Code"), false},
        {QStringLiteral("mnuMasterBrand"), K::Brand, QStringLiteral("MBrand"), QStringLiteral("Brand"), true},
        {QStringLiteral("mnuMasterCategory"), K::Category, QStringLiteral("MCategory"), QStringLiteral("Category "),
         true},
        {QStringLiteral("mnuMasterArea"), K::Brand, QStringLiteral("MArea"), QStringLiteral("Area "), true},
        {QStringLiteral("mnuMasterMeasurement"), K::Brand, QStringLiteral("MMeasurement"),
         QStringLiteral("Measurement"), true},
        {QStringLiteral("mnuMasterTermsAndConditions"), K::TermsAndConditions, QString(), QString(), false},
        {QStringLiteral("mnuMasterNatureOfWork"), K::Category, QStringLiteral("MNatureOfWork"),
         QStringLiteral("Nature of Work "), true},
        {QStringLiteral("mnuMasterNatureOfArchitecturalService"), K::Category,
         QStringLiteral("MNatureOfArchitecturalService"), QStringLiteral("Nature of Architectural Service "), true},
        {QStringLiteral("mnuMasterAddressBookCategory"), K::Brand, QStringLiteral("AddressCategory"),
         QStringLiteral("AddressCategory"), true},
        {QStringLiteral("mnuMasterShift"), K::IncomeExpense, QStringLiteral("MShift"), QStringLiteral("Shift "), true},
        {QStringLiteral("mnuMasterTask"), K::Brand, QStringLiteral("MTask"), QStringLiteral("Task "), true},
    };
    return rows;
}

// Compares the menu name exactly, row by row. The result points into the shared table, so the
// caller must not delete it, and it is null for an unknown name.
const MasterCommand* lookupMasterCommand(const QString& menuName)
{
    for (const MasterCommand& c : lookupMasterCommands())
        if (c.menuName == menuName) return &c;
    return nullptr;
}

void openClientCategories(QWidget* parent, const Rights& rights)
{
    // The window lives on the stack, which works because exec returns only after it has closed.
    // Table, caption and rights are all set before that call.
    frmBrand window(parent);
    window.c_strTableName = QStringLiteral("ClientCategory");
    window.c_strFormCaption = QStringLiteral("Client Category");
    giveRights(window, rights);
    if (mayView(window)) window.exec();
}

void registerLookupMasters()
{
    for (const MasterCommand& c : lookupMasterCommands()) {
        // Leaves out Number Conversion and Terms and Conditions, the two rows that ask no rights;
        // the other ten are registered.
        if (!c.asksRights) continue;
        // The factory runs later, so it captures its own copy of the row.
        const MasterCommand command = c;
        registerHelpMaster(c.table, c.menuName, [command](QWidget* parent) -> std::unique_ptr<HelpMaster> {
            std::unique_ptr<MasterWindow> w = create(command.window, parent);
            // Handed over without a table, a window keeps its own under its own caption.
            if (command.table != w->defaultTable()) {
                w->c_strTableName = command.table;
                w->c_strFormCaption = command.captionStem;
            }
            return w;
        });
    }
    // Client categories have no row in the table above, so they are registered separately, under
    // the client menu entry.
    registerHelpMaster(QStringLiteral("ClientCategory"), QStringLiteral("mnuMasterClient"),
                       [](QWidget* parent) -> std::unique_ptr<HelpMaster> {
                           auto w = std::make_unique<frmBrand>(parent);
                           w->c_strTableName = QStringLiteral("ClientCategory");
                           w->c_strFormCaption = QStringLiteral("Client Category");
                           return w;
                       });
}

}  // namespace masters
