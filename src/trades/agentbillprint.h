#pragma once
// The agent bill's prints: the text bills (forty columns for the text printer port,
// thirty-four for the receipt printer), composed here as bill procedures of the text
// print engine, and the layout crptAgentBill. Both read the in-use version of the bill
// by its Code (any working period) from the agent bill tables, never a sale bill's.
#include "accounts/receiptprint.h"
#include "printing/printreport.h"
#include "reports/engine/report.h"
#include "trades/agentbill.h"

#include <QSqlDatabase>
#include <QString>

namespace trades {

// What the prints show of the firm: its heading as the receipts print it.
using AgentBillFirm = accounts::FirmHeading;
// The firm of the program-wide values.
AgentBillFirm currentAgentBillFirm();

inline const QString kAgentBillLayout = QStringLiteral("crptAgentBill");
// The procedure names the text bills' failures carry.
inline const QString kReportAgentBill = QStringLiteral("ReportAgentBill");
inline const QString kReportAgentBillUSB = QStringLiteral("ReportAgentBill_USB");

// The net amount in words, single-spaced: rupees and paise, then "Only".
QString agentBillAmountInWords(double amount);

// The lines of the text bill `width` columns wide (40 or 34): heading, bill, agent,
// candidates, the four header amounts and the net amount in words.
void printAgentBill(const AgentBill& bill, const AgentBillFirm& firm, int width, printing::PrintJob& job);

// The text bill of report 107 (forty columns) or 111 (thirty-four) as a bill procedure:
// it reads the bill, marks the job as having data when there is one, and prints it.
printing::BillProcedure agentBillProcedure(int report, const QSqlDatabase& db, const QString& code,
                                           const AgentBillFirm& firm);

enum class AgentBillFilled { Filled, NotFound };

// Fills the layout (loaded) with the bill of that Code: the texts by name and one row a
// candidate; NotFound when no in-use version has the Code.
Fetched<AgentBillFilled> fillAgentBill(const QSqlDatabase& db, const QString& code, const AgentBillFirm& firm,
                                       reports::Report* report);

}  // namespace trades
