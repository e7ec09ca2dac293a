// The bulk writer of crptFields partitions: every row and value as given, in the order
// written, whatever the number of rows; only its own partition; all or nothing.
#include "reports/crptfieldsstore.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

const QStringList kColumns{"Group", "Col1", "Col11", "Code", "Photo"};

class CrptPartitionWriterTest : public DbTest {
protected:
    // A whole partition replaced as the cash book does it: begun, rows appended, committed.
    static Failure replaceRows(const QSqlDatabase& db, int reportType, const QString& user, const QStringList& columns,
                               const QVector<QVariantList>& rows, const QStringList& emptyText)
    {
        CrptPartitionReplacement out(db, reportType, user, columns, emptyText);
        if (Failure f = out.begin()) return f;
        for (const QVariantList& row : rows)
            if (Failure f = out.append(row)) return f;
        return out.commit();
    }

    // Row n: a text (beyond ASCII), a null / empty text in turn, a real, a whole number
    // and bytes.
    static QVector<QVariantList> rows(int count, const QString& tag)
    {
        QVector<QVariantList> out;
        for (int n = 0; n < count; ++n)
            out.append({QStringLiteral("%1 %2 ₹ Süß").arg(tag).arg(n), n % 2 ? QVariant(QString()) : QVariant(""),
                        n + 0.25, n, QByteArray("b\0y", 3) + QByteArray::number(n)});
        return out;
    }
    // The partition as stored: each value with its SQLite type.
    QStringList stored(int reportType, int user)
    {
        QStringList out;
        QSqlQuery q = sql("SELECT \"Group\", typeof(Col1), Col1, typeof(Col11), Col11, typeof(Code), Code, "
                          "hex(Photo), Col2 FROM crptFields WHERE ReportType = ? AND UserCode = ? ORDER BY rowid",
                          {reportType, user});
        while (q.next()) {
            QStringList r;
            for (int c = 0; c < 9; ++c) r << q.value(c).toString();
            out << r.join(u'|');
        }
        return out;
    }
    static QStringList expected(int count, const QString& tag, const QString& col2)
    {
        QStringList out;
        for (int n = 0; n < count; ++n)
            out << QStringList{QStringLiteral("%1 %2 ₹ Süß").arg(tag).arg(n), n % 2 ? "null" : "text", "",
                               "real", QString::number(n + 0.25), "integer", QString::number(n),
                               QString::fromLatin1((QByteArray("b\0y", 3) + QByteArray::number(n)).toHex().toUpper()),
                               col2}
                       .join(u'|');
        return out;
    }
};

TEST_F(CrptPartitionWriterTest, EveryRowAndValueComesBackInTheOrderWrittenWhateverTheirNumber)
{
    for (int count : {0, 1, 31, 32, 33, 65, 100}) {
        insertRow("crptFields", {{"ReportType", 7}, {"UserCode", 2}, {"Group", "other user"}});
        ASSERT_FALSE(replaceRows(db, 7, "1", kColumns, rows(count, "R"), {"Col2"}).failed()) << count;
        EXPECT_EQ(stored(7, 1), expected(count, "R", "")) << count;

        // The same through a writer driven value by value inside the caller's transaction.
        db::Transaction tx(db);
        CrptPartitionWriter w(db, 7, "1", kColumns);
        ASSERT_FALSE(w.clear().failed());
        for (const QVariantList& r : rows(count, "V")) {
            w.addText(r[0].toString());
            w.addValue(r[1]);
            w.addReal(r[2].toDouble());
            w.addValue(r[3]);
            w.addValue(r[4]);
            ASSERT_FALSE(w.endRow().failed());
        }
        ASSERT_FALSE(w.flush().failed());
        ASSERT_TRUE(tx.commit());
        EXPECT_EQ(stored(7, 1), expected(count, "V", "")) << count;
    }
    EXPECT_EQ(value("SELECT count(*) FROM crptFields WHERE UserCode = 2").toInt(), 7) << "the other user's rows stay";
}

TEST_F(CrptPartitionWriterTest, AFailureKeepsThePartitionAsItWas)
{
    ASSERT_FALSE(replaceRows(db, 7, "1", kColumns, rows(40, "old"), {}).failed());
    const QStringList before = stored(7, 1);

    // Refused before anything is written.
    Failure e = replaceRows(db, 7, "1", {"Group", "NoSuchColumn"}, {{"a", "b"}}, {});
    EXPECT_TRUE(e.failed());
    EXPECT_TRUE(e.description.contains("NoSuchColumn")) << e.description.toStdString();
    EXPECT_TRUE(replaceRows(db, 7, "1", {"Group", "UserCode"}, {{"a", 5}}, {}).failed());
    e = replaceRows(db, 7, "1", kColumns, {{"too", "few"}}, {});
    EXPECT_TRUE(e.failed());
    EXPECT_TRUE(e.description.contains("2 values for 5 columns")) << e.description.toStdString();
    EXPECT_EQ(stored(7, 1), before);

    // A row refused by the data file, inside a statement of many rows and among the last
    // few written one by one.
    for (int failAt : {20, 70}) {
        sql(QStringLiteral("CREATE TRIGGER failing BEFORE INSERT ON crptFields WHEN "
                           "(SELECT count(*) FROM crptFields WHERE ReportType = 7 AND UserCode = 1) >= %1 "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                .arg(failAt));
        e = replaceRows(db, 7, "1", kColumns, rows(75, "new"), {});
        EXPECT_TRUE(e.failed()) << failAt;
        EXPECT_TRUE(e.description.contains("disk full")) << e.description.toStdString();
        EXPECT_EQ(stored(7, 1), before) << failAt;
        sql("DROP TRIGGER failing");
    }
}

TEST_F(CrptPartitionWriterTest, TheConnectionKeepsItsOwnSettingAfterAWriter)
{
    const QVariant spill = value("PRAGMA cache_spill");
    ASSERT_FALSE(replaceRows(db, 7, "1", kColumns, rows(3, "R"), {}).failed());
    EXPECT_EQ(value("PRAGMA cache_spill"), spill);
}

}  // namespace
