/*
 * Tests the storage of enquiries and agreements: saving, loading, walking by number, going to a
 * number and finding a client. A document has a code that is new for each version and a number
 * that stays the same; saving a loaded document writes a new row and retires the old one by
 * clearing IsInUse. Tests that need saved versions go through saveEnquiry() or saveAgreement(),
 * while those about order and periods write rows directly with enquiryRow(). Many checks then read
 * the tables with SQL, so that a mistake in loading cannot hide one in saving.
 */
#include "masters/usage.h"
#include "projects/projectstore.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace projects;

namespace {

// Period first, then user. They are stored as ExhibitionCode and UserCode, and the two contexts
// differ only in the period.
const ProjectContext kPeriod1{QStringLiteral("1"), QStringLiteral("7")};
const ProjectContext kPeriod2{QStringLiteral("2"), QStringLiteral("7")};

class ProjectStoreTest : public DbTest {
protected:
    static Enquiry enquiry(const QString& client = QStringLiteral("RAVI"))
    {
        // Code and number are left unset, which makes saveEnquiry() treat it as a new document.
        // The nature is left unset too.
        Enquiry e;
        e.partyName = client;
        e.date = QDate(2024, 6, 5);
        e.partyAddress = QStringLiteral("12 MG ROAD\nKOTA");
        e.telephoneNo = QStringLiteral("0744-2391234");
        e.nameOfProject = QStringLiteral("VILLA");
        e.description = QStringLiteral("two floors");
        return e;
    }
    static Agreement agreement()
    {
        // Sets only the client and the date, which is enough to save. The tests save it without
        // adding a party row for 51.
        Agreement a;
        a.partyCode = QStringLiteral("51");
        a.date = QDate(2024, 6, 5);
        return a;
    }
    // For saves that must succeed. Given a new enquiry it adds one; given a loaded enquiry it
    // writes the next version and returns that version's code.
    QString saved(const Enquiry& e, const ProjectContext& ctx = kPeriod1)
    {
        const SaveResult r = saveEnquiry(db, e, ctx);
        EXPECT_TRUE(r.ok) << cannotSaveText(r.reasons).toStdString() << r.failure.description.toStdString();
        return r.code;
    }
    // Enquiry rows written straight, as older saves left them.
    void enquiryRow(qint64 code, qint64 number, qint64 period, bool inUse = true)
    {
        // Skips saveEnquiry(), so code, number and period can be combined freely. The Name column
        // holds the number, and the client is named after the code: code 1 gives P1.
        insertRow("MEnquiry", {{"Code", code}, {"Name", number}, {"PartyName", QStringLiteral("P%1").arg(code)},
                               {"IsInUse", inUse}, {"ExhibitionCode", period}});
    }
    // Takes the number shown but returns a code, so walk(Walk::Next, "9") may answer "1". An empty
    // answer means there is nothing in that direction.
    QString walk(Walk move, const QString& shown = QString(), const QString& period = QStringLiteral("1"))
    {
        const Fetched<QString> f = walkProjectDocuments(db, ProjectTable::Enquiry, period, move, shown);
        EXPECT_TRUE(f.ok()) << f.failure.description.toStdString();
        return f.value;
    }
    // Returns the code of the document with that number, or "" when the period has none.
    QString goTo(const QString& typed, const QString& period = QStringLiteral("1"))
    {
        return projectCodeByNumber(db, ProjectTable::Enquiry, period, typed).value;
    }
};

TEST_F(ProjectStoreTest, FirstSaveTakesCodeOneNumberOneAndStoresEveryColumn)
{
    Enquiry e = enquiry();
    const SaveResult r = saveEnquiry(db, e, kPeriod1);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.number, "1");
    const std::optional<Enquiry> back = loadEnquiry(db, "1").value;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->partyName, "RAVI");
    EXPECT_EQ(back->date, QDate(2024, 6, 5));
    EXPECT_EQ(back->partyAddress, "12 MG ROAD\nKOTA");
    EXPECT_EQ(back->telephoneNo, "0744-2391234");
    EXPECT_EQ(back->description, "two floors");
    // No nature chosen stores 0.
    EXPECT_EQ(back->natureOfWorkCode, "0");
    // Reads period, user, in-use flag and nature in one string, because the loaded enquiry is not
    // asked for the first three.
    EXPECT_EQ(value("SELECT ExhibitionCode || '/' || UserCode || '/' || IsInUse || '/' || NatureOfWorkCode "
                    "FROM MEnquiry").toString(),
              "1/7/1/0");
}

