#pragma once
// What the parts of the report-definition table share: the columns of a bill and of a
// line as the mappers read them, and each part's rows, joined into one table by
// reportDefinitions().
#include "registers/reportbuilders.h"

namespace reportbuilders {

// Columns of a bill of `table`, in the order the mappers read them; BPartyCode is NULL
// on a bill that is no party's (a member's bill or its return).
enum Bill { BCode, BName, BDate, BRefferenceNo, BPartyCode, BPartyName, BTotalAmount, BConcessionAmount,
            BOtherExpenses, BNetAmount };
QStringList billColumns(const QString& table, const QString& alias);

// Columns of a sale or purchase line.
enum Line { LBrandCode, LCategoryCode, LItemCode, LModelNo, LQty, LFreeQty, LTotalQty, LRate, LAmount,
            LDiscountAmount, LVATAmount, LNetAmountAfterVAT };
QStringList lineColumns();
// A line's Rate, Amount, DiscountAmount and VATAmount as "0.00" texts in Col7..Col10, and
// its NetAmountAfterVAT rounded to cents in Col11.
void setLineAmounts(OutRow& o, const SourceRow& r);

ReportDefinition reportDefinition(int number, const char* builder, const char* title, Source source,
                                  RowMapper mapper);

// The sale rows that the purchase and return listings repeat on their own tables.
enum class LineGroup { SlipNo, Brand, Category };
RowMapper saleLineRow(LineGroup by);
// Every line of the range's documents, the documents in order of their RefferenceNo.
Source linesByReference(const QString& headerTable, const QString& lineTable);
// A bill's party: the party master's name when it has a party code, else its typed name.
QString billParty(const SourceRow& r, Lookups& k);
OutRow saleSummaryRow(const SourceRow& r, Lookups& k);
// The range's documents alone, in an order ("" keeps the order of storage).
Source billsInOrder(const QString& headerTable, const QString& order);

// Purchases by supplier, brand and category; sale and purchase returns.
QVector<ReportDefinition> purchaseReportDefinitions();
// Sale and purchase detail with the GST split; the VAT-era reports.
QVector<ReportDefinition> detailReportDefinitions();
// The income and expense books.
QVector<ReportDefinition> incomeExpenseReportDefinitions();

}  // namespace reportbuilders
