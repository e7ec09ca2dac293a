/*
 * Turns stored quotations into the rows the print layouts read: line rows with texts, figures and
 * picture, and numbered rows for the ticked terms. Each public report function runs one complete
 * attempt inside rerunWhileBusy; an attempt opens a transaction, clears the user's rows, reads,
 * writes, flushes and commits, in that order. Both kinds of print share readLines, writeLines and
 * writeTerms, and the print of several adds a header read for each quotation. The writer takes
 * values by position, so the column lists, the reading order and the writing order must change
 * together.
 */
#include "quotations/quotationreport.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/money.h"
#include "core/paths.h"
#include "core/sqlitestatement.h"
#include "core/text.h"
#include "masters/itempictures.h"
#include "reports/crptfields2store.h"
#include "reports/crptfieldsstore.h"

#include <QFile>
#include <QImage>

namespace quotations {

namespace {

// These names go into the failures, so a message tells which of the two prints failed.
const QString kSingle = QStringLiteral("ReportQuotation");
const QString kMulti = QStringLiteral("ReportQuotationMulti");

// A long description is split where one text column of crptFields ends.
constexpr int kTextColumnLength = 255;

// The columns a line row writes, in the order the writer takes them.
const QStringList kLineColumns = {"Group", "SubGroup", "Col1",  "Col2",  "Col3",  "Col4",  "Col5",
                                  "Col6",  "Col7",     "Col8",  "Col9",  "Col10", "Col11", "Col12",
                                  "Col21", "Col22",    "Col30", "Photo"};
// Written after kLineColumns on the print of several only. readHeader must deliver exactly these
// 18 values in this order: 8 for percent, party, date and contacts, then 10 for the totals block.
const QStringList kHeaderColumns = {"Col13", "Col23", "Col24", "Col25", "Col26", "Col27", "Col28", "Col29",
                                    "Col31", "Col32", "Col33", "Col34", "Col35", "Col36", "Col37", "Col38",
                                    "Col39", "Col40"};

// One line in use with what its item, area and unit are called.
struct LineRead {
    // The left joins leave the item, area or unit texts empty when the row they point to is
    // missing.
    QString slNo, area, itemName, modelNo, unit, specification, specification1, itemPicture, takeDescription;
    double qty = 0, freeQty = 0, totalQty = 0, amount = 0, discount = 0, vat = 0, net = 0, itemVat = 0;
};

// The columns readLines selects, in order: these texts, the quantity, these figures.
constexpr QString LineRead::*kLineTexts[] = {
    &LineRead::slNo,          &LineRead::area,           &LineRead::itemName,
    &LineRead::modelNo,       &LineRead::unit,           &LineRead::specification,
    &LineRead::specification1, &LineRead::itemPicture,   &LineRead::takeDescription};
// vat is the VAT amount of the line, while itemVat is the VAT figure kept with the item itself;
// the single print shows both, in different columns.
constexpr double LineRead::*kLineFigures[] = {&LineRead::freeQty,  &LineRead::totalQty, &LineRead::amount,
                                              &LineRead::discount, &LineRead::vat,      &LineRead::net,
                                              &LineRead::itemVat};

// The header values each row of a quotation carries on the print of several.
struct HeaderRead {
    bool found = false;
    QString number, whosBathroom, range;
    QVector<QString> columns;  // kHeaderColumns' values
    QString vatAmount, otherExpenses;
};

Fetched<QVector<LineRead>> readLines(const QSqlDatabase& db, qint64 code)
{
    // Values are taken by a running column number, so the SELECT must keep the order of
    // kLineTexts, then Qty, then kLineFigures. A new column needs its member pointer at the
    // matching place, or the later figures land in the wrong members.
    db::SqliteStatement st;
    const QString sql = QStringLiteral(
        "SELECT q.SlNo, a.Name, i.Name, q.ModelNo, m.Name, i.Specification, i.Specification1, i.ItemPicture, "
        "q.TakeDescription, q.Qty, q.FreeQty, q.TotalQty, q.Amount, q.DiscountAmount, q.VATAmount, "
        "q.NetAmountAfterVAT, i.VAT "
        "FROM QSub q LEFT JOIN MArea a ON a.Code = q.AreaCode LEFT JOIN MItemMaster i ON i.Code = q.ItemCode "
        "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode "
        "WHERE q.Code = ? AND q.IsInUse <> 0 ORDER BY q.SlNo");
    if (!st.prepare(db, sql) || !st.run({code})) return fetchFailed<QVector<LineRead>>(sqlFailure(st.error(), {}));
    QVector<LineRead> lines;
    // Running the statement already stands it on the first row, so the loop takes that row before
    // it steps on.
    for (bool more = st.hasRow(); more; more = st.next()) {
        LineRead l;
        int column = 0;
        for (QString LineRead::*text : kLineTexts) l.*text = st.value(column++).toString();
        l.qty = Val(st.value(column++).toString());
        for (double LineRead::*figure : kLineFigures) l.*figure = st.value(column++).toDouble();
        lines.append(l);
    }
    // The loop ends in the same way after the last row and after a failed step; only this check
    // keeps a broken read from passing as a shorter quotation.
    if (st.error().isValid()) return fetchFailed<QVector<LineRead>>(sqlFailure(st.error(), {}));
    return lines;
}

// The header of a quotation by Code alone, as the print of several reads it.
Fetched<HeaderRead> readHeader(const QSqlDatabase& db, qint64 code)
{
    // Unlike the read of the lines, this one does not ask for IsInUse, so the header of a
    // quotation no longer in use is still found.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Name, PartyName, PartyAdd1, PartyAdd2, PartyAdd3, \"Date\", Phone, "
                                           "Mobile, EMail, WhosBathroom, \"Range\", ConcessionPercent, "
                                           "ConcessionAmount, TotalAmount, VATPercent, VATAmount, OtherExpenses, "
                                           "NetAmount FROM QMain WHERE Code = ?"),
                            {code});
    if (!r) return fetchFailed<HeaderRead>(sqlFailure(r.error, {}));
    HeaderRead h;
    // A missing header is not a failure. The empty values must still number as many as
    // kHeaderColumns, because writeLines adds one value for each of them.
    if (!r.query.next()) {
        // Lines without a header still print, with the header's places empty.
        h.columns = QVector<QString>(kHeaderColumns.size(), QString(""));
        h.vatAmount = h.otherExpenses = h.number = h.whosBathroom = h.range = QString("");
        return h;
    }
    const QSqlQuery& q = r.query;
    auto text = [&](int i) { return q.value(i).toString(); };
    auto number = [&](int i) { return q.value(i).toDouble(); };
    h.found = true;
    h.number = text(0);
    h.whosBathroom = text(9);
    h.range = text(10);
    // These two are filled whether or not there is a concession; they take the places that hold
    // the item's VAT and the description on the single print.
    h.vatAmount = money(number(15));
    h.otherExpenses = money(number(16));
    const double concession = number(12);
    // The first eight header values; phone and mobile share one column, parted by two spaces.
    h.columns = {numberText(number(11)), text(1), text(2), text(3), text(4), dateText(storedIsoDate(text(5))),
                 text(6) + QStringLiteral("  ") + text(7), text(8)};
    // Labels and amounts alternate, so the layout can print the block as pairs. A total of 1000, a
    // concession of 100 and a VAT of 45 give "Net Total" with 900, and the VAT label with 45.
    // Without a concession the ten places are filled with empty texts, which keeps the count
    // right.
    if (concession > 0)
        h.columns << QStringLiteral("Discount ( ") + numberText(number(11)) + QStringLiteral(" % )")
                  << money(concession) << QStringLiteral("Net Total") << money(number(13) - concession)
                  << QStringLiteral("VAT ( ") + numberText(number(14)) + QStringLiteral(" % )") << money(number(15))
                  << QStringLiteral("Round Off") << money(number(16)) << QStringLiteral("Grand Total")
                  << money(number(17));
    else
        for (int i = 0; i < 10; ++i) h.columns << QString("");
    return h;
}

