// Every test runs with its own empty home and settings: a setting one test writes is
// never seen by another, nor by the user of the machine.
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

class PrivateHomeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PrivateHomeTest, EachTestStartsWithAnEmptyHomeHoldingItsSettings)
{
    const QString home = QDir::homePath();
    if (const passwd* user = getpwuid(getuid())) EXPECT_NE(home, QString::fromLocal8Bit(user->pw_dir));
    EXPECT_TRUE(QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    QSettings settings("Vessaro", "Vessaro");
    EXPECT_TRUE(settings.fileName().startsWith(home + "/")) << settings.fileName().toStdString();
    EXPECT_TRUE(settings.allKeys().isEmpty());
    settings.setValue("Written/By", GetParam());
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).startsWith(home + "/"));
}

// Two runs in one process: the second finds nothing of the first.
INSTANTIATE_TEST_SUITE_P(Runs, PrivateHomeTest, ::testing::Values("First", "Second"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
