#include "registers/billstore.h"

#include "printing/billfields.h"

#include "core/db.h"
#include "core/text.h"
#include "masters/billparty.h"
#include "stock/prices.h"

namespace registers {

using printing::BillFieldLine;
using printing::LoadedBill;
using printing::LoadedSlipLine;
using printing::SlipLine;
using printing::TextBill;
using printing::TextBillLine;

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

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
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = text(v).trimmed();
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
                               "yyyy-MM-ddTHH:mm", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss.zzz"}) {
        const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    const QDate day = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

// The number a code text holds, as the tables compare it.
QVariant codeKey(const QString& code) { return Val(code); }

bool readHeader(const QSqlDatabase& db, const QString& code, LoadedBill& out, QString* partyCode)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, Date, IsCash, IsSaleToMember, PartyCode, PartyName, "
                                           "Address1, Address2, Address3, ConcessionAmount, OtherExpenses, "
                                           "NetAmount, GSTNo, TotalAmount, RefferenceNo FROM SalesMain WHERE Code = ? AND IsInUse <> 0 "
                                           "LIMIT 1"),
                            {codeKey(code)});
    if (!r) {
        out.error = r.error;
        return false;
    }
    if (!r.query.next()) return true;
    const QSqlQuery& q = r.query;
    TextBill b;
    b.code = text(q.value(0));
    b.billNo = text(q.value(1));
    b.date = dateTime(q.value(2));
    b.isCash = number(q.value(3)) != 0;
    b.isSaleToMember = number(q.value(4)) != 0;
    *partyCode = text(q.value(5));
    b.partyCode = *partyCode;
    b.cashBuyer = {text(q.value(6)), text(q.value(7)), text(q.value(8)), text(q.value(9)), {}, {}, text(q.value(13))};
    b.concession = number(q.value(10));
    b.otherExpenses = number(q.value(11));
    b.netAmount = number(q.value(12));
    b.totalAmount = number(q.value(14));
    b.refferenceNo = text(q.value(15));
    out.bill = b;
    return true;
}

bool readBuyers(const QSqlDatabase& db, const QString& partyCode, TextBill& bill, QSqlError* error)
{
    // A cash bill may name a party too; the invoice shows the party wherever there is one.
    // A member's bill names no party, whatever code it holds.
    if (!bill.isCash || !partyCode.trimmed().isEmpty()) {
        db::Result r = db::exec(db,
                                QStringLiteral("SELECT p.Name, p.Add1, p.Add2, p.Add3, p.GSTNo FROM SalesMain h "
                                               "JOIN MParty p ON p.Code = Val(h.PartyCode) WHERE h.Code = ? "
                                               "AND h.IsInUse <> 0 AND ") +
                                    masters::namesPartySql(QStringLiteral("SalesMain"), QStringLiteral("h")) +
                                    QStringLiteral(" LIMIT 1"),
                                {codeKey(bill.code)});
        if (!r) return *error = r.error, false;
        if (r.query.next())
            bill.party = {text(r.query.value(0)), text(r.query.value(1)), text(r.query.value(2)),
                          text(r.query.value(3)), {}, {}, text(r.query.value(4))};
    }
    if (bill.isSaleToMember) {
        db::Result r = db::exec(db, QStringLiteral("SELECT Name, ClientID, Mobile FROM Client WHERE Code = ? LIMIT 1"),
                                {codeKey(partyCode)});
        if (!r) return *error = r.error, false;
        if (r.query.next())
            bill.member = {text(r.query.value(0)), {}, {}, {}, text(r.query.value(1)), text(r.query.value(2))};
        // Where a layout prints a credit bill's party, a member's bill prints the member as
        // the bill stored it, else by the Client row's name.
        bill.party = bill.cashBuyer;
        if (bill.party.name.trimmed().isEmpty()) bill.party.name = bill.member.name;
    }
    return true;
}

