/*
 * Turns a text table into the menu entries and derives from them the menu rows of a new data file.
 * The table is parsed once, on the first call of menuTree, and the callers then share that one
 * list. Parsing relies on the order of the lines: a parent stands before its children, so one pass
 * is enough both to find each parent's name and, later, to build the caption paths. The row codes
 * come from the same order, followed by the names that exist only for rights.
 */
#include "app/menutree.h"

#include <QStringList>

namespace app {

namespace {

// The main window's menus: level (0 menu bar, 1 entry of a menu, 2 entry of a
// submenu), name and caption. "name[i]" is entry i of a pair that shares one name.
const char* const kTree = R"(
0 mnuFile &File
1 mnuFileCompanyDetail Company Detail
1 mnuFilePassword Password
1 mnuFileUser User
1 mnuFileUserRights User Rights
1 mnuFileSkins Skins
1 mnuFileUpdateStock Update Stock
1 mnuFileChangeExhibition Change Exhibition
1 mnuFileImportStudent Import Members
1 mnuFileCorrectNull Correct Null
1 mnuFileExit E&xit
0 mnuLoan &Loan
1 mnuMasterLoanMembers &Members
1 mnuMasterLoanMemberFee Member Fee
1 mnuMasterLoanAccount Loan Account
1 mnuLoanShareCapital Share Capital
1 mnuLoanDisbursement Disbursement
1 mnuLoanInsurance Insurance/Expenses
1 mnuLoanRepayment Repayment
1 mnuLoanChangeInterestRate Change Int. Rate
1 mnuLoanPrepareNotice Prepare &Notice
1 mnuLoanPrepareOrder Prepare &Order
1 mnuLoanPrepareWarrant Prepare &Warrant
0 mnuMaster &Master
1 mnuMasterIncomeExpense Income / Expense
1 mnuMasterPartyGroup Party Group
1 mnuMasterParty Party
1 mnuMasterNumberConversion Number Conversion
1 mnuMasterItem Item
1 mnuMasterDeleteItem Delete Item
1 mnuMasterImportItem Import Item
1 mnuMasterSubItem Sub Item
1 mnuMasterBrand Brand
1 mnuMasterCategory Category
1 mnuMasterArea Area
1 mnuMasterMeasurement Measurement
1 mnuMasterTermsAndConditions Terms And Conditions
1 mnuMasterExhibition Exhibition
1 mnuMasterExhibitionPlace Exhibition - Place
1 mnuMasterMarginRange Margin Range
1 mnuMasterSetSaleRate Set Sale Rate
1 mnuMasterNatureOfWork Nature Of Work
1 mnuMasterNatureOfArchitecturalService Nature Of Architectural Service
1 mnuMasterSetChangeableRate Set Changeable Rate
1 mnuMasterAddressBook Address Book
1 mnuMasterAddressBookCategory Address - Category
1 mnuMasterNozzle Nozzle
1 mnuMasterShift Shift
1 mnuMasterTask Task
1 mnuMasterClient Client
1 mnuMasterSaleScheme Set Sale Scheme
0 mnuTransaction &Transaction
1 mnuTransactionIncome Income
1 mnuTransactionExpenses Expenses
1 mnuTransactionPurchase Purchase
1 mnuTransactionSale Sale
1 mnuTransactionPurchaseReturn Purchase Return
1 mnuTransactionSaleReturn Sale Return
1 mnuTransactionSaleShortcutMethod Sale - Shortcut Method
1 mnuTransactionAgentBill Agent Bill
1 mnuTransactionQuotation Quotation
1 mnuTransactionReceipts Receipts
1 mnuTransactionPayments Payments
1 mnuTransactionAgreement Agreement
1 mnuTransactionWorkBarChart Work Bar Chart
1 mnuTransactionWorkBarChartDetail Work Bar Chart - Detail
1 mnuTransactionEnquiryForm Enquir Form
1 mnuTransactionWineEntry Wine Entry
1 mnuTransactionNozzleReading Nozzle Reading
1 mnuTransactionFollowup Follow up
1 mnuTransactionNewTask New Task
1 mnuTransactionModifyTask Modify Task
1 mnuTransactionStudentOutPass Student Out Pass
0 mnuView &View
1 mnuViewPartyDueList Party Due List
1 mnuViewSearch Search
1 mnuViewSearchEnquiry Search Enquiry
1 mnuViewSearchQuotation Search Quotation
1 mnuViewSearchIncomeExpense Search Income - Expense
1 mnuViewQuotation Quotation
1 mnuViewCashBankBook Cash / Bank Book
1 mnuViewSale Sale
1 mnuViewPurchase Purchase
1 mnuViewRecipts Recipts
1 mnuViewPayments Payments
1 mnuViewPartyLeadger Party Leadger
1 mnuViewSaleReturn Sale Return
1 mnuViewPurchaseReturn Purchase Return
1 mnuViewIncome Income
1 mnuViewExpense Expense
1 mnuViewStock Stock
1 mnuViewWineEntry Wine Entry
1 mnuViewPetrolPumpAnalysis Petrol Pump Analysis
1 mnuViewItemLeadger Item Leadger
1 mnuViewItemSaleAnalysis Sale Analysis
1 mnuViewItemProfit Item Profit
1 mnuViewDayTaskList Day Task List
1 mnuViewTaskNotFollowed Task Not Followed
1 mnuViewTaskFollowed Task Followed
1 mnuViewSearchClient Search Client
1 mnuViewStudentOutpass Student Out Pass
0 mnuRegister Register
1 mnuGSTRegister[0] Sale Register - GST
1 mnuGSTRegister[1] Purchase Register - GST
0 mnuReport &Report
1 mnuReportBarCode Bar Code
1 mnuReportCurrentStockCategory Current Stock - Category
1 mnuReportCurrentStockBrand Current Stock - Brand
1 mnuReportSale Sale
2 mnuReportSaleVATFree VAT Free
2 mnuReportSaleVATSummary VAT Summary
2 mnuReportSaleUnderCompositionScheme Under Composition Scheme
2 mnuReportSaleDetail Detail
2 mnuReportSaleSummary Summary
2 mnuReportSaleSummaryDateWise Summary - Date Wise
2 mnuReportSaleOrderBySlipNo Order by Slip No
2 mnuReportSaleOrderByBrand Order by Brand
2 mnuReportSaleOrderByCategory Order by Category
1 mnuReportPurchase Purchase
2 mnuReportPurchaseDetail Detail
2 mnuReportPurchaseSummary Summary
2 mnuReportPurchaseOrderByParty Order by Party
2 mnuReportPurchaseOrderByBrand Order by Brand
2 mnuReportPurchaseOrderByCategory Order by Category
1 mnuReportSaleReturn Sale Return
2 mnuReportSaleReturnDetail Detail
2 mnuReportSaleReturnSummary Summary
1 mnuReportPurchaseReturn Purchase Return
2 mnuReportPurchaseReturnDetail Detail
2 mnuReportPurchaseReturnSummary Summary
1 mnuReportUser User
2 mnuReportUserCollectionSummary Collection - Summary
2 mnuReportUserCollectionDetail Collection - Detail
1 mnuReportIncomeExpense Income / Expense
2 mnuReportIEIncomeSummary Income Summary
2 mnuReportIEIncomeDetail Income Detail
2 mnuReportIEIncomeHeadWise Income Head Wise
2 mnuReportIEExpenseSummary Expense Summary
2 mnuReportIEExpenseDetail Expense Detail
2 mnuReportIEExpenseHeadWise Expense Head Wise
1 mnuReportGenerateAddressLable Generate Address Lable
2 mnuReportGenerateAddressLableAll All
2 mnuReportGenerateAddressLableCategory Category
2 mnuReportGenerateAddressLableArea Area
2 mnuReportGenerateAddressLableCity City
2 mnuReportGenerateAddressLableState State
0 mnuLoanReport Loan Report
1 mnuLoanReportSearch &Search
1 mnuLoanReportMonthlyRecoveryStatement Monthly Recovery Statement
1 mnuLoanReportDemandCollectionBalance Demand Collection Balance
1 mnuReportLoanReportMonthlyProgressReport Monthly Progress Report
1 mnuLoanReportCashBankBook Cash / Bank Book
1 mnuLoanReportBondIssued Bond Issued
1 mnuLoanReportLoanAmountGiven Loan Amount Given
1 mnuLoanReportShareCapitalReceived Share Capital Received
1 mnuLoanReportInstallmentCollected Installment Collected
1 mnuLoanReportInsuranceExpenses Insurance / Expenses
1 mnuLoanReportLoanInDueDates Loan In Due Dates
1 mnuLoanReportNoticeList Notice List
1 mnuLoanReportOrderList Order List
1 mnuLoanReportWarrantList Warrant List
0 mnuSendSMS Send SMS
)";

// Reads one entry from each line in a single pass, remembering the latest name at each level, then
// makes a second pass for hasChildren, which depends on the following entry.
QVector<MenuEntry> parseTree()
{
    QVector<MenuEntry> out;
    // Holds the latest name seen at levels 0, 1 and 2. A deeper level in the table would index
    // past the end, so the array has to grow with it.
    QString parents[3];
    // The raw string begins and ends with a line break; skipping empty parts keeps these from
    // becoming entries.
    const QStringList lines = QString::fromUtf8(kTree).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        MenuEntry e;
        e.level = line.left(1).toInt();
        // The level is one digit and the name starts at position 2, so the search starts there.
        // For "1 mnuFileExit E&xit" the space is found at 13, the name is the 11 characters from
        // 2, and the caption is everything from 14 on. Later spaces therefore stay in the caption,
        // while a name can hold none.
        const int space = line.indexOf(u' ', 2);
        QString name = line.mid(2, space - 2);
        e.caption = line.mid(space + 1);
        const int bracket = name.indexOf(u'[');
        if (bracket >= 0) {
            // For "mnuGSTRegister[1]" the bracket is at 14 and the size is 17, so one character is
            // taken from position 15, giving index 1. The name is then cut to "mnuGSTRegister",
            // which both entries of the pair share.
            e.index = name.mid(bracket + 1, name.size() - bracket - 2).toInt();
            name.truncate(bracket);
        }
        e.name = name;
        // The nearest earlier entry one level up is the parent. Names left over from a previous
        // menu do no harm as long as the table never skips a level, because a new level 1 entry
        // replaces the old one before a level 2 entry looks it up.
        e.parent = e.level > 0 ? parents[e.level - 1] : QString();
        parents[e.level] = name;
        out.push_back(e);
    }
    // An entry followed by deeper entries opens a submenu.
    for (int i = 0; i + 1 < out.size(); ++i)
        out[i].hasChildren = out[i + 1].level > out[i].level;
    // The last entry has no follower to compare with and keeps hasChildren false. Elsewhere
    // mnuReportSale, followed by a level 2 entry, gets true, and mnuReportBarCode, followed by
    // another level 1 entry, stays false.
    return out;
}

}  // namespace

