#include "registers/documenttables.h"

namespace registers {

const DocumentTables& documentTables(Document document)
{
    static const DocumentTables kTables[] = {
        {QStringLiteral("SalesMain"), QStringLiteral("SalesSub")},
        {QStringLiteral("PurchaseMain"), QStringLiteral("PurchaseSub")},
        {QStringLiteral("SaleReturnMain"), QStringLiteral("SaleReturnSub")},
        {QStringLiteral("PurchaseReturnMain"), QStringLiteral("PurchaseReturnSub")},
    };
    return kTables[int(document)];
}

}  // namespace registers
