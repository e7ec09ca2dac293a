#include "masters/addressstore.h"
#include "partiestest.h"

using namespace masters;

namespace {

class AddressStoreTest : public PartiesTest {};

TEST_F(AddressStoreTest, AnEmptyBookGivesCodeOneAndCodesAreTakenAtSave)
{
    EXPECT_EQ(nextAddressCode(db), 1);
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
    AddressRecord r = *readAddress(db, "1");
    r.city = "PUNE";
    ASSERT_TRUE(saveAddress(db, r, false).ok);
    EXPECT_EQ(value("SELECT Digree || RegNo || City FROM Address").toString(), "MBBSR-9PUNE");
}

}  // namespace
