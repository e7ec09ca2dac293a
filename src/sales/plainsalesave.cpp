#include "sales/plainsalesave.h"

#include "core/companyoptions.h"
#include "core/text.h"
#include "sales/salesave.h"

namespace sales {

bool takesReceipt(const PlainSaleBill& bill)
{
    return bill.header.isBankTransaction &&
           !companyOption(CompanyOption::BankTransferWithoutReceipt, bill.settings().companyCode);
}

SaveResult save(const QSqlDatabase& db, PlainSaleBill& bill, const std::optional<accounts::Voucher>& receipt)
{
    bill.calculateTotal();
    SaveResult refused;
    refused.reasons = bill.check();
    const SaleBill stored = bill.toSaleBill();
    refused.reasons += saleQuantityReasons(stored.lines);
    if (!refused.reasons.isEmpty()) return refused;

    SaleSaveContext ctx;
    ctx.editing = bill.editingStored();
    ctx.period = qint64(Val(bill.settings().period));
    ctx.userCode = bill.settings().userCode;
    // The member tag is stored as the bill holds it; it is only ever set in member mode.
    ctx.useMembersInSale = true;
    return writeSaleVersion(db, stored, ctx, takesReceipt(bill) ? receipt : std::nullopt);
}

}  // namespace sales
