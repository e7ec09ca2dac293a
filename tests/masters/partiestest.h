/*
 * Puts the login globals at known values before each test, with session 1 and company 2 as the
 * current ones, and prepares the tables. The adding helpers complete a map of columns and hand it
 * to insertRow, which writes it past the store's own checks; cell and count read the outcome back.
 * A test that needs another company's row has to name that company itself.
 */
#pragma once
// What the party, client and address tests share: a data file with account types,
// the code-and-name tables the windows read, and rows of each table.
#include "core/globals.h"
#include "masters/accounttypestore.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QVariantMap>

class PartiesTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the seeding and the CREATE statements below work on its data
        // file.
        DbTest::SetUp();
        g_strSessionCode = "1";
        g_strCompanyCode = "2";
        g_strCompanyName = "Test Traders";
        g_strUserCode = "1";
        // Globals outlive a test within one process, so a test that turns grouping on would
        // otherwise change the ones after it.
        g_blnUsePartyGrouping = false;
        g_blnAddThroughHelp = false;
        g_strHelpSavedName.clear();
        const Failure seeded = masters::seedAccountTypes(db);
        ASSERT_FALSE(seeded.failed()) << seeded.description.toStdString();
        // Code-and-name tables of the lookup masters, where this build does not declare them.
        for (const char* table : {"MCategory", "ClientCategory", "AddressCategory"})
            sql(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Code INTEGER, Name TEXT COLLATE NOCASE, "
                               "SessionCode TEXT, CompanyCode TEXT, Tag BOOLEAN NOT NULL DEFAULT 0)")
                    .arg(QLatin1String(table)));
    }

    void insertRow(const QString& table, const QVariantMap& values)
    {
        // The three lists grow in the same loop, so the nth mark belongs to the nth column: Code
        // and Name give (Code, Name) VALUES (?, ?). The map must not be empty, as SQLite rejects
        // an empty column list.
        QStringList names, marks;
        QVariantList binds;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names << db::quoteName(it.key());
            marks << "?";
            binds << it.value();
        }
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(db::quoteName(table), names.join(", "), marks.join(", ")),
            binds);
    }

    void addParty(int code, const QString& name, QVariantMap more = {}, const QString& table = "MParty")
    {
        // Code and name replace entries of the same key in the map, whereas session and company
        // are filled in only where the caller gave none.
        more.insert({{"Code", code}, {"Name", name}});
        if (!more.contains("SessionCode")) more["SessionCode"] = g_strSessionCode;
        if (!more.contains("CompanyCode")) more["CompanyCode"] = g_strCompanyCode;
        insertRow(table, more);
    }

    void addClient(int code, const QString& clientID, const QString& name, const QString& mobile, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"ClientID", clientID}, {"Name", name}, {"Mobile", mobile}});
        insertRow("Client", more);
    }

    void addCategory(const QString& table, int code, const QString& name)
    {
        insertRow(table, {{"Code", code}, {"Name", name}, {"SessionCode", "1"}, {"CompanyCode", g_strCompanyCode}});
    }

    void grant(const QString& menu, bool view, bool add, bool modify, bool remove = false)
    {
        // User 1 is the current user set in SetUp, so the right applies to the window under test.
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {1, menu, view, add, modify, remove});
    }

    QVariant cell(const QString& table, const QString& column, int code)
    {
        // NULL and empty text both read as "" through toString, and NULL reads as 0 through toInt;
        // use isNull where the difference matters.
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?").arg(db::quoteName(column), db::quoteName(table)),
                     {code});
    }
    qint64 count(const QString& table) { return value("SELECT COUNT(*) FROM " + db::quoteName(table)).toLongLong(); }
};
