#pragma once
// A data file with items, brands and categories for the item tests.
#include "core/globals.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

class ItemsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strUserCode = "1";
        g_strCompanyCode = "1";
        g_strSessionCode = "1";
    }

    // An item with Code `code`; `fields` overrides columns (ItemCode, BrandCode ...).
    void makeItem(qint64 code, const QString& name, const QVariantMap& fields = {})
    {
        QVariantMap row = fields;
        row.insert("Code", code);
        row.insert("Name", name);
        insertRow("MItemMaster", row);
    }

    void makeBrand(qint64 code, const QString& name) { insertRow("MBrand", {{"Code", code}, {"Name", name}}); }
    void makeCategory(qint64 code, const QString& name) { insertRow("MCategory", {{"Code", code}, {"Name", name}}); }
    void makeUnit(qint64 code, const QString& name) { insertRow("MMeasurement", {{"Code", code}, {"Name", name}}); }

    // A row of any table; columns that must hold something and are not given get 1.
    void insertRow(const QString& table, const QVariantMap& fields)
    {
        QVariantMap row = fields;
        QSqlQuery info = sql(QString("PRAGMA table_info(%1)").arg(table));
        while (info.next())
            if (info.value(3).toInt() && info.value(4).isNull() && !row.contains(info.value(1).toString()))
                row.insert(info.value(1).toString(), 1);
        QStringList names, marks;
        QVariantList values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            names << it.key();
            marks << "?";
            values << it.value();
        }
        sql(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), values);
    }

    QStringList itemNames() const
    {
        QStringList names;
        QSqlQuery q(db);
        q.exec("SELECT Name FROM MItemMaster ORDER BY Code");
        while (q.next()) names << q.value(0).toString();
        return names;
    }

    // A file (of a few bytes) under the program folder.
    QString touch(const QString& relative)
    {
        const QString path = QDir(folder()).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(relative.toUtf8());
        return path;
    }
};
