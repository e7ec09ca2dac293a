/*
 * Gives a test known firm settings and sends what it prints to files that can be read back. A test
 * first inserts its items, bills and lines, then prints by report number and bill code, and
 * compares the lines of the file that appears in its folder. The firm settings and both printer
 * settings are shared by the whole process, so they are set before each test, and the receipt
 * set-up is taken back afterwards.
 */
#pragma once
// A data file with a firm, items and sale bills to print, the text printer port set to
// a file of the test's folder, and the receipt viewer printing into a PDF there.
#include "core/globals.h"
#include "printing/printreport.h"
#include "printing/textport.h"
#include "printing/ui/textprint.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// The defaults make a complete cash bill, so a test names only what differs. Designated
// initialisers have to follow the order of these members.
struct BillRow {
    int code = 1;
    // The number printed on the bill; code is the key by which a bill is looked up.
    int name = 17;
    const char* date = "2024-03-05";
    bool isCash = true;
    const char* partyName = "Ravi Kumar";
    const char* address1 = "12 Temple St";
    const char* partyCode = "";
    bool toMember = false;
    double concession = 0;
    double otherExpenses = 0;
    bool inUse = true;
};

// Nothing is worked out from anything else: a test sets each amount its report reads, and the rest
// stay zero.
struct LineRow {
    int slNo = 1;
    int item = 1;
    double qty = 1;
    double rate = 0, amount = 0, netTotal = 0;
    double vatPercent = 0, vatAmount = 0, netAmountAfterVAT = 0;
    double cgstPercent = 0, sgstPercent = 0, igstPercent = 0, cessPercent = 0;
    double cgstAmount = 0, sgstAmount = 0, igstAmount = 0, cessAmount = 0;
};

class PrintingTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base goes first because path() below builds on its folder.
        DbTest::SetUp();
        g_strCompanyCode = "5";
        g_strCompanyName = "Asha Stores";
        g_strAddress1 = "Main Road";
        g_strAddress2 = "Thrissur";
        g_strTin = "32ABCDE1234F1Z5";
        g_strPhone1 = "9447000001";
        g_strPhone2 = "0487222333";
        g_blnIsUnderCompositeScheme = false;
        g_blnUseGST = true;
        g_blnUseMembersInSale = false;
        g_strClientIDCaption = "Member ID";
        g_strJurisdictionTown = "Thrissur";
        printing::setTextPrinterPort("file:" + path("port.txt"));
        // The set-up runs for each receipt print, so it counts them as well as turning the printer
        // to a PDF.
        printing::ui::setReceiptPrinterSetup([this](QPrinter& p) {
            ++receiptsPrinted;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path("receipt.pdf"));
        });
    }
    void TearDown() override
    {
        // The set-up holds a pointer to this fixture, so it is removed before the fixture goes.
        printing::ui::setReceiptPrinterSetup({});
        DbTest::TearDown();
    }

    QString path(const QString& name) const { return QDir(folder()).filePath(name); }

    void item(int code, const QString& itemCode, const QString& name, double mrp, const QString& hsn = QString())
    {
        sql("INSERT INTO MItemMaster (Code, ItemCode, Name, MRP, HSNCode) VALUES (?, ?, ?, ?, ?)",
            {code, itemCode, name, mrp, hsn});
    }
    void bill(const BillRow& b)
    {
        sql("INSERT INTO SalesMain (Code, Name, Date, IsCash, PartyName, Address1, PartyCode, IsSaleToMember, "
            "ConcessionAmount, OtherExpenses, IsInUse, ExhibitionCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {b.code, b.name, b.date, b.isCash ? 1 : 0, b.partyName, b.address1, b.partyCode, b.toMember ? 1 : 0,
             b.concession, b.otherExpenses, b.inUse ? 1 : 0});
    }
    // billCode and billName repeat the code and name given to bill(), which tie the line to its
    // bill.
    void line(int billCode, int billName, const LineRow& l)
    {
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, Rate, Amount, NetTotal, VATPercent, VATAmount, "
            "NetAmountAfterVAT, CGSTPercent, SGSTPercent, IGSTPercent, CessPercent, CGSTAmount, SGSTAmount, "
            "IGSTAmount, CessAmount, IsInUse, ExhibitionCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, 1, 1)",
            {billCode, billName, l.slNo, l.item, l.qty, l.rate, l.amount, l.netTotal, l.vatPercent, l.vatAmount,
             l.netAmountAfterVAT, l.cgstPercent, l.sgstPercent, l.igstPercent, l.cessPercent, l.cgstAmount,
             l.sgstAmount, l.igstAmount, l.cessAmount});
    }
    void note(int type, int slNo, const QString& text)
    {
        sql("INSERT INTO MNote (NoteType, SlNo, Name) VALUES (?, ?, ?)", {type, slNo, text});
    }

    // The lines of a file written as the printer takes them (CR LF after every line).
    QStringList fileLines(const QString& file) const
    {
        QFile f(file);
        // A missing file gives one marker line and an empty file gives no lines, so a failed
        // comparison shows which it was.
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
        // Latin-1 turns each byte into one character, so printer control bytes stay as they were
        // written.
        QString text = QString::fromLatin1(f.readAll());
        if (text.isEmpty()) return {};
        EXPECT_TRUE(text.endsWith("\r\n"));
        // Without this the split would add an empty line at the end: "A", CR LF, "B", CR LF has to
        // give two lines.
        text.chop(2);
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "a line ended without CR";
        return text.split("\r\n");
    }

    printing::PrintOutcome print(int report, int code, printing::DocumentKind kind = printing::DocumentKind::SaleBill)
    {
        return printing::ui::PrintReport(report, {kind, QString::number(code)}, db);
    }
    // The forty-column bill as it reached the port, without the empty lines that fill its form.
    QStringList printed107(int code)
    {
        // The outcome is not looked at, so a print that wrote no file shows up as the marker line
        // of fileLines.
        print(printing::kReportTextBill, code);
        QStringList lines = fileLines(path("port.txt"));
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // The receipt bill is read from its own text file, and empty lines at its end are kept.
    QStringList printed111(int code)
    {
        print(printing::kReportReceiptBill, code);
        return fileLines(path("SaleBill.txt"));
    }

    int receiptsPrinted = 0;
};
