// The exported letter, read back from the .odt with odfpy: its paragraphs in order with
// their emphasis, the table of the ticked columns, the numbered terms and the signature.
#include "core/clock.h"
#include "core/ui/datebox.h"
#include "quotationwindowtest.h"
#include "support/exportboxes.h"
#include "support/pythonreader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace quotations;

namespace {

// Exports a quotation to an .odt letter through the window and checks what another reader finds in
// it. The fixture stores one quotation with its line and terms and opens the window on them;
// exported() then presses the export button and hands the saved path to this script. The script
// resolves the automatic styles and prints JSON with three parts: paragraphs as kind, text and
// marks, table cells as text and boldness, and the list numbering. B or U is set when a paragraph
// has spans and all of them carry the style; J comes from the paragraph's own style.
const char* kReadLetter = R"(
import sys, json
from odf.opendocument import load
from odf import table, text, style, teletype
doc = load(sys.argv[1])
props = {}
for s in doc.automaticstyles.getElementsByType(style.Style):
    d = props.setdefault(s.getAttribute("name"), {})
    for tp in s.getElementsByType(style.TextProperties):
        if tp.getAttribute("fontweight"): d["bold"] = tp.getAttribute("fontweight") == "bold"
        u = tp.getAttribute("textunderlinestyle")
        if u: d["underline"] = u != "none"
    for pp in s.getElementsByType(style.ParagraphProperties):
        if pp.getAttribute("textalign"): d["align"] = pp.getAttribute("textalign")
def flags(p):
    names = [s.getAttribute("stylename") for s in p.getElementsByType(text.Span)]
    mark = ""
    if names and all(props.get(n, {}).get("bold") for n in names): mark += "B"
    if names and all(props.get(n, {}).get("underline") for n in names): mark += "U"
    if props.get(p.getAttribute("stylename"), {}).get("align") == "justify": mark += "J"
    return mark
out = []
cells = []
body = [n for n in doc.body.childNodes if n.nodeType == 1 and n.qname[1] == "text"][0]
for n in [n for n in body.childNodes if n.nodeType == 1]:
    kind = n.qname[1]
    if kind == "p":
        out.append(["p", teletype.extractText(n), flags(n)])
    elif kind == "list":
        for p in n.getElementsByType(text.P):
            out.append(["li", teletype.extractText(p), flags(p)])
    elif kind == "table":
        out.append(["table", "", ""])
        for r in n.getElementsByType(table.TableRow):
            cells.append([["".join(teletype.extractText(p) for p in c.getElementsByType(text.P)),
                           all(flags(p).startswith("B") for p in c.getElementsByType(text.P) if teletype.extractText(p))]
                          for c in r.getElementsByType(table.TableCell)])
numbering = []
for ls in doc.automaticstyles.getElementsByType(text.ListStyle):
    for lv in ls.getElementsByType(text.ListLevelStyleNumber):
        numbering.append([lv.getAttribute("numformat"), lv.getAttribute("numsuffix")])
print(json.dumps({"paragraphs": out, "cells": cells, "numbering": numbering}))
)";

// Tests inherit a window that already shows quotation code 4, number 7, so they can toggle ticks
// or export at once. The differing code and number reveal which of the two a result was built
// from.
class LetterExportTest : public QuotationWindowTest {
protected:
    void SetUp() override
    {
        QuotationWindowTest::SetUp();
        addTerm(1, "Prices are ex-works", 1);
        // The last argument makes this term bold, which the letter shows as "li:BJ" where the
        // plain first term gives "li:J".
        addTerm(2, "Delivery in 2 weeks", 2, true);
        addTerm(3, "Not chosen", 3);
        addItem(5, "Fan");
        // PartyAdd2 holds a single space on purpose: the letter must treat it as empty and go from
        // "12 MG Road" straight to "Pune" without a gap.
        insertRow("QMain", {{"Code", 4}, {"Name", 7}, {"RefNo", "R/7"}, {"PartyName", "Ravi Kumar"},
                            {"PartyAdd1", "12 MG Road"}, {"PartyAdd2", " "}, {"PartyAdd3", "Pune"},
                            {"Subject", "Fans for the hall"}, {"Date", "2024-05-02"}});
        // Quantity, rate and total are texts here, so "3,000.00" has to reach the table cell with
        // its comma as stored.
        insertRow("QSub", {{"Code", "4_1"}, {"Name", "4"}, {"SlNo", 1}, {"ItemCode", 5}, {"Qty", "2 Nos"},
                           {"Rate", "1,500.00"}, {"Total", "3,000.00"}});
        // Terms 1 and 2 are stored ticked and term 3 unticked, so a plain export lists two of the
        // three.
        for (int t : {1, 2, 3})
            insertRow("QuotationTerms", {{"Code", QString("4_%1").arg(t)}, {"Name", "4"}, {"SlNo", t},
                                         {"TermsCode", t}, {"Selected", t < 3 ? 1 : 0}});
        open();
    }

