// Sale and purchase detail, and the VAT-era reports: rows of the report-definition table.
#include "accounts/reportdefinitionparts.h"

namespace reportbuilders {

QVector<ReportDefinition> detailReportDefinitions()
{
    return {};
}

}  // namespace reportbuilders
