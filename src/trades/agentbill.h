#pragma once
// An agent bill as its window and its store hand it over: the header's boxes and the
// candidate lines, each a row of the grid's texts. The amounts stay the texts the user
// typed (or the totals wrote) until a save reads them by their leading number.
#include <QDate>
#include <QString>
#include <QVector>
#include <array>

namespace trades {

// The header boxes, numbered as the window's txtFields; 12 is the date picker.
enum AgentField {
    CodeField = 0,
    NameField = 1,
    PartyCodeField = 2,
    TotalAmountField = 3,
    ConcessionPercentField = 4,
    ConcessionAmountField = 5,
    NetAmountField = 6,
    CompanyNameField = 7,
    PartyNameField = 8,
    Address1Field = 9,
    Address2Field = 10,
    Address3Field = 11,
    DateField = 12,
    RoundOffField = 13,
};
constexpr int kAgentFieldCount = 14;

// The grid's columns, named by the AgentBillSub fields they hold, in the table's order.
enum class AgentCol {
    SlNo,
    CandidateName,
    PassportNo,
    TravelDate,
    VisaDate,
    Flight,
    Cetegory,
    ServiceCharge,
    TicketCancel,
    Total,
    Discount,
    Paid,
    Balance,
    Remark,
};
constexpr int kAgentColumnCount = 14;

// One grid row: the text of every cell.
struct AgentBillLine {
    std::array<QString, kAgentColumnCount> cells;

    QString& operator[](AgentCol c) { return cells[size_t(c)]; }
    const QString& operator[](AgentCol c) const { return cells[size_t(c)]; }
    // A line is stored when its candidate's name holds any text, blanks included.
    bool stored() const { return !(*this)[AgentCol::CandidateName].isEmpty(); }
};

// The header amounts as their boxes hold them.
struct AgentBillAmounts {
    QString totalAmount;
    QString concessionPercent;
    QString concessionAmount;
    QString roundOff;  // OtherExpenses: further charges, and the rounding difference
    QString netAmount;
};

struct AgentBillHeader {
    QString code;  // "" for a new bill
    QString name;  // the bill number, "Inv. No."
    QString partyCode;
    QDate date;
    QString partyName;
    QString address1, address2, address3;
    QString companyName;  // CompanyNameForInterview
    QString memberCode;   // carried from the version loaded
    AgentBillAmounts amounts;
};

struct AgentBill {
    AgentBillHeader header;
    QVector<AgentBillLine> lines;
};

}  // namespace trades
