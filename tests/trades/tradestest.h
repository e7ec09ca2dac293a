#pragma once
// What the agent bill tests share: a data file with agents, the working period, and
// stored agent bills as another window left them.
#include "core/db.h"
#include "core/globals.h"
#include "support/fixture.h"
#include "trades/agentbill.h"

#include <QVariantMap>

inline const QString kPeriod = QStringLiteral("3");

// A grid line from its typed cells: serial, candidate, service charge, discount, paid.
inline trades::AgentBillRow candidate(const QString& serial, const QString& name, const QString& serviceCharge,
                                       const QString& discount = QString(), const QString& paid = QString())
{
    trades::AgentBillRow l;
    l[trades::AgentCol::SlNo] = serial;
    l[trades::AgentCol::CandidateName] = name;
    l[trades::AgentCol::ServiceCharge] = serviceCharge;
    l[trades::AgentCol::Discount] = discount;
    l[trades::AgentCol::Paid] = paid;
    return l;
}

class TradesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = kPeriod;
        g_strUserCode = QStringLiteral("5");
        g_blnRoundOff = false;
        g_strSaleBillPrintingType.clear();
        g_strCompanyCode = QStringLiteral("5");
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        g_blnRoundOff = false;
        DbTest::TearDown();
    }

    // An agent (account type 3) or a cash (1) or bank (2) account.
    void addParty(int code, const QString& name, int accountType = 3, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"Name", name}, {"AccountTypeCode", accountType}});
        insertRow(QStringLiteral("MParty"), more);
    }

    // A stored version of a bill: header and, for each serial given, a candidate line of
    // service charge 100.
    void addBill(int code, int number, QVariantMap more = {}, const QStringList& serials = {})
    {
        more.insert({{"Code", code}, {"Name", number}});
        const QVariantMap defaults = {{"IsInUse", 1},          {"ExhibitionCode", kPeriod}, {"Partycode", "7"},
                                      {"PartyName", "Gulf Links"}, {"Date", "2024-04-01"},      {"TotalAmount", 100},
                                      {"NetAmount", 100}};
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            if (!more.contains(it.key())) more.insert(it.key(), it.value());
        insertRow(QStringLiteral("AgentBillMain"), more);
        for (const QString& serial : serials)
            insertRow(QStringLiteral("AgentBillSub"), {{"Code", code},
                                                       {"Name", number},
                                                       {"SlNo", serial},
                                                       {"CandidateName", "Candidate " + serial},
                                                       {"PassportNo", "P" + serial},
                                                       {"ServiceCharge", 100},
                                                       {"Total", 100},
                                                       {"IsInUse", more.value("IsInUse")}});
    }
};
