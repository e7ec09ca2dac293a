/*
 * Fills a receipt report with one stored receipt, the firm's heading and the party's name and
 * address. fillReceipt first reads the receipt, then the party through partyOf, and only then sets
 * texts on the report, so a failed read leaves the report as it was. The layout decides which text
 * objects are set and whether each is set twice. The small functions around it build the composed
 * lines.
 */
#include "accounts/receiptprint.h"

#include "admin/studentstore.h"
#include "accounts/voucherstore.h"
#include "core/money.h"
#include "core/text.h"
#include "core/textlayout.h"
#include "masters/partystore.h"

namespace accounts {

namespace {

bool holdsMoreThanBlanks(const QString& s) { return !s.trimmed().isEmpty(); }

// A name shorter than this many characters gets the large size on the single receipt.
constexpr int kLargeNameBelow = 25;
// Replaces only the size of the company name's font.
constexpr double kLargeNameSize = 26;

struct PrintedParty {
    QString name;
    QString line1;
    QString line2;
};

// The two copies' names of one text object: "X" and "X2".
void setBoth(reports::Report* report, ReceiptLayout layout, const QString& object, const QString& value)
{
    // In the two-copy layout "AmountText" also fills "AmountText2"; the single layout gets the
    // plain name only.
    report->setText(object, value);
    if (layout == ReceiptLayout::TwoCopies) report->setText(object + u'2', value);
}

Fetched<PrintedParty> partyOf(const QSqlDatabase& db, const Voucher& r, ReceiptLayout layout, bool hostel)
{
    // A receipt without a party code carries its party in its own sale fields, so no other table
    // is read.
    if (!holdsMoreThanBlanks(r.partyCode)) {
        return PrintedParty{r.salePartyName, r.saleAddress1, joinedAddress({r.saleAddress2, r.saleAddress3})};
    }
    // Only the single layout of a hostel reads the party code as a student's; the two-copy layout
    // looks it up among the parties even then.
    if (layout == ReceiptLayout::Single && hostel) {
        const Fetched<std::optional<Student>> read = readStudent(db, r.partyCode);
        if (!read.ok()) return fetchFailed<PrintedParty>(plainFailure(read.failure.description));
        const std::optional<Student>& s = read.value;
        // The father's name goes into the name text, and the address lines stay empty. With no
        // student found, only the separator " / Shri. " is printed.
        return PrintedParty{(s ? s->name : QString()) + QStringLiteral(" / Shri. ") + (s ? s->fName : QString()), {},
                            {}};
    }
    const auto read = masters::readParty(db, masters::PartyTable::Party, r.partyCode);
    if (!read.ok()) return fetchFailed<PrintedParty>(plainFailure(read.failure.description));
    const auto& p = read.value;
    // A code without a party is not a failure: the receipt prints with an empty name and address.
    if (!p) return PrintedParty{};
    return PrintedParty{p->name, p->add1, joinedAddress({p->add2, p->add3})};
}

QString paymentPhrase(const Voucher& r)
{
    // A cheque number of blanks counts as none, so the receipt says cash and the cheque date is
    // not used.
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
    // A blank part is skipped together with its separator: "Mall Road", "" and "Agra" give "Mall
    // Road , Agra".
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

Fetched<ReceiptFilled> fillReceipt(const QSqlDatabase& db, const QString& receiptCode, ReceiptLayout layout,
                                   const ReceiptPrintContext& ctx, reports::Report* report)
{
    const Fetched<std::optional<Voucher>> receipt = loadPrintableReceipt(db, receiptCode, ctx.exhibitionCode);
    if (!receipt.ok()) return fetchFailed(receipt.failure, ReceiptFilled::NotFound);
    // A missing receipt is a normal result, told apart from a read failure, which also carries
    // NotFound as its value but has ok() false.
    if (!receipt.value) return ReceiptFilled::NotFound;
    const Voucher& r = *receipt.value;
    // An amount that is not set prints as 0, in figures and in words alike.
    const double amount = r.amount.value_or(0);

    const Fetched<PrintedParty> read = partyOf(db, r, layout, ctx.hostel);
    if (!read.ok()) return fetchFailed(read.failure, ReceiptFilled::NotFound);
    const PrintedParty& party = read.value;

    setBoth(report, layout, QStringLiteral("CompanyNameText"), ctx.firm.companyName);
    setBoth(report, layout, QStringLiteral("CompanyAddressText"), companyAddressLine(ctx.firm));
    if (layout == ReceiptLayout::TwoCopies) {
        setBoth(report, layout, QStringLiteral("CompanyPhoneText"), companyPhoneLine(ctx.firm));
    } else {
        report->setText(QStringLiteral("CompanyDescription2Text"), ctx.firm.description2);
        // The length is taken without surrounding blanks: 24 characters get the large size, 25
        // keep the size of the layout.
        if (ctx.firm.companyName.trimmed().size() < kLargeNameBelow) {
            // A layout without this object is left alone.
            if (reports::ReportObject* o = report->layout().object(QStringLiteral("CompanyNameText"))) {
                // The font is copied from the object first, so that its other properties are kept
                // when the size changes.
                reports::TextFont font = o->font;
                font.size = kLargeNameSize;
                report->setFont(QStringLiteral("CompanyNameText"), font);
            }
        }
    }
    setBoth(report, layout, QStringLiteral("ReceiptNoText"), r.name);
    setBoth(report, layout, QStringLiteral("ReceiptDateText"), dateText(r.date));
    setBoth(report, layout, QStringLiteral("PartyNameText"), party.name);
    // The address is printed in the two-copy layout only, so the single one sets no address texts.
    if (layout == ReceiptLayout::TwoCopies) {
        setBoth(report, layout, QStringLiteral("PartyAddress1Text"), party.line1);
        setBoth(report, layout, QStringLiteral("PartyAddress2Text"), party.line2);
    }
    setBoth(report, layout, QStringLiteral("AmountText"), money(amount));
    setBoth(report, layout, QStringLiteral("AmountInWordsText"), amountInWordsOnReceipt(amount));
    // The payment mode has a text object of its own in the single layout, so it is set once and
    // without setBoth.
    if (layout == ReceiptLayout::Single) report->setText(QStringLiteral("PaymentModeText"), paymentPhrase(r));
    return ReceiptFilled::Filled;
}

}  // namespace accounts
