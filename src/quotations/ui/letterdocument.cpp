/*
 * Builds the letter in memory as a QTextDocument and then writes it out as OpenDocument text.
 * writeLetterDocument dictates the fixed order of the parts to a Typist, whose single cursor moves
 * down the document, so each call lands below the one before. A table leaves that cursor in an
 * empty paragraph, which is why paragraphAfterTable must be the next call after table. Nothing
 * reaches the disk until the whole letter is composed.
 */
#include "quotations/ui/letterdocument.h"

#include "core/ui/documenttable.h"

#include <QFont>
#include <QIODevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

namespace quotations {

namespace {

// Callers name the members they set, and C++20 wants those names in the order declared here, so
// moving a member breaks the calls. `justify` belongs to the paragraph and acts in
// Typist::paragraph only; charFormat ignores it.
struct Emphasis {
    bool bold = false;
    bool underline = false;
    bool justify = false;
};

// Types the letter paragraph by paragraph; the first call fills the document's own first
// paragraph, every later one starts a new paragraph.
class Typist {
public:
    explicit Typist(QTextDocument* doc) : m_cursor(doc) {}

    void paragraph(const QString& text, Emphasis e = {})
    {
        // A new QTextDocument already holds one empty block, so inserting another before the first
        // text would leave a blank line at the head of the letter. The plain format is passed on
        // purpose: without it a new block takes over the alignment of the block before it.
        if (m_started) m_cursor.insertBlock(plainBlock());
        m_started = true;
        if (e.justify) {
            QTextBlockFormat f = m_cursor.blockFormat();
            f.setAlignment(Qt::AlignJustify);
            m_cursor.setBlockFormat(f);
        }
        m_cursor.insertText(text, charFormat(e));
    }
    void empty(int count = 1)
    {
        for (int i = 0; i < count; ++i) paragraph(QString());
    }

    void table(const QStringList& captions, const QVector<QStringList>& rows)
    {
        // With no line the table keeps one empty row under its captions.
        const int tableRows = 1 + std::max<int>(1, int(rows.size()));
        m_cursor.insertBlock(plainBlock());
        QTextTableFormat format = gridTableFormat();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // `captions` must not be empty, since Qt makes no table without columns and returns null.
        // cmdExportToWord_Click turns such a letter away before it gets here.
        QTextTable* t = m_cursor.insertTable(tableRows, int(captions.size()), format);
        drawCellBorders(t);
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                QTextTableCell cell = t->cellAt(r, c);
                // Row 0 holds the captions and row r the line r - 1. With no lines the table has 2
                // rows, and row 1 finds 0 < 0 false and stays empty. value(c) gives an empty text
                // where a line has fewer cells than there are captions.
                const QString text = r == 0 ? captions.at(c) : (r - 1 < rows.size() ? rows.at(r - 1).value(c) : QString());
                cell.firstCursorPosition().insertText(text, charFormat({.bold = r == 0}));
            }
        // insertTable leaves the cursor in the first cell; without this move the rest of the
        // letter would be typed inside the table.
        m_cursor.movePosition(QTextCursor::End);
    }

    // The first paragraph after the table takes the empty paragraph Qt keeps there.
    void paragraphAfterTable(const QString& text, Emphasis e)
    {
        // Formats the paragraph already there instead of inserting one; going through paragraph()
        // would leave a blank line between the table and this heading.
        m_cursor.setBlockFormat(plainBlock());
        m_cursor.insertText(text, charFormat(e));
    }

    void numbered(const QVector<LetterTermText>& terms)
    {
        QTextList* list = nullptr;
        for (const LetterTermText& t : terms) {
            paragraph(QString(), {.justify = true});
            // The list is made from the first term's paragraph and the later ones join it, so the
            // numbers run on; a new list for each term would number them all 1. Without terms no
            // list is made.
            if (!list) {
                QTextListFormat f;
                f.setStyle(QTextListFormat::ListDecimal);
                f.setNumberSuffix(QStringLiteral("."));
                list = m_cursor.createList(f);
            } else {
                list->add(m_cursor.block());
            }
            m_cursor.insertText(t.text, charFormat({.bold = t.bold}));
        }
        // The paragraph after the list carries no number.
        m_cursor.insertBlock(plainBlock());
    }

private:
    static QTextBlockFormat plainBlock() { return QTextBlockFormat(); }
    static QTextCharFormat charFormat(Emphasis e)
    {
        QTextCharFormat f;
        f.setFontWeight(e.bold ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(e.underline);
        return f;
    }

    QTextCursor m_cursor;
    bool m_started = false;
};

const char* const kOpening =
    "With reference to the subject mentioned above, we are hereby submitting our most competitive proposal for your "
    "requirement as desired by you as follows: -";
const char* const kClosing[] = {
    "We hope you shall find the above in line with your requirement. For any further clarification / information "
    "please feel free to contact us.",
    "We shall now look forward to the pleasure of receiving a valued opportunity to serve the esteemed organization "
    "as yours.",
    "Thanking you and assuring you of our best services always.",
};

}  // namespace

bool writeLetterDocument(const QString& path, const LetterDocument& letter, QString* error)
{
    QTextDocument doc;
    Typist t(&doc);
    t.paragraph(QStringLiteral("Dated: ") + letter.date);
    t.paragraph(QStringLiteral("Ref: ") + letter.refNo);
    t.empty();
    const Emphasis bold{.bold = true};
    t.paragraph(QStringLiteral("To,"), bold);
    t.paragraph(QStringLiteral("The ") + letter.partyName + u',', bold);
    // Blank address lines are left out, so an address with only its first and third lines filled
    // takes two paragraphs with no gap.
    for (const QString& line : letter.address)
        if (!line.trimmed().isEmpty()) t.paragraph(line, bold);
    t.paragraph(QStringLiteral("Sub.: ") + letter.subject, {.bold = true, .justify = true});
    t.empty();
    t.paragraph(QStringLiteral("Dear Sir,"));
    t.empty();
    t.paragraph(QLatin1String(kOpening), {.justify = true});
    t.empty();
    t.paragraph(QStringLiteral("QUOTATION:"), {.bold = true, .underline = true});
    t.table(letter.captions, letter.rows);
    t.paragraphAfterTable(QStringLiteral("Terms & Conditions"), {.bold = true, .underline = true});
    t.numbered(letter.terms);
    for (const char* sentence : kClosing) {
        t.paragraph(QLatin1String(sentence), {.justify = true});
        t.empty();
    }
    t.paragraph(QStringLiteral("Yours faithfully,"));
    t.empty();
    t.paragraph(QStringLiteral("FOR ") + letter.firmName.toUpper(), bold);
    t.empty(3);
    t.paragraph(QStringLiteral("(Authorized Signatory)"), bold);

    // Naming the format fixes it as ODF; without a name the writer would choose one by the file's
    // suffix.
    QTextDocumentWriter writer(path, QByteArrayLiteral("odf"));
    if (!writer.write(&doc)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, writer.device() ? writer.device()->errorString() : QString());
        return false;
    }
    return true;
}

}  // namespace quotations
