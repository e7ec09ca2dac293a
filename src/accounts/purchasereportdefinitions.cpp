// Purchases by supplier, brand and category, and the returns: rows of the report-definition table.
#include "accounts/reportdefinitionparts.h"

namespace reportbuilders {

QVector<ReportDefinition> purchaseReportDefinitions()
{
    return {};
}

}  // namespace reportbuilders
