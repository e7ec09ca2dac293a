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

// One line of a sheet as stored: its serial, the nozzle, the item and the operator (codes
// as the boxes hold them, names looked up), and the rate and readings as numbers.
struct ReadingLine {
    int slNo = 0;
    QString nozzleName;
    QString itemName;
    double rate = 0;
    QString operatorName;
    double opening = 0;
    double closing = 0;
    QString userCode;  // "" or "0" without an operator
    QString itemCode;
    QString nozzleCode;
};

struct ReadingSheet {
    QString code;  // "" for a sheet not saved yet
    QString name;  // the sheet number ("S. No.")
    QString shiftCode;
    QString shiftName;
    QDate date;
    QVector<ReadingLine> lines;
};

}  // namespace trades