// The quantity text: the total, or the quantity and the free quantity as "10+2".
QString quantityText(const LineRead& l)
{
    // Without free pieces the stored total is shown; with them the two parts are shown and the
    // total is left to its own numeric column.
    if (l.freeQty == 0) return numberText(l.totalQty);
    return numberText(l.qty) + QStringLiteral("+") + numberText(l.freeQty);
}

// Writes one quotation's line rows; `header` is set for the print of several.
Failure writeLines(reports::CrptPartitionWriter& writer, const QVector<LineRead>& lines, bool suppressGroup,
                   const HeaderRead* header)
{
    // Starts anew with each call, so on the print of several the first named line of a quotation
    // shows its name even when the quotation before ended with the same item.
    QString lastShown;  // the item name the latest row showed; a repeat shows its description
    for (const LineRead& l : lines) {
        const QString qtyText = quantityText(l);
        // Compared without regard to case and only with the name last shown. The lines "Tap",
        // "TAP", "Sink" show "Tap", then the second line's description, then "Sink"; a later "Tap"
        // would show its name again.
        const bool repeat = lastShown.toUpper() == l.itemName.toUpper();
        QString col2 = repeat ? l.takeDescription : l.itemName;
        // On a repeat the description has moved into Col2, so it is left out here and does not
        // print twice.
        QString description = repeat ? QString("") : l.takeDescription;
        if (!repeat) lastShown = l.itemName;

        QString longText, rest;
        // The print of several needs the overflow column for whosBathroom, so its long text is
        // neither split nor given the second specification.
        if (header) {
            longText = l.itemName + QStringLiteral(" - ") + l.specification;
            rest = header->whosBathroom;
        } else {
            // A text of 300 characters puts 255 in Col10 and the other 45 in Col30, and the layout
            // can show them one after the other without loss.
            const QString full = l.itemName + QStringLiteral(" - ") + l.specification + l.specification1;
            longText = full.left(kTextColumnLength);
            rest = full.mid(kTextColumnLength);
            // QString::mid gives a null string when the start lies past the end, as with a text of
            // 40 characters; it is turned into an empty one so that the column gets a text like
            // its neighbours.
            if (rest.isNull()) rest = QString("");
        }

        // From here to the photo the calls follow kLineColumns one for one, and both branches of
        // each condition add exactly one value. A skipped or extra call would shift the rest of
        // the row.
        writer.addText(header && !suppressGroup ? header->number : QString(""));
        writer.addText(suppressGroup ? QString("") : l.area);
        writer.addText(l.slNo);
        writer.addText(col2);
        writer.addText(header ? header->range : l.modelNo);
        writer.addText(qtyText);
        writer.addText(qtyText + QStringLiteral(" ") + l.unit);
        // The price for one charged piece, after discount and VAT: a net of 900 for 10 pieces with
        // 2 free gives 90, not 75. A quantity of 0 shows a zero amount instead of dividing by it.
        writer.addText(l.qty == 0 ? money(0) : money(l.net / l.qty));
        writer.addText(money(l.amount));
        writer.addText(money(l.discount));
        writer.addText(money(l.vat));
        writer.addText(longText);
        // This and the next value are written as numbers, not as formatted text like the amounts
        // above.
        writer.addReal(roundHalfAway(l.net));
        writer.addReal(l.totalQty);
        // On the print of several this place and the next hold figures of the whole quotation, so
        // they repeat on each of its rows.
        writer.addText(header ? header->vatAmount : numberText(l.itemVat));
        writer.addText(header ? header->otherExpenses : description);
        writer.addText(rest);
        // The picture is read from disk for each line, while the transaction of the print is open.
        // A line without a usable picture gets NULL and still prints.
        const QByteArray photo = quotationPhoto(l.itemPicture, l.itemName);
        if (photo.isEmpty())
            writer.addNull();
        else
            writer.addValue(photo);
        if (header)
            for (const QString& v : header->columns) writer.addText(v);
        // Ending a row does not complete the writing: the caller must flush the writer before it
        // commits.
        if (Failure f = writer.endRow()) return f;
    }
    return {};
}

