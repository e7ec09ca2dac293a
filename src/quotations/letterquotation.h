#pragma once
// A letter quotation as the letter window edits it: the header boxes, the item lines with
// their free texts, and every term of the terms master with its tick.
#include <QDate>
#include <QString>
#include <QVector>
#include <array>

namespace quotations {

// The window's header fields, numbered as its boxes are; a reason names the one to focus.
enum LetterField {
    CodeField = 0,
    NumberField = 1,
    RefNoField = 2,
    PartyNameField = 3,
    FirstAddressField = 4,  // to 7
    SubjectField = 8,
    DateField = 9,
};

// The item grid's columns; 8 to 10 are hidden codes.
enum LetterColumn {
    ColSlNo = 0,
    ColBrand = 1,
    ColCategory = 2,
    ColItem = 3,
    ColModel = 4,
    ColQty = 5,
    ColRate = 6,
    ColAmount = 7,
    ColItemCode = 8,
    ColBrandCode = 9,
    ColCategoryCode = 10,
    kLetterColumns = 11,
    kCaptionedColumns = 8,  // the columns a letter can show (0 to 7)
};

struct LetterHeader {
    QString code;    // the row key, as text; "" for none
    QString number;  // "Q. No."
    QString refNo;
    QString partyName;
    std::array<QString, 4> address;
    QString subject;
    QDate date;
};

// One line as saved: the serial and the texts as typed.
struct LetterLine {
    QString slNo;
    QString itemCode;
    QString modelNo;
    QString qty;
    QString rate;
    QString total;
};

struct LetterTerm {
    QString slNo;
    QString termsCode;
    bool selected = false;
};

struct LetterQuotation {
    LetterHeader header;
    QVector<LetterLine> lines;  // only lines with an item are stored
    QVector<LetterTerm> terms;  // every term, ticked or not
};

}  // namespace quotations
