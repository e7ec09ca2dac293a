#pragma once
// A data file with the helpers the loan tests share: an account filled as the window
// fills a new one, co-borrowers, and movement rows.
#include "loans/loanaccountstore.h"
#include "support/fixture.h"

class LoansTest : public DbTest {
protected:
    loans::LoanAccount account(const QString& name, const QString& companyCode = QStringLiteral("2"))
    {
        loans::LoanAccount a;
        a.name = name;
        a.sessionCode = QStringLiteral("1");
        a.companyCode = companyCode;
        a.contactPerson = QStringLiteral("RAM LAL");
        a.sex = QStringLiteral("Male");
        a.landMortgaged = QStringLiteral("KHS.NO. ");
        a.dateOfBond = a.dateOfDisbursement = a.dueDate = QDate(2024, 4, 1);
        return a;
    }
    static loans::CoBorrower person(const QString& name, const QString& hindiName = QString())
    {
        loans::CoBorrower p;
        p.name = name;
        p.fhName = name + QStringLiteral(" F");
        p.add1 = QStringLiteral("GANDHI NAGAR");
        p.sex = QStringLiteral("Female");
        p.casteCode = QStringLiteral("0");
        p.hindiName = hindiName;
        p.hindiFHName = hindiName + QStringLiteral(" पिता");
        p.hindiAdd1 = QStringLiteral("गांधी नगर");
        return p;
    }
    // Saves a new account and returns its code (fails the test otherwise).
    QString add(const loans::LoanAccount& a, const QVector<loans::CoBorrower>& people = {})
    {
        const SaveResult r = loans::saveLoanAccount(db, a, people, true);
        EXPECT_TRUE(r.ok) << r.failure.description.toStdString();
        return r.code;
    }
    // A voucher row of one of the loan voucher tables.
    void voucher(const char* table, qint64 code, qint64 loan, qint64 name, double amount, const QString& date,
                 const QVariant& chequeNo, qint64 party, bool inUse = true, const QString& remark = QString())
    {
        sql(QStringLiteral("INSERT INTO %1 (Code, Name, LoanCode, Amount, Date, ChequeNo, ToPartyCode, IsInUse, Remark) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(table)),
            {code, name, loan, amount, date, chequeNo, party, inUse, remark});
    }
};
