/*
 * Turns the printing-type setting and the firm's guarded-print option into a way to print, a guard
 * flag and, for a viewer window, a layout. The two choosers differ in the order of their tests and
 * in the type names they know.
 */
#include "sales/saleprintchoice.h"

#include "core/companyoptions.h"
#include "printing/printjob.h"

namespace sales {

int SalePrintChoice::report() const
{
    // Only meaningful for the two text ways; Way::Layout would also get the text bill's number
    // here.
    return way == Way::ReceiptText ? printing::kReportReceiptBill : printing::kReportTextBill;
}

SalePrintChoice salePrintChoice(const QString& printingType, const QString& companyCode)
{
    using Way = SalePrintChoice::Way;
    using printing::BillLayout;
    const bool receiptPrinter = printingType == QLatin1String("USB_ReceiptPrinter");
    // The firm's option is tested first, so even a receipt printer's bill is guarded.
    if (companyOption(CompanyOption::GuardedTextPrint, companyCode))
        return {receiptPrinter ? Way::ReceiptText : Way::BillText, true};
    if (receiptPrinter) return {Way::ReceiptText, false};
    if (printingType == QLatin1String("Single") || printingType == QLatin1String("SingleGSTBottom"))
        return {Way::Layout, false, BillLayout::SingleGstBottom};
    if (printingType == QLatin1String("velmo")) return {Way::Layout, false, BillLayout::Velmo};
    return {Way::Layout, false, BillLayout::WithDiscount};
}

SalePrintChoice plainSalePrintChoice(const QString& printingType, const QString& companyCode)
{
    using Way = SalePrintChoice::Way;
    using printing::BillLayout;
    // Tested before the firm's option, so here a receipt is never guarded.
    if (printingType == QLatin1String("USB_ReceiptPrinter")) return {Way::ReceiptText, false};
    if (companyOption(CompanyOption::GuardedTextPrint, companyCode)) return {Way::BillText, true};
    // "SingleGSTBottom" has no case of its own here and falls through to WithDiscount.
    if (printingType == QLatin1String("Single")) return {Way::Layout, false, BillLayout::Single};
    if (printingType == QLatin1String("velmo")) return {Way::Layout, false, BillLayout::Velmo};
    return {Way::Layout, false, BillLayout::WithDiscount};
}

}  // namespace sales
