// A bill made out to a member beside a party with the same code: the supplier "Kaveri
// Distributors" is MParty code 1 with a credit purchase of 8,434.00, the member "Anil" is
// Client code 1, and a GST sale of 1,764.00 is saved with "To Members" ticked, Anil
// picked and "Cash" unticked; Anil then pays 1,000.00 of it and returns one unit. Every
// reader that takes a bill's party code to MParty is a row of the table: with the
// member's bill Kaveri's figures stay as the purchase made them and the rows name Anil;
// the same documents made out to Kaveri on credit still count for Kaveri.
#include "registers/gstregister.h"
#include "registers/partyledger.h"
#include "accounts/receiptprint.h"
#include "registers/reportbuilders.h"
#include "registers/transactionlist.h"
#include "core/money.h"
#include "masters/usage.h"
#include "printing/billlayouts.h"
#include "sales/salesave.h"
#include "salestest.h"
#include "stock/partylookups.h"

#include <functional>

using namespace sales;

namespace {

const QDate kFrom(2024, 4, 1);
const QDate kTo(2025, 3, 31);
const QDate kSaleDay(2024, 6, 10);
constexpr qint64 kPeriod = 1;
const QString kKaveriGstNo = QStringLiteral("32ABCDE1234F1Z5");

enum class MadeOutTo { Member, Party };

class MemberBillTest : public SaleTest {
public:
    // Saves the sale of 12 units at 147.00 made out as asked, then the receipt and the
    // return that other windows take from it; its Code.
    QString makeDocuments(MadeOutTo to)
    {
        SaleBill b;
        b.date = kSaleDay;
        b.isCash = false;
        b.partyCode = QStringLiteral("1");
        if (to == MadeOutTo::Member) {
            // What the client list leaves in the header (ClientID " - " Name, no GST number).
            b.isSaleToMember = true;
            b.partyName = QStringLiteral("C1 - Anil");
            b.address1 = QStringLiteral("4 Temple Lane");
            b.mobileNo = QStringLiteral("9847000001");
        } else {
            b.partyName = QStringLiteral("Kaveri Distributors");
            b.address1 = QStringLiteral("Market Road");
            b.gstNo = kKaveriGstNo;
        }
        SaleLine l;
        l.itemKey = 7;
        l.qty = 12;
        l.rate = 147;
        b.lines = {l};
        SaleSaveContext ctx;
        ctx.period = kPeriod;
        ctx.userCode = QStringLiteral("4");
        const SaveResult saved = saveSale(db, b, ctx);
        EXPECT_TRUE(saved.ok) << saved.failure.description.toStdString();
        EXPECT_EQ(money(value("SELECT NetAmount FROM SalesMain WHERE Code = ?", {saved.code}).toDouble()), "1764.00");

        // The receipt the bill's Receipt command takes: the bill's party code and names.
        insertRow("Receipts", {{"Code", 1}, {"Name", 1}, {"Partycode", "1"}, {"Amount", 1000},
                               {"Date", "2024-06-12"}, {"Remark", "Part payment"}, {"IsInUse", 1},
                               {"ExhibitionCode", kPeriod}, {"AccountCode", 9}, {"SaleName", "1"},
                               {"SalePartyName", b.partyName}, {"SaleAddress1", b.address1}});
        // A return against the bill copies its party.
        insertRow("SaleReturnMain", {{"Code", 1}, {"Name", 1}, {"Partycode", "1"}, {"PartyName", b.partyName},
                                     {"Date", "2024-06-14"}, {"SaleMainName", "1"}, {"TotalAmount", 147},
                                     {"NetAmount", 147}, {"IsCash", 0}, {"IsInUse", 1},
                                     {"ExhibitionCode", kPeriod}});
        return saved.code;
    }

    const QSqlDatabase& data() const { return db; }

protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        insertRow("MParty", {{"Code", 1}, {"Name", "Kaveri Distributors"}, {"Add1", "Market Road"},
                             {"GSTNo", kKaveriGstNo}, {"AccountTypeCode", 3}});
        insertRow("Client", {{"Code", 1}, {"ClientID", "C1"}, {"Name", "Anil"}, {"Add1", "4 Temple Lane"},
                             {"Mobile", "9847000001"}});
        makeItem(7);
        insertRow("PurchaseMain", {{"Code", 1}, {"Name", 1}, {"PartyCode", "1"}, {"PartyName", "Kaveri Distributors"},
                                   {"TotalAmount", 8434}, {"NetAmount", 8434}, {"IsCash", 0}, {"IsInUse", 1},
                                   {"ExhibitionCode", kPeriod}, {"Date", "2024-06-01"}, {"PurchaseBillNo", "K-77"},
                                   {"PurchaseDate", "2024-05-30"}});
        insertRow("PurchaseSub", {{"Code", 1}, {"Name", 1}, {"SlNo", 1}, {"ItemCode", 7}, {"Qty", 100},
                                  {"TotalQty", 100}, {"SoldQty", 0}, {"BalanceQty", 100}, {"IsInUse", 1},
                                  {"ExhibitionCode", kPeriod}});
    }
};

