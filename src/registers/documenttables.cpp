#include "registers/documenttables.h"

namespace registers {

const DocumentTables& documentTables(Document document)
{
    static const DocumentTables kTables[] = {
        {QStringLiteral("SalesMain"), QStringLiteral("SalesSub"), QStringLiteral("SalesSubPurchase")},
        {QStringLiteral("PurchaseMain"), QStringLiteral("PurchaseSub"), QString()},
        {QStringLiteral("SaleReturnMain"), QStringLiteral("SaleReturnSub"), QStringLiteral("SaleReturnSubPurchase")},
        {QStringLiteral("PurchaseReturnMain"), QStringLiteral("PurchaseReturnSub"), QString()},
    };
    return kTables[int(document)];
}

}  // namespace registers
