/*
 * Builds both sale reports in the same way: read the data, load the design, set the texts, then
 * mark the result Ready. The fill functions only set texts on a design that is already loaded, and
 * take a null pointer for a bill or line that was not found. The make functions do the reading and
 * return early on an error that stops the report. They set the status as the last step, so an
 * early return carries the failure and never a Ready report.
 */
#include "printing/invoiceslip.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/money.h"
#include "printing/billfields.h"
#include "reports/crptfieldsstore.h"
#include "stock/barcodetext.h"

namespace printing {

namespace {

using reports::Report;

const QString kCopy2 = QStringLiteral("Copy2");

// A tax number and its caption: both empty when the firm has none.
void setTaxNumber(Report& r, const QString& object, const QString& number)
{
    // A number made of blanks counts as none. The caption object is named after the value object,
    // "txtTin" and "txtTinCaption", and is emptied with it so that no label stands without its
    // number. With a number the caption keeps what the design gives it.
    if (!number.trimmed().isEmpty()) {
        r.setText(object, number);
        return;
    }
    r.setText(object, QString());
    r.setText(object + QStringLiteral("Caption"), QString());
}

void setSlipText(Report& r, const QString& object, const QString& text)
{
    r.setText(object, text);
    // The second copy's object carries the first one's name plus the suffix, so "txtBarCode" also
    // fills "txtBarCodeCopy2". The names in the design must keep to this pairing.
    r.setText(object + kCopy2, text);
}

}  // namespace

InvoiceSettings InvoiceSettings::fromGlobals()
{
    return {g_strUserCode, g_strCompanyName, g_strAddress1, g_strCstNo, g_strTin};
}

void fillSalesInvoice(Report& r, const TextBill* bill, const InvoiceSettings& s)
{
    if (bill) {
        r.setText("txtBillNo", bill->billNo);
        r.setText("txtBillDate", bill->date.toString(QStringLiteral("dd/MM/yyyy ")));
        // The party's master wins over the names typed into the bill whenever there is one.
        const Buyer& buyer = bill->partyCode.trimmed().isEmpty() ? bill->cashBuyer : bill->party;
        r.setText("txtPartyName", buyer.name);
        r.setText("txtPartyAddress1", buyer.address1);
        r.setText("txtPartyAddress2", buyer.address2);
        r.setText("txtPartyAddress3", buyer.address3);
        r.setText("txtTotalAmount", money(bill->totalAmount));
        r.setText("txtConcessionAmount", money(bill->concession));
        r.setText("txtOtherExpenses", money(bill->otherExpenses));
        // The net amount is the bill's own value; it is not worked out here from the three amounts
        // above.
        r.setText("txtNetAmount", money(bill->netAmount));
    }
    setTaxNumber(r, QStringLiteral("txtCstNo"), s.cstNo);
    setTaxNumber(r, QStringLiteral("txtTin"), s.tin);
    r.setText("txtHeading", s.companyName);
    r.setText("txtSubHeading", s.address1);
}

void fillSalesSlip(Report& r, const TextBill* bill, const QString& barCode, const SlipLine* line)
{
    if (bill) {
        setSlipText(r, QStringLiteral("txtSlipDateTime"), bill->date.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        setSlipText(r, QStringLiteral("txtSlipTime"), bill->date.toString(QStringLiteral("HH:mm")));
        setSlipText(r, QStringLiteral("txtBarCode"), barCode + bill->billNo);
    }
    if (line) {
        setSlipText(r, QStringLiteral("txtBrandName"), line->brandName);
        setSlipText(r, QStringLiteral("txtModelNo"), line->modelNo);
    }
}

BillReport makeSalesInvoiceReport(const QSqlDatabase& db, qint64 code, const InvoiceSettings& s)
{
    const QString procedure = QStringLiteral("setForm");
    const QString key = QString::number(code);
    BillReport out;
    // The rows must be written before they are read back below under the same user code. A failure
    // here goes out unchanged with its own procedure name, while the later ones are reported under
    // "setForm".
    if (Failure f = MakeSaleBillFields(db, key, s.userCode)) {
        out.failure = f;
        return out;
    }
    const LoadedBill loaded = loadBillHeader(db, key, 0);
    if (loaded.error.isValid()) {
        out.failure = sqlFailure(loaded.error, procedure);
        return out;
    }
    Failure failed;
    const reports::ReportTable rows =
        takeValue(reports::readCrptFields(db, reports::kReportSaleBillRows, s.userCode), &failed);
    // The design is loaded only when the rows could be read, so `failed` keeps the first failure.
    if (!failed) failed = out.report.load(QStringLiteral("crptSalesInvoice"));
    if (failed) {
        out.failure = {db::kErrGeneral, failed.description, procedure};
        return out;
    }
    fillSalesInvoice(out.report, loaded.bill ? &*loaded.bill : nullptr, s);
    out.report.setData(rows);
    if (loaded.bill) out.report.setTitle(QStringLiteral("Invoice %1").arg(loaded.bill->billNo));
    out.status = BillReport::Status::Ready;
    return out;
}

BillReport makeSalesSlipReport(const QSqlDatabase& db, qint64 code)
{
    const QString procedure = QStringLiteral("setForm");
    const QString key = QString::number(code);
    BillReport out;
    const LoadedBill loaded = loadBillHeader(db, key, 0);
    const LoadedSlipLine line = loadSlipLine(db, key);
    if (loaded.error.isValid() || line.error.isValid()) {
        // Both reads have run by now; when both failed, the bill header's error is the one
        // reported.
        out.failure = sqlFailure(loaded.error.isValid() ? loaded.error : line.error, procedure);
        return out;
    }
    if (const Failure f = out.report.load(QStringLiteral("crptSalesSlip"))) {
        out.failure = {db::kErrGeneral, f.description, procedure};
        return out;
    }
    // Stays empty without a bill, which does no harm because fillSalesSlip sets the bar code only
    // when it has a bill.
    QString barCode;
    if (loaded.bill) {
        QString slipNo = loaded.bill->refferenceNo;
        const Fetched<QString> bars = stock::getBarCode(db, slipNo);
        if (!bars.ok()) out.notices << bars.failure;
        barCode = bars.value();
    }
    fillSalesSlip(out.report, loaded.bill ? &*loaded.bill : nullptr, barCode, line.line ? &*line.line : nullptr);
    if (loaded.bill) out.report.setTitle(QStringLiteral("Slip %1").arg(loaded.bill->billNo));
    out.status = BillReport::Status::Ready;
    return out;
}

}  // namespace printing
