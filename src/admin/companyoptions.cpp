/*
 * Tells whether an option is on by looking up the company's numeric code in that option's built-in
 * list.
 */
#include "admin/companyoptions.h"

#include "core/text.h"

#include <QList>

namespace {

QList<int> defaultCodes(CompanyOption option)
{
    switch (option) {
    case CompanyOption::ExhibitionWording: return {8};
    case CompanyOption::ItemWindowDelete: return {8};
    }
    return {};
}

}  // namespace

bool companyOption(CompanyOption option, const QString& companyCode)
{
    const QString code = companyCode.trimmed();
    // A blank code has no options on.
    if (code.isEmpty()) return false;
    return defaultCodes(option).contains(int(Val(code)));
}
