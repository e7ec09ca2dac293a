#pragma once
// Data files in trouble, made on purpose: damaged where only the full integrity check
// sees it, and files or folders the program may not write, also when the tests run as
// root.
#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// The bytes of a file ("" when it cannot be read).
inline QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One answer of a pragma on a data file, through a connection of its own.
inline QString pragmaOn(const QString& file, const QString& pragma)
{
    QString out;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "pragmaon");
        c.setDatabaseName(file);
        if (c.open()) {
            QSqlQuery q(c);
            if (q.exec("PRAGMA " + pragma) && q.next()) out = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("pragmaon");
    return out;
}

// Damages a closed data file as the quick check does not see it: the loan categories'
// name index is declared again on their codes, so that its entries (built from the names)
// no longer match the rows. The file opens and takes saves; SQLite's integrity check
// reports the rows missing from the index. (A page cut short does not fail the check
// every time; this does.)
inline void damageAnIndex(const QString& file)
{
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "damage");
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM MLoanCategory") && q.next() && q.value(0).toInt() > 0);
        ASSERT_TRUE(q.exec("PRAGMA writable_schema=ON"));
        ASSERT_TRUE(q.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX ix_MLoanCategory_Name ON MLoanCategory(Code)' "
                           "WHERE name = 'ix_MLoanCategory_Name'"));
        ASSERT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase("damage");
    ASSERT_EQ(pragmaOn(file, "quick_check"), "ok");
    ASSERT_NE(pragmaOn(file, "integrity_check"), "ok");
}

// File modes bite only for a user other than root, and the tests run as root here and in
// CI: root writes a read-only file and into a read-only folder. For its life this guard
// makes the process's effective user and group "nobody" (65534), after giving `folder`
// and all it holds to that user, so that the modes the test sets are what the program
// meets. The effective user is what the kernel checks on open, and SQLite opens as that
// user. Run as any other user it changes nothing: the modes bite already.
class AsNobody {
public:
    explicit AsNobody(const QString& folder)
    {
        if (geteuid() != 0) return;
        chownTree(folder);
        m_switched = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        EXPECT_TRUE(m_switched);
    }
    ~AsNobody()
    {
        if (!m_switched) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    static void chownTree(const QString& folder)
    {
        EXPECT_EQ(chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) EXPECT_EQ(lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
    }
    bool m_switched = false;
};
