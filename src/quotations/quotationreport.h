#pragma once
// The report rows of the showroom quotation prints: one row of report 180 (crptFields)
// per line in use, with the item's text, quantities, amounts and picture, and one row of
// report 181 (crptFields2) per ticked term. Rows are the user's scratch partitions:
// every print replaces them whole, in one transaction, so a failed print leaves the rows
// of the print before it.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace quotations {

// Replaces the user's rows of 180 and 181 by those of one quotation version (its Code).
// With `suppressGroup` the lines carry no area. The failure, under "ReportQuotation".
Failure reportQuotation(const QSqlDatabase& db, qint64 code, bool suppressGroup, const QString& userCode);

// Replaces the user's rows of 180 and 181 by those of several quotations, appended in
// the order given; each row carries its own header, party and totals, and its
// quotation's number in Group. The failure, under "ReportQuotationMulti".
Failure reportQuotationMulti(const QSqlDatabase& db, const QVector<qint64>& codes, const QString& userCode);

// The picture file of a line's item: ItemPicture under the program folder, else
// Pictures/<item name>.jpg; "" when neither exists inside the program folder.
QString quotationPictureFile(const QString& itemPicture, const QString& itemName);

// The bytes of the line's picture, unchanged; empty when there is none or the file does
// not load as a picture.
QByteArray quotationPhoto(const QString& itemPicture, const QString& itemName);

}  // namespace quotations
