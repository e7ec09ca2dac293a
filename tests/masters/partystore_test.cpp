/*
 * Exercises the party store without a window, over the tables for parties, loan members and party
 * groups. A test plants rows, takes a record from newParty or readParty, changes it and passes it
 * to the checks, the save or the delete, then compares both the result and the stored row. The
 * adding flag decides whether a record is treated as new or as a change to the row with its code.
 */
#include "masters/partystore.h"
#include "partiestest.h"
#include "support/params.h"

using namespace masters;

namespace {

class PartyStoreTest : public PartiesTest {
protected:
    // Gives a record for session 1 and company 2. Its code is only a proposal, because an adding
    // save takes the number anew.
    PartyRecord fresh(PartyTable table = PartyTable::Party)
    {
        return okValue(newParty(db, table, g_strSessionCode, g_strCompanyCode));
    }
    SaveResult save(const PartyRecord& r, bool adding, PartyTable table = PartyTable::Party)
    {
        return saveParty(db, table, r, adding);
    }
    // Keeps the order of the reasons and drops their fields, so a whole refusal can be compared as
    // one list.
    static QStringList texts(const Reasons& reasons)
    {
        QStringList out;
        for (const Reason& r : reasons) out << r.text;
        return out;
    }
};

TEST_F(PartyStoreTest, ANewPartyGetsAccountTypeThreeAndGroupZero)
{
    PartyRecord r = fresh();
    EXPECT_EQ(r.accountTypeCode, "3");
    r.name = "SHARMA TRADERS";
    const SaveResult saved = save(r, true);
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "1");
    EXPECT_EQ(cell("MParty", "AccountTypeCode", 1).toInt(), 3);
    EXPECT_EQ(cell("MParty", "PartyGroupCode", 1).toInt(), 0);
    // toInt gives 0 for NULL too, so this is the check that proves a real 0 was stored.
    EXPECT_FALSE(cell("MParty", "PartyGroupCode", 1).isNull());
    EXPECT_EQ(cell("MParty", "SessionCode", 1).toString(), "1");
    EXPECT_EQ(cell("MParty", "CompanyCode", 1).toString(), "2");
}

TEST_F(PartyStoreTest, ColumnsOnlyPartiesHaveAreNotWrittenForMembersOrGroups)
{
    for (PartyTable table : {PartyTable::LoanMembers, PartyTable::PartyGroup}) {
        // Every field is filled on purpose: the save must succeed and leave out what the table
        // does not keep. ContactPerson is the control that shows the rest of the record was
        // written.
        PartyRecord r = fresh(table);
        r.name = "RAMESH";
        r.contactPerson = "SURESH";
        r.remark = "note";
        r.barCode = "B1";
        r.mrpMargin = "5";
        r.spMargin = "3";
        r.partyGroupCode = "2";
        ASSERT_TRUE(save(r, true, table).ok);
        const QString name = partyTableName(table);
        EXPECT_EQ(cell(name, "ContactPerson", 1).toString(), "SURESH");
        for (const char* column : {"Remark", "BarCode", "MRPMargin", "SPMargin", "AccountTypeCode", "PartyGroupCode"})
            EXPECT_TRUE(cell(name, column, 1).isNull()) << name.toStdString() << "." << column;
    }
}

TEST_F(PartyStoreTest, CodesCountEveryCompanyAndAreTakenAtSave)
{
    addParty(1, "A", {{"CompanyCode", "1"}});
    addParty(3, "B", {{"CompanyCode", "1"}});
    PartyRecord r = fresh();
    // The largest code is 3, held by company 1, so company 2 is offered 4; the gap at 2 is not
    // filled.
    EXPECT_EQ(r.code, "4");
    addParty(4, "TAKEN MEANWHILE");  // another window saved first
    r.name = "C";
    // The record still carries 4, which is now taken, so the save has to number it 5 rather than
    // fail or overwrite that row.
    const SaveResult saved = save(r, true);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "5");
    EXPECT_EQ(cell("MParty", "Name", 5).toString(), "C");
}

TEST_F(PartyStoreTest, ANameIsUniqueWithinItsCompanyWithoutRegardToCase)
{
    addParty(1, "Sharma Traders");
    // This name belongs to company 9, so the current company 2 may use it as well.
    addParty(2, "GUPTA STORES", {{"CompanyCode", "9"}});
    PartyRecord r = fresh();
    r.name = "SHARMA TRADERS";
    EXPECT_EQ(texts(okValue(validateParty(db, PartyTable::Party, r, true))), QStringList{"This Name already exists"});
    r.name = "GUPTA STORES";
    EXPECT_TRUE(okValue(validateParty(db, PartyTable::Party, r, true)).isEmpty());
}