    // Gives an empty object when no letter was opened, so a caller's later checks fail on missing
    // content. A Python error is reported as a failed expectation and does not stop the test.
    QJsonObject exported()
    {
        w->cmdExportToWord_Click();
        // Calling last() on an empty list is not allowed, so this return has to come before the
        // read.
        if (opened.isEmpty()) return {};
        QString error;
        const QJsonObject out = readWithPython(QString::fromLatin1(kReadLetter), opened.last(), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return out;
    }
    // Keeps the text of a table row and drops the boldness stored beside it: [["Fan", true]]
    // becomes {"Fan"}.
    static QStringList row(const QJsonArray& cells)
    {
        QStringList out;
        for (const QJsonValue& c : cells) out << c.toArray()[0].toString();
        return out;
    }
};

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper
// function it would leave the helper and let the test run on.
#define SKIP_WITHOUT_PYTHON() \
    if (!QFileInfo::exists("/usr/bin/python3")) GTEST_SKIP() << "/usr/bin/python3 is not installed"

TEST_F(LetterExportTest, TheLetterReadsInOrderWithItsEmphasis)
{
    SKIP_WITHOUT_PYTHON();
    const QJsonObject d = exported();
    ASSERT_EQ(opened.size(), 1);
    // In Exports/ of the program folder, named after the quotation and the time.
    EXPECT_EQ(opened[0], folder() + "/Exports/Quotation 7 " + Clock::now().toString("dd-MM-yyyy HH.mm.ss") + ".odt");
    QStringList shown;
    for (const QJsonValue& p : d["paragraphs"].toArray()) {
        const QJsonArray a = p.toArray();
        // Joined as kind, marks, text. A bold justified subject reads "p:BJ:Sub.: Fans for the
        // hall" and an empty paragraph reads "p::".
        shown << a[0].toString() + ":" + a[2].toString() + ":" + a[1].toString();
    }
    // The blank paragraphs are part of the layout being checked, so adding or removing a spacer in
    // the letter changes this list. The stored date 2024-05-02 appears as 02/05/2024.
    const QStringList expected = {
        "p::Dated: 02/05/2024",
        "p::Ref: R/7",
        "p::",
        "p:B:To,",
        "p:B:The Ravi Kumar,",
        "p:B:12 MG Road",
        "p:B:Pune",
        "p:BJ:Sub.: Fans for the hall",
        "p::",
        "p::Dear Sir,",
        "p::",
        "p:J:With reference to the subject mentioned above, we are hereby submitting our most competitive proposal "
        "for your requirement as desired by you as follows: -",
        "p::",
        "p:BU:QUOTATION:",
        "p::",
        "table::",
        "p:BU:Terms & Conditions",
        "li:J:Prices are ex-works",
        "li:BJ:Delivery in 2 weeks",
        "p::",
        "p:J:We hope you shall find the above in line with your requirement. For any further clarification / "
        "information please feel free to contact us.",
        "p::",
        "p:J:We shall now look forward to the pleasure of receiving a valued opportunity to serve the esteemed "
        "organization as yours.",
        "p::",
        "p:J:Thanking you and assuring you of our best services always.",
        "p::",
        "p::Yours faithfully,",
        "p::",
        "p:B:FOR SHARMA TRADERS",
        "p::",
        "p::",
        "p::",
        "p:B:(Authorized Signatory)",
    };
    EXPECT_EQ(shown, expected);
    // The numbers of the terms are not in the paragraph text, so they are checked through the list
    // style: format "1" with suffix "." gives 1., 2. and so on.
    const QJsonArray numbering = d["numbering"].toArray();
    ASSERT_FALSE(numbering.isEmpty());
    EXPECT_EQ(numbering[0].toArray()[0].toString(), "1");
    EXPECT_EQ(numbering[0].toArray()[1].toString(), ".");
}

TEST_F(LetterExportTest, TheTableHoldsTheTickedColumnsWithBoldCaptions)
{
    SKIP_WITHOUT_PYTHON();
    // The columns start ticked, so one toggle takes Rate out and leaves the other seven.
    w->toggleColumnTick(ColRate);
    const QJsonArray cells = exported()["cells"].toArray();
    // One caption row and one row for the single stored line.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(row(cells[0].toArray()), QStringList({"SlNo.", "Brand", "Category", "Item", "Model", "Qty", "Amount"}));
    for (const QJsonValue& c : cells[0].toArray()) EXPECT_TRUE(c.toArray()[1].toBool());
    // The fan was added without brand, category or model; those cells stay in place as empty texts
    // so that the values still stand under their captions.
    EXPECT_EQ(row(cells[1].toArray()), QStringList({"1", "", "", "Fan", "", "2 Nos", "3,000.00"}));
}

TEST_F(LetterExportTest, TermsTickedOnTheScreenAreExportedWithoutSaving)
{
    SKIP_WITHOUT_PYTHON();
    // Swaps the stored choice on the screen: term 1 loses its tick and term 3 gains one, while
    // term 2 stays ticked.
    w->toggleTermTick(1);
    w->toggleTermTick(3);
    QStringList items;
    for (const QJsonValue& p : exported()["paragraphs"].toArray())
        if (p.toArray()[0].toString() == "li") items << p.toArray()[1].toString();
    EXPECT_EQ(items, QStringList({"Delivery in 2 weeks", "Not chosen"}));
    // The row still says ticked, which shows that the export read the window and did not save it
    // on the way.
    EXPECT_EQ(column("SELECT Selected FROM QuotationTerms WHERE Code = '4_1'"), "1");
}

TEST_F(LetterExportTest, AnEmptyWindowOrNoColumnWritesNothing)
{
    // With the captioned columns all unticked there is no table to write, and the export stops
    // with a message before a file is made.
    for (int c = 0; c < kCaptionedColumns; ++c) w->toggleColumnTick(c);
    w->cmdExportToWord_Click();
    EXPECT_EQ(messages.last(), "Select at least one column to export");
    // No quotation has code 99, so the window is left without one to export.
    w->showQuotation("99");
    w->cmdExportToWord_Click();
    EXPECT_EQ(messages.last(), "Qutation does not exist");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(folder() + "/Exports").entryList({"*.odt"}).isEmpty());
}

TEST_F(LetterExportTest, AFolderThatCannotBeWrittenIsReported)
{
    blockExportsFolder(folder());
    w->cmdExportToWord_Click();
    EXPECT_TRUE(opened.isEmpty());
    expectOnlyErrorBox(messages, "cmdExportToWord_Click");
}

// The saved letter is the success: with no program to open it, a note says where it is.
TEST_F(LetterExportTest, WithNoProgramToOpenTheLetterANoteGivesItsPathAndNoErrorShows)
{
    // Replaces the opener with one that records the path and returns false, the answer for a
    // letter no program could open. The path is kept so the note can be compared with it.
    w->openExported = [this](const QString& path) {
        opened << path;
        return false;
    };
    w->cmdExportToWord_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(".odt"));
    expectOnlyUnopenedNote(messages, opened[0]);
}

}  // namespace