// Appends the ticked terms in use, numbered from 1.
Failure writeTerms(const QSqlDatabase& db, qint64 code, const QString& group, const QString& userCode)
{
    // Only appends, so the caller has to clear the user's terms first. A ticked term whose text is
    // missing from MTermCondition stays in the list as an empty text and takes a number.
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT t.Name FROM QuotationTerms q LEFT JOIN MTermCondition t "
                                           "ON t.Code = q.TermsCode WHERE q.Code = ? AND q.Selected <> 0 "
                                           "AND q.IsInUse <> 0 ORDER BY q.SlNo"),
                            {QString::number(code)});
    if (!r) return sqlFailure(r.error, {});
    // The names are collected before the first insert, so the query is read to its end before rows
    // are written on the same connection.
    QStringList names;
    while (r.query.next()) names << r.query.value(0).toString();
    // Numbers count the terms printed and not their SlNo: ticked terms at 2, 5 and 9 print as 1, 2
    // and 3. On the print of several they start at 1 again for each quotation, and the group tells
    // them apart.
    for (int i = 0; i < names.size(); ++i)
        if (Failure f = reports::appendCrptFields2(db, reports::kReportQuotationTerms, userCode, group,
                                                   QString::number(i + 1), names[i]))
            return f;
    return {};
}

}  // namespace