// What one reader shows of the documents, as text.
using Reader = std::function<QString(const QSqlDatabase& db, const QString& billCode)>;

struct ReaderCase {
    const char* name;
    Reader read;
    QString whenMember;  // the documents made out to Anil
    QString whenParty;   // the same documents made out to Kaveri on credit
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

QString kaveriBalance(const QSqlDatabase& db, const QString&)
{
    const Fetched<double> b = stock::getPartyBalance(db, QStringLiteral("1"));
    return b.ok() ? money(b.value()) : b.failure.description;
}

QString kaveriLedger(const QSqlDatabase& db, const QString&)
{
    const auto rows = registers::partyLedgerRows(db, QStringLiteral("1"), kFrom, kTo, false);
    if (!rows.ok()) return rows.failure.description;
    QStringList out;
    for (const reports::PartyLedgerRow& r : rows.value())
        out << r.particulars + u' ' + money(r.withdrawal) + u'/' + money(r.deposit);
    return out.join(QStringLiteral("; "));
}

QString kaveriDue(const QSqlDatabase& db, const QString&)
{
    const auto rows = registers::partyBalanceRows(db, {}, true, kSaleDay);
    if (!rows.ok()) return rows.failure.description;
    for (const reports::PartyLedgerRow& r : rows.value())
        if (r.partyCode == QLatin1String("1")) return r.particulars + u' ' + money(r.withdrawal) + u'/' + money(r.deposit);
    return QStringLiteral("no row");
}

QString kaveriSaleTotal(const QSqlDatabase& db, const QString&)
{
    const auto rows = registers::partySaleTotalRows(db, kFrom, kTo);
    if (!rows.ok()) return rows.failure.description;
    for (const reports::PartyLedgerRow& r : rows.value())
        if (r.partyCode == QLatin1String("1")) return money(r.withdrawal);
    return QStringLiteral("no row");
}

// "Particulars|GST No" of each bill row of the sale register.
QString gstRegister(const QSqlDatabase& db, const QString& party)
{
    const registers::GstRegister g = registers::buildGstRegister(db, {registers::RegisterKind::Sale, party, kFrom, kTo});
    if (g.failure.failed()) return g.failure.description;
    QStringList out;
    for (const QStringList& row : g.rows)
        if (row[registers::RegParticulars] != QLatin1String("Total"))
            out << row[registers::RegParticulars] + u'|' + row[registers::RegGSTNo];
    return out.join(QStringLiteral("; "));
}

QString transactions(const QSqlDatabase& db, const QString& party, registers::ListKind kind)
{
    const registers::TransactionList l = registers::buildTransactionList(db, {party, kFrom, kTo, {kind}});
    if (l.failure.failed()) return l.failure.description;
    QStringList out;
    for (const QStringList& row : l.rows)
        if (row[2] != QLatin1String("Total")) out << row[2];
    return out.join(QStringLiteral("; "));
}

// The party column (Col3) of a summary report's rows.
QString summaryParties(const QSqlDatabase& db, int report)
{
    const reportbuilders::RunResult r =
        reportbuilders::runReport(db, report, {QStringLiteral("1"), QString::number(kPeriod), {{kFrom, kTo}}});
    if (r.failure.failed()) return r.failure.description;
    QStringList out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Col3 FROM crptFields WHERE ReportType = ? AND UserCode = '1' ORDER BY rowid"));
    q.addBindValue(report);
    q.exec();
    while (q.next()) out << q.value(0).toString();
    return out.join(QStringLiteral("; "));
}

// The buyer block of the single-copy bill with its GST summary: name, address and the
// GST number line when it shows.
QString printedBuyer(const QSqlDatabase& db, const QString& billCode)
{
    printing::BillLayoutSettings s;
    s.userCode = QStringLiteral("1");
    const printing::BillReport b = printing::makeBillReport(db, printing::BillLayout::SingleGstBottom, billCode, s);
    if (b.status != printing::BillReport::Status::Ready) return b.failure.description;
    const reports::Report& r = b.report;
    QString text = r.text("txtPartyName") + u'|' + r.text("txtPartyAddress1");
    if (!r.isSuppressed("txtPartyGSTNo")) text += u'|' + r.text("txtPartyGSTNo");
    return text;
}

// The name on the printed receipt.
QString printedReceipt(const QSqlDatabase& db, const QString&)
{
    reports::Report r;
    if (const Failure f = r.load(accounts::receiptLayoutName(accounts::ReceiptLayout::Single))) return f.description;
    accounts::ReceiptPrintContext ctx;
    ctx.exhibitionCode = QString::number(kPeriod);
    const Fetched<accounts::ReceiptFilled> filled =
        accounts::fillReceipt(db, QStringLiteral("1"), accounts::ReceiptLayout::Single, ctx, &r);
    if (filled.value() != accounts::ReceiptFilled::Filled) return filled.failure.description;
    return r.text("PartyNameText");
}

QString kaveriInUse(const QSqlDatabase& db, const QString&)
{
    return masters::usesOf(db, QStringLiteral("MParty"), 1).uses.join(QStringLiteral(", "));
}

const ReaderCase kReaders[] = {
    {"PartyBalance", kaveriBalance, "8434.00", "7670.00"},
    {"PartyLedger", kaveriLedger,
     "Closing Bal. 0.00/0.00; Purchase (1) : K-77 dated 30/05/2024 0.00/8434.00",
     "Closing Bal. 0.00/0.00; Sale - 1 1764.00/0.00; Purchase (1) : K-77 dated 30/05/2024 0.00/8434.00; "
     "Recipt Part payment 0.00/1000.00"},
    {"DueList", kaveriDue, "Kaveri Distributors 0.00/8434.00", "Kaveri Distributors 0.00/7670.00"},
    {"PartySaleTotals", kaveriSaleTotal, "0.00", "1764.00"},
    {"SaleRegister", [](const QSqlDatabase& db, const QString&) { return gstRegister(db, QString()); },
     "C1 - Anil|", "Kaveri Distributors|" + kKaveriGstNo},
    {"SaleRegisterOfKaveri", [](const QSqlDatabase& db, const QString&) { return gstRegister(db, "1"); }, "",
     "Kaveri Distributors|" + kKaveriGstNo},
    {"SalesOfKaveri",
     [](const QSqlDatabase& db, const QString&) { return transactions(db, "1", registers::ListKind::Sale); }, "",
     "Sale - 1 : Kaveri Distributors"},
    {"ReceiptsInTheList",
     [](const QSqlDatabase& db, const QString&) { return transactions(db, "", registers::ListKind::Receipt); },
     "Receipt from C1 - Anil Part payment", "Receipt from Kaveri Distributors Part payment"},
    {"ReceiptsOfKaveri",
     [](const QSqlDatabase& db, const QString&) { return transactions(db, "1", registers::ListKind::Receipt); }, "",
     "Receipt from Kaveri Distributors Part payment"},
    {"SaleReturnsOfKaveri",
     [](const QSqlDatabase& db, const QString&) { return transactions(db, "1", registers::ListKind::SaleReturn); },
     "", "Sale Return - 1 : Kaveri Distributors"},
    {"SaleSummaryReport",
     [](const QSqlDatabase& db, const QString&) { return summaryParties(db, reportbuilders::kSaleSummary); },
     "C1 - Anil", "Kaveri Distributors"},
    {"SaleReturnSummaryReport",
     [](const QSqlDatabase& db, const QString&) { return summaryParties(db, reportbuilders::kSaleReturnSummary); },
     "C1 - Anil", "Kaveri Distributors"},
    {"PrintedBill", printedBuyer, "C1 - Anil|4 Temple Lane",
     "Kaveri Distributors|Market Road|GST No.:  " + kKaveriGstNo},
    {"PrintedReceipt", printedReceipt, "C1 - Anil", "Kaveri Distributors"},
    {"KaveriInUse", kaveriInUse, "purchases", "sale bills, purchases, sale returns, receipts"},
};

class MemberBillReaderTest : public MemberBillTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(MemberBillReaderTest, AMembersBillIsNoPartysAndNamesTheMember)
{
    const QString code = makeDocuments(MadeOutTo::Member);
    EXPECT_EQ(GetParam().read(data(), code), GetParam().whenMember);
}

TEST_P(MemberBillReaderTest, ACreditBillToThePartyStillCounts)
{
    const QString code = makeDocuments(MadeOutTo::Party);
    EXPECT_EQ(GetParam().read(data(), code), GetParam().whenParty);
}

INSTANTIATE_TEST_SUITE_P(Readers, MemberBillReaderTest, ::testing::ValuesIn(kReaders),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
