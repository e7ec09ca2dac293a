#include "masters/clientstore.h"
#include "partiestest.h"
#include "support/params.h"

using namespace masters;

namespace {

class ClientStoreTest : public PartiesTest {
protected:
    static QStringList texts(const Reasons& reasons)
    {
        QStringList out;
        for (const Reason& r : reasons) out << r.text;
        return out;
    }
    ClientRecord typed(const QString& name, const QString& add1, const QString& clientID, const QString& mobile)
    {
        ClientRecord r = okValue(newClient(db));
        r.name = name;
        r.add1 = add1;
        r.clientID = clientID;
        r.mobile = mobile;
        return r;
    }
};

TEST_F(ClientStoreTest, AnEmptyTableGivesCodeOneAndClientIdOne)
{
    const ClientRecord r = okValue(newClient(db));
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.clientID, "1");
}

TEST_F(ClientStoreTest, ClientIdsSevenTwelveAndA5GiveThirteen)
{
    addClient(1, "7", "A", "1");
    addClient(2, "12", "B", "2");
    addClient(3, "A5", "C", "3");
    EXPECT_EQ(okValue(getNextClientID(db)), 13);
    EXPECT_EQ(okValue(newClient(db)).code, "4");
}

TEST_F(ClientStoreTest, TheNextIdRoundsHalvesToEvenAndGoesPastThirtyTwoBits)
{
    addClient(1, "12.5", "A", "1");
    EXPECT_EQ(okValue(getNextClientID(db)), 13);
    addClient(2, "4000000000", "B", "2");
    EXPECT_EQ(okValue(getNextClientID(db)), 4000000001LL);
}

struct ChecksCase {
    const char* name;
    const char* companyCode;
    QStringList reasons;
};

void PrintTo(const ChecksCase& c, std::ostream* os) { *os << c.name; }

class ClientChecksInOrder : public ClientStoreTest, public ::testing::WithParamInterface<ChecksCase> {};

TEST_P(ClientChecksInOrder, AreEveryFailedCheckInTheirOrder)
{
    addClient(1, "5", "RAVI", "");  // a client stored without a mobile number
    ClientRecord r = *okValue(readClient(db, "1"));
    r.code.clear();
    r.add1 = " ";
    r.clientID = "  ";
    r.mobile = "";
    EXPECT_EQ(texts(okValue(validateClient(db, r, false, clientWindowChecks(GetParam().companyCode)))), GetParam().reasons);
}

INSTANTIATE_TEST_SUITE_P(
    Companies, ClientChecksInOrder,
    ::testing::Values(ChecksCase{"AnyCompany", "2",
                                 {"Code cannot be blank", "This Name already exists", "Address cannot be blank",
                                  "Client ID cannot be blank", "Mobile No. cannot be blank",
                                  "This Mobile No. already exists"}},
                      ChecksCase{"CompanyOneSkipsNameAndAddress", "1",
                                 {"Code cannot be blank", "Client ID cannot be blank", "Mobile No. cannot be blank",
                                  "This Mobile No. already exists"}}),
    caseName<ChecksCase>);

TEST_F(ClientStoreTest, AnEmptyNameIsRefusedButANameOfBlanksIsNot)
{
    ClientRecord r = typed("", "MG ROAD", "1", "98");
    EXPECT_EQ(texts(okValue(validateClient(db, r, true, clientWindowChecks("2")))), QStringList{"Name cannot be blank"});
    r.name = "  ";
    EXPECT_TRUE(okValue(validateClient(db, r, true, clientWindowChecks("2"))).isEmpty());
}

TEST_F(ClientStoreTest, AClientKeepsItsOwnValuesButASecondClientCannotTakeItsId)
{
    addClient(1, "5", "RAVI", "981");
    addClient(2, "6", "ASHA", "982");
    ClientRecord ravi = *okValue(readClient(db, "1"));
    ravi.add1 = "MG ROAD";
    EXPECT_TRUE(okValue(validateClient(db, ravi, false, clientWindowChecks("2"))).isEmpty());
    ravi.clientID = "6";
    ravi.mobile = "982";
    EXPECT_EQ(texts(okValue(validateClient(db, ravi, false, clientWindowChecks("2")))),
              (QStringList{"This ID already exists", "This Mobile No. already exists"}));
}

TEST_F(ClientStoreTest, TheQuickRegistrationChecksNoMobileNumber)
{
    addClient(1, "5", "RAVI", "981");
    const ClientRecord r = typed("ASHA", "MG ROAD", "6", "981");
    EXPECT_TRUE(okValue(validateClient(db, r, true, quickRegistrationChecks())).isEmpty());
    EXPECT_FALSE(okValue(validateClient(db, r, true, clientWindowChecks("2"))).isEmpty());
}