TEST_F(ProjectStoreTest, NumbersRunOnAcrossPeriodsWhileWalksAndGoToStayInThePeriod)
{
    saved(enquiry());
    saved(enquiry());
    const SaveResult next = saveEnquiry(db, enquiry(), kPeriod2);
    ASSERT_TRUE(next.ok);
    // Two enquiries exist in period 1, and the first one of period 2 gets 3, not 1. Numbers are
    // therefore unique over all periods.
    EXPECT_EQ(next.number, "3");
    EXPECT_EQ(walk(Walk::First, QString(), "2"), next.code);
    EXPECT_EQ(walk(Walk::Last, QString(), "2"), next.code);
    // Number 1 exists, but only in period 1.
    EXPECT_EQ(goTo("1", "2"), "");
    EXPECT_EQ(goTo("3", "2"), next.code);
}

TEST_F(ProjectStoreTest, WalksSeeOnlyThePeriodsInUseRowsByNumberNineBeforeTen)
{
    // The lower code has the higher number, so a walk ordered by code would give First and Last
    // the wrong way round. An order by text would do the same, as "10" sorts before "9".
    enquiryRow(1, 10, 1);
    enquiryRow(2, 9, 1);
    enquiryRow(3, 11, 2);        // another period
    enquiryRow(4, 8, 1, false);  // a retired version
    EXPECT_EQ(walk(Walk::First), "2");
    EXPECT_EQ(walk(Walk::Last), "1");
    EXPECT_EQ(walk(Walk::Next, "9"), "1");
    EXPECT_EQ(walk(Walk::Previous, "10"), "2");
    // Number 8 lies below 9 but is retired, so the walk ends here. In the same way, 11 is not
    // reached from 10 because it belongs to period 2.
    EXPECT_EQ(walk(Walk::Previous, "9"), "");
    EXPECT_EQ(walk(Walk::Next, "10"), "");
    // Nothing shown counts from number 0.
    EXPECT_EQ(walk(Walk::Next, ""), "2");
    // No number is below 0, so Previous finds nothing, while Next from 0 finds the lowest number.
    EXPECT_EQ(walk(Walk::Previous, ""), "");
}

TEST_F(ProjectStoreTest, GoToComparesTheNumberAsTypedText)
{
    enquiryRow(1, 7, 1);
    // A numeric comparison would take "07" and "7.0" for 7 and find the row.
    EXPECT_EQ(goTo("07"), "");
    EXPECT_EQ(goTo("7.0"), "");
    EXPECT_EQ(goTo(""), "");
    EXPECT_EQ(goTo("7"), "1");
}

TEST_F(ProjectStoreTest, LoadReadsAnyVersionAndABlankCodeAsZero)
{
    // A row with code 0 is needed to show that a blank code is read as zero; without it the load
    // would find nothing. The second row is retired and in another period, and loading by code
    // ignores both.
    enquiryRow(0, 5, 1);
    enquiryRow(3, 6, 2, false);
    EXPECT_EQ(loadEnquiry(db, "  ").value->name, "5");
    EXPECT_EQ(loadEnquiry(db, "3").value->name, "6");
    EXPECT_FALSE(loadEnquiry(db, "99").value);
}

TEST_F(ProjectStoreTest, ModificationWritesANewCodeUnderTheSameNumberAndRetiresTheOld)
{
    saved(enquiry());
    saved(enquiry(QStringLiteral("SITA")));
    // The loaded enquiry carries its code and number, and these make the next save a modification
    // instead of a new document.
    Enquiry e = *loadEnquiry(db, "1").value;
    e.partyName = QStringLiteral("RAVI KUMAR");
    const SaveResult r = saveEnquiry(db, e, kPeriod1);
    ASSERT_TRUE(r.ok);
    // Codes 1 and 2 are taken, so the new version gets 3 and keeps number 1.
    EXPECT_EQ(r.code, "3");
    EXPECT_EQ(r.number, "1");
    // Each group is code:number:in use. The row with code 1 is kept but retired, the enquiry with
    // code 2 is untouched, and code 3 is the version now in use.
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || Name || ':' || IsInUse, ' ') FROM MEnquiry").toString(),
              "1:1:0 2:2:1 3:1:1");
    EXPECT_EQ(walk(Walk::First), "3");
}

