// The income and expense books: rows of the report-definition table.
#include "accounts/reportdefinitionparts.h"

namespace reportbuilders {

QVector<ReportDefinition> incomeExpenseReportDefinitions()
{
    return {};
}

}  // namespace reportbuilders
