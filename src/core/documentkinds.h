#pragma once
// The kinds of stored documents a list can open in their own windows
// (core/ui/documentwindows.h); the area that owns each window registers it.
#include <QString>

namespace documentkind {

inline const QString kSaleGST = QStringLiteral("SaleGST");  // frmSaleGST
inline const QString kSale = QStringLiteral("Sale");        // frmSale
inline const QString kPurchase = QStringLiteral("Purchase");  // frmPurchase
inline const QString kAdmissionForm = QStringLiteral("AdmissionForm");  // frmRptFormForAdmission, by client Code

}  // namespace documentkind
