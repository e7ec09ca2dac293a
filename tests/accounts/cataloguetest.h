#pragma once
// What the catalogue tests share: a data file with one brand, items made in one line,
// small picture files, and the readers of the exported files.
#include "accounts/catalogue.h"
#include "support/fixture.h"
#include "support/pythonreader.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QVariantMap>

class CatalogueTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addBrand(1, "Usha");
    }

    void addBrand(int code, const QString& name) { insertRow("MBrand", {{"Code", code}, {"Name", name}}); }
    void addCategory(int code, const QString& name, const QString& parent)
    {
        insertRow("MCategory", {{"Code", code}, {"Name", name}, {"GroupCode", parent}});
    }
    void addItem(int code, const QString& name, QVariantMap more = {})
    {
        more.insert({{"Code", code}, {"Name", name}});
        insertRow("MItemMaster", more);
    }

    static QStringList codes(const accounts::CatalogueResult& r)
    {
        QStringList out;
        for (const auto& row : r.rows) out << row.code;
        return out;
    }
    static QList<int> sns(const accounts::CatalogueResult& r)
    {
        QList<int> out;
        for (const auto& row : r.rows) out << row.sn;
        return out;
    }

    // A small picture file of the given size.
    static void writePicture(const QString& path, int width = 20, int height = 10)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path));
    }
};

