#include "masterstest.h"
#include "support/params.h"

namespace {

struct ListCase {
    const char* name;
    const char* query;  // a list a pick list opens, or one of its seeks
};

class ListIndexTest : public MastersTest, public ::testing::WithParamInterface<ListCase> {};

// Read in name order with their codes, names come from an index alone, never from the rows.
TEST_P(ListIndexTest, NamesAndCodesAreReadFromACoveringIndex)
{
    QStringList plan;
    QSqlQuery q = sql(QStringLiteral("EXPLAIN QUERY PLAN ") + GetParam().query);
    while (q.next()) plan << q.value(3).toString();
    EXPECT_TRUE(plan.join(u'\n').contains("COVERING INDEX")) << plan.join(u'\n').toStdString();
    EXPECT_FALSE(plan.join(u'\n').contains("TEMP B-TREE")) << plan.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListIndexTest,
    ::testing::Values(ListCase{"ItemPickList", "SELECT Name, Code FROM MItemMaster ORDER BY Name"},
                      ListCase{"ItemsBeforeATypedName",
                               "SELECT COUNT(*) FROM (SELECT Name AS seekKey FROM MItemMaster) WHERE seekKey < 'PA'"},
                      ListCase{"PartyPickList", "SELECT Name, Code FROM MParty ORDER BY Name"},
                      ListCase{"PartiesOfOneAccountType",
                               "SELECT Name, Code FROM MParty WHERE AccountTypeCode = 3 ORDER BY Name"}),
    caseName<ListCase>);

}  // namespace
