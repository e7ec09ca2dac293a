// Draws the README's picture of the GST sale bill window (scripts/picture runs it under
// Xvfb): a new data file in the program folder (VESSARO_HOME) with GST on, a working
// period, a customer, two items and one saved bill, shown in the bill window as a user
// sees it after Save, and the window grabbed into the PNG named on the command line.
// The clock stands still at a fixed moment, so the picture changes only when the window
// does.
#include "admin/exhibitionstore.h"
#include "app/newdatafile.h"
#include "app/startup.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/paths.h"
#include "masters/itemstore.h"
#include "masters/partystore.h"
#include "sales/salecalc.h"
#include "sales/salesave.h"
#include "sales/ui/salegstwindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

namespace {

const QDateTime kMoment(QDate(2026, 12, 18), QTime(10, 30));

int fail(const QString& what)
{
    std::fprintf(stderr, "picture: %s\n", qPrintable(what));
    return 1;
}

bool ok(const SaveResult& saved, const QString& what, QString* error)
{
    if (saved.ok) return true;
    *error = what + QStringLiteral(": ") + saved.failure.description;
    for (const Reason& r : saved.reasons) *error += QStringLiteral(" ") + r.text;
    return false;
}

// An item as the item window saves it: GST at 9 % central and 9 % state.
QString addItem(const QString& name, const QString& code, const QString& hsn, double sp, QString* error)
{
    items::ItemRecord item;
    item.name = name;
    item.itemCode = code;
    item.hsnCode = hsn;
    item.sp = item.mrp = sp;
    item.cgst = item.sgst = 9;
    const SaveResult saved = items::saveItem(g_cnnMain, item, true, g_strUserCode);
    return ok(saved, QStringLiteral("item"), error) ? saved.code : QString();
}

sales::SaleLine line(const QString& itemKey, const QString& code, const QString& name, double qty, double rate)
{
    sales::SaleLine l;
    l.itemKey = itemKey.toLongLong();
    l.itemCode = code;
    l.description = name;
    l.qty = l.totalQty = qty;
    l.rate = rate;
    sales::setTaxRates(l, 9, 9, 0, 0, false);
    sales::calculateLineAmounts(l, false);
    return l;
}

// The first day's records, saved through the stores the windows use; the bill's Code.
QString firstDay(QString* error)
{
    const Fetched<ExhibitionProposal> next = proposeExhibition(g_cnnMain);
    if (!next.ok()) {
        *error = next.failure.description;
        return {};
    }
    Exhibition period{QString::number(next.value().code), QStringLiteral("1"), QDate(2026, 4, 1),
                             QDate(2027, 3, 31)};
    const SaveResult year = saveExhibition(g_cnnMain, period, true);
    if (!ok(year, QStringLiteral("working period"), error)) return {};
    g_strExhibitionCode = year.code;

    const Fetched<masters::PartyRecord> proposed =
        masters::newParty(g_cnnMain, masters::PartyTable::Party, g_strSessionCode, g_strCompanyCode);
    if (!proposed.ok()) {
        *error = proposed.failure.description;
        return {};
    }
    masters::PartyRecord party = proposed.value();
    party.name = QStringLiteral("RAVI STORES");
    party.add1 = QStringLiteral("12 MARKET ROAD");
    party.city = QStringLiteral("KOCHI");
    party.state = QStringLiteral("KERALA");
    party.gstNo = QStringLiteral("32ABCDE1234F1Z5");
    const SaveResult customer = masters::saveParty(g_cnnMain, masters::PartyTable::Party, party, true);
    if (!ok(customer, QStringLiteral("party"), error)) return {};

    const QString jug = addItem(QStringLiteral("STEEL JUG 1 L"), QStringLiteral("J1"), QStringLiteral("7323"), 250, error);
    const QString flask = addItem(QStringLiteral("VACUUM FLASK 500 ML"), QStringLiteral("F5"), QStringLiteral("9617"), 480, error);
    if (jug.isEmpty() || flask.isEmpty()) return {};

    sales::SaleBill bill;
    bill.date = kMoment.date();
    bill.partyCode = customer.code;
    bill.partyName = party.name;
    bill.address1 = party.add1;
    bill.address2 = party.city;
    bill.address3 = party.state;
    bill.gstNo = party.gstNo;
    bill.exhibitionCode = g_strExhibitionCode.toLongLong();
    bill.userCode = g_strUserCode;
    bill.lines = {line(jug, QStringLiteral("J1"), QStringLiteral("STEEL JUG 1 L"), 4, 250),
                  line(flask, QStringLiteral("F5"), QStringLiteral("VACUUM FLASK 500 ML"), 2, 480)};
    sales::recomputeForSave(bill, false, sales::RoundOff::Nearest);
    sales::SaleSaveContext ctx;
    ctx.period = bill.exhibitionCode;
    ctx.userCode = g_strUserCode;
    ctx.roundOff = sales::RoundOff::Nearest;
    const SaveResult saved = sales::saveSale(g_cnnMain, bill, ctx);
    return ok(saved, QStringLiteral("sale bill"), error) ? saved.code : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) return fail(QStringLiteral("usage: vessaro-picture <file.png>"));
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // A box the program would show goes to the terminal instead of waiting for a click.
    setMessageSink([](const MessageRequest& r) {
        std::fprintf(stderr, "picture: message: %s\n", qPrintable(r.text));
        return r.defaultAnswer;
    });
    Clock::useManual(kMoment);
    g_dtToday = kMoment.date();

    const QString file = programPath(QStringLiteral("data/Stock.db"));
    if (QFileInfo::exists(file)) return fail(file + QStringLiteral(" exists; the picture needs a new program folder"));
    QString error;
    if (!QDir().mkpath(programPath(QStringLiteral("data")))) return fail(QStringLiteral("cannot make the data folder"));
    app::NewDataFile answers;
    answers.firmName = QStringLiteral("SREE TRADERS");
    answers.userName = QStringLiteral("OWNER");
    answers.password = answers.passwordAgain = QStringLiteral("counter1");
    if (const Failure made = app::createDataFile(file, answers); made.failed()) return fail(made.description);
    const app::StepResult opened = app::openMainConnection(file);
    if (!opened.ok) return fail(opened.description);
    const app::StepResult company = app::readCompanyRecord();
    if (!company.ok) return fail(company.description);
    g_blnUseGST = true;
    g_blnRoundOff = true;
    g_strUserCode = QStringLiteral("1");

    const QString code = firstDay(&error);
    if (code.isEmpty()) return fail(error);

    frmSaleGST window;
    window.m_blnView = window.m_blnAdd = window.m_blnModify = window.m_blnDelete = true;
    window.Form_Load();
    window.getDetail(code);
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(target)) return fail(QStringLiteral("cannot write ") + target);
    app::closeMainConnection();
    return 0;
}