bool readLines(const QSqlDatabase& db, TextBill& bill, QSqlError* error)
{
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT s.Name, s.SlNo, s.ItemCode, s.Qty, s.Rate, s.Amount, s.NetTotal, s.VATPercent, "
                       "s.VATAmount, s.NetAmountAfterVAT, s.CGSTPercent, s.SGSTPercent, s.IGSTPercent, "
                       "s.CessPercent, s.CGSTAmount, s.SGSTAmount, s.IGSTAmount, s.CessAmount, "
                       "i.ItemCode, i.Name, i.HSNCode, i.MRP "
                       "FROM SalesSub s LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                       "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY s.SlNo"),
        {codeKey(bill.code)});
    if (!r) return *error = r.error, false;
    QSqlQuery& q = r.query;
    while (q.next()) {
        TextBillLine l;
        l.billNo = text(q.value(0));
        l.slNo = qint64(number(q.value(1)));
        l.itemKey = text(q.value(2));
        double* const numbers[] = {&l.qty, &l.rate, &l.amount, &l.netTotal, &l.vatPercent, &l.vatAmount,
                                   &l.netAmountAfterVAT, &l.cgstPercent, &l.sgstPercent, &l.igstPercent,
                                   &l.cessPercent, &l.cgstAmount, &l.sgstAmount, &l.igstAmount, &l.cessAmount};
        for (int i = 0; i < 15; ++i) *numbers[i] = number(q.value(3 + i));
        l.itemCode = text(q.value(18));
        l.itemName = text(q.value(19));
        l.hsnCode = text(q.value(20));
        l.itemMRP = number(q.value(21));
        bill.lines << l;
    }
    for (TextBillLine& l : bill.lines) {
        const Fetched<QString> mrp = stock::getSaleLineMRP(db, l.billNo, QString::number(l.slNo), l.itemKey);
        // A bill with an unreadable batch price is not printed with a wrong one.
        if (!mrp.ok()) return *error = QSqlError(mrp.failure.description, QString(), QSqlError::StatementError), false;
        l.batchMRP = Val(mrp.value);
    }
    return true;
}

bool readNotes(const QSqlDatabase& db, int noteType, TextBill& bill, QSqlError* error)
{
    if (noteType == 0) return true;
    db::Result r = db::exec(db, QStringLiteral("SELECT Name FROM MNote WHERE NoteType = ? ORDER BY SlNo"), {noteType});
    if (!r) return *error = r.error, false;
    while (r.query.next()) bill.notes << text(r.query.value(0));
    return true;
}

}  // namespace

LoadedBill loadBillHeader(const QSqlDatabase& db, const QString& code, int noteType)
{
    LoadedBill out;
    if (code.trimmed().isEmpty()) return out;
    QString partyCode;
    if (!readHeader(db, code, out, &partyCode) || !out.bill) return out;
    QSqlError error;
    if (!readBuyers(db, partyCode, *out.bill, &error) || !readNotes(db, noteType, *out.bill, &error)) {
        out.bill.reset();
        out.error = error;
    }
    return out;
}

LoadedBill loadTextBill(const QSqlDatabase& db, const QString& code)
{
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
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT b.Name, s.ModelNo FROM SalesSub s LEFT JOIN MBrand b ON b.Code = "
                                           "s.BrandCode WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY s.SlNo LIMIT 1"),
                            {codeKey(code)});
    if (!r) {
        out.error = r.error;
        return out;
    }
    if (r.query.next()) out.line = SlipLine{text(r.query.value(0)), text(r.query.value(1))};
    return out;
}

Fetched<QVector<BillFieldLine>> readBillFieldLines(const QSqlDatabase& db, const QString& billCode,
                                                   const QString& procedure)
{
    QVector<BillFieldLine> out;
    db::Result r = db::exec(
        db,
        QStringLiteral("SELECT s.SlNo, s.ModelNo, s.ItemSerialNo, s.TakeDescription, s.TakeWidth, s.TakeHeight, "
                       "i.Name, m.Name, i.HSNCode, "
                       "s.Qty, s.FreeQty, s.TotalQty, s.Rate, s.Amount, s.DiscountAmount, s.NetTotal, "
                       "s.VATPercent, s.VATAmount, s.NetAmountAfterVAT, s.CGSTPercent, s.SGSTPercent, "
                       "s.IGSTPercent, s.CessPercent, s.CGSTAmount, s.SGSTAmount, s.IGSTAmount, s.CessAmount "
                       "FROM SalesSub s LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
                       "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
                       "WHERE s.Code = ? AND s.IsInUse <> 0 ORDER BY s.SlNo"),
        {codeKey(billCode)});
    if (!r) return fetchFailed(sqlFailure(r.error, procedure), out);
    QSqlQuery& q = r.query;
    while (q.next()) {
        BillFieldLine l;
        l.slNo = qint64(number(q.value(0)));
        QString* const texts[] = {&l.modelNo, &l.serialNo, &l.description, &l.takeWidth, &l.takeHeight,
                                  &l.itemName, &l.unitName, &l.hsnCode};
        for (int i = 0; i < 8; ++i) *texts[i] = text(q.value(1 + i));
        double* const numbers[] = {&l.qty, &l.freeQty, &l.totalQty, &l.rate, &l.amount, &l.discountAmount,
                                   &l.netTotal, &l.vatPercent, &l.vatAmount, &l.netAmountAfterVAT,
                                   &l.cgstPercent, &l.sgstPercent, &l.igstPercent, &l.cessPercent,
                                   &l.cgstAmount, &l.sgstAmount, &l.igstAmount, &l.cessAmount};
        for (int i = 0; i < 18; ++i) *numbers[i] = number(q.value(9 + i));
        out << l;
    }
    return out;
}

void connectBillReads()
{
    printing::setBillReads({&loadTextBill, &loadBillHeader, &loadSlipLine, &readBillFieldLines});
}

}  // namespace registers
