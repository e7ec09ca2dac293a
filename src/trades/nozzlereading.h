#pragma once
// A petrol pump's reading sheet: one shift's meter readings of every nozzle. The sheet's
// header, its lines as the grid shows them, and the grid's columns.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace trades {

inline const QString kReadingMain = QStringLiteral("NozzleReadingMain");
inline const QString kReadingSub = QStringLiteral("NozzleReadingSub");

// The reading grid's columns; 7 to 9 are hidden codes.
enum class ReadingCol { SN = 0, Nozzle, Item, Rate, Operator, Opening, Closing, UserCode, ItemCode, NozzleCode };
constexpr int kReadingColumns = 10;

// The headings and widths (twips; 0 hides) of the columns, in order.
QStringList readingHeadings();
QVector<int> readingWidths();

// One line as the grid shows it. Rate and readings keep their text; a save stores the
// number each starts with (an empty cell as 0).
struct ReadingLine {
    QString slNo;
    QString nozzleName;
    QString itemName;
    QString rate;
    QString operatorName;
    QString opening;
    QString closing;
    QString userCode;  // "" or "0" without an operator
    QString itemCode;
    QString nozzleCode;

    QString text(ReadingCol c) const;
};

struct ReadingSheet {
    QString code;  // "" for a sheet not saved yet
    QString name;  // the sheet number ("S. No.")
    QString shiftCode;
    QString shiftName;
    QDate date;
    QVector<ReadingLine> lines;
};

// A reading cell's text once typed: the number it starts with, in plain decimal form
// ("12a" is "12", an empty cell "0").
QString readingText(const QString& typed);

}  // namespace trades
