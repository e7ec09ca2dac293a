#pragma once
// What the parts of the report-definition table share: the columns of a bill and of a
// line as the mappers read them, and each part's rows, joined into one table by
// reportDefinitions().
#include "accounts/reportbuilders.h"

namespace reportbuilders {

// Columns of a sale bill, in the order the mappers read them.
enum Bill { BCode, BName, BDate, BRefferenceNo, BPartyCode, BPartyName, BTotalAmount, BConcessionAmount,
            BOtherExpenses, BNetAmount };
QStringList billColumns(const QString& alias);

// Columns of a sale or purchase line.
enum Line { LBrandCode, LCategoryCode, LItemCode, LModelNo, LQty, LFreeQty, LTotalQty, LRate, LAmount,
            LDiscountAmount, LVATAmount, LNetAmountAfterVAT };
QStringList lineColumns();

ReportDefinition reportDefinition(int number, const char* builder, const char* title, Source source,
                                  RowMapper mapper);

// Purchases by supplier, brand and category; sale and purchase returns.
QVector<ReportDefinition> purchaseReportDefinitions();
// Sale and purchase detail with the GST split; the VAT-era reports.
QVector<ReportDefinition> detailReportDefinitions();
// The income and expense books.
QVector<ReportDefinition> incomeExpenseReportDefinitions();

}  // namespace reportbuilders