// The list is built on first use and lives until the program ends, so callers may keep the
// reference.
const QVector<MenuEntry>& menuTree()
{
    static const QVector<MenuEntry> tree = parseTree();
    return tree;
}

// The order matters: menuRowsOfNewDataFile pairs these names by position with its own list of
// captions, so a name added or moved here needs the same change there.
const QStringList& rightsOnlyNames()
{
    static const QStringList names = {QStringLiteral("mnuViewGSTSaleRegister"),
                                      QStringLiteral("mnuViewGSTPurchaseRegister"),
                                      QStringLiteral("mnuViewSaleAnalysis")};
    return names;
}

QString plainCaption(const QString& caption)
{
    QString c = caption;
    // A doubled "&&" stands for a real ampersand. It is parked as character 1 while the single
    // marks are removed, then put back, so "A && &B" becomes "A & B". Without the detour both
    // ampersands of the pair would vanish.
    c.replace(QLatin1String("&&"), QLatin1String("\x01"));
    c.remove(u'&');
    c.replace(u'\x01', u'&');
    return c;
}

QVector<admin::MenuRow> menuRowsOfNewDataFile()
{
    QVector<admin::MenuRow> rows;
    // Serves two purposes: children look up their parent's path in it, and a name already present
    // shows that its row has been made.
    QHash<QString, QString> pathOf;  // name -> caption path shown in the rights window
    qint64 code = 0;
    for (const MenuEntry& e : menuTree()) {
        // The pair gets one row, so it takes a caption that fits both entries instead of the sale
        // caption of the first.
        const QString own = e.index >= 0 && e.name == QLatin1String("mnuGSTRegister")
                                ? QStringLiteral("GST Register")
                                : plainCaption(e.caption);
        // The parent's path is already complete here, since parents come first: "Report", then
        // "Report - Sale", then "Report - Sale - Detail".
        const QString path = e.parent.isEmpty() ? own : pathOf.value(e.parent) + QStringLiteral(" - ") + own;
        if (pathOf.contains(e.name)) continue;  // the second entry of a pair shares the row
        pathOf.insert(e.name, path);
        // The code is raised only after the skip above, so the shared name leaves no gap in the
        // numbers: mnuFile gets 1 and mnuFileCompanyDetail 2.
        rows.push_back({++code, e.name, path, true});
    }
    // Rights that commands check under names of their own.
    const QStringList captions = {QStringLiteral("Register - Sale Register - GST"),
                                  QStringLiteral("Register - Purchase Register - GST"),
                                  QStringLiteral("View - Sale Analysis Window")};
    // Needs a caption for every name, as captions is indexed by the same i. The word "Window" in
    // the last caption sets it apart from the path "View - Sale Analysis" of
    // mnuViewItemSaleAnalysis.
    for (int i = 0; i < rightsOnlyNames().size(); ++i)
        rows.push_back({++code, rightsOnlyNames()[i], captions[i], true});
    return rows;
}

}  // namespace app
