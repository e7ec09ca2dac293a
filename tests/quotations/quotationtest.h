#pragma once
// Helpers of the quotation tests: terms, items with sub-items, letter quotations and
// showroom quotations stored as rows, and every row of the three tables to compare.
#include "admin/admintest.h"
#include "quotations/letterstore.h"

#include <QSqlRecord>

class QuotationTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        g_strCompanyName = "Sharma Traders";
    }

    void addTerm(int code, const QString& name, int slNo, bool bold = false)
    {
        insertRow("MTermCondition", {{"Code", code}, {"Name", name}, {"SlNo", slNo}, {"Bold", bold ? 1 : 0}});
    }
    void addBrand(int code, const QString& name) { insertRow("MBrand", {{"Code", code}, {"Name", name}}); }
    void addCategory(int code, const QString& name) { insertRow("MCategory", {{"Code", code}, {"Name", name}}); }
    void addItem(int code, const QString& name, int brand = 0, int category = 0, const QString& qtyText = {},
                 const QString& totalText = {}, const QString& model = {})
    {
        insertRow("MItemMaster", {{"Code", code}, {"Name", name}, {"BrandCode", brand}, {"CategoryCode", category},
                                  {"QuotationQtyCol", qtyText}, {"QuotationTotalCol", totalText}, {"ModelNo", model}});
    }
    void addSubItem(int main, int slNo, int item)
    {
        insertRow("MSubItem", {{"MainItemCode", main}, {"SlNo", slNo}, {"ItemCode", item}});
    }

    // A letter header as the letter window writes it.
    void addLetter(int code, int number, const QString& party = "RAVI")
    {
        insertRow("QMain", {{"Code", code}, {"Name", number}, {"PartyName", party}, {"Date", "2024-04-01"}});
    }
    void addLetterLine(int code, int slNo, int item, const QString& qty = "")
    {
        insertRow("QSub", {{"Code", QString("%1_%2").arg(code).arg(slNo)}, {"Name", QString::number(code)},
                           {"SlNo", slNo}, {"ItemCode", item}, {"Qty", qty}});
    }
    // A showroom version: header, two lines and a ticked term, in a working period.
    void addShowroom(int code, int number, int period, bool inUse = true)
    {
        insertRow("QMain", {{"Code", code}, {"Name", number}, {"PartyName", "SHOWROOM"}, {"IsInUse", inUse ? 1 : 0},
                            {"ExhibitionCode", period}});
        for (int slNo : {1, 2})
            insertRow("QSub", {{"Code", code}, {"Name", QString::number(number)}, {"SlNo", slNo}, {"ItemCode", 1},
                               {"Qty", 3}, {"Rate", 10.5}, {"IsInUse", inUse ? 1 : 0}, {"ExhibitionCode", period}});
        insertRow("QuotationTerms", {{"Code", QString::number(code)}, {"Name", QString::number(number)}, {"SlNo", 1},
                                     {"TermsCode", 1}, {"Selected", 1}, {"IsInUse", inUse ? 1 : 0}});
    }

    // A letter as the window reads it, with the given lines (serial, item code).
    static quotations::LetterQuotation letter(const QString& code, const QString& number,
                                              const QVector<std::pair<QString, QString>>& lines = {})
    {
        quotations::LetterQuotation q;
        q.header.code = code;
        q.header.number = number;
        q.header.partyName = "RAVI";
        q.header.date = QDate(2024, 5, 2);
        for (const auto& [slNo, item] : lines) q.lines.append({slNo, item, "M1", "1", "100", "100"});
        return q;
    }

    // Every row of a table, each as its columns' texts with their types, in stored order.
    QStringList rowsOf(const QString& table)
    {
        QStringList out;
        QSqlQuery q = sql(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.record().fieldName(i) + "=" + q.value(i).toString();
            out << cells.join("|");
        }
        return out;
    }
    QStringList everyRow() { return rowsOf("QMain") + rowsOf("QSub") + rowsOf("QuotationTerms"); }

    QString column(const QString& select, const QVariantList& binds = {}) { return value(select, binds).toString(); }
};
