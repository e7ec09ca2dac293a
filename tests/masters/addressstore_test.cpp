#include "masters/addressstore.h"
#include "partiestest.h"

using namespace masters;

namespace {

class AddressStoreTest : public PartiesTest {};

TEST_F(AddressStoreTest, AnEmptyBookGivesCodeOneAndCodesAreTakenAtSave)
{
    EXPECT_EQ(okValue(nextAddressCode(db)), 1);
    AddressRecord r;
    r.name = "DR RAO";
    r.add1 = "MG ROAD";
    insertRow("Address", {{"Code", "1"}, {"Name", "TAKEN MEANWHILE"}});
    const SaveResult saved = saveAddress(db, r, true);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "2");
    EXPECT_EQ(value("SELECT Name FROM Address WHERE Code = '2'").toString(), "DR RAO");
}

TEST_F(AddressStoreTest, HiddenColumnsKeepWhatIsStoredWhenAnAddressChanges)
{
    insertRow("Address", {{"Code", "1"}, {"Name", "DR RAO"}, {"Add1", "X"}, {"Digree", "MBBS"}, {"RegNo", "R-9"}});
    AddressRecord r = *okValue(readAddress(db, "1"));
    r.city = "PUNE";
    ASSERT_TRUE(saveAddress(db, r, false).ok);
    EXPECT_EQ(value("SELECT Digree || RegNo || City FROM Address").toString(), "MBBSR-9PUNE");
}

// Three addresses in two cities, one without a city, one of them in another category.
class AddressLabelTest : public AddressStoreTest {
protected:
    void SetUp() override
    {
        AddressStoreTest::SetUp();
        insertRow("Address", {{"Code", "1"}, {"Name", "ZAKIR"}, {"City", "PUNE"}, {"Add3", "KOTHRUD"}, {"Category", "DOCTOR"}});
        insertRow("Address", {{"Code", "2"}, {"Name", "ANIL"}, {"City", "NASIK"}, {"Add3", "KOTHRUD"}, {"Category", "SHOP"}});
        insertRow("Address", {{"Code", "3"}, {"Name", "BINA"}, {"City", "PUNE"}, {"Category", "DOCTOR"}});
        insertRow("Address", {{"Code", "4"}, {"Name", "CHETAN"}});  // no city, area or state
    }
    QStringList names(const AddressLabelRows& labels)
    {
        QStringList out;
        const int name = int(labels.columns.indexOf("Name"));
        for (const QVariantList& r : labels.rows) out << r[name].toString();
        return out;
    }
};

TEST_F(AddressLabelTest, CityRebuildCodesTheDistinctCitiesAndTheTickedOneGivesItsLabelsByName)
{
    insertRow("MAddressBookCity", {{"Code", "9"}, {"Name", "OLD"}, {"Tag", "1"}});
    const AddressGroupRebuild rebuilt = rebuildAddressGroup(db, AddressLabelKind::City);
    ASSERT_FALSE(rebuilt.failure);
    EXPECT_EQ(rebuilt.rows, 2);  // a Null city gets no row
    EXPECT_EQ(value("SELECT group_concat(Code || Name || Tag, ',') FROM (SELECT * FROM MAddressBookCity ORDER BY Code)")
                  .toString(),
              "1NASIK0,2PUNE0");
    EXPECT_TRUE(names(readAddressLabels(db, AddressLabelKind::City)).isEmpty());  // nothing ticked
    sql("UPDATE MAddressBookCity SET Tag = 1 WHERE Name = 'PUNE'");
    const AddressLabelRows labels = readAddressLabels(db, AddressLabelKind::City);
    ASSERT_FALSE(labels.failure);
    EXPECT_EQ(names(labels), QStringList({"BINA", "ZAKIR"}));
    EXPECT_EQ(labels.columns.last(), "CityName");
    EXPECT_EQ(labels.rows[0].last().toString(), "PUNE");
    // A second run starts with nothing ticked.
    ASSERT_FALSE(rebuildAddressGroup(db, AddressLabelKind::City).failure);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MAddressBookCity WHERE Tag <> 0").toInt(), 0);
}

TEST_F(AddressLabelTest, LabelsOfEachKindGoByGroupNameThenByName)
{
    EXPECT_EQ(names(readAddressLabels(db, AddressLabelKind::All)), QStringList({"ANIL", "BINA", "CHETAN", "ZAKIR"}));
    insertRow("AddressCategory", {{"Code", "1"}, {"Name", "SHOP"}, {"Tag", "1"}});
    insertRow("AddressCategory", {{"Code", "2"}, {"Name", "DOCTOR"}, {"Tag", "1"}});
    EXPECT_EQ(rebuildAddressGroup(db, AddressLabelKind::Category).rows, 0);  // kept, ticks and all
    EXPECT_EQ(names(readAddressLabels(db, AddressLabelKind::Category)), QStringList({"BINA", "ZAKIR", "ANIL"}));
    ASSERT_FALSE(rebuildAddressGroup(db, AddressLabelKind::Area).failure);
    sql("UPDATE MAddressBookArea SET Tag = 1");
    EXPECT_EQ(names(readAddressLabels(db, AddressLabelKind::Area)), QStringList({"ANIL", "ZAKIR"}));
    ASSERT_FALSE(rebuildAddressGroup(db, AddressLabelKind::State).failure);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MAddressBookState").toInt(), 0);
}

TEST_F(AddressLabelTest, TagsMarkTheNamedAddressesOnlyAndRefuseAnUnknownColumn)
{
    sql("UPDATE Address SET Tag = 1 WHERE Code = '4'");
    ASSERT_FALSE(setAddressTags(db, "City", {"PUNE", "O'NEIL"}));
    EXPECT_EQ(value("SELECT group_concat(Code, ',') FROM (SELECT Code FROM Address WHERE Tag <> 0 ORDER BY Code)")
                  .toString(),
              "1,3");
    EXPECT_TRUE(setAddressTags(db, "City; DROP TABLE Address", {"PUNE"}).failed());
}

}  // namespace
