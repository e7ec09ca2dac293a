#pragma once
// An agent bill as its store and its prints hand it over: the header, its amounts and the
// candidate lines, every amount a number; and as its window holds it, every amount the
// text shown or typed.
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

// One candidate line as stored: its serial and the candidate's details as typed, and its
// amounts as numbers.
struct AgentBillLine {
    QString slNo;
    QString candidateName;
    QString passportNo;
    QString travelDate;
    QString visaDate;
    QString flight;
    QString category;  // Cetegory
    double serviceCharge = 0;
    double ticketCancel = 0;
    double total = 0;
    double discount = 0;
    double paid = 0;
    double balance = 0;
    QString remark;

    // A line is stored when its candidate's name holds any text, blanks included.
    bool stored() const { return !candidateName.isEmpty(); }
};

// The header amounts.
struct AgentBillAmounts {
    double totalAmount = 0;
    double concessionPercent = 0;
    double concessionAmount = 0;
    double roundOff = 0;  // OtherExpenses: further charges, and the rounding difference
    double netAmount = 0;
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
};

struct AgentBill {
    AgentBillHeader header;
    AgentBillAmounts amounts;
    QVector<AgentBillLine> lines;
};

// The bill as the window holds it: one grid row with the text of every cell, the amount
// boxes' texts, and both with the header. A typed amount keeps its text until the save.
struct AgentBillRow {
    std::array<QString, kAgentColumnCount> cells;

    QString& operator[](AgentCol c) { return cells[size_t(c)]; }
    const QString& operator[](AgentCol c) const { return cells[size_t(c)]; }
    // A row is stored when its candidate's name holds any text, blanks included.
    bool stored() const { return !(*this)[AgentCol::CandidateName].isEmpty(); }
};

struct AgentBillAmountTexts {
    QString totalAmount;
    QString concessionPercent;
    QString concessionAmount;
    QString roundOff;
    QString netAmount;
};

struct ShownAgentBill {
    AgentBillHeader header;
    AgentBillAmountTexts amounts;
    QVector<AgentBillRow> rows;
};

}  // namespace trades