TEST_F(ProjectStoreTest, SecondOfTwoWindowsModifyingOneVersionIsRefused)
{
    saved(enquiry());
    // This copy plays the part of both windows, which loaded the same version.
    const Enquiry shown = *loadEnquiry(db, "1").value;
    // Retires code 1 and writes code 2. The copy still names code 1, so the save that follows is
    // based on a version no longer in use and must be refused.
    saved(shown);
    const SaveResult again = saveEnquiry(db, shown, kPeriod1);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(cannotSaveText(again.reasons), "Cannot save - \rThis document has been saved again in another window\r");
    // Two rows, one of them in use: the refused save neither added a version nor retired one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MEnquiry").toInt(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MEnquiry WHERE IsInUse <> 0").toInt(), 1);
}

TEST_F(ProjectStoreTest, FailureAfterTheRetireLeavesTheOldVersionInUse)
{
    saved(enquiry());
    Agreement a = agreement();
    const SaveResult first = saveAgreement(db, a, kPeriod1);
    ASSERT_TRUE(first.ok);
    // A copy of both tables, taken before the forced failures and compared with them at the end.
    const QStringList before = tableRows({"MEnquiry", "MAgreement"});
    // The triggers stop only inserts, so the update that retires the old row can still go through.
    // If it were not rolled back with the failed insert, the document would be left with no
    // version in use.
    sql("CREATE TRIGGER fail_enquiry BEFORE INSERT ON MEnquiry BEGIN SELECT RAISE(ABORT, 'forced'); END");
    sql("CREATE TRIGGER fail_agreement BEFORE INSERT ON MAgreement BEGIN SELECT RAISE(ABORT, 'forced'); END");
    const SaveResult e = saveEnquiry(db, *loadEnquiry(db, "1").value, kPeriod1);
    const SaveResult g = saveAgreement(db, *loadAgreement(db, first.code).value, kPeriod1);
    // A database error is reported through failure, unlike a refused save, which gives its
    // reasons.
    for (const SaveResult* r : {&e, &g}) {
        EXPECT_FALSE(r->ok);
        EXPECT_TRUE(r->failure.failed());
    }
    EXPECT_EQ(tableRows({"MEnquiry", "MAgreement"}), before);
}

TEST_F(ProjectStoreTest, EnquiryNeedsAClientNameWhereABlankIsOne)
{
    // The reason also names the field concerned, not just the text for the message.
    const SaveResult empty = saveEnquiry(db, enquiry(QString()), kPeriod1);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(cannotSaveText(empty.reasons), "Cannot save - \rParty Name cannot be blank\r");
    EXPECT_EQ(empty.reasons.first().field, EnquiryField::PartyName);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MEnquiry").toInt(), 0);
    // A single blank counts as a name here: the check is for an empty text and does not trim.
    EXPECT_TRUE(saveEnquiry(db, enquiry(QStringLiteral(" ")), kPeriod1).ok);
}

TEST_F(ProjectStoreTest, AgreementNeedsAClientHoweverMuchElseIsFilled)
{
    Agreement a = agreement();
    // Only the client is missing. The message must give that one reason, whatever the other fields
    // hold.
    a.partyCode.clear();
    a.siteAddress = QStringLiteral("PLOT 4");
    a.natureOfWorkCode = a.serviceCode = QStringLiteral("1");
    a.descriptions.fill(QStringLiteral("d"));
    a.paymentModes.fill(QStringLiteral("Advance"));
    a.paymentPercents.fill(QStringLiteral("10"));
    const SaveResult r = saveAgreement(db, a, kPeriod1);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MAgreement").toInt(), 0);
}

