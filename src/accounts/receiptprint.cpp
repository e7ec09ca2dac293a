#include "accounts/receiptprint.h"

#include "admin/studentstore.h"
#include "core/db.h"
#include "core/money.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "masters/partystore.h"

namespace accounts {

namespace {

bool holdsMoreThanBlanks(const QString& s) { return !s.trimmed().isEmpty(); }

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A name shorter than this many characters gets the large size on the single receipt.
constexpr int kLargeNameBelow = 25;
constexpr double kLargeNameSize = 26;

struct PrintedReceipt {
    QString name;
    QDate date;
    QString partyCode;
    double amount = 0;
    QString chequeNo;
    QDate chequeDate;
    QString salePartyName, saleAddress1, saleAddress2, saleAddress3;
};

struct PrintedParty {
    QString name;
    QString line1;
    QString line2;
};

// The two copies' names of one text object: "X" and "X2".
void setBoth(reports::Report* report, ReceiptLayout layout, const QString& object, const QString& value)
{
    report->setText(object, value);
    if (layout == ReceiptLayout::TwoCopies) report->setText(object + u'2', value);
}

PrintedParty partyOf(const QSqlDatabase& db, const PrintedReceipt& r, ReceiptLayout layout, bool hostel,
                     QString* error)
{
    if (!holdsMoreThanBlanks(r.partyCode)) {
        QString line2 = r.saleAddress2;
        if (holdsMoreThanBlanks(r.saleAddress3)) line2 += QStringLiteral(", ") + r.saleAddress3;
        return {r.salePartyName, r.saleAddress1, line2};
    }
    if (layout == ReceiptLayout::Single && hostel) {
        QSqlError e;
        const auto s = readStudent(db, r.partyCode, &e);
        if (e.isValid() && error) *error = e.text();
        return {(s ? s->name : QString()) + QStringLiteral(" / Shri. ") + (s ? s->fName : QString()), {}, {}};
    }
    QSqlError e;
    const auto p = masters::readParty(db, masters::PartyTable::Party, r.partyCode, &e);
    if (e.isValid() && error) *error = e.text();
    if (!p) return {};
    QString line2 = p->add2;
    if (holdsMoreThanBlanks(p->add3)) line2 += QStringLiteral(", ") + p->add3;
    return {p->name, p->add1, line2};
}

QString paymentPhrase(const PrintedReceipt& r)
{
    const QString chequeNo = r.chequeNo.trimmed();
    if (chequeNo.isEmpty()) return QStringLiteral("through Cash ");
    return QStringLiteral("through Cheque No. ") + chequeNo + QStringLiteral(" dated ") + dateText(r.chequeDate);
}

}  // namespace

ReceiptLayout receiptLayoutFor(const QString& receiptType)
{
    return receiptType == QLatin1String("Single") ? ReceiptLayout::Single : ReceiptLayout::TwoCopies;
}

QString receiptLayoutName(ReceiptLayout layout)
{
    return layout == ReceiptLayout::Single ? QStringLiteral("crptReceiptSingle") : QStringLiteral("crptReceipt");
}

QString companyAddressLine(const FirmHeading& firm)
{
    QString line = firm.address1;
    if (holdsMoreThanBlanks(firm.address2)) line += QStringLiteral(" , ") + firm.address2;
    if (holdsMoreThanBlanks(firm.address3)) line += QStringLiteral(" , ") + firm.address3;
    return line;
}

QString companyPhoneLine(const FirmHeading& firm)
{
    QString line = QStringLiteral("Phone No.: ") + firm.phone1;
    if (holdsMoreThanBlanks(firm.phone2)) line += QStringLiteral(" , ") + firm.phone2;
    return line;
}

QString amountInWordsOnReceipt(double amount) { return NumberToWords(amount) + QStringLiteral(" Only"); }

ReceiptFilled fillReceipt(const QSqlDatabase& db, const QString& receiptCode, ReceiptLayout layout,
                          const ReceiptPrintContext& ctx, reports::Report* report, QString* error)
{
    db::Result q = db::exec(db,
                            QStringLiteral("SELECT Name, Date, Partycode, Amount, ChequeNo, ChequeDate, SalePartyName, "
                                           "SaleAddress1, SaleAddress2, SaleAddress3 FROM Receipts "
                                           "WHERE Code = ? AND IsInUse <> 0 AND ExhibitionCode = ? ORDER BY Name"),
                            {qint64(Val(receiptCode)), Val(ctx.exhibitionCode)});
    if (!q) {
        if (error) *error = q.error.text();
        return ReceiptFilled::Failed;
    }
    if (!q.query.next()) return ReceiptFilled::NotFound;
    const QSqlQuery& row = q.query;
    PrintedReceipt r;
    r.name = row.value(0).isNull() ? QString() : numberText(row.value(0).toDouble());
    r.date = parseDate(text(row.value(1)));
    r.partyCode = text(row.value(2));
    r.amount = row.value(3).toDouble();
    r.chequeNo = text(row.value(4));
    r.chequeDate = parseDate(text(row.value(5)));
    r.salePartyName = text(row.value(6));
    r.saleAddress1 = text(row.value(7));
    r.saleAddress2 = text(row.value(8));
    r.saleAddress3 = text(row.value(9));

    QString lookupError;
    const PrintedParty party = partyOf(db, r, layout, ctx.hostel, &lookupError);
    if (!lookupError.isEmpty()) {
        if (error) *error = lookupError;
        return ReceiptFilled::Failed;
    }

    setBoth(report, layout, QStringLiteral("CompanyNameText"), ctx.firm.companyName);
    setBoth(report, layout, QStringLiteral("CompanyAddressText"), companyAddressLine(ctx.firm));
    if (layout == ReceiptLayout::TwoCopies) {
        setBoth(report, layout, QStringLiteral("CompanyPhoneText"), companyPhoneLine(ctx.firm));
    } else {
        report->setText(QStringLiteral("CompanyDescription2Text"), ctx.firm.description2);
        if (ctx.firm.companyName.trimmed().size() < kLargeNameBelow) {
            if (reports::ReportObject* o = report->layout().object(QStringLiteral("CompanyNameText"))) {
                reports::TextFont font = o->font;
                font.size = kLargeNameSize;
                report->setFont(QStringLiteral("CompanyNameText"), font);
            }
        }
    }
    setBoth(report, layout, QStringLiteral("ReceiptNoText"), r.name);
    setBoth(report, layout, QStringLiteral("ReceiptDateText"), dateText(r.date));
    setBoth(report, layout, QStringLiteral("PartyNameText"), party.name);
    if (layout == ReceiptLayout::TwoCopies) {
        setBoth(report, layout, QStringLiteral("PartyAddress1Text"), party.line1);
        setBoth(report, layout, QStringLiteral("PartyAddress2Text"), party.line2);
    }
    setBoth(report, layout, QStringLiteral("AmountText"), money(r.amount));
    setBoth(report, layout, QStringLiteral("AmountInWordsText"), amountInWordsOnReceipt(r.amount));
    if (layout == ReceiptLayout::Single) report->setText(QStringLiteral("PaymentModeText"), paymentPhrase(r));
    return ReceiptFilled::Filled;
}

}  // namespace accounts