TEST_F(ClientStoreTest, TwoWindowsAddingAtOnceGetDistinctCodesAndIds)
{
    // Both windows pressed Add before either saved: both propose Code 1 and ID 1.
    const QString proposed = okValue(newClient(db)).clientID;
    const ClientRecord first = typed("RAVI", "MG ROAD", proposed, "981");
    const ClientRecord second = typed("ASHA", "MG ROAD", proposed, "982");
    const SaveResult a = saveClient(db, first, true, clientWindowChecks("2"), proposed);
    const SaveResult b = saveClient(db, second, true, clientWindowChecks("2"), proposed);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.code, "1");
    EXPECT_EQ(b.code, "2");
    EXPECT_EQ(cell("Client", "ClientID", 1).toString(), "1");
    EXPECT_EQ(cell("Client", "ClientID", 2).toString(), "2");
}

TEST_F(ClientStoreTest, ATypedIdThatAnotherClientHoldsIsRefused)
{
    addClient(1, "7", "RAVI", "981");
    const ClientRecord r = typed("ASHA", "MG ROAD", "7", "982");
    const SaveResult refused = saveClient(db, r, true, clientWindowChecks("2"), "2");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(texts(refused.reasons), QStringList{"This ID already exists"});
    EXPECT_EQ(count("Client"), 1);
}

TEST_F(ClientStoreTest, TheBillFindsAClientByItsMobileNumber)
{
    addClient(1, "1", "RAVI", "9810012345");
    EXPECT_EQ(okValue(clientCodeByMobile(db, "9810012345")), "1");
    EXPECT_EQ(okValue(clientCodeByMobile(db, "98100")), "");
}

// ---- search ----

class ClientSearchTest : public ClientStoreTest {
protected:
    void SetUp() override
    {
        ClientStoreTest::SetUp();
        addCategory("ClientCategory", 3, "SCIENCE");
        addClient(1, "1", "RAVI KUMAR", "981", {{"FathersName", "MOHAN"}, {"City", "PATNA"}, {"CategoryCode", 3}});
        addClient(2, "2", "ASHA", "982", {{"FathersName", "ZORAWAR"}, {"Add1", "MG ROAD"}});
        addClient(3, "3", "ASHA", "983", {{"FathersName", "BALDEV"}, {"StudentConfirmed", 1}});
        addClient(4, "4", "100% PURE", "984");
        addClient(5, "5", "1000 PURE", "985");
    }
    QStringList names(const ClientSearchCriteria& c)
    {
        const Fetched<QVector<ClientSearchRow>> found = searchClients(db, c);
        QStringList out;
        for (const ClientSearchRow& r : found.value()) out << r.name + "/" + r.fathersName;
        EXPECT_TRUE(found.ok()) << found.failure.description.toStdString();
        return out;
    }
};

TEST_F(ClientSearchTest, NoCriteriaListsEveryoneByNameThenFathersName)
{
    EXPECT_EQ(names({}), (QStringList{"100% PURE/", "1000 PURE/", "ASHA/BALDEV", "ASHA/ZORAWAR", "RAVI KUMAR/MOHAN"}));
}

TEST_F(ClientSearchTest, CriteriaCombineWithAnd)
{
    ClientSearchCriteria c;
    c.name = "asha";
    EXPECT_EQ(names(c), (QStringList{"ASHA/BALDEV", "ASHA/ZORAWAR"}));
    c.mobile = "82";
    EXPECT_EQ(names(c), QStringList{"ASHA/ZORAWAR"});
    c.mobile.clear();
    c.studentConfirmed = true;
    EXPECT_EQ(names(c), QStringList{"ASHA/BALDEV"});
}

TEST_F(ClientSearchTest, AddressTextIsLookedForInEveryAddressColumnAndTheCategoryByCode)
{
    ClientSearchCriteria c;
    c.address = "atn";
    EXPECT_EQ(names(c), QStringList{"RAVI KUMAR/MOHAN"});
    c.address.clear();
    c.categoryCode = "3";
    const QVector<ClientSearchRow> rows = okValue(searchClients(db, c));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].category, "SCIENCE");
}

TEST_F(ClientSearchTest, WildcardsInTheTextAreTakenLiterally)
{
    ClientSearchCriteria c;
    c.name = "0%";
    EXPECT_EQ(names(c), QStringList{"100% PURE/"});
    c.name = "_";
    EXPECT_TRUE(names(c).isEmpty());
    c.name = "' OR 1=1 --";
    EXPECT_TRUE(names(c).isEmpty());
}

}  // namespace
