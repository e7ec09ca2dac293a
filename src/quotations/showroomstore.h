#pragma once
// The showroom quotation's rows in QMain, QSub and QuotationTerms. A showroom quotation is
// a chain of versions under one number in a working period: a save never changes a stored
// row; it retires the version shown and writes the whole quotation under a new Code.
// Its lines carry the version's Code as a number, its terms the Code as text.
#include "core/failure.h"
#include "core/saveresult.h"
#include "quotations/letterstore.h"
#include "quotations/showroomcalc.h"
#include "quotations/showroomlines.h"

#include <QDate>
#include <QSqlDatabase>
#include <array>
#include <optional>

namespace quotations {

// The window's header boxes, by their numbers (there is no 12: the date stands there).
enum ShowroomField {
    SCodeField = 0,  // the shown version's Code, hidden
    SNumberField = 1,
    SWhosBathroomField = 2,
    STotalField = 3,
    SConcessionPercentField = 4,
    SConcessionAmountField = 5,
    SNetAmountField = 6,
    SMobileField = 7,
    SPartyNameField = 8,
    SFirstAddressField = 9,  // to 11
    SDateField = 12,
    SRoundOffField = 13,
    SRangeField = 14,
    SPhoneField = 15,
    SExecutiveCodeField = 16,  // hidden
    SEMailField = 17,
    SVATPercentField = 18,
    SVATAmountField = 19,
};
inline constexpr int kShowroomFields = 20;

// The header boxes but the amounts, which travel apart (ShowroomAmounts as stored,
// ShowroomAmountTexts as shown).
struct ShowroomHeader {
    std::array<QString, kShowroomFields> fields;  // the boxes' texts; 12 and the amount boxes unused
    QDate date;
    QString executiveName;

    QString& operator[](ShowroomField f) { return fields[size_t(f)]; }
    const QString& operator[](ShowroomField f) const { return fields[size_t(f)]; }
};

// One row of the terms grid; its serial is its place in the list.
struct ShowroomTerm {
    QString code;  // MTermCondition.Code
    QString name;
    bool selected = false;
};

// A quotation as stored and read back: its amounts and its lines' numbers as numbers.
struct ShowroomQuotation {
    ShowroomHeader header;
    ShowroomAmounts amounts;
    QVector<ShowroomLine> lines;  // in order; lines without an item are not stored
    QVector<ShowroomTerm> terms;  // every term, ticked or not
};

// A quotation as the window shows it: the boxes' and the grid's texts, as typed.
struct ShownShowroom {
    ShowroomHeader header;
    ShowroomAmountTexts amounts;
    QVector<ShowroomRow> rows;  // the grid's rows in order; rows without an item are not stored
    QVector<ShowroomTerm> terms;
};

struct ShowroomSaveContext {
    qint64 period = 0;  // g_strExhibitionCode
    QString userCode;   // g_strUserCode
    bool adding = false;
};

// The quotation's reasons not to be saved: a Party Name is needed.
Reasons validateShowroom(const ShowroomHeader& header);

// The numbers typed into the quotation that cannot be stored: a stored row's Qty, Rate,
// Free Qty, Disc. % and Disc. Amt, and the header's Concession %, Concession Amount,
// VAT % and Round Off (which alone may be below 0), each with its cell or box.
Reasons showroomNumberReasons(const ShownShowroom& quotation);

// Saves the quotation as a new version, in one transaction: a modification first retires
// the version shown (refused when another window saved it again meanwhile), then a new
// Code (the whole table's largest + 1) and, when adding, a number (the period's largest +
// 1) are taken, and header, lines (areas carried down) and every term are written. A
// refused or failed save writes nothing and leaves the stored version in use.
SaveResult saveShowroom(const QSqlDatabase& db, const ShowroomQuotation& quotation, const ShowroomSaveContext& ctx);

// Saves the quotation the window shows: refused, writing nothing, without a Party Name or
// for a typed number that cannot be stored (the name's reason first); else its numbers are
// stored as their texts' leading numbers (savedShowroomLine, savedShowroomAmounts).
SaveResult saveShownShowroom(const QSqlDatabase& db, const ShownShowroom& shown, const ShowroomSaveContext& ctx);

// The in-use version with this Code: header texts and numbers as stored, lines with their
// names looked up (in SlNo order), every term of the master with this version's ticks.
// Nothing when the code is blank, unknown or retired.
Fetched<std::optional<ShowroomQuotation>> loadShowroom(const QSqlDatabase& db, const QString& code);

// Every term of the terms master in its order, unticked.
Fetched<QVector<ShowroomTerm>> listShowroomTerms(const QSqlDatabase& db);

// The Code a walk lands on among the period's in-use quotations by number, from the
// number shown (blank counts as 0); "" when there is none or it is the version shown.
Fetched<QString> walkShowroom(const QSqlDatabase& db, qint64 period, Walk walk, const QString& shownNumber,
                              const QString& shownCode);

// The Code of the period's in-use quotation with the typed number; "" when none or when
// the text is not a number.
Fetched<QString> showroomOfNumber(const QSqlDatabase& db, qint64 period, const QString& typed);

// The key of the item whose own code is the typed text; "" when none.
Fetched<QString> itemKeyOfCode(const QSqlDatabase& db, const QString& typedCode);

// The item's master fields for a line (its price and VAT are the stock look-ups').
Fetched<std::optional<ShowroomItem>> showroomItem(const QSqlDatabase& db, const QString& key);

// The condition that narrows the description and model lists to a line's brand and
// category; empty when the line has neither.
PickCondition brandCategoryCondition(const QString& brandCode, const QString& categoryCode);

// The name of the user with this code; "" when none.
Fetched<QString> executiveName(const QSqlDatabase& db, const QString& code);

}  // namespace quotations
