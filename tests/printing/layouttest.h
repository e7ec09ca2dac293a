#pragma once
// Helpers of the bill layout tests: rows as the bill rows give them, a loaded layout, a
// firm and a cash bill.
#include "core/text.h"
#include "printing/billlayouts.h"
#include "reports/engine/painter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace layouttest {

using printing::BillLayoutSettings;
using printing::TextBill;
using reports::Report;
using reports::ReportTable;

// Rows as the bill rows give them within the state: tax rate, tax and line total.
inline ReportTable billRows(const QList<std::tuple<const char*, const char*, double>>& lines)
{
    ReportTable t(QStringList{"Col1", "Col2", "Col5", "Col6", "Col7", "Col8", "Col9", "Col11", "Col21", "Col23",
                              "Col24", "Group", "TaxableAmount", "CGSTPercent", "SGSTPercent", "IGSTPercent",
                              "CGSTAmount", "SGSTAmount", "IGSTAmount", "CessAmount"});
    int sl = 0;
    for (const auto& [rate, tax, total] : lines) {
        ++sl;
        const double taxAmount = Val(QString::fromLatin1(tax));
        const double half = Val(QString::fromLatin1(rate)) / 2;
        t.addRow(QVariantList{QString::number(sl), QStringLiteral("Item %1").arg(sl), "1 Nos", "0.00", "0.00", "",
                              tax, total, rate, "0.00", "", "", total - taxAmount, half, half, 0.0, taxAmount / 2,
                              taxAmount / 2, 0.0, 0.0});
    }
    return t;
}

inline Report loaded(const char* design)
{
    Report r;
    const Failure loaded = r.load(design);
    EXPECT_FALSE(loaded.failed()) << loaded.description.toStdString();
    return r;
}

inline BillLayoutSettings firm()
{
    BillLayoutSettings s;
    s.userCode = "4";
    s.companyCode = "5";
    s.companyName = "Asha Stores";
    s.address1 = "Main Road";
    s.address3 = "Thrissur";
    s.description2 = "Wholesale and Retail";
    s.phone1 = "9447000001";
    s.cstNo = "32ABCDE1234F1Z5";
    s.tin = "32ABCDE1234F1Z5";
    s.clientIdCaption = "Member ID";
    return s;
}

inline TextBill cashBill()
{
    TextBill b;
    b.code = "1";
    b.billNo = "17";
    b.date = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    b.isCash = true;
    b.netAmount = 234.5;
    b.cashBuyer = {"Ravi Kumar", "12 Temple St", "", "Kochi", {}, {}, ""};
    return b;
}

// The objects of both copies of the two-copy bill, each beside its second copy.
inline QStringList bothCopies(const QStringList& objects)
{
    QStringList out;
    for (const QString& o : objects) out << o << o + "Copy2";
    return out;
}
// Each text twice: as the two copies side by side read.
inline QStringList twice(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) out << t << t;
    return out;
}

// Pictures of pages for a look, when VESSARO_REPORT_PNG names a folder.
inline void savePng(const reports::PageModel& pages, const QString& name)
{
    const QString folder = qEnvironmentVariable("VESSARO_REPORT_PNG");
    for (int page = 0; !folder.isEmpty() && page < pages.pageCount(); ++page)
        reports::pageImage(pages, page, 110).save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(page + 1)));
}

}  // namespace layouttest
