#pragma once
// Behaviour that differs from firm to firm by the company code (CompInfo.Co_Code).
// Each option has the codes that take it by default; nothing else in the program
// compares company codes.
#include "core/globals.h"

#include <QList>
#include <QString>

enum class CompanyOption {
    FixedWorkingPeriod,  // no period choice at start-up: the program works in period "1"
    BranchEdition,       // the branch name is added to the company name
    ExhibitionWording,   // a stock-only firm calls its working-period window "Exhibitation"
    ItemWindowDelete,    // the item window offers Delete to users with the delete right
    ClientNameAndAddressFree,  // clients may share names and go without an address; their discount is fixed
    ItemImportWithNames,  // workbooks of items name brands and categories and carry composite item codes
    TextBillEndsWithEmptyLines,  // a text bill ends with 8 empty lines instead of filling its form
    CompositeReceiptWithoutMRP,  // a composition-scheme receipt shows rate and amount, no MRP column
    FirstCopyHidden,  // the two-copy bill layout hides most of its first copy; the second carries the bill
    NewSaleBillIsCash,    // a new GST sale bill starts as a cash bill named "Cash"
    PrintGSTBillButton,   // the GST sale bill offers "Print &GST Bill" in View
    ReceiptOnLoadedCashBill,  // a loaded cash sale bill shows its "&Receipt" button
    LoanDefaultTehsil,    // a new loan account starts with the firm's tehsil in "Tehsil :"
    LoanDefaultSamiti,    // a new loan account starts with the firm's samiti in "P. Samiti :"
    GuardedTextPrint,     // a sale bill's Print always gives a text bill, at most one per 15 s per window
    TruncatingRoundOff,   // a sale bill above 200 drops its paise instead of rounding to the nearest rupee
    BankTransferWithoutReceipt,  // saving a bank-transfer sale bill takes no receipt
    NewPlainSaleBillIsCash,  // a new plain (VAT) sale bill starts as a cash bill named "Cash"
    // Transaction lists
    ViewListsOnWorkingPeriod,  // seven View lists open on the working period instead of today
    // Loan cash and bank book:
    CashBankBookWithoutReceipts,  // no general receipts or cash sales in the book, no receipts in its opening
    // Bar-code labels
    LabelSheetFourBy14,   // item labels print on sheets of 4 by 14 (others: a roll two wide)
    LabelSheetThreeBy14,  // item labels print on sheets of 3 by 14
    StorePriceLabelCaptions,  // labels read "MRP: " and "Quembo Store Price : "
    // Quotations
    ShowroomQuotation,    // Transaction > Quotation opens the showroom quotation, not the letter
    HideOptionalQuotationText,  // the printed showroom quotation leaves out its optional text

};

// True when the company (compared as a whole number) has the option. A code that is
// not a number has no option.
bool companyOption(CompanyOption option, const QString& companyCode = g_strCompanyCode);

// The codes that have an option by default.
QList<int> companyOptionCodes(CompanyOption option);
