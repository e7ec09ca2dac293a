/*
 * Reads stored bills for the printing code and hands them over as plain structs. loadBillHeader
 * fills header, buyers and notes, and loadTextBill adds the lines to that; slip and field printing
 * read just the lines, through the same readLineRows. A whole bill is loaded completely or not at
 * all: a missing bill with an error means a read failed, a missing bill without one means no such
 * bill was found. connectBillReads must run before printing can use these functions.
 */
#include "registers/billstore.h"

#include "core/storedvalues.h"
#include "printing/billfields.h"

#include "core/db.h"
#include "core/text.h"
#include "sales/salestore.h"
#include "stock/prices.h"

#include <QSqlRecord>
#include <array>

namespace registers {

using printing::BillFieldLine;
using printing::LoadedBill;
using printing::LoadedSlipLine;
using printing::SlipLine;
using printing::TextBill;
using printing::TextBillLine;

namespace {


// Stored numbers as numbers; a text column is read by its leading number.
double number(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) return Val(v.toString());
    return v.toDouble();
}

// The stored date, with its time of day when it has one.
QDateTime dateTime(const QVariant& v)
{
    // Values the driver already typed are used as they are, a bare date becoming midnight of that
    // day; what remains is parsed as text.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = readText(v).trimmed();
    // A format has to fit the whole text, and the first that does wins. A text with hours and
    // minutes but no seconds fails the first two and is taken by the third or fourth.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
                               "yyyy-MM-ddTHH:mm", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss.zzz"}) {
        const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    // When no format fits, the first ten characters are tried as a day. An unknown tail thus costs
    // the time of day but keeps the date; a text that does not start with a date gives an invalid
    // QDateTime.
    const QDate day = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

// The positions of the named columns in a read's rows, found once per read.
template <std::size_t N>
std::array<int, N> columnsOf(const QSqlQuery& q, const char* const (&names)[N])
{
    // N comes from the list of names, and at[i] belongs to names[i], so callers can match
    // positions with a second list by index. A name absent from the result gives -1, for which
    // value() returns an invalid value that number() reads as 0.
    std::array<int, N> at{};
    const QSqlRecord record = q.record();
    for (std::size_t i = 0; i < N; ++i) at[i] = record.indexOf(QString::fromLatin1(names[i]));
    return at;
}

// The number a code text holds, as the tables compare it.
QVariant codeKey(const QString& code) { return Val(code); }

bool readHeader(const QSqlDatabase& db, const QString& code, LoadedBill& out, QString* partyCode)
{
    db::Result r = sales::readSaleHeaderRow(db, codeKey(code));
    if (!r) {
        out.error = r.error;
        return false;
    }
    if (!r.query.next()) return true;
    const QSqlQuery& q = r.query;
    TextBill b;
    b.code = readText(q.value("Code"));
    b.billNo = readText(q.value("Name"));
    b.date = dateTime(q.value("Date"));
    b.isCash = number(q.value("IsCash")) != 0;
    b.isSaleToMember = number(q.value("IsSaleToMember")) != 0;
    *partyCode = readText(q.value("PartyCode"));
    b.partyCode = *partyCode;
    // The values are matched by position: name, three address lines, two places left empty, then
    // the GST number. The empty braces keep the GST number in seventh place; readBuyers uses the
    // fifth and sixth for a member's ClientID and mobile.
    b.cashBuyer = {readText(q.value("PartyName")), readText(q.value("Address1")), readText(q.value("Address2")),
                   readText(q.value("Address3")), {}, {}, readText(q.value("GSTNo"))};
    b.concession = number(q.value("ConcessionAmount"));
    b.otherExpenses = number(q.value("OtherExpenses"));
    b.netAmount = number(q.value("NetAmount"));
    b.totalAmount = number(q.value("TotalAmount"));
    b.refferenceNo = readText(q.value("RefferenceNo"));
    out.bill = b;
    return true;
}

bool readBuyers(const QSqlDatabase& db, const QString& partyCode, TextBill& bill, QSqlError* error)
{
    // A cash bill may name a party too; the invoice shows the party wherever there is one.
    // A member's bill names no party, whatever code it holds.
    if (!bill.isCash || !partyCode.trimmed().isEmpty()) {
        // The lookup goes by the bill's code, not the party's. If there is no row, the party stays
        // empty and that is not an error.
        db::Result r = sales::readSaleBillPartyRow(db, codeKey(bill.code));
        // The assignment runs first and the comma then makes the result false, so one statement
        // both reports the error and fails. The other readers below do the same.
        if (!r) return *error = r.error, false;
        if (r.query.next())
            bill.party = {readText(r.query.value(0)), readText(r.query.value(1)), readText(r.query.value(2)),
                          readText(r.query.value(3)), {}, {}, readText(r.query.value(4))};
    }
    if (bill.isSaleToMember) {
        // On a member's bill the party code is the key of a Client row. Whatever the block above
        // read as party is replaced below by the buyer details stored on the bill.
        db::Result r = db::exec(db, QStringLiteral("SELECT Name, ClientID, Mobile FROM Client WHERE Code = ? LIMIT 1"),
                                {codeKey(partyCode)});
        if (!r) return *error = r.error, false;
        if (r.query.next())
            bill.member = {readText(r.query.value(0)), {}, {}, {}, readText(r.query.value(1)), readText(r.query.value(2))};
        // Where a layout prints a credit bill's party, a member's bill prints the member as
        // the bill stored it, else by the Client row's name.
        bill.party = bill.cashBuyer;
        if (bill.party.name.trimmed().isEmpty()) bill.party.name = bill.member.name;
    }
    return true;
}

// The stored lines as printed: each bill's lines come through the sale store's one read of
// them, with the brand from MBrand.
db::Result readLineRows(const QSqlDatabase& db, const QString& code)
{
    return sales::readSaleLineRows(db, codeKey(code), false);
}

bool readLines(const QSqlDatabase& db, TextBill& bill, QSqlError* error)
{
    db::Result r = readLineRows(db, bill.code);
    if (!r) return *error = r.error, false;
    QSqlQuery& q = r.query;
    // This list and the pointer list in the loop run in parallel: entry 7, CGSTPercent, lands in
    // l.cgstPercent. A new column has to go in both at the same place, and the count of 15 must
    // grow with it.
    static const char* const kNumbers[] = {"Qty", "Rate", "Amount", "NetTotal", "VATPercent", "VATAmount",
                                           "NetAmountAfterVAT", "CGSTPercent", "SGSTPercent", "IGSTPercent",
                                           "CessPercent", "CGSTAmount", "SGSTAmount", "IGSTAmount", "CessAmount"};
    const auto numberAt = columnsOf(q, kNumbers);
    while (q.next()) {
        TextBillLine l;
        l.billNo = readText(q.value("Name"));
        l.slNo = qint64(number(q.value("SlNo")));
        l.itemKey = readText(q.value("ItemCode"));
        // The pointers lead into this row's l, so the list has to be made anew for each row.
        double* const numbers[] = {&l.qty, &l.rate, &l.amount, &l.netTotal, &l.vatPercent, &l.vatAmount,
                                   &l.netAmountAfterVAT, &l.cgstPercent, &l.sgstPercent, &l.igstPercent,
                                   &l.cessPercent, &l.cgstAmount, &l.sgstAmount, &l.igstAmount, &l.cessAmount};
        for (int i = 0; i < 15; ++i) *numbers[i] = number(q.value(numberAt[i]));
        l.itemCode = readText(q.value("ItemCodeText"));
        l.itemName = readText(q.value("ItemName"));
        l.hsnCode = readText(q.value("ItemHSNCode"));
        l.itemMRP = number(q.value("ItemMRP"));
        bill.lines << l;
    }
    // The prices come in a second pass, after all rows have been taken from the first query, at
    // one lookup per line. A line is identified by bill number, serial number and item key
    // together.
    for (TextBillLine& l : bill.lines) {
        const Fetched<QString> mrp = stock::getSaleLineMRP(db, l.billNo, QString::number(l.slNo), l.itemKey);
        // A bill with an unreadable batch price is not printed with a wrong one.
        if (!mrp.ok()) return *error = QSqlError(mrp.failure.description, QString(), QSqlError::StatementError), false;
        l.batchMRP = Val(mrp.value());
    }
    return true;
}

bool readNotes(const QSqlDatabase& db, int noteType, TextBill& bill, QSqlError* error)
{
    // Note type 0 asks for no notes and skips the read. Otherwise they are added in SlNo order,
    // which is the order they keep in the bill.
    if (noteType == 0) return true;
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM MNote WHERE NoteType = ? ORDER BY SlNo"), {noteType});
    if (!r) return *error = r.error, false;
    while (r.query.next()) bill.notes << readText(r.query.value(0));
    return true;
}

}  // namespace

LoadedBill loadBillHeader(const QSqlDatabase& db, const QString& code, int noteType)
{
    LoadedBill out;
    // A blank code returns at once, without bill or error, and so looks the same to the caller as
    // a code that is not found.
    if (code.trimmed().isEmpty()) return out;
    QString partyCode;
    if (!readHeader(db, code, out, &partyCode) || !out.bill) return out;
    QSqlError error;
    // Notes are not read once the buyers have failed, so error holds the failure that stopped the
    // load. Dropping the bill keeps a half-filled one from being printed.
    if (!readBuyers(db, partyCode, *out.bill, &error) || !readNotes(db, noteType, *out.bill, &error)) {
        out.bill.reset();
        out.error = error;
    }
    return out;
}

LoadedBill loadTextBill(const QSqlDatabase& db, const QString& code)
{
    // Note type 1 is fixed for this kind of bill. Lines are read only when a header was found; a
    // failure there drops the header too, by the same all-or-nothing rule.
    LoadedBill out = loadBillHeader(db, code, 1);
    if (!out.bill) return out;
    QSqlError error;
    if (!readLines(db, *out.bill, &error)) {
        out.bill.reset();
        out.error = error;
    }
    return out;
}

LoadedSlipLine loadSlipLine(const QSqlDatabase& db, const QString& code)
{
    LoadedSlipLine out;
    db::Result r = readLineRows(db, code);
    if (!r) {
        out.error = r.error;
        return out;
    }
    // Just the first line of the bill counts for a slip. A bill without lines leaves out.line as
    // it was made, with no error set.
    if (r.query.next()) out.line = SlipLine{readText(r.query.value("BrandName")), readText(r.query.value("ModelNo"))};
    return out;
}

Fetched<QVector<BillFieldLine>> readBillFieldLines(const QSqlDatabase& db, const QString& billCode,
                                                   const QString& procedure)
{
    QVector<BillFieldLine> out;
    db::Result r = readLineRows(db, billCode);
    // The procedure name is passed into the failure so that the message can say which operation
    // went wrong; the list that goes with it is still empty.
    if (!r) return fetchFailed(sqlFailure(r.error, procedure), out);
    QSqlQuery& q = r.query;
    // As in readLines, names and targets are matched by position: eight texts and eighteen
    // numbers, with both counts written out again in the loops. Entry 1, ItemSerialNo, goes to
    // l.serialNo.
    static const char* const kTexts[] = {"ModelNo",    "ItemSerialNo", "TakeDescription", "TakeWidth",
                                         "TakeHeight", "ItemName",     "UnitName",        "ItemHSNCode"};
    static const char* const kNumbers[] = {"Qty", "FreeQty", "TotalQty", "Rate", "Amount", "DiscountAmount",
                                           "NetTotal", "VATPercent", "VATAmount", "NetAmountAfterVAT",
                                           "CGSTPercent", "SGSTPercent", "IGSTPercent", "CessPercent",
                                           "CGSTAmount", "SGSTAmount", "IGSTAmount", "CessAmount"};
    const auto textAt = columnsOf(q, kTexts);
    const auto numberAt = columnsOf(q, kNumbers);
    while (q.next()) {
        BillFieldLine l;
        l.slNo = qint64(number(q.value("SlNo")));
        QString* const texts[] = {&l.modelNo, &l.serialNo, &l.description, &l.takeWidth, &l.takeHeight,
                                  &l.itemName, &l.unitName, &l.hsnCode};
        for (int i = 0; i < 8; ++i) *texts[i] = readText(q.value(textAt[i]));
        double* const numbers[] = {&l.qty, &l.freeQty, &l.totalQty, &l.rate, &l.amount, &l.discountAmount,
                                   &l.netTotal, &l.vatPercent, &l.vatAmount, &l.netAmountAfterVAT,
                                   &l.cgstPercent, &l.sgstPercent, &l.igstPercent, &l.cessPercent,
                                   &l.cgstAmount, &l.sgstAmount, &l.igstAmount, &l.cessAmount};
        for (int i = 0; i < 18; ++i) *numbers[i] = number(q.value(numberAt[i]));
        out << l;
    }
    return out;
}

// Printing calls these reads through the pointers set here, so it needs no direct link to this
// code. The order in the braces must follow that of the struct being filled.
void connectBillReads()
{
    printing::setBillReads({&loadTextBill, &loadBillHeader, &loadSlipLine, &readBillFieldLines});
}

}  // namespace registers