QString quotationPictureFile(const QString& itemPicture, const QString& itemName)
{
    // A stored picture that cannot be found does not end the search; the item's name is tried
    // next.
    if (!itemPicture.trimmed().isEmpty()) {
        const QString stored = items::itemPictureFile(itemPicture, QString());
        if (!stored.isEmpty()) return stored;
    }
    // The item name becomes part of a path here, so a name for which pathInside gives nothing has
    // no picture, and the file found must also exist inside Pictures.
    const QString byName = pathInside(QStringLiteral("Pictures"), itemName + QStringLiteral(".jpg"));
    if (byName.isEmpty()) return {};
    return existingFileInside(byName, programPath(QStringLiteral("Pictures")));
}

QByteArray quotationPhoto(const QString& itemPicture, const QString& itemName)
{
    const QString file = quotationPictureFile(itemPicture, itemName);
    if (file.isEmpty()) return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The image is decoded only as a test; the row receives the file's own bytes, with no new
    // encoding.
    const QByteArray bytes = f.readAll();
    // A file that is no picture would show as nothing at best: it is not stored.
    if (QImage::fromData(bytes).isNull()) return {};
    return bytes;
}

namespace {

// One attempt at the single print. Each early return leaves before the commit, so the cleared and
// rewritten rows do not take effect and the rows of the last print remain.
Failure reportQuotationOnce(const QSqlDatabase& db, qint64 code, bool suppressGroup, const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), kSingle);
    reports::CrptPartitionWriter writer(db, reports::kReportQuotationLines, userCode, kLineColumns);
    if (Failure f = writer.clear()) return inProcedure(f, kSingle);
    Fetched<QVector<LineRead>> lines = readLines(db, code);
    if (!lines.ok()) return inProcedure(lines.failure, kSingle);
    if (Failure f = writeLines(writer, lines.value(), suppressGroup, nullptr)) return inProcedure(f, kSingle);
    // Rows the writer still holds go to the database here; it must come before the commit to put
    // them in the same transaction.
    if (Failure f = writer.flush()) return inProcedure(f, kSingle);
    if (Failure f = reports::clearCrptFields2(db, reports::kReportQuotationTerms, userCode))
        return inProcedure(f, kSingle);
    // The group stays empty, as there is only one quotation whose terms could be meant.
    if (Failure f = writeTerms(db, code, QString(), userCode)) return inProcedure(f, kSingle);
    if (!tx.commit()) return sqlFailure(tx.lastError(), kSingle);
    return {};
}

}  // namespace

Failure reportQuotation(const QSqlDatabase& db, qint64 code, bool suppressGroup, const QString& userCode)
{
    // The whole attempt is repeated, not just the statement that found the database busy: a rerun
    // opens a new transaction and clears again, so no row is written twice.
    return rerunWhileBusy([&] { return reportQuotationOnce(db, code, suppressGroup, userCode); });
}

namespace {

Failure reportQuotationMultiOnce(const QSqlDatabase& db, const QVector<qint64>& codes, const QString& userCode)
{
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), kMulti);
    // With the header columns added, each row must take 36 values, which is why writeLines gets a
    // header for every quotation below.
    reports::CrptPartitionWriter writer(db, reports::kReportQuotationLines, userCode, kLineColumns + kHeaderColumns);
    if (Failure f = writer.clear()) return inProcedure(f, kMulti);
    // Cleared once, before the loop; clearing inside it would leave only the terms of the last
    // quotation.
    if (Failure f = reports::clearCrptFields2(db, reports::kReportQuotationTerms, userCode))
        return inProcedure(f, kMulti);
    // One failing quotation fails the whole print. A code given twice is written twice, and an
    // empty list commits with the user's rows cleared.
    for (qint64 code : codes) {
        Fetched<HeaderRead> header = readHeader(db, code);
        if (!header.ok()) return inProcedure(header.failure, kMulti);
        Fetched<QVector<LineRead>> lines = readLines(db, code);
        if (!lines.ok()) return inProcedure(lines.failure, kMulti);
        // Grouping is not suppressed here, because the quotation number in Group is what separates
        // the quotations' rows.
        if (Failure f = writeLines(writer, lines.value(), false, &header.value())) return inProcedure(f, kMulti);
        if (Failure f = writeTerms(db, code, header.value().number, userCode)) return inProcedure(f, kMulti);
    }
    if (Failure f = writer.flush()) return inProcedure(f, kMulti);
    if (!tx.commit()) return sqlFailure(tx.lastError(), kMulti);
    return {};
}

}  // namespace

Failure reportQuotationMulti(const QSqlDatabase& db, const QVector<qint64>& codes, const QString& userCode)
{
    // As with the single print, a rerun starts again from the first code.
    return rerunWhileBusy([&] { return reportQuotationMultiOnce(db, codes, userCode); });
}

}  // namespace quotations
