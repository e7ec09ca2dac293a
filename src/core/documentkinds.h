#pragma once
// The kinds of stored documents a list can open in their own windows
// (core/ui/documentwindows.h); the area that owns each window registers it.
#include <QString>

namespace documentkind {

inline const QString kSaleGST = QStringLiteral("SaleGST");  // frmSaleGST
inline const QString kSale = QStringLiteral("Sale");        // frmSale
inline const QString kPurchase = QStringLiteral("Purchase");  // frmPurchase
inline const QString kAdmissionForm = QStringLiteral("AdmissionForm");  // frmRptFormForAdmission, by client Code
inline const QString kClientFollowup = QStringLiteral("ClientFollowup");  // frmFollowup, by client Code

// Opened from the transaction lists and the GST registers.
inline const QString kSaleReturn = QStringLiteral("SaleReturn");          // frmSaleReturn
inline const QString kPurchaseReturn = QStringLiteral("PurchaseReturn");  // frmPurchaseReturn
inline const QString kReceipt = QStringLiteral("Receipts");               // frmReciptsPayments, receipts
inline const QString kPayment = QStringLiteral("Payment");                // frmReciptsPayments, payments
inline const QString kIncome = QStringLiteral("Income");                  // frmIncomeExpenses, income
inline const QString kExpense = QStringLiteral("Expense");                // frmIncomeExpenses, expense
inline const QString kWineEntry = QStringLiteral("WineEntry");            // frmWineEntry

}  // namespace documentkind
