// The README's steps as whoever helps the firm follows them, read from the README itself:
// the command that finds the file a set-aside's log belongs with searches the disk the
// set-aside folder lies on, links followed, so it lists that file, and never a file of
// another disk that has the same number.
#include "core/datafile/openlogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The README's step that finds a file by its number, as it is written there: the one
// command line of it.
QString readmeFindStep()
{
    QFile readme(QStringLiteral(VESSARO_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QStringList steps;
    QTextStream lines(&readme);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1String("find ")) && line.contains(QLatin1String("-inum <number>"))) steps << line;
    }
    EXPECT_EQ(steps.size(), 1) << steps.join(u'\n').toStdString();
    return steps.value(0);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// What the step prints, run with bash in the program folder: one name a line.
QStringList listed(const QString& step, const QString& programFolder, const QString& folder, ino_t number)
{
    QString command = step;
    command.replace(QLatin1String("<folder>"), folder).replace(QLatin1String("<number>"), QString::number(number));
    QProcess bash;
    bash.setWorkingDirectory(programFolder);
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
    EXPECT_TRUE(bash.waitForFinished(-1)) << command.toStdString();
    return QString::fromLocal8Bit(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The numbers of every file and folder below `folder` on its disk.
QSet<ino_t> numbersBelow(const QString& folder)
{
    QSet<ino_t> numbers;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat st {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &st) == 0) numbers << st.st_ino;
    }
    return numbers;
}

enum class Layout { Plain, DataFolderLink, DataFileLink };

struct LayoutCase {
    const char* name;
    Layout layout;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class ReadmeFindStepTest : public ::testing::TestWithParam<LayoutCase> {};

// A program folder on this disk and the data file's folder on another (a USB disk, a
// share): the set-aside folder lies where the program makes it, beside the file a link
// leads to; the file that copy held lies elsewhere on that disk, where a sync kept it.
TEST_P(ReadmeFindStepTest, ListsTheHeldFileOnTheSetAsideFoldersDiskAndNothingOfAnotherDisk)
{
    const QString step = readmeFindStep();
    ASSERT_FALSE(step.isEmpty());
    const QTemporaryDir here;
    const QTemporaryDir other(QStringLiteral("/dev/shm/vessaro-readme-XXXXXX"));
    ASSERT_TRUE(here.isValid());
    if (!other.isValid()) GTEST_SKIP() << "no folder can be made in /dev/shm";
    if (statOf(here.path()).st_dev == statOf(other.path()).st_dev)
        GTEST_SKIP() << "/dev/shm is not another disk than " << here.path().toStdString();

    // A plain data folder lies on the other disk too, so that the search stays short.
    const QString programFolder = (GetParam().layout == Layout::Plain ? other.path() : here.path()) + "/shop";
    const QString data = programFolder + "/data";
    QString inPlace = data + "/Stock.db";
    ASSERT_TRUE(QDir().mkpath(programFolder));
    switch (GetParam().layout) {
    case Layout::Plain:
        break;
    case Layout::DataFolderLink:
        ASSERT_TRUE(QDir().mkpath(other.path() + "/data"));
        ASSERT_TRUE(QFile::link(other.path() + "/data", data));
        break;
    case Layout::DataFileLink:
        inPlace = other.path() + "/files/Stock.db";
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QFile::link(inPlace, data + "/Stock.db"));
        break;
    }
    for (const QString& file : {inPlace, other.path() + "/kept/Stock.db", here.path() + "/Stock.db"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    // Where the program makes a set-aside folder: beside the file a link leads to.
    const QString setAside = datafile::logsPathOf(data + "/Stock.db") + "-set-aside-20240101120000";
    ASSERT_TRUE(QDir().mkpath(setAside));

    const QString held = other.path() + "/kept/Stock.db";
    EXPECT_EQ(listed(step, programFolder, setAside, statOf(held).st_ino), QStringList{held});

    // A file of this disk whose number no file on the other disk has.
    const ino_t elsewhere = statOf(here.path() + "/Stock.db").st_ino;
    if (numbersBelow(QStringLiteral("/dev/shm")).contains(elsewhere))
        GTEST_SKIP() << "a file on /dev/shm has the number of " << here.path().toStdString() << "/Stock.db";
    EXPECT_EQ(listed(step, programFolder, setAside, elsewhere), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadmeFindStepTest,
    ::testing::Values(LayoutCase{"PlainDataFolder", Layout::Plain},
                      LayoutCase{"DataALinkToAFolderOnAnotherDisk", Layout::DataFolderLink},
                      LayoutCase{"DataFileALinkToAFileOnAnotherDisk", Layout::DataFileLink}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
