// Where the installation's settings live: with VESSARO_HOME set, in that program folder,
// so two folders on one machine never share (and overwrite) a data-source path.
#include "app/installation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Both the VESSARO_HOME variable and the QSettings paths belong to the whole process, so the
// fixture saves them before each test and puts them back after it.
class ProgramFolderSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings area the test run set up, put back afterwards for the other tests.
        const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("o"), QStringLiteral("a"));
        // QSettings has no getter for its path, so it is worked out from a file name:
        // /tmp/s/o/a.ini lies in /tmp/s/o, and one step up gives /tmp/s.
        QDir area = QFileInfo(probe.fileName()).absoluteDir();
        area.cdUp();
        m_area = area.absolutePath();
        m_home = qgetenv("VESSARO_HOME");
        // qgetenv returns an empty array for an unset variable as well as for an empty one; this
        // flag tells them apart.
        m_hadHome = qEnvironmentVariableIsSet("VESSARO_HOME");
    }
    void TearDown() override
    {
        if (m_hadHome) qputenv("VESSARO_HOME", m_home);
        else qunsetenv("VESSARO_HOME");
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_area);
    }

    // Stands in for a program start in the folder; the variable must be set before the call that
    // depends on it.
    static void startIn(const QTemporaryDir& folder)
    {
        qputenv("VESSARO_HOME", QFile::encodeName(folder.path()));
        app::keepSettingsInProgramFolder();
    }
    // A fresh QSettings each time, since a path set later does not move an existing object.
    static QString dataSource() { return QSettings("Vessaro", "Vessaro").value("DataSources/Stock").toString(); }

    QString m_area;
    QByteArray m_home;
    bool m_hadHome = false;
};

TEST_F(ProgramFolderSettingsTest, TwoProgramFoldersKeepTheirOwnDataSource)
{
    QTemporaryDir one, two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    startIn(one);
    ASSERT_TRUE(app::registerDataSource("Stock", one.filePath("data/Stock.db")));
    startIn(two);
    ASSERT_TRUE(app::registerDataSource("Stock", two.filePath("data/Stock.db")));

    // Going back to the first folder after the second has written shows an overwrite, which
    // reading straight after each write would miss.
    startIn(one);
    EXPECT_EQ(dataSource(), one.filePath("data/Stock.db"));
    startIn(two);
    EXPECT_EQ(dataSource(), two.filePath("data/Stock.db"));
    EXPECT_TRUE(QFileInfo::exists(one.filePath("settings/Vessaro/Vessaro.conf")));
    EXPECT_TRUE(QFileInfo::exists(two.filePath("settings/Vessaro/Vessaro.conf")));
}

TEST_F(ProgramFolderSettingsTest, WithoutVessaroHomeTheUsersSettingsAreaServes)
{
    QTemporaryDir folder, userArea;
    ASSERT_TRUE(folder.isValid() && userArea.isValid());
    startIn(folder);
    ASSERT_TRUE(app::registerDataSource("Stock", "kept in the program folder"));
    // Undoes startIn's redirection, which outlasts the variable.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, userArea.path());
    qunsetenv("VESSARO_HOME");
    app::keepSettingsInProgramFolder();
    // Had the call led back to the program folder, its stored text would appear here.
    EXPECT_EQ(dataSource(), "");
    ASSERT_TRUE(app::registerDataSource("Stock", "kept in the user's area"));
    EXPECT_TRUE(QFileInfo::exists(QDir(userArea.path()).filePath("Vessaro/Vessaro.conf")));
    EXPECT_EQ(dataSource(), "kept in the user's area");
}

}  // namespace
