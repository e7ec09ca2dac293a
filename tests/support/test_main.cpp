// One main for every test executable: a QApplication on the offscreen platform, so
// that windows can be created and driven without a display; and, for every test, its own
// empty home and settings, so that nothing a machine keeps in its home can make a test
// pass, and no test changes a developer's own settings (or another test's, running at
// the same time).
#include "admin/password.h"
#include "registers/billstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Points HOME, the XDG folders and every QSettings scope into a new empty folder that
// lives as long as the object.
class PrivateHome {
public:
    PrivateHome()
    {
        const QByteArray home = QFile::encodeName(m_dir.path());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral(".config")));
            QSettings::setPath(format, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
        }
    }
    bool isValid() const { return m_dir.isValid(); }
    QString errorString() const { return m_dir.errorString(); }

private:
    QTemporaryDir m_dir;
};

class PrivateHomePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { m_home = std::make_unique<PrivateHome>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_home.reset(); }
    std::unique_ptr<PrivateHome> m_home;
};

// Qt only warns when a grid hands a cell editor to a view the editor does not belong to,
// and what was typed in that cell is lost: a test that meets either warning fails.
QtMessageHandler g_qtMessages = nullptr;

void failOnForeignEditor(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QLatin1String kForeign[] = {
        QLatin1String("QAbstractItemView::closeEditor called with an editor that does not belong to this view"),
        QLatin1String("QAbstractItemView::commitData called with an editor that does not belong to this view")};
    if (type == QtWarningMsg)
        for (QLatin1String foreign : kForeign)
            if (message.startsWith(foreign)) ADD_FAILURE() << message.toStdString();
    if (g_qtMessages) g_qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivateHome processHome;
    if (!processHome.isValid()) {
        // A run that ends here says why: a copy of the program run as another user ends
        // here when the temporary folder is not its own to write.
        std::fprintf(stderr, "%s: no private home could be made in %s: %s\n", argv[0],
                     qPrintable(QDir::tempPath()), qPrintable(processHome.errorString()));
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    // Tests make many users; the tests of the iteration count set the program's own.
    setPasswordIterations(1000);
    // As the program does at start-up: printing reads stored bills through the registers.
    registers::connectBillReads();
    g_qtMessages = qInstallMessageHandler(failOnForeignEditor);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateHomePerTest);
    return RUN_ALL_TESTS();
}
