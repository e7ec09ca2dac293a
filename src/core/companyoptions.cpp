/*
 * Maps each option to the company codes that have it, and answers whether a given code is among
 * them.
 */
#include "core/companyoptions.h"

QList<int> companyOptionCodes(CompanyOption option)
{
    switch (option) {
    case CompanyOption::FixedWorkingPeriod: return {8, 10};
    case CompanyOption::BranchEdition: return {17, 18, 19, 20};
    case CompanyOption::ExhibitionWording: return {8};
    case CompanyOption::ItemWindowDelete: return {8};
    case CompanyOption::ClientNameAndAddressFree: return {1};
    case CompanyOption::ItemImportWithNames: return {12, 23};
    case CompanyOption::TextBillEndsWithEmptyLines: return {1};
    case CompanyOption::CompositeReceiptWithoutMRP: return {2};
    case CompanyOption::FirstCopyHidden: return {3};
    // Code 24 is missing from NewPlainSaleBillIsCash below, so that company's new GST bills start
    // as cash bills but its plain ones do not.
    case CompanyOption::NewSaleBillIsCash: return {1, 2, 3, 11, 24};
    case CompanyOption::PrintGSTBillButton: return {1};
    case CompanyOption::ReceiptOnLoadedCashBill: return {11};
    case CompanyOption::LoanDefaultTehsil: return {17, 18};
    case CompanyOption::LoanDefaultSamiti: return {19};
    case CompanyOption::GuardedTextPrint: return {1};
    case CompanyOption::TruncatingRoundOff: return {1};
    case CompanyOption::BankTransferWithoutReceipt: return {1, 2, 11};
    case CompanyOption::NewPlainSaleBillIsCash: return {1, 2, 3, 11};
    case CompanyOption::ViewListsOnWorkingPeriod: return {22};
    case CompanyOption::CashBankBookWithoutReceipts: return {11};
    case CompanyOption::LabelSheetFourBy14: return {10};
    case CompanyOption::LabelSheetThreeBy14: return {3};
    case CompanyOption::StorePriceLabelCaptions: return {1};
    case CompanyOption::ShowroomQuotation: return {12, 23};
    case CompanyOption::HideOptionalQuotationText: return {12};
    }
    // An option without a case above gets an empty list, so no company has it.
    return {};
}

bool companyOption(CompanyOption option, const QString& companyCode)
{
    bool ok = false;
    // The code is compared as a number: " 08 " gives 8 and matches, while "8A" or an empty text
    // leaves ok false. A failed conversion returns 0, and testing ok keeps that 0 from being
    // looked up as a code.
    const int code = companyCode.trimmed().toInt(&ok);
    return ok && companyOptionCodes(option).contains(code);
}