TEST_F(PartyStoreTest, AChangedPartyKeepsItsOwnNameButCannotTakeAnother)
{
    addParty(1, "SHARMA TRADERS");
    addParty(2, "GUPTA STORES");
    PartyRecord r = *okValue(readParty(db, PartyTable::Party, "2"));
    // Saving unchanged must pass: the name check has to skip the row with the record's own code,
    // or no party could ever be modified.
    EXPECT_TRUE(save(r, false).ok);
    r.name = "sharma traders";
    const SaveResult refused = save(r, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(texts(refused.reasons), QStringList{"This Name already exists"});
    // A refused save leaves the stored row as it was.
    EXPECT_EQ(cell("MParty", "Name", 2).toString(), "GUPTA STORES");
}

TEST_F(PartyStoreTest, BlankBarCodesNameNoOtherPartyButATypedOneIsUnique)
{
    // Party 1 and the new record both have an empty bar code, yet that does not count as a clash.
    addParty(1, "A", {{"BarCode", ""}});
    addParty(2, "B", {{"BarCode", "8901"}});
    PartyRecord r = fresh();
    r.name = "C";
    EXPECT_TRUE(okValue(validateParty(db, PartyTable::Party, r, true)).isEmpty());
    r.barCode = "8901";
    const Reasons reasons = okValue(validateParty(db, PartyTable::Party, r, true));
    // Stops the test here unless there is exactly one reason, since the next lines index the list.
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_EQ(reasons[0].text, "This Bar Code already exists");
    EXPECT_EQ(reasons[0].field, PartyBarCodeField);
}

TEST_F(PartyStoreTest, EveryFailedCheckIsGivenInOrder)
{
    addParty(1, "");
    PartyRecord r = *okValue(readParty(db, PartyTable::Party, "1"));
    // Without its code the record no longer matches its own row, so row 1 with the same empty name
    // counts as another party. That is where the third reason comes from.
    r.code.clear();
    r.name = "";
    EXPECT_EQ(texts(okValue(validateParty(db, PartyTable::Party, r, false))),
              (QStringList{"Code cannot be blank", "Name cannot be blank", "This Name already exists"}));
}

TEST_F(PartyStoreTest, TheCountTakesEveryCompanyAndAccountType)
{
    addParty(1, "A", {{"CompanyCode", "1"}, {"AccountTypeCode", 1}});
    addParty(2, "B", {{"AccountTypeCode", 3}});
    // A null QString is stored as NULL, and a party with no name is left out of the count: three
    // rows give 2.
    addParty(3, QString());
    EXPECT_EQ(partyCount(db, PartyTable::Party), 2);
}

TEST_F(PartyStoreTest, AnUnusedPartyIsDeleted)
{
    addParty(1, "A");
    const DeleteResult deleted = deleteParty(db, PartyTable::Party, "1");
    EXPECT_TRUE(deleted.ok);
    EXPECT_EQ(count("MParty"), 0);
}

TEST_F(PartyStoreTest, AGroupThatPartiesNameIsNotDeleted)
{
    addParty(4, "WHOLESALERS", {}, "MPartyGroup");
    // The group is named by its code 4 in PartyGroupCode, and that one party is enough to keep it.
    addParty(1, "A", {{"PartyGroupCode", 4}});
    const DeleteResult refused = deleteParty(db, PartyTable::PartyGroup, "4");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.refusal, "Cannot delete - \rThis party group is used in parties");
    EXPECT_EQ(count("MPartyGroup"), 1);
}

struct UseCase {
    const char* name;
    const char* table;
    const char* column;
    QVariant code;  // as the document stores it
    const char* what;
};

// Makes a failing case print its name instead of its bytes.
void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

class PartyInUse : public PartyStoreTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(PartyInUse, IsNotDeletedAndTheUserIsToldWhatUsesIt)
{
    const UseCase& c = GetParam();
    addParty(7, "SHARMA TRADERS");
    // Only the column under test is filled besides Code, so a refusal can come from no other
    // reference.
    insertRow(c.table, {{"Code", 1}, {c.column, c.code}});
    const DeleteResult refused = deleteParty(db, PartyTable::Party, "7");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.refusal, QStringLiteral("Cannot delete - \rThis party is used in %1").arg(QLatin1String(c.what)));
    EXPECT_EQ(count("MParty"), 1);
}

// Codes are stored as text in some columns and as numbers in others, and "7.0" must still count as
// party 7. Receipts are listed twice because either Partycode or AccountCode can name the party.
INSTANTIATE_TEST_SUITE_P(
    Documents, PartyInUse,
    ::testing::Values(UseCase{"SaleBill", "SalesMain", "PartyCode", "7", "sale bills"},
                      UseCase{"PurchaseWithCodeAsDecimalText", "PurchaseMain", "PartyCode", "7.0", "purchases"},
                      UseCase{"SaleReturn", "SaleReturnMain", "Partycode", "7", "sale returns"},
                      UseCase{"PurchaseReturn", "PurchaseReturnMain", "Partycode", "7", "purchase returns"},
                      UseCase{"ReceiptFromTheParty", "Receipts", "Partycode", "7", "receipts"},
                      UseCase{"ReceiptIntoTheAccount", "Receipts", "AccountCode", 7, "receipts"},
                      UseCase{"PaymentFromTheAccount", "Payments", "AccountCode", 7, "payments"},
                      UseCase{"ExpenseVoucher", "ExpenseMain", "AccountCode", "7", "expense vouchers"},
                      UseCase{"IncomeVoucher", "IncomeMain", "Partycode", "7", "income vouchers"}),
    caseName<UseCase>);

TEST_F(PartyStoreTest, APartyNamedOnlyByAnotherPartysDocumentIsDeleted)
{
    addParty(7, "A");
    // "17" contains a 7 but is another code, so the lookup must compare whole codes and not search
    // within the text.
    insertRow("SalesMain", {{"Code", 1}, {"PartyCode", "17"}});
    EXPECT_TRUE(deleteParty(db, PartyTable::Party, "7").ok);
}

}  // namespace