TEST_F(ProjectStoreTest, AgreementStoresEveryColumnAndADescriptionOfAHundredCharacters)
{
    Agreement a = agreement();
    a.siteAddress = QStringLiteral("PLOT 4");
    a.natureOfWorkCode = QStringLiteral("2");
    a.serviceCode = QStringLiteral("3");
    // The first description is 120 characters long and comes back as its first 100; the save
    // succeeds and cuts it without a message.
    a.descriptions = {QString(120, u'x'), QStringLiteral("b"), QString(), QStringLiteral("d")};
    a.paymentModes[0] = QStringLiteral("Advance");
    a.paymentPercents[0] = QStringLiteral("10");
    const SaveResult r = saveAgreement(db, a, kPeriod1);
    ASSERT_TRUE(r.ok);
    const Agreement back = *loadAgreement(db, r.code).value;
    EXPECT_EQ(back.partyCode, "51");
    EXPECT_EQ(back.siteAddress, "PLOT 4");
    EXPECT_EQ(back.natureOfWorkCode, "2");
    EXPECT_EQ(back.serviceCode, "3");
    EXPECT_EQ(back.descriptions[0], QString(100, u'x'));
    EXPECT_EQ(back.descriptions[3], "d");
    EXPECT_EQ(back.paymentModes[0], "Advance");
    EXPECT_EQ(back.paymentPercents[0], "10");
    // A percentage that was never set is stored as 0 and loads as "0", not as an empty text.
    EXPECT_EQ(back.paymentPercents[1], "0");
}

// What is typed into a percentage box and the number the column must then hold.
struct PercentCase {
    const char* name;
    const char* typed;
    double stored;
};

class PercentTest : public ProjectStoreTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PercentTest, StoresTheNumberTheTextStartsWith)
{
    Agreement a = agreement();
    // Index 2 is the third stage, stored in PaymentPercent3: the array counts from 0 and the
    // columns from 1.
    a.paymentPercents[2] = QString::fromUtf8(GetParam().typed);
    const SaveResult r = saveAgreement(db, a, kPeriod1);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(value("SELECT PaymentPercent3 FROM MAgreement").toDouble(), GetParam().stored);
}

// Reading skips leading blanks and stops at the first character that cannot belong to the number,
// so "12.5 %" gives 12.5 and "  7.5%" gives 7.5. Text that starts with no number gives 0 and does
// not block the save.
INSTANTIATE_TEST_SUITE_P(Percentages, PercentTest,
                         ::testing::Values(PercentCase{"WithASign", "12.5 %", 12.5}, PercentCase{"Empty", "", 0},
                                           PercentCase{"Letters", "abc", 0}, PercentCase{"Whole", "25", 25},
                                           PercentCase{"LeadingBlanks", "  7.5%", 7.5}),
                         caseName<PercentCase>);

TEST_F(ProjectStoreTest, ClientAddressJoinsTheFiveParts)
{
    // The blanks after "12 MG ROAD" and before "KOTA" must go, and the part left out here must not
    // leave an extra comma.
    insertRow("MParty", {{"Code", 51}, {"Name", "ANIL"}, {"Add1", "12 MG ROAD "}, {"Add2", "NEAR PARK"},
                         {"City", " KOTA"}, {"State", "RAJ"}, {"AccountTypeCode", 3}});
    const Client c = clientOf(db, "51").value;
    EXPECT_EQ(c.name, "ANIL");
    EXPECT_EQ(c.address, "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    // A code without a party gives an empty client, not a failure the caller has to handle.
    EXPECT_EQ(clientOf(db, "52").value.name, "");
}

TEST_F(ProjectStoreTest, StoredDocumentsKeepTheirMastersFromDeletion)
{
    insertRow("MParty", {{"Code", 51}, {"Name", "ANIL"}, {"AccountTypeCode", 3}});
    // Each master is given a different code, so a use found under the wrong column would show.
    Agreement a = agreement();
    a.natureOfWorkCode = QStringLiteral("2");
    a.serviceCode = QStringLiteral("3");
    ASSERT_TRUE(saveAgreement(db, a, kPeriod1).ok);
    Enquiry e = enquiry();
    e.natureOfWorkCode = QStringLiteral("4");
    saved(e);
    EXPECT_EQ(masters::usesOf(db, "MParty", 51).uses, QStringList{"agreements"});
    EXPECT_EQ(masters::usesOf(db, "MNatureOfWork", 2).uses, QStringList{"agreements"});
    EXPECT_EQ(masters::usesOf(db, "MNatureOfWork", 4).uses, QStringList{"enquiries"});
    EXPECT_EQ(masters::usesOf(db, "MNatureOfArchitecturalService", 3).uses, QStringList{"agreements"});
    // Code 3 is in use, but as a service. The same code in the nature table must not count as
    // used.
    EXPECT_TRUE(masters::usesOf(db, "MNatureOfWork", 3).uses.isEmpty());
}

}  // namespace
