#pragma once
// The letter quotation's rows in QMain, QSub and QuotationTerms. A letter header is a
// QMain row without a working period; its lines and terms are the rows whose Name is its
// Code and whose Code is that code, "_" and a serial. Nothing here reads or writes a
// showroom quotation's rows.
#include "core/documentstore.h"
#include "core/failure.h"
#include "core/saveresult.h"
#include "quotations/letterquotation.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace quotations {

// The next Code and Q. No.: the largest of every QMain row (either kind, any working
// period, in use or not) plus 1; 1 on an empty table.
Fetched<qint64> getNextCode(const QSqlDatabase& db);
Fetched<qint64> getNextName(const QSqlDatabase& db);

// True when a quotation other than `code` has the number `name` (both as numbers).
Fetched<bool> blnQuotationNoExists(const QSqlDatabase& db, const QString& name, const QString& code);

// The checks of a save, in order, each reason naming its field. Texts are not trimmed.
// A new quotation is not checked for a taken number: it takes a fresh one as it saves.
Fetched<Reasons> validateLetter(const QSqlDatabase& db, const LetterHeader& header, bool adding);

// Saves a letter quotation in one transaction. Adding takes a new Code and Q. No. inside
// it (the result's code and number); modifying rewrites the header in place and replaces
// the letter's own lines and terms. A refused or failed save writes nothing.
SaveResult saveLetter(const QSqlDatabase& db, const LetterQuotation& quotation, bool adding);

// A stored line as the window shows it: the codes and names from the masters as they are
// now, the free texts as stored.
struct ShownLine {
    QString brand, category, item, model, qty, rate, total;
    QString itemCode, brandCode, categoryCode;
};

struct TermRow {
    QString code;
    QString name;
    bool bold = false;
    bool selected = false;  // ticked in the quotation shown
};

struct ShownLetter {
    LetterHeader header;
    QVector<ShownLine> lines;  // in stored serial order
    QVector<TermRow> terms;    // every term of the master, in its order
};

// The letter with this Code; nothing when there is none (or the code names a showroom
// quotation, or is blank).
Fetched<std::optional<ShownLetter>> loadLetter(const QSqlDatabase& db, const QString& code);

// Every term of the terms master in its order, unticked.
Fetched<QVector<TermRow>> listTerms(const QSqlDatabase& db);

// The letters walk with the walking buttons of every document window.
using ::Walk;
// The Code a walk lands on among letter headers by numeric Code, from the code shown
// (blank counts as 0); "" when there is none.
Fetched<QString> walkLetter(const QSqlDatabase& db, Walk walk, const QString& shownCode);

// The Code of the first letter whose Q. No. is the typed number; "" when none or when
// the text is not a number.
Fetched<QString> findLetterByNumber(const QSqlDatabase& db, const QString& typed);

// What a picked item brings to a line.
struct ItemForLine {
    QString code, name, modelNo;
    QString brandCode, brandName, categoryCode, categoryName;
    QString qtyText, totalText;  // the item's QuotationQtyCol and QuotationTotalCol
};
Fetched<std::optional<ItemForLine>> itemForLine(const QSqlDatabase& db, const QString& itemCode);

// True when the item is the main item of at least one sub-item.
Fetched<bool> getWhetherSubItemExist(const QSqlDatabase& db, const QString& itemCode);

// The condition (and its values) that narrows the item pick list to a line's category
// and brand; empty when the line has neither.
struct PickCondition {
    QString condition;
    QVariantList binds;
};
PickCondition itemPickCondition(const QString& categoryCode, const QString& brandCode);

}  // namespace quotations
