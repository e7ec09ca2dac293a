#pragma once
// The stored sale bill as the text bills and bill layouts print it: the header row in use,
// its lines in use with their items, the buyer and the text-bill notes. The reads live
// with the registers (registers/billstore.h), which come after the sale tables' area and
// this one; the program hands them over at start-up (setBillReads), and every print here
// reads through them.
#include "core/failure.h"
#include "printing/billfields.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace printing {


struct TextBillLine {
    QString billNo;   // SalesSub.Name
    qint64 slNo = 0;
    QString itemKey;  // SalesSub.ItemCode: the item's MItemMaster.Code
    double qty = 0, rate = 0, amount = 0;
    double netTotal = 0, vatPercent = 0, vatAmount = 0, netAmountAfterVAT = 0;
    double cgstPercent = 0, sgstPercent = 0, igstPercent = 0, cessPercent = 0;
    double cgstAmount = 0, sgstAmount = 0, igstAmount = 0, cessAmount = 0;
    // The item, empty (MRP 0) when it no longer exists.
    QString itemCode, itemName, hsnCode;
    double itemMRP = 0;
    double batchMRP = 0;  // the MRP of the batch the line was sold from; 0 without one
};

struct Buyer {
    QString name, address1, address2, address3;
    QString memberId, mobile;  // a member's
    QString gstNo;
};

struct TextBill {
    QString code, billNo;
    QDateTime date;  // a date stored without a time of day is at midnight
    bool isCash = false;
    bool isSaleToMember = false;
    double totalAmount = 0, concession = 0, otherExpenses = 0;
    double netAmount = 0;
    QString refferenceNo;  // the slip number of a bill made from a slip
    QString partyCode;
    Buyer cashBuyer;    // the names typed into a cash bill
    Buyer party;        // MParty of PartyCode; on a member's bill the bill's own texts
    Buyer member;       // Client of PartyCode
    QVector<TextBillLine> lines;  // in line-number order
    QStringList notes;            // MNote rows of the type asked for, in order
};

struct LoadedBill {
    std::optional<TextBill> bill;  // none: no bill in use under the code
    QSqlError error;               // a read failed; nothing else holds
};

// The brand name and model of a bill's first line in use (by line number); none without
// lines. A brand code that names no brand gives an empty name.
struct SlipLine {
    QString brandName, modelNo;
};
struct LoadedSlipLine {
    std::optional<SlipLine> line;
    QSqlError error;
};

// The reads of a stored bill. Unset, each read fails (nothing is printed from a bill
// that could not be read).
struct BillReads {
    LoadedBill (*textBill)(const QSqlDatabase& db, const QString& code) = nullptr;
    LoadedBill (*header)(const QSqlDatabase& db, const QString& code, int noteType) = nullptr;
    LoadedSlipLine (*slipLine)(const QSqlDatabase& db, const QString& code) = nullptr;
    Fetched<QVector<BillFieldLine>> (*fieldLines)(const QSqlDatabase& db, const QString& billCode,
                                                  const QString& procedure) = nullptr;
};
void setBillReads(const BillReads& reads);

// The bill whose Code is the code's number and which is in use, in whatever working
// period it was made (a bill opened from a view of an earlier period prints).
LoadedBill loadTextBill(const QSqlDatabase& db, const QString& code);

// The same bill without its lines: the header, its buyers and the notes of one type
// (0: none).
LoadedBill loadBillHeader(const QSqlDatabase& db, const QString& code, int noteType);

LoadedSlipLine loadSlipLine(const QSqlDatabase& db, const QString& code);

}  // namespace printing
