#include "admin/password.h"
#include "admin/passwordchange.h"
#include "admin/settingsstore.h"
#include "admin/ui/loginwindow.h"
#include "admin/ui/passwordwindow.h"
#include "admin/userrightsstore.h"
#include "admin/userstore.h"
#include "app/backup.h"
#include "app/installation.h"
#include "app/newdatafile.h"
#include "app/skin.h"
#include "app/startup.h"
#include "app/menutree.h"
#include "app/ui/mainwindow.h"
#include "app/ui/newdatafilewindow.h"
#include "app/ui/startup.h"
#include "core/beep.h"
#include "core/clock.h"
#include "core/datafile/datafilewords.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/ui/messagebox.h"
#include "core/ui/openfilechooser.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemstore.h"
#include "masters/ui/importitemswindow.h"
#include "masters/ui/itemrecordpanel.h"
#include "masters/ui/itemwindow.h"
#include "purchases/ui/purchasewindow.h"
#include "sales/salesave.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/salewindow.h"
#include "students/ui/importmemberswindow.h"
#include "support/datafilefaults.h"
#include "support/fixture.h"
#include "support/modal.h"
#include "support/outcomewait.h"
#include "support/workbookfiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

// A fresh program folder with no data file, the installation's settings in it, the
// clock at 14/08/2023 18:07:09, and every start-up window answered from a script.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.filePath("settings"));
        Clock::useManual(QDateTime(QDate(2023, 8, 14), QTime(18, 7, 9)));

        hooks.askNewDataFile = [this](QWidget*) -> std::optional<app::NewDataFile> {
            ++newFileAsked;
            if (cancelNewDataFile) return std::nullopt;
            return firstRun;
        };
        hooks.chooseOrganisation = [this](QWidget*) {
            ++organisationAsked;
            g_strOrganisationCode = organisationCode;
            return organisationAnswer;
        };
        hooks.login = [this](QWidget* parent) {
            ++loginAsked;
            frmLogin w(parent);
            w.show();
            QTest::keyClicks(w.txtUserName, loginName);
            QTest::keyClicks(w.txtPassword, loginPassword);
            if (!cancelLogin) QTest::mouseClick(w.cmdOK, Qt::LeftButton);
            // A refused login keeps the window open; the user then cancels.
            if (w.isVisible()) QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
            return w.OK;
        };
        hooks.chooseWorkingPeriod = [this](QWidget*, bool atStartup) {
            ++periodAsked;
            EXPECT_TRUE(atStartup);
            if (closePeriod) return false;
            db::exec(g_cnnMain, "INSERT OR IGNORE INTO MExhibition (Code, Name, DateFrom, DateTo) "
                                "VALUES (1, '2023-24', '2023-04-01', '2024-03-31')");
            g_strExhibitionCode = "1";
            g_dtDateFrom = QDate(2023, 4, 1);
            g_dtDateTo = QDate(2024, 3, 31);
            return true;
        };
    }

    void TearDown() override
    {
        app::closeMainConnection();
        qApp->setStyleSheet(QString());
        app::resetProgramValues();
        Clock::useSystem();
        setProgramFolder(QString());
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    bool backupTaken() const { return !QDir(path("Backup")).entryList(QDir::Files).isEmpty(); }

    void makeDataFile(const QString& file, const QString& firm)
    {
        const Failure made = app::createDataFile(file, {firm, "admin", "pa55", "pa55"});
        ASSERT_FALSE(made.failed()) << made.description.toStdString();
    }
    // Changes a prepared data file through a connection of its own.
    void onDataFile(const QString& file, const QString& statement, const QVariantList& binds = {})
    {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "prepare");
            c.setDatabaseName(file);
            ASSERT_TRUE(c.open());
            db::Result r = db::exec(c, statement, binds);
            EXPECT_TRUE(r.ok) << r.error.text().toStdString();
        }
        QSqlDatabase::removeDatabase("prepare");
    }
    QVariant value(const QString& statement, const QVariantList& binds = {}) { return db::scalar(g_cnnMain, statement, binds); }
    // Another program's database at `file`: an SQLite file without the table CompInfo.
    void makeForeignFile(const QString& file)
    {
        onDataFile(file, "CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body TEXT)");
        onDataFile(file, "INSERT INTO Notes VALUES (1, 'Call the plumber')");
    }
    static SaveResult saveItem(const QString& name)
    {
        items::ItemRecord item;
        item.name = name;
        return items::saveItem(g_cnnMain, item, true, "1");
    }
    // Renames in one step, as a sync tool or the README's steps put a file in place.
    static void moveFile(const QString& from, const QString& to)
    {
        ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0) << from.toStdString();
    }
    // A cash sale bill of item 7 in the open file (200 lines need new pages of the file).
    static SaveResult saveBill(int lines)
    {
        sales::SaleBill b;
        b.isCash = true;
        b.partyName = "RAVI";
        b.date = QDate(2023, 8, 14);
        for (int i = 0; i < lines; ++i) {
            sales::SaleLine l;
            l.itemKey = 7;
            l.qty = 1;
            l.rate = 100 + i;
            b.lines << l;
        }
        sales::recomputeForSave(b, false, sales::RoundOff::Off);
        sales::SaleSaveContext ctx;
        ctx.period = 1;
        ctx.userCode = "1";
        return sales::saveSale(g_cnnMain, b, ctx);
    }

    QTemporaryDir dir;
    MessageRecorder messages;
    app::StartupHooks hooks;

    app::NewDataFile firstRun{"Green Leaf Traders", "admin", "pa55", "pa55"};
    bool cancelNewDataFile = false;
    QString organisationCode;
    app::OrganisationAnswer organisationAnswer = app::OrganisationAnswer::Chosen;
    QString loginName = "admin";
    QString loginPassword = "pa55";
    bool cancelLogin = false;
    bool closePeriod = false;
    int newFileAsked = 0, organisationAsked = 0, loginAsked = 0, periodAsked = 0;
};

TEST_F(StartupTest, FirstStartMakesTheDataFileRunsAndBacksUpAtShutDown)
{
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(newFileAsked, 1);
    EXPECT_EQ(organisationAsked, 0);
    EXPECT_EQ(periodAsked, 1);

    // The main window, its status bar and caption.
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.panelText(1), "User: ADMIN");
    EXPECT_EQ(main.panelText(2), "Exhibition: 2023-24");
    EXPECT_EQ(main.panelText(3), "14/08/2023");
    EXPECT_EQ(main.panelText(4), "06:07 PM");
    EXPECT_EQ(main.windowTitle(), "Green Leaf Traders : 2023-24");
    EXPECT_EQ(main.menuEntry("mnuFileChangeExhibition")->text(), "Change Year");
    EXPECT_EQ(main.menuEntry("mnuMasterExhibition")->text(), "Year");
    for (const app::MenuEntry& e : app::menuTree())
        EXPECT_TRUE(main.menuEntry(e.name)->isVisible()) << e.name.toStdString();

    // Program-wide values.
    EXPECT_EQ(g_strDataFile, path("data/Stock.db"));
    EXPECT_EQ(g_strUserCode, "1");
    EXPECT_EQ(g_strCompanyCode, app::kNewCompanyCode);
    EXPECT_EQ(g_dtToday, QDate(2023, 8, 14));
    EXPECT_EQ(g_strYear, "2023");
    EXPECT_EQ(g_strSkinPath, path("Skins/green.qss"));
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(QSettings("Vessaro", "velmoSkinPath").value("Settings/SkinPath").toString(), "green.qss");
    EXPECT_EQ(QSettings("Vessaro", "Vessaro").value("DataSources/Stock").toString(), path("data/Stock.db"));

    // Nothing of the file's making is left beside it.
    EXPECT_EQ(QDir(path("data")).entryList({"Stock.db.new*"}, QDir::Files), QStringList());

    // What the new data file holds.
    const int menuRows = value("SELECT COUNT(*) FROM MMenu").toInt();
    EXPECT_EQ(menuRows, app::menuRowsOfNewDataFile().size());
    EXPECT_EQ(value("SELECT COUNT(*) FROM UserRights WHERE UserCode = 1 AND AllowView = 1 AND AllowAdd = 1 "
                    "AND AllowModify = 1 AND AllowDelete = 1").toInt(), menuRows);
    for (const char* rightsName : {"mnuViewGSTSaleRegister", "mnuViewGSTPurchaseRegister", "mnuViewSaleAnalysis"})
        EXPECT_EQ(value("SELECT AllowView FROM UserRights WHERE MMenuName = ?", {rightsName}).toInt(), 1) << rightsName;
    EXPECT_NE(value("SELECT UserPassWord FROM \"User\"").toString(), "pa55");
    EXPECT_EQ(value("SELECT group_concat(Name, '') FROM (SELECT Name FROM MDigitCode ORDER BY Name)").toString(), "0123456789");
    EXPECT_EQ(value("SELECT group_concat(Code || Name, ',') FROM (SELECT * FROM MAccountType ORDER BY Code)").toString(),
              "1Cash,2Bank,3Party");
    EXPECT_EQ(value("SELECT group_concat(Code || Name, ',') FROM (SELECT * FROM MRepaymentMethod ORDER BY Code)").toString(),
              "1Yearly,2Monthly");
    EXPECT_EQ(value("SELECT group_concat(Code || Name, ',') FROM (SELECT * FROM MCaste ORDER BY Code)").toString(),
              "1SC,2ST,3OBC");
    EXPECT_EQ(value("SELECT group_concat(Code || Name || CalDemandPrincipalAfterMonth, ',') FROM "
                    "(SELECT * FROM MLoanCategory ORDER BY Code)").toString(),
              "1Agriculture0,2Dairy and Animal Husbandry0,3Small Business0,4Housing0,5Education0,6Consumer Goods0");
    EXPECT_FALSE(QFileInfo::exists(path("data/Stock.db.new")));

    main.close();
    EXPECT_TRUE(main.hasShutDown());
    EXPECT_FALSE(g_cnnMain.isOpen());
    const QString copy = path("Backup/k_20230814180709.db");
    ASSERT_TRUE(QFileInfo::exists(copy));
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "copy");
        c.setDatabaseName(copy);
        ASSERT_TRUE(c.open());
        EXPECT_EQ(db::scalar(c, "SELECT CName FROM CompInfo").toString(), "Green Leaf Traders");
        EXPECT_EQ(db::scalar(c, "SELECT Name FROM MExhibition WHERE Code = 1").toString(), "2023-24");
    }
    QSqlDatabase::removeDatabase("copy");
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
}

// The real windows, shown modally as the program shows them, answered as they come up.
TEST_F(StartupTest, RealWindowsCarryTheFirstStart)
{
    QStringList seen;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<frmNewDataFile*>(modal)) {
            seen << w->windowTitle();
            QTest::keyClicks(w->txtFirmName, "Green Leaf Traders");
            QTest::keyClicks(w->txtUserName, "admin");
            QTest::keyClicks(w->txtPassword, "pa55");
            QTest::keyClicks(w->txtPasswordAgain, "pa55");
            QTest::mouseClick(w->cmdCreate, Qt::LeftButton);
        } else if (auto* l = qobject_cast<frmLogin*>(modal)) {
            seen << l->windowTitle();
            QTest::keyClicks(l->txtUserName, "ADMIN");
            QTest::keyClicks(l->txtPassword, "pa55");
            QTest::keyClick(l->txtPassword, Qt::Key_Return);
        }
    });
    answer.start();
    frmMdiMain main;
    const app::StartupResult result = app::runStartup(main, app::defaultStartupHooks());
    answer.stop();
    ASSERT_EQ(result, app::StartupResult::Running);
    EXPECT_EQ(seen, (QStringList{"New Data File", "Login"}));
    EXPECT_TRUE(g_blnUseGST);  // "The firm bills under GST" was left ticked, as it starts
    EXPECT_EQ(main.panelText(1), "User: ADMIN");
    EXPECT_EQ(main.windowTitle(), "Green Leaf Traders : ");
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    main.close();
    EXPECT_TRUE(backupTaken());
}

// ---- GST on a new data file

// How the data file came to be: made at this start with GST ticked or not, or there
// before (an older file whose MSettings holds no row).
enum class Made { NewWithGST, NewWithoutGST, Existing };

struct GSTCase {
    const char* name;
    Made made;
    const char* settings;  // the file's MSettings after start-up, "Name=BooleanValue" by name
    QStringList windows;   // what Transaction > Sale and then Purchase open
};

void PrintTo(const GSTCase& c, std::ostream* os) { *os << c.name; }

class GSTChoiceTest : public StartupTest, public ::testing::WithParamInterface<GSTCase> {
protected:
    static QString kindOf(QWidget* w)
    {
        if (dynamic_cast<frmSaleGST*>(w)) return "GST sale";
        if (dynamic_cast<frmSale*>(w)) return "plain sale";
        if (dynamic_cast<frmPurchaseGST*>(w)) return "GST purchase";
        if (dynamic_cast<frmPurchase*>(w)) return "plain purchase";
        return "other";
    }
};

TEST_P(GSTChoiceTest, SaleAndPurchaseOpenTheWindowsTheFileSettles)
{
    const GSTCase& c = GetParam();
    if (c.made == Made::Existing) {
        makeDataFile(path("data/Stock.db"), "Old Traders");
        onDataFile(path("data/Stock.db"), "DELETE FROM MSettings");
    }
    firstRun.billsUnderGST = c.made == Made::NewWithGST;
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(newFileAsked, c.made == Made::Existing ? 0 : 1);
    EXPECT_EQ(value("SELECT COALESCE(group_concat(Name || '=' || BooleanValue, ','), '') "
                    "FROM (SELECT * FROM MSettings ORDER BY Name)")
                  .toString(),
              QString::fromUtf8(c.settings));
    main.menuEntry("mnuTransactionSale")->trigger();
    main.menuEntry("mnuTransactionPurchase")->trigger();
    QStringList opened;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) opened << kindOf(sub->widget());
    EXPECT_EQ(opened, c.windows);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, GSTChoiceTest,
    ::testing::Values(GSTCase{"NewFileWithGST", Made::NewWithGST, "g_blnRoundOff=1,g_blnUseGST=1",
                              {"GST sale", "GST purchase"}},
                      GSTCase{"NewFileWithoutGST", Made::NewWithoutGST, "g_blnUseGST=0",
                              {"plain sale", "plain purchase"}},
                      GSTCase{"ExistingFileLeftAlone", Made::Existing, "", {"plain sale", "plain purchase"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ways out through the start-up windows end the program at once: no shut-down, no backup.
struct WayOutCase {
    const char* name;
    bool dataFileExists;
    bool cancelNewDataFile;
    bool cancelOrganisation;
    const char* loginPassword;
    bool cancelLogin;
    bool closePeriod;
    int windowsAsked;  // new data file, organisation, login and period windows shown
    QStringList messages;
};

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

class StartupWayOutTest : public StartupTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(StartupWayOutTest, EndsWithoutShutDownOrBackup)
{
    const WayOutCase& c = GetParam();
    if (c.dataFileExists) {
        makeDataFile(path("data/Stock.db"), "Green Leaf Traders");
        onDataFile(path("data/Stock.db"), "INSERT INTO Company (Code, Name) VALUES ('0', 'Main'), ('3', 'Third')");
        organisationAnswer = app::OrganisationAnswer::Closed;
    }
    cancelNewDataFile = c.cancelNewDataFile;
    if (c.cancelOrganisation) organisationAnswer = app::OrganisationAnswer::Cancelled;
    loginPassword = QString::fromUtf8(c.loginPassword);
    cancelLogin = c.cancelLogin;
    closePeriod = c.closePeriod;

    frmMdiMain main;
    EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Ended);
    EXPECT_EQ(newFileAsked + organisationAsked + loginAsked + periodAsked, c.windowsAsked);
    EXPECT_EQ(messages.texts(), c.messages);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(main.hasShutDown());
    EXPECT_FALSE(g_cnnMain.isOpen());
    EXPECT_FALSE(backupTaken());
    EXPECT_EQ(QFileInfo::exists(path("data/Stock.db")), c.dataFileExists);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StartupWayOutTest,
    ::testing::Values(WayOutCase{"CancelOfTheFirstRun", false, true, false, "pa55", false, false, 1, {}},
                      WayOutCase{"CancelOfTheOrganisation", true, false, true, "pa55", false, false, 1, {}},
                      WayOutCase{"CancelAtTheLogin", true, false, false, "pa55", true, false, 2, {}},
                      WayOutCase{"WrongPasswordThenCancel", true, false, false, "PA55", false, false, 2,
                                 {"Invalid Password, try again!"}},
                      WayOutCase{"CloseOfThePeriodWindow", true, false, false, "pa55", false, true, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A script or a launcher tells a start that failed from a close: status 1 for a data file
// refused or one that could not be made, 0 for a start the user left.
enum class Ending { EmptyFileRefused, NoCompanyRecord, DataFileNotMade, NewDataFileCancelled, LoginCancelled };

struct ExitCase {
    const char* name;
    Ending ending;
    int status;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class StartupExitTest : public StartupTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StartupExitTest, AFailedStartEndsWithStatusOne)
{
    const ExitCase& c = GetParam();
    const QString file = path("data/Stock.db");
    switch (c.ending) {
    case Ending::EmptyFileRefused:
        makeDataFile(file, "Green Leaf Traders");
        ASSERT_TRUE(QDir().mkpath(path("Backup")));
        ASSERT_FALSE(app::copyDataFile(file, path("Backup/k_20230813100000.db")).failed());
        writeFileBytes(file, QByteArray());
        break;
    case Ending::NoCompanyRecord:
        makeDataFile(file, "Green Leaf Traders");
        onDataFile(file, "DELETE FROM CompInfo");
        break;
    case Ending::DataFileNotMade:
        // A file where the data folder should be: the new data file cannot be made.
        writeFileBytes(path("data"), "not a folder");
        break;
    case Ending::NewDataFileCancelled:
        cancelNewDataFile = true;
        break;
    case Ending::LoginCancelled:
        makeDataFile(file, "Green Leaf Traders");
        cancelLogin = true;
        break;
    }
    frmMdiMain main;
    EXPECT_EQ(app::runProgram(main, hooks), c.status);
    EXPECT_EQ(main.hasShutDown(), c.status != 0);
    EXPECT_EQ(messages.count(), c.status) << messages.texts().join(" | ").toStdString();
    // No close copies anything: Backup/ holds what it held.
    EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files).size(), c.ending == Ending::EmptyFileRefused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StartupExitTest,
    ::testing::Values(ExitCase{"EmptyFileRefused", Ending::EmptyFileRefused, 1},
                      ExitCase{"NoCompanyRecord", Ending::NoCompanyRecord, 1},
                      ExitCase{"DataFileNotMade", Ending::DataFileNotMade, 1},
                      ExitCase{"NewDataFileCancelled", Ending::NewDataFileCancelled, 0},
                      ExitCase{"LoginCancelled", Ending::LoginCancelled, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ChosenOrganisationOpensItsOwnDataFile)
{
    makeDataFile(path("data/Stock.db"), "Main Firm");
    makeDataFile(path("data/Stock3.db"), "Third Firm");
    onDataFile(path("data/Stock.db"), "INSERT INTO Company (Code, Name) VALUES ('0', 'Main'), ('3', 'Third')");
    organisationCode = "3";
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(organisationAsked, 1);
    EXPECT_EQ(g_strOrganisationCode, "3");
    EXPECT_EQ(g_strDataFile, path("data/Stock3.db"));
    EXPECT_EQ(main.windowTitle(), "Third Firm : 2023-24");
    main.close();
    EXPECT_TRUE(QFileInfo::exists(path("Backup/3_20230814180709.db")));
}

TEST_F(StartupTest, OneOrganisationAsksNothingAndCancelEndsTheProgram)
{
    makeDataFile(path("data/Stock.db"), "Main Firm");
    onDataFile(path("data/Stock.db"), "INSERT INTO Company (Code, Name) VALUES ('3', 'Third')");
    {
        frmMdiMain main;
        ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
        EXPECT_EQ(organisationAsked, 0);
        EXPECT_EQ(g_strDataFile, path("data/Stock.db"));
        app::closeMainConnection();
    }
    onDataFile(path("data/Stock.db"), "INSERT INTO Company (Code, Name) VALUES ('4', 'Fourth')");
    organisationAnswer = app::OrganisationAnswer::Cancelled;
    frmMdiMain main;
    EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Ended);
    EXPECT_EQ(loginAsked, 1);
    EXPECT_FALSE(backupTaken());
}

TEST_F(StartupTest, OlderFileHoldingANumberTwiceOpensAndNamesIt)
{
    makeDataFile(path("data/Stock.db"), "Main Firm");
    // Written before the database guarded payment numbers.
    onDataFile(path("data/Stock.db"), "DROP INDEX ux_Payments_Period_Name_InUse");
    onDataFile(path("data/Stock.db"),
               "INSERT INTO Payments (Code, Name, ExhibitionCode, IsInUse) VALUES (1, 12, 1, 1), (2, 12, 1, 1)");
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(messages.last().endsWith("\rPayments No. 12 (working period 1): 2 versions")) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Payments WHERE IsInUse <> 0").toInt(), 2);
}

TEST_F(StartupTest, OlderFileWithoutLoanCategoriesGetsThePreparedOnes)
{
    makeDataFile(path("data/Stock.db"), "Main Firm");
    onDataFile(path("data/Stock.db"), "DELETE FROM MLoanCategory");
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanCategory").toInt(), 6);
    EXPECT_EQ(value("SELECT Name FROM MLoanCategory WHERE Code = 1").toString(), "Agriculture");
}

TEST_F(StartupTest, MissingOrganisationFileFailsAndTheShutDownRuns)
{
    makeDataFile(path("data/Stock.db"), "Main Firm");
    onDataFile(path("data/Stock.db"), "INSERT INTO Company (Code, Name) VALUES ('0', 'Main'), ('4', 'Fourth')");
    organisationCode = "4";
    frmMdiMain main;
    EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
    EXPECT_EQ(loginAsked, 0);
    ASSERT_GE(messages.count(), 1);
    EXPECT_TRUE(messages.texts().first().contains("Stock4.db"));
    EXPECT_TRUE(main.hasShutDown());
    EXPECT_FALSE(QFileInfo::exists(path("data/Stock4.db")));  // never made by a failed open
}

TEST_F(StartupTest, CompanyRecordWithoutNameOrNumericCodeStopsTheStart)
{
    makeDataFile(path("data/Stock.db"), "Green Leaf Traders");
    onDataFile(path("data/Stock.db"), "UPDATE CompInfo SET Co_Code = 'A1'");
    {
        frmMdiMain main;
        EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
        EXPECT_TRUE(messages.texts().first().contains("A1"));
        EXPECT_EQ(loginAsked, 0);
        EXPECT_TRUE(main.hasShutDown());
        EXPECT_TRUE(backupTaken());
    }
    messages.clear();
    onDataFile(path("data/Stock.db"), "UPDATE CompInfo SET Co_Code = '5', CName = NULL");
    frmMdiMain main;
    EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
    EXPECT_TRUE(messages.texts().first().contains("CName"));
}

struct BranchCase {
    const char* name;
    const char* companyCode;
    const char* branchCode;
    const char* caption;
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class BranchEditionTest : public StartupTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BranchEditionTest, BranchNameJoinsTheCompanyName)
{
    const BranchCase& c = GetParam();
    QSettings("Vessaro", "Vessaro").setValue("Branches/19", "Hill Road");
    QSettings("Vessaro", "Vessaro").setValue("Branches/17", "Station Road");
    makeDataFile(path("data/Stock.db"), "Green Leaf");
    onDataFile(path("data/Stock.db"), "UPDATE CompInfo SET Co_Code = ?, BranchCode = ?", {c.companyCode, c.branchCode});
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(main.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(messages.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Companies, BranchEditionTest,
    ::testing::Values(BranchCase{"BranchCompany", "18", "19", "Green Leaf Branch - Hill Road : 2023-24"},
                      BranchCase{"OrdinaryCompanyIgnoresBranch", "5", "17", "Green Leaf : 2023-24"},
                      BranchCase{"UnknownBranch", "18", "21", "Green Leaf : 2023-24"},
                      BranchCase{"BranchCodeNotANumber", "20", "abc", "Green Leaf : 2023-24"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, FixedPeriodCompanyRunsInPeriodOneWithItsDates)
{
    makeDataFile(path("data/Stock.db"), "Green Leaf");
    onDataFile(path("data/Stock.db"), "UPDATE CompInfo SET Co_Code = '10'");
    onDataFile(path("data/Stock.db"), "INSERT INTO MExhibition (Code, Name, DateFrom, DateTo) "
                                      "VALUES (1, 'Fixed', '2022-04-01', '2023-03-31'), (2, 'Other', '2023-04-01', '2024-03-31')");
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(periodAsked, 0);
    EXPECT_EQ(g_strExhibitionCode, "1");
    EXPECT_EQ(g_dtDateFrom, QDate(2022, 4, 1));
    EXPECT_EQ(g_dtDateTo, QDate(2023, 3, 31));
    EXPECT_EQ(g_strYear, "2022");
    EXPECT_EQ(main.panelText(2), "Exhibition: Fixed");
}

TEST_F(StartupTest, StockOnlyFirmCallsThePeriodYear)
{
    makeDataFile(path("data/Stock.db"), "Green Leaf");
    onDataFile(path("data/Stock.db"), "UPDATE CompInfo SET ForStockOnly = 1");
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(main.panelText(2), "Year: 2023-24");
    EXPECT_EQ(main.windowTitle(), "Green Leaf : 2023-24");
}

TEST_F(StartupTest, PeriodCodeWithoutRowLeavesTheLabelAlone)
{
    makeDataFile(path("data/Stock.db"), "Green Leaf");
    hooks.chooseWorkingPeriod = [](QWidget*, bool) {
        g_strExhibitionCode = "9";
        return true;
    };
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(main.panelText(2), "Exhibition: ");
    EXPECT_EQ(main.windowTitle(), "Green Leaf : ");
    EXPECT_EQ(messages.count(), 0);
}

struct SkinCase {
    const char* name;
    const char* stored;
    bool linkOutOfTheFolder = false;  // Skins/<stored> is a link to a file beside Skins/
};

void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }

class SkinChoiceTest : public StartupTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinChoiceTest, FallsBackToGreen)
{
    QSettings("Vessaro", "velmoSkinPath").setValue("Settings/SkinPath", GetParam().stored);
    app::installDefaultSkin();
    if (GetParam().linkOutOfTheFolder) {
        QFile outside(path("outside.qss"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("QWidget { color: red; }");
        outside.close();
        ASSERT_TRUE(QFile::link(path("outside.qss"), path("Skins/") + GetParam().stored));
    }
    EXPECT_EQ(app::chooseSkin(), path("Skins/green.qss"));
    EXPECT_EQ(QSettings("Vessaro", "velmoSkinPath").value("Settings/SkinPath").toString(), "green.qss");
}

INSTANTIATE_TEST_SUITE_P(Stored, SkinChoiceTest,
                         ::testing::Values(SkinCase{"Empty", "  "}, SkinCase{"MissingFile", "blue.qss"},
                                           SkinCase{"OutsideTheFolder", "../data/Stock.db"},
                                           SkinCase{"LinkLeadingOutOfTheFolder", "red.qss", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ChosenSkinIsKeptWhenItsFileExists)
{
    QDir().mkpath(path("Skins"));
    QFile f(path("Skins/blue.qss"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QWidget { color: navy; }");
    f.close();
    QSettings("Vessaro", "velmoSkinPath").setValue("Settings/SkinPath", "blue.qss");
    EXPECT_EQ(app::chooseSkin(), path("Skins/blue.qss"));
    EXPECT_EQ(QSettings("Vessaro", "velmoSkinPath").value("Settings/SkinPath").toString(), "blue.qss");
}

struct DataFileCase {
    const char* name;
    const char* code;
    const char* file;
};

void PrintTo(const DataFileCase& c, std::ostream* os) { *os << c.name; }

class OrganisationFileTest : public StartupTest, public ::testing::WithParamInterface<DataFileCase> {};

TEST_P(OrganisationFileTest, OnlyDigitCodesNameAFileOfTheirOwn)
{
    EXPECT_EQ(app::organisationDataFile(QString::fromUtf8(GetParam().code)), path(QString::fromUtf8(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(Codes, OrganisationFileTest,
                         ::testing::Values(DataFileCase{"Three", "3", "data/Stock3.db"},
                                           DataFileCase{"Twelve", "12", "data/Stock12.db"},
                                           DataFileCase{"Padded", " 3 ", "data/Stock3.db"},
                                           DataFileCase{"Zero", "0", "data/Stock.db"},
                                           DataFileCase{"Blank", "", "data/Stock.db"},
                                           DataFileCase{"Letters", "abc", "data/Stock.db"},
                                           DataFileCase{"NumberThenLetters", "3a", "data/Stock.db"},
                                           DataFileCase{"Path", "../3", "data/Stock.db"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupRetry, GeneralFailureIsTriedAgainUpToTheBound)
{
    int calls = 0;
    const app::StepResult busy = app::StepResult::failure(db::kErrGeneral, "database is locked");
    EXPECT_TRUE(app::runWithRetry([&]() { return ++calls < 3 ? busy : app::StepResult{}; }).ok);
    EXPECT_EQ(calls, 3);

    calls = 0;
    EXPECT_FALSE(app::runWithRetry([&]() { ++calls; return busy; }).ok);
    EXPECT_EQ(calls, app::kStartupAttempts);

    calls = 0;
    EXPECT_FALSE(app::runWithRetry([&]() { ++calls; return app::StepResult::failure(13, "Type mismatch"); }).ok);
    EXPECT_EQ(calls, 1);
}

// The data file's own trouble is said once: trying again mends none of it, and the data
// source is not registered again (on a full disk that fails too, and says so in a box).
// A disk that failed once may answer the next time.
TEST(StartupRetry, TheDataFilesOwnTroubleIsNotTriedAgain)
{
    const struct {
        const char* sqlite;
        int tries;
    } cases[] = {
        {"database or disk is full", 1},
        {"file is not a database", 1},
        {"the file holds none of this program's tables (it is empty: 0 bytes)", 1},
        {"database disk image is malformed", 1},
        {"attempt to write a readonly database", 1},
        {"disk I/O error", app::kStartupAttempts},
        {"database is locked", app::kStartupAttempts},
    };
    for (const auto& c : cases) {
        int calls = 0, notRegistered = 0;
        const app::StepResult failure = app::StepResult::failure(
            db::kErrGeneral, QString("The data file could not be opened.") + datafile::kHelperLine + c.sqlite);
        EXPECT_FALSE(app::runWithRetry([&]() { ++calls; return failure; }, [&]() { ++notRegistered; }).ok);
        EXPECT_EQ(calls, c.tries) << c.sqlite;
        EXPECT_EQ(app::isDataFileTrouble(failure), c.tries == 1) << c.sqlite;
    }
}

// ---- The data file's integrity check at close, and at start while it is found damaged

class IntegrityCheckTest : public StartupTest {
protected:
    // Starts the program at `at` and closes it; the integrity checks the start-up made.
    int startAndClose(const QDateTime& at)
    {
        Clock::useManual(at);
        frmMdiMain main;
        const int before = app::integrityChecksMade();
        EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
        const int atStart = app::integrityChecksMade() - before;
        main.close();
        EXPECT_TRUE(main.hasShutDown());
        return atStart;
    }
    QString file() const { return path("data/Stock.db"); }
    const QDateTime first{QDate(2023, 8, 14), QTime(18, 7, 9)};
};

TEST_F(IntegrityCheckTest, WholeFileIsCheckedAtEveryCloseAndNeverAtStart)
{
    makeDataFile(file(), "Green Leaf Traders");
    const int before = app::integrityChecksMade();
    EXPECT_EQ(startAndClose(first), 0);
    EXPECT_EQ(startAndClose(first.addSecs(60)), 0);
    EXPECT_EQ(app::integrityChecksMade() - before, 2);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files), (QStringList{"k_20230814180709.db", "k_20230814180809.db"}));
    EXPECT_FALSE(app::isMarkedDamaged(file()));
}

TEST_F(IntegrityCheckTest, DamagedFileIsToldAtCloseAndAtEveryStartUntilAWholeOneIsBack)
{
    makeDataFile(file(), "Green Leaf Traders");
    EXPECT_EQ(startAndClose(first), 0);
    const QString whole = path("Backup/k_20230814180709.db");
    ASSERT_TRUE(QFileInfo::exists(whole));
    damageAnIndex(file());

    // Found at the close: copied under a name that says so, never as a whole backup.
    EXPECT_EQ(startAndClose(first.addSecs(60)), 0);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const QString atClose = messages.last();
    EXPECT_TRUE(atClose.startsWith("The data file " + file() + " is damaged")) << atClose.toStdString();
    EXPECT_TRUE(atClose.contains("as " + path("Backup/k_20230814180809-damaged.db") + ": that name keeps it"));
    EXPECT_TRUE(atClose.contains("The newest whole backup is " + whole + "."));
    EXPECT_TRUE(atClose.contains("\rFor whoever helps the firm: row 1 missing from index ix_MLoanCategory_Name"));
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(QFileInfo::exists(path("Backup/k_20230814180809-damaged.db")));
    EXPECT_FALSE(QFileInfo::exists(path("Backup/k_20230814180809.db")));
    EXPECT_TRUE(app::isMarkedDamaged(file()));

    // The next start checks it again and warns; the damaged copy is no backup to go back to.
    messages.clear();
    EXPECT_EQ(startAndClose(first.addSecs(120)), 1);
    ASSERT_EQ(messages.count(), 2) << messages.texts().join(" | ").toStdString();
    const QString atStart = messages.texts().first();
    EXPECT_TRUE(atStart.startsWith("The data file " + file() + " is damaged")) << atStart.toStdString();
    EXPECT_FALSE(atStart.contains("-damaged.db"));
    EXPECT_TRUE(atStart.contains("The newest whole backup is " + whole + "."));
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(messages.last().contains("The newest whole backup is " + whole + "."));

    // The whole backup put back as the README says: no warning, the mark is gone, and the
    // start after that checks nothing.
    for (const QString& f : {file(), file() + "-wal", file() + "-shm"}) QFile::remove(f);
    ASSERT_TRUE(QFile::copy(whole, file()));
    messages.clear();
    EXPECT_EQ(startAndClose(first.addSecs(180)), 1);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(app::isMarkedDamaged(file()));
    EXPECT_TRUE(QFileInfo::exists(path("Backup/k_20230814181009.db")));
    EXPECT_EQ(startAndClose(first.addSecs(240)), 0);
    EXPECT_EQ(messages.count(), 0);
}

// A file that comes to hold no firm while the program runs (a failed sync or copy leaves
// it empty, another program's file is moved into its place, the company record is
// deleted) is never copied at the close under a whole backup's name: the firm's own
// backup stays the newest whole one, and the next start names it.
enum class Became { Whole, Empty, Foreign, NoRecord };

struct NoFirmCloseCase {
    const char* name;
    Became became;
    const char* copy;    // what the close adds to Backup/ (of a file replaced, the copy of the one held), "" for nothing
    const char* reason;  // on the message's last line
};

void PrintTo(const NoFirmCloseCase& c, std::ostream* os) { *os << c.name; }

class NoFirmCloseTest : public IntegrityCheckTest, public ::testing::WithParamInterface<NoFirmCloseCase> {};

TEST_P(NoFirmCloseTest, IsNoWholeBackupAndTheFirmsOwnStaysTheNewest)
{
    const NoFirmCloseCase& c = GetParam();
    makeDataFile(file(), "Green Leaf Traders");
    const QString older = path("Backup/k_20230813100000.db");
    ASSERT_TRUE(QDir().mkpath(path("Backup")));
    ASSERT_FALSE(app::copyDataFile(file(), older).failed());

    Clock::useManual(first);
    {
        frmMdiMain main;
        ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
        ASSERT_TRUE(db::exec(g_cnnMain, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')").ok);
        switch (c.became) {
        case Became::Whole:
            break;
        case Became::Empty:
            ASSERT_TRUE(QFile::remove(file()));
            writeFileBytes(file(), QByteArray());
            break;
        case Became::Foreign:
            // Made beside it and moved in, as a sync does: once the file is gone the
            // program guards whatever appears at the path, so nothing writes it there.
            makeForeignFile(path("foreign.db"));
            ASSERT_TRUE(QFile::remove(file()));
            ASSERT_TRUE(QFile::rename(path("foreign.db"), file()));
            break;
        case Became::NoRecord:
            ASSERT_TRUE(db::exec(g_cnnMain, "DELETE FROM CompInfo").ok);
            break;
        }
        main.close();
        EXPECT_TRUE(main.hasShutDown());
    }

    QStringList expected{"k_20230813100000.db"};
    if (*c.copy) expected << QString::fromUtf8(c.copy);
    EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files, QDir::Name), expected);
    if (c.became == Became::Whole) {
        EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(datafile::newestWholeBackup(file()), path("Backup/k_20230814180709.db"));
        return;
    }
    if (c.became == Became::Empty || c.became == Became::Foreign) {
        // Removed and another file put in its place: the close lets go of the file it held,
        // whose copy, with what was saved into it, is the newest whole backup; nothing of
        // the file now at the path is copied. The next start refuses that file and names
        // the copy.
        const QString moved = path("Backup/") + c.copy;
        EXPECT_EQ(datafile::newestWholeBackup(file()), moved);
        EXPECT_EQ(valueOn(moved, "SELECT Name FROM MItemMaster WHERE Code = 7"), "ITEM 7");
        ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(messages.last().contains("This program has let go of the file it had open")) << messages.last().toStdString();
        messages.clear();
        frmMdiMain next;
        EXPECT_EQ(app::runStartup(next, hooks), app::StartupResult::Failed);
        ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(messages.last().contains("The newest whole backup is " + moved + ".")) << messages.last().toStdString();
        EXPECT_TRUE(messages.last().endsWith(datafile::kHelperLine + c.reason)) << messages.last().toStdString();
        return;
    }
    EXPECT_EQ(datafile::newestWholeBackup(file()), older);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const QString text = messages.last();
    EXPECT_TRUE(text.startsWith("The data file " + file() + " holds no firm")) << text.toStdString();
    EXPECT_TRUE(text.contains("no whole backup was taken at this close")) << text.toStdString();
    EXPECT_TRUE(text.contains("The newest whole backup is " + older + ".\rClose the program on every computer and put "
                              "that backup back"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(datafile::kHelperLine + c.reason)) << text.toStdString();
    const QString words = text.left(text.indexOf(datafile::kHelperLine));
    for (const char* term : {"CompInfo", "SQL", "table"}) EXPECT_FALSE(words.contains(term)) << term;
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
    if (c.became == Became::NoRecord) {
        const QString kept = path("Backup/") + c.copy;
        EXPECT_TRUE(text.contains("It was copied all the same, as " + kept)) << text.toStdString();
        {
            QSqlDatabase k = QSqlDatabase::addDatabase("QSQLITE", "kept");
            k.setDatabaseName(kept);
            ASSERT_TRUE(k.open());
            EXPECT_EQ(db::scalar(k, "SELECT Name FROM MItemMaster WHERE Code = 7").toString(), "ITEM 7");
        }
        QSqlDatabase::removeDatabase("kept");
    }

    // The next start refuses the file and sends the user to the firm's own backup.
    messages.clear();
    frmMdiMain main;
    EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().contains("The newest whole backup is " + older + ".")) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoFirmCloseTest,
    ::testing::Values(
        NoFirmCloseCase{"Whole", Became::Whole, "k_20230814180709.db", ""},
        NoFirmCloseCase{"Empty", Became::Empty, "k_20230814180709-moved.db",
                        "the file holds none of this program's tables (it is empty: 0 bytes)"},
        NoFirmCloseCase{"Foreign", Became::Foreign, "k_20230814180709-moved.db",
                        "the file holds none of this program's tables (no table CompInfo)"},
        NoFirmCloseCase{"NoRecord", Became::NoRecord, "k_20230814180709-damaged.db", "table CompInfo has no row"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A data file that cannot be opened or written, in the user's words

enum class Fault {
    TextFile,
    RandomBytes,
    TruncatedToHalf,
    EmptyFile,
    ForeignFile,
    ForeignFileInWAL,
    NoCompanyRecord,
    NoCompanyRecordInAnOlderFile,
    ReadOnlyFolder,
    ReadOnlyFolderShared,  // the rollback journal, which SQLite makes only at the first save
    ReadOnlyFile,
    UnreadableFile,
    FullDisk,
    ShmOnFullDisk,
    ShmFault
};

struct TroubleCase {
    const char* name;
    Fault fault;
    bool startFails;     // else the start runs and a sale bill's save fails
    const char* words;   // %1 the data file, %2 its folder, %3 the newest whole backup
    const char* sqlite;  // SQLite's text (or the system's), on the last line
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class DataFileTroubleTest : public StartupTest, public ::testing::WithParamInterface<TroubleCase> {
protected:
    // The main connection's changes all in the data file itself, so that its bytes show them.
    static void checkpoint() { db::exec(g_cnnMain, "PRAGMA wal_checkpoint(TRUNCATE)"); }
};

TEST_P(DataFileTroubleTest, SaysWhatHappenedAndLeavesTheFileAsItWas)
{
    const TroubleCase& c = GetParam();
    // AsNobody gives the test's folder to nobody; the folders above it must let nobody in.
    if (const QString why = whyNobodyCannotEnter(QFileInfo(dir.path()).absolutePath()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString file = path("data/Stock.db");
    const QString folder = path("data");
    const QString backup = path("Backup/k_20230813100000.db");
    makeDataFile(file, "Green Leaf Traders");
    onDataFile(file, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
    ASSERT_TRUE(QDir().mkpath(path("Backup")));
    ASSERT_FALSE(app::copyDataFile(file, backup).failed());

    switch (c.fault) {
    case Fault::TextFile:
        writeFileBytes(file, "Green Leaf Traders\nSales 2023-24\n");
        break;
    case Fault::RandomBytes: {
        QByteArray bytes(8192, '\0');
        QRandomGenerator random(85);
        for (char& b : bytes) b = char(random.bounded(256));
        writeFileBytes(file, bytes);
        break;
    }
    case Fault::TruncatedToHalf:
        ASSERT_TRUE(QFile::resize(file, QFileInfo(file).size() / 2));
        break;
    case Fault::EmptyFile:
        // What a copy onto a full disk, or a sync that failed, leaves behind.
        writeFileBytes(file, QByteArray());
        break;
    case Fault::ForeignFile:
    case Fault::ForeignFileInWAL:
        // Another program's database in the data file's place.
        ASSERT_TRUE(QFile::remove(file));
        if (c.fault == Fault::ForeignFileInWAL) onDataFile(file, "PRAGMA journal_mode=WAL");
        makeForeignFile(file);
        break;
    case Fault::NoCompanyRecord:
        onDataFile(file, "DELETE FROM CompInfo");
        break;
    case Fault::NoCompanyRecordInAnOlderFile:
        // Made before the loan categories and the write-ahead log: its open would add
        // the table and its rows, and switch the journal, were it not refused first.
        onDataFile(file, "DELETE FROM CompInfo");
        onDataFile(file, "DROP TABLE MLoanCategory");
        onDataFile(file, "PRAGMA journal_mode=DELETE");
        break;
    case Fault::ReadOnlyFolderShared:
        onDataFile(file, "PRAGMA application_id=1448298564");
        onDataFile(file, "PRAGMA journal_mode=DELETE");
        [[fallthrough]];
    case Fault::ReadOnlyFolder:
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        break;
    case Fault::ReadOnlyFile:
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Fault::UnreadableFile:  // after its bytes are read, below
        break;
    case Fault::FullDisk:
    case Fault::ShmOnFullDisk:
    case Fault::ShmFault:
        break;
    }

    // On a full disk the installation's settings beside the data file cannot be written
    // either: registering the data source again fails.
    const QString settings = path("settings");
    if (c.fault == Fault::ShmOnFullDisk) {
        ASSERT_TRUE(QDir().mkpath(settings));
        ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ExeOwner));
    }

    QByteArray before = fileBytes(file), after;
    if (c.fault == Fault::UnreadableFile) ASSERT_TRUE(QFile::setPermissions(file, {}));
    {
        const AsNobody asNobody(dir.path());
        // SQLite fails on the -shm; whether the disk has room tells the full disk from a fault.
        std::optional<SqliteNoRoom> shm;
        std::optional<NoRoomUnder> noRoom;
        if (c.fault == Fault::ShmOnFullDisk || c.fault == Fault::ShmFault) shm.emplace();
        if (c.fault == Fault::ShmOnFullDisk) noRoom.emplace(dir.path());
        frmMdiMain main;
        if (c.startFails) {
            EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
            EXPECT_EQ(loginAsked, 0);
        } else {
            ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
            ASSERT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
            if (c.fault == Fault::FullDisk) {
                // SQLite's own limit on the file's pages stands in for a full disk: a save that
                // needs one page more fails as on a full disk, SQLITE_FULL with its text.
                const QVariant pages = db::scalar(g_cnnMain, "PRAGMA page_count");
                db::scalar(g_cnnMain, QString("PRAGMA max_page_count = %1").arg(pages.toLongLong()));
            }
            checkpoint();
            before = fileBytes(file);
            const SaveResult saved = saveBill(200);
            EXPECT_FALSE(saved.ok);
            EXPECT_TRUE(showWhyNotSaved(saved));
            checkpoint();
            after = fileBytes(file);
            main.close();
        }
        EXPECT_TRUE(main.hasShutDown());
    }
    for (const QString& f : {folder, settings}) QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    if (c.startFails) after = fileBytes(file);

    ASSERT_GE(messages.count(), 1);
    const QString shown = messages.texts().first();
    const QString words = QString::fromUtf8(c.words).replace("%1", file).replace("%2", folder).replace("%3", backup);
    EXPECT_TRUE(shown.contains(words)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\rFor whoever helps the firm: ")) << shown.toStdString();
    // The last line names the files as the system reaches them, links followed.
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.sqlite)
                                   .replace("%1", QFileInfo(file).canonicalFilePath())
                                   .replace("%2", QFileInfo(folder).canonicalFilePath())))
        << shown.toStdString();
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    EXPECT_EQ(before.isEmpty(), c.fault == Fault::EmptyFile);
    EXPECT_TRUE(after == before) << "the data file changed";
    for (const QString& m : messages.texts()) EXPECT_FALSE(m.contains("Error No.")) << m.toStdString();
    if (c.startFails) {
        // A start that could not open the file says so once, and its close neither checks
        // nor copies the file: Backup/ holds what it held.
        EXPECT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files), QStringList{"k_20230813100000.db"});
        EXPECT_FALSE(app::isMarkedDamaged(file));
    }
    // Qt's driver's own words are only on the last line.
    EXPECT_EQ(shown.indexOf("Unable to"), shown.indexOf("Unable to", shown.indexOf(datafile::kHelperLine)))
        << shown.toStdString();
}

const char* const kNotOurs = "The file %1 is not a data file of this program, or it is damaged: the program cannot "
                            "work on it.\rThe newest whole backup is %3.";
const char* const kFolderNotWritten = "The folder %2, which holds the data file, cannot be written: the program can "
                                      "neither open the data file %1 nor save into it. Nothing was saved.";

INSTANTIATE_TEST_SUITE_P(
    Faults, DataFileTroubleTest,
    ::testing::Values(
        TroubleCase{"TextFile", Fault::TextFile, true, kNotOurs, "file is not a database"},
        TroubleCase{"RandomBytes", Fault::RandomBytes, true, kNotOurs, "file is not a database"},
        TroubleCase{"TruncatedToHalf", Fault::TruncatedToHalf, true, kNotOurs, "database disk image is malformed"},
        // A file that holds no firm is never written into, nor copied as a whole backup:
        // the firm's own backup stays the newest whole one.
        TroubleCase{"EmptyFile", Fault::EmptyFile, true, kNotOurs,
                    "the file holds none of this program's tables (it is empty: 0 bytes)"},
        TroubleCase{"ForeignFile", Fault::ForeignFile, true, kNotOurs,
                    "the file holds none of this program's tables (no table CompInfo)"},
        TroubleCase{"ForeignFileInWAL", Fault::ForeignFileInWAL, true, kNotOurs,
                    "the file holds none of this program's tables (no table CompInfo)"},
        TroubleCase{"NoCompanyRecord", Fault::NoCompanyRecord, true,
                    "The data file %1 holds no firm: the firm's own record (its name and company code) is not in "
                    "it, so the program cannot work on it.\rThe newest whole backup is %3.\rClose the program and "
                    "put that backup back in its place",
                    "table CompInfo has no row"},
        TroubleCase{"NoCompanyRecordInAnOlderFile", Fault::NoCompanyRecordInAnOlderFile, true,
                    "The data file %1 holds no firm: the firm's own record (its name and company code) is not in "
                    "it, so the program cannot work on it.\rThe newest whole backup is %3.\rClose the program and "
                    "put that backup back in its place",
                    "table CompInfo has no row"},
        // A file the program may not write is said before the login, not at the first save.
        TroubleCase{"ReadOnlyFolder", Fault::ReadOnlyFolder, true, kFolderNotWritten,
                    "%2 may not be written: Permission denied"},
        TroubleCase{"ReadOnlyFolderShared", Fault::ReadOnlyFolderShared, true, kFolderNotWritten,
                    "%2 may not be written: Permission denied"},
        TroubleCase{"ReadOnlyFile", Fault::ReadOnlyFile, true,
                    "The data file %1 cannot be written (it is read-only). Nothing was saved.",
                    "%1 may not be read and written: Permission denied"},
        TroubleCase{"UnreadableFile", Fault::UnreadableFile, true,
                    "The data file %1 cannot be read: its rights keep the program out of it, so it can neither open "
                    "the data file nor save into it. Nothing was saved.",
                    "%1 may not be read and written: Permission denied"},
        TroubleCase{"FullDisk", Fault::FullDisk, false,
                    "The disk that holds the data file %1 is full. Nothing was saved.", "database or disk is full"},
        // On a full disk SQLite may fail on the -shm with SQLITE_IOERR_SHMSIZE: the free space tells.
        TroubleCase{"ShmOnFullDisk", Fault::ShmOnFullDisk, true,
                    "The disk that holds the data file %1 is full. Nothing was saved.", "disk I/O error"},
        TroubleCase{"ShmFaultWithRoom", Fault::ShmFault, true,
                    "The data file %1 could not be read or written: the disk that holds it, or the network to it, "
                    "failed. Nothing was saved.",
                    "disk I/O error"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A data file moved or replaced while the program runs

// A sync, a copy program or a backup put back while the program runs moves another file
// into the data file's place. The program still holds the file it opened: a save into it
// is refused in words in both journals, and the close leaves no log that the file now in
// place, or a data file of ours copied there later, would take up as its own.
enum class MovedIn { Nothing, ForeignFile, OurOwnFile };

struct MovedCase {
    const char* name;
    bool shared;  // marked as shared, so kept in the rollback journal; else WAL
    MovedIn movedIn;
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

class MovedDataFileTest : public StartupTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedDataFileTest, ASaveIsRefusedInWordsAndTheFileInItsPlaceKeepsItsOwnRows)
{
    const MovedCase& c = GetParam();
    const QString file = path("data/Stock.db");
    makeDataFile(file, "Green Leaf Traders");
    onDataFile(file, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
    if (c.shared) onDataFile(file, "PRAGMA application_id=1448298564");
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    const QString older = path("elsewhere/older.db");
    ASSERT_FALSE(app::copyDataFile(file, older).failed());
    const QString incoming = path("elsewhere/Stock.db");
    switch (c.movedIn) {
    case MovedIn::Nothing:
        break;
    case MovedIn::ForeignFile:
        makeForeignFile(incoming);
        break;
    case MovedIn::OurOwnFile:
        makeDataFile(incoming, "Blue Sky Stores");
        onDataFile(incoming, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (9, 'BLUE SKY RICE', 'BS9')");
        break;
    }

    {
        frmMdiMain main;
        ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
        EXPECT_EQ(value("PRAGMA journal_mode").toString(), c.shared ? "delete" : "wal");
        ASSERT_TRUE(saveItem("GREEN RICE").ok);
        // Moved over the data file in one step, as a sync tool puts its file in place.
        if (c.movedIn != MovedIn::Nothing) moveFile(incoming, file);
        const SaveResult item = saveItem("GREEN DAL");
        const SaveResult bill = saveBill(3);
        if (c.movedIn == MovedIn::Nothing) {
            EXPECT_TRUE(item.ok) << item.failure.description.toStdString();
            EXPECT_TRUE(bill.ok) << bill.failure.description.toStdString();
            EXPECT_FALSE(bill.number.isEmpty());
            EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
        } else {
            for (const SaveResult& saved : {item, bill}) {
                EXPECT_FALSE(saved.ok);
                EXPECT_TRUE(saved.code.isEmpty() && saved.number.isEmpty());
                // The refusal's words, as a window shows them where no main window lets go.
                const QString words = datafile::inUserWords(saved.failure, file).description;
                EXPECT_TRUE(words.startsWith("The data file " + file + " was moved or replaced (by another program, a "
                                             "sync or a copy) while this program was running, so nothing of this was "
                                             "saved.\rClose the program on every computer and start it again"))
                    << words.toStdString();
                EXPECT_TRUE(words.contains(datafile::kHelperLine + datafile::kFileMoved)) << words.toStdString();
                EXPECT_FALSE(words.contains("cannot be written")) << words.toStdString();
            }
            if (c.shared) {
                // SQLite's own refusal of a write into the file moved away reads the same.
                const db::Result write = db::exec(g_cnnMain, "UPDATE MItemMaster SET Name = 'ITEM 8' WHERE Code = 7");
                ASSERT_FALSE(write.ok);
                EXPECT_TRUE(datafile::inUserWords(sqlFailure(write.error, "Test"), file).description.contains(
                    "was moved or replaced"));
            }
            // The windows show no refusal of their own: the program lets go at once and
            // says it all in one message.
            EXPECT_TRUE(showWhyNotSaved(item));
            EXPECT_TRUE(showWhyNotSaved(bill));
            EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
            QCoreApplication::processEvents();
            EXPECT_TRUE(main.hasLetGo());
            ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
            EXPECT_TRUE(messages.last().startsWith("The data file " + file + " was moved or replaced (by another "
                                                   "program, a sync or a copy) while this program was running. This "
                                                   "program has let go of the file it had open"))
                << messages.last().toStdString();
            EXPECT_EQ(messages.requests().last().icon, MsgIcon::Critical);
            messages.clear();
        }
        main.close();
        EXPECT_TRUE(main.hasShutDown());
    }

    EXPECT_EQ(QFileInfo(file + "-wal").size(), 0);
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    switch (c.movedIn) {
    case MovedIn::Nothing:
        EXPECT_EQ(valueOn(file, "SELECT group_concat(Name, ', ') FROM (SELECT Name FROM MItemMaster ORDER BY Code)"),
                  "ITEM 7, GREEN RICE, GREEN DAL");
        EXPECT_EQ(valueOn(file, "SELECT COUNT(*) FROM SalesMain"), "1");
        break;
    case MovedIn::ForeignFile:
    case MovedIn::OurOwnFile:
        EXPECT_EQ(valueOn(file, c.movedIn == MovedIn::ForeignFile ? "SELECT Body FROM Notes" : "SELECT CName FROM CompInfo"),
                  c.movedIn == MovedIn::ForeignFile ? "Call the plumber" : "Blue Sky Stores");
        if (c.movedIn == MovedIn::OurOwnFile)
            EXPECT_EQ(valueOn(file, "SELECT group_concat(Name) FROM MItemMaster"), "BLUE SKY RICE");
        {
            // The close after the let-go says nothing more, and takes no backup of the file
            // now in place: Backup/ holds the file the program held, renamed over and so
            // reached by no name, with what was saved into it.
            EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
            const QStringList backups = QDir(path("Backup")).entryList(QDir::Files);
            ASSERT_EQ(backups.size(), 1);
            EXPECT_TRUE(backups.first().endsWith("-moved.db")) << backups.first().toStdString();
            EXPECT_EQ(valueOn(path("Backup/" + backups.first()),
                              "SELECT group_concat(Name, ', ') FROM (SELECT Name FROM MItemMaster ORDER BY Code)"),
                      "ITEM 7, GREEN RICE");
        }
        break;
    }

    // A data file of ours copied into place later, the logs left beside it in data/,
    // opens with its own rows only.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(older, file));
    EXPECT_EQ(valueOn(file, "SELECT group_concat(Name) FROM MItemMaster"), "ITEM 7");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Journals, MovedDataFileTest,
    ::testing::Values(MovedCase{"WalNothingMoved", false, MovedIn::Nothing},
                      MovedCase{"WalForeignFile", false, MovedIn::ForeignFile},
                      MovedCase{"WalOurOwnFile", false, MovedIn::OurOwnFile},
                      MovedCase{"RollbackNothingMoved", true, MovedIn::Nothing},
                      MovedCase{"RollbackForeignFile", true, MovedIn::ForeignFile},
                      MovedCase{"RollbackOurOwnFile", true, MovedIn::OurOwnFile}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Letting go of a data file moved or replaced while the program runs

// The main window looks once a second: at the first look after the move the program
// writes its log into the file it holds, lets go of it, says so once and closes, asking
// nothing about what a window holds unsaved.
enum class Moved { Replaced, Gone };

struct LetGoCase {
    const char* name;
    bool shared;  // the rollback journal; else WAL
    Moved moved;
};

void PrintTo(const LetGoCase& c, std::ostream* os) { *os << c.name; }

class LetGoTest : public StartupTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGoTest, TheNextLookLetsGoSaysSoOnceAndClosesAskingNothing)
{
    const LetGoCase& c = GetParam();
    const QString file = path("data/Stock.db");
    makeDataFile(file, "Green Leaf Traders");
    if (c.shared) onDataFile(file, "PRAGMA application_id=1448298564");
    ASSERT_TRUE(QDir().mkpath(path("Backup")) && QDir().mkpath(path("elsewhere")));
    const QString backup = path("Backup/k_20230813100000.db");
    ASSERT_FALSE(app::copyDataFile(file, backup).failed());
    const QString away = path("elsewhere/Stock.db");

    {
        frmMdiMain main;
        ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
        ASSERT_TRUE(saveItem("GREEN RICE").ok);
        // A record typed in Master > Item and not saved.
        main.menuEntry("mnuMasterItem")->trigger();
        ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
        auto* item = qobject_cast<frmItem*>(main.mdiArea()->subWindowList().first()->widget());
        ASSERT_NE(item, nullptr);
        item->form->cmdAdd->click();
        QTest::keyClicks(item->fraDetail->txtFields.at(items::ItemBox::Name), "jug");

        moveFile(file, away);
        if (c.moved == Moved::Replaced) {
            // The README's steps: the backup copied next to the data file, then moved into its place.
            ASSERT_TRUE(QFile::copy(backup, path("data/Stock.db.new")));
            moveFile(path("data/Stock.db.new"), file);
        }
        Clock::advance(999);
        EXPECT_FALSE(main.hasLetGo());
        EXPECT_EQ(messages.count(), 0);
        Clock::advance(1);
        EXPECT_TRUE(main.hasLetGo());
        EXPECT_TRUE(main.hasShutDown());
        EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
    }

    // One message: what happened, where the file it had open is now and its copy in Backup/.
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    const QString said = messages.texts().first();
    EXPECT_TRUE(said.startsWith("The data file " + file
                                + (c.moved == Moved::Gone ? " was moved away or deleted while this program was running, "
                                                            "and no file is in its place now. "
                                                          : " was moved or replaced (by another program, a sync or a "
                                                            "copy) while this program was running. ")
                                + "This program has let go of the file it had open: nothing is saved from now on, and "
                                  "what a window holds unsaved can no longer be saved. The program closes now.\r"
                                  "The file it had open, with everything saved into it, is now " + away + "."))
        << said.toStdString();
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    EXPECT_FALSE(said.contains("Discard")) << said.toStdString();
    EXPECT_FALSE(said.contains("Error No.")) << said.toStdString();
    // The copy of the file it held is the newest whole backup; nothing of the file now in
    // place was copied.
    const QStringList backups = QDir(path("Backup")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(backups.size(), 2) << backups.join(" ").toStdString();
    EXPECT_EQ(backups.first(), "k_20230813100000.db");
    const QString copy = path("Backup/" + backups.last());
    EXPECT_EQ(copy, datafile::newestWholeBackup(file));
    EXPECT_TRUE(copy.endsWith("-moved.db")) << copy.toStdString();
    EXPECT_TRUE(said.contains("Everything saved into it was copied to " + copy + ", the newest whole backup.\rClose the "
                              "program on every computer. To go on with the file this program had open, put it (or its "
                              "copy) in " + path("data") + " as Stock.db"))
        << said.toStdString();
    EXPECT_EQ(valueOn(copy, "SELECT group_concat(Name) FROM MItemMaster"), "GREEN RICE");
    // The log went into the file it belongs to, and nothing of it stays at the path.
    EXPECT_EQ(valueOn(away, "SELECT group_concat(Name) FROM MItemMaster"), "GREEN RICE");
    EXPECT_EQ(pragmaOn(away, "integrity_check"), "ok");
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(file + "-shm"));

    if (c.moved == Moved::Replaced) {
        EXPECT_EQ(valueOn(file, "SELECT COUNT(*) FROM MItemMaster"), "0");
        EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
        return;
    }

    // Nothing in its place: the next start names that copy, and the file moved, before it
    // asks for a new data file; Cancel there leaves everything as it is.
    messages.clear();
    cancelNewDataFile = true;
    {
        frmMdiMain next;
        EXPECT_EQ(app::runStartup(next, hooks), app::StartupResult::Ended);
    }
    EXPECT_EQ(newFileAsked, 1);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().startsWith("There is no data file " + file + ", but " + path("Backup")
                                           + " holds a whole backup of it: the newest is " + copy + ".\rTo go on with "
                                           "the firm's parties, items and bills, press Cancel in the next window. If "
                                           "the file was moved on purpose, close the program on every computer and "
                                           "put it back in " + path("data") + " as Stock.db. Else put that backup back"))
        << messages.last().toStdString();
    EXPECT_EQ(messages.requests().last().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(path("data")).entryList(QDir::Files), QStringList{"Stock.db-turns"});
    EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files, QDir::Name), backups);
}

INSTANTIATE_TEST_SUITE_P(Journals, LetGoTest,
                         ::testing::Values(LetGoCase{"WalReplaced", false, Moved::Replaced},
                                           LetGoCase{"WalGone", false, Moved::Gone},
                                           LetGoCase{"RollbackReplaced", true, Moved::Replaced},
                                           LetGoCase{"RollbackGone", true, Moved::Gone}),
                         [](const auto& info) { return std::string(info.param.name); });

// The firm's file opened by the main window, then moved away and another firm's renamed
// into its place.
class ReplacedFileTest : public StartupTest {
protected:
    // `shared`: marked as shared, so in the rollback journal; else WAL.
    void start(frmMdiMain& main, bool shared)
    {
        makeDataFile(file, "Green Leaf Traders");
        if (shared) onDataFile(file, "PRAGMA application_id=1448298564");
        ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
        makeDataFile(incoming, "Blue Sky Stores");
        ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    }
    void replace()
    {
        moveFile(file, away);
        moveFile(incoming, file);
    }
    // File > Password, the password changed and OK pressed; whether the window asked.
    static bool changePassword(frmMdiMain& main)
    {
        bool asked = false;
        onNextModal<frmPassword>([&](frmPassword* w) {
            asked = true;
            QTest::keyClicks(w->txtPassword, "pa55");
            QTest::keyClicks(w->txtNewPassword, "n3wpass");
            QTest::keyClicks(w->txtConfirm, "n3wpass");
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        main.menuEntry("mnuFilePassword")->trigger();
        return asked;
    }

    const QString file = path("data/Stock.db");
    const QString incoming = path("elsewhere/incoming.db");
    const QString away = path("elsewhere/Stock.db");
};

// Before the look lets go, every write, not only a save's transaction, is refused in the
// moved words: none is in the file moved away or the one now in its place.
class MovedWritesTest : public ReplacedFileTest, public ::testing::WithParamInterface<bool> {
protected:
    void startThenReplace(frmMdiMain& main)
    {
        start(main, GetParam());
        if (HasFatalFailure()) return;
        replace();
    }
};

TEST_P(MovedWritesTest, EveryWriteOutsideASaveIsRefusedInTheMovedWords)
{
    frmMdiMain main;
    startThenReplace(main);
    if (HasFatalFailure()) return;

    // The words a window shows for the failure where no main window lets go first.
    const auto shown = [&](const Failure& failure) {
        EXPECT_TRUE(failure.failed());
        return datafile::inUserWords(failure, file).description;
    };
    const struct {
        const char* name;
        std::function<QString()> write;
    } writes[] = {
        {"password", [] {
             const admin::PasswordChangeResult r = admin::changePassword(g_cnnMain, g_strUserCode, "pa55", "n3wpass", "n3wpass");
             EXPECT_EQ(r.outcome, admin::PasswordChange::Failed);
             return admin::passwordChangeMessage(r);
         }},
        {"user", [&] { return shown(admin::insertUser(g_cnnMain, 2, "CLERK", "clerk", "x")); }},
        {"rights", [&] {
             return shown(admin::replaceRights(g_cnnMain, 1, {{5, "mnuMasterItem", {false, false, false, false}}}));
         }},
        {"setting", [&] { return shown(admin::insertBooleanSetting(g_cnnMain, "g_blnMoved", true)); }},
        {"statement past the helpers", [&] {
             QSqlQuery q(g_cnnMain);
             EXPECT_FALSE(q.exec("UPDATE CompInfo SET CName = 'CHANGED'"));
             return shown(sqlFailure(q.lastError(), "Test"));
         }},
    };
    for (const auto& w : writes) {
        const QString said = w.write();
        EXPECT_TRUE(said.contains("The data file " + file + " was moved or replaced (by another program, a sync or a "
                                  "copy) while this program was running, so nothing of this was saved."))
            << w.name << ": " << said.toStdString();
        EXPECT_FALSE(said.contains("cannot be written")) << w.name;
    }
    EXPECT_TRUE(writes[0].write().startsWith("The password could not be changed.\rThe data file "));
    messages.clear();
    main.close();
    ASSERT_TRUE(main.hasShutDown());

    for (const QString& f : {away, file}) {
        EXPECT_EQ(valueOn(f, "SELECT COUNT(*) FROM \"User\""), "1") << f.toStdString();
        EXPECT_EQ(valueOn(f, "SELECT COUNT(*) FROM UserRights WHERE UserCode = 1 AND AllowView = 0"), "0");
        EXPECT_EQ(valueOn(f, "SELECT COUNT(*) FROM MSettings WHERE Name = 'g_blnMoved'"), "0");
        EXPECT_EQ(pragmaOn(f, "integrity_check"), "ok");
    }
    EXPECT_EQ(valueOn(away, "SELECT CName FROM CompInfo"), "Green Leaf Traders");
    EXPECT_EQ(valueOn(file, "SELECT CName FROM CompInfo"), "Blue Sky Stores");
    // The password is the one the firm had.
    EXPECT_TRUE(verifyPassword(valueOn(away, "SELECT UserPassWord FROM \"User\""), "pa55"));
}

// File > Password in the instant after the data file was replaced: the window says
// nothing of its own; the program lets go at once and says it all in one message.
TEST_P(MovedWritesTest, APasswordChangeInTheInstantAfterAReplaceIsSaidOnceByTheLetGo)
{
    frmMdiMain main;
    startThenReplace(main);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(changePassword(main));
    EXPECT_TRUE(main.hasLetGo());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().startsWith("The data file " + file + " was moved or replaced")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("This program has let go of the file it had open")) << messages.last().toStdString();
    main.close();
    ASSERT_TRUE(main.hasShutDown());
    EXPECT_TRUE(verifyPassword(valueOn(away, "SELECT UserPassWord FROM \"User\""), "pa55"));
    EXPECT_TRUE(verifyPassword(valueOn(file, "SELECT UserPassWord FROM \"User\""), "pa55"));
}

INSTANTIATE_TEST_SUITE_P(Journals, MovedWritesTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rollback" : "Wal"); });

// ---- The let-go's message stands until it is answered

// However the let-go began, its one message (where the file it had open and its copy
// are) stays over the windows until the user answers it, with the program's own boxes and
// its looks once a second on the wall clock; then the program closes. A dialog open
// before the let-go (File > Password) goes only after that answer. An import refused by
// the move is named in that message, with the rows it read, none of them saved; a save
// made while the message stands is refused in the moved words and adds no box.
enum class LetGoBegun {
    ByTheLook,
    ByARefusedSave,
    ByARefusedImport,
    ByARefusedMemberImport,
    ByARefusedPasswordChange
};

struct LetGoMessageCase {
    const char* name;
    bool shared;  // the rollback journal; else WAL
    LetGoBegun begun;
    bool saveWhileItStands = false;  // an item saved from a timer while the let-go's message stands
};

void PrintTo(const LetGoMessageCase& c, std::ostream* os) { *os << c.name; }

// Notes every message box as it comes up; three seconds after the first, whether that
// one still stands over the windows, and then answers it with OK. Any box after the first
// is closed at once, so that none waits for an answer.
class StandingBoxWatch : public QObject {
public:
    StandingBoxWatch() { qApp->installEventFilter(this); }
    ~StandingBoxWatch() override { qApp->removeEventFilter(this); }

    QStringList shown;
    bool stood = false;
    bool answered = false;
    // Run from a timer as soon as the first box stands.
    std::function<void()> whileFirstStands;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        shown << box->text();
        const QPointer<QMessageBox> seen(box);
        if (shown.size() == 1 && whileFirstStands) QTimer::singleShot(0, this, whileFirstStands);
        QTimer::singleShot(shown.size() == 1 ? 3000 : 0, this, [this, seen, first = shown.size() == 1] {
            if (!first) {
                if (seen) seen->reject();
                return;
            }
            stood = seen && QApplication::activeModalWidget() == seen;
            if (seen) QTest::mouseClick(seen->button(QMessageBox::Ok), Qt::LeftButton);
            answered = true;
        });
        return false;
    }
};

class LetGoMessageTest : public ReplacedFileTest, public ::testing::WithParamInterface<LetGoMessageCase> {
protected:
    void SetUp() override
    {
        ReplacedFileTest::SetUp();
        chooser = frmImportItems::fileChooser();
        memberChooser = openFileChooser();
    }
    void TearDown() override
    {
        // The member import is a window of its own, which the main window's close leaves.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmImportMembers*>(w)) delete w;
        setMessageSink(recorder);
        setBeepHook(beep);
        frmImportItems::fileChooser() = chooser;
        openFileChooser() = memberChooser;
        ReplacedFileTest::TearDown();
    }
    // The program's own message boxes from here on.
    void showRealBoxes()
    {
        recorder = setMessageSink(nullptr);
        beep = setBeepHook(nullptr);
        installMessageBoxSink();
    }
    // The data file is replaced once the run has written its first row; the run then
    // holds its transaction open past the looks of a second or more, as a long one does.
    template <typename Window>
    void replaceDuringTheRun(Window* window)
    {
        QObject::connect(window, &Window::progressed, window, [this](int done, int) {
            if (done < 1 || replacedDuringRun) return;
            replacedDuringRun = true;
            replace();
            QTest::qWait(2500);
        });
    }
    // File > Import Members over a sheet of three members; the window it opens.
    frmImportMembers* openMemberImport(frmMdiMain& main)
    {
        const QString sheet = path("members.xlsx");
        const bool written = writeXlsx(sheet, {TestSheet{"Members", {{T("Code"), T("Name")},
                                                                      {T("M1"), T("ASHA")},
                                                                      {T("M2"), T("BINU")},
                                                                      {T("M3"), T("CHITRA")}}}});
        EXPECT_TRUE(written);
        openFileChooser() = [sheet](QWidget*, const QString&) { return sheet; };
        main.menuEntry("mnuFileImportStudent")->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* import = qobject_cast<frmImportMembers*>(w); import && import->isVisible()) return import;
        return nullptr;
    }

    MessageSink recorder;
    BeepHook beep;
    frmImportItems::FileChooser chooser;
    OpenFileChooser memberChooser;
    bool replacedDuringRun = false;
};

// What the let-go's message box says of an import the move refused: three rows read from
// the file, and none saved.
QString refusedImportWords(const QString& task, const QString& file, const QString& menu)
{
    return task + " from " + file + " was not done: 3 rows were read from that file, and none of them was saved. Run "
        + "it again (" + menu + ") once the program has started again on the data file the firm goes on with.\n";
}

TEST_P(LetGoMessageTest, StandsUntilItIsAnsweredAndThenTheProgramCloses)
{
    const LetGoMessageCase& c = GetParam();
    // Set before the main window starts its looks once a second.
    Clock::useSystem();
    frmMdiMain main;
    start(main, c.shared);
    if (HasFatalFailure()) return;
    StandingBoxWatch watch;
    SaveResult late;
    if (c.saveWhileItStands)
        watch.whileFirstStands = [&] {
            EXPECT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
            late = saveItem("LATE DAL");
            EXPECT_TRUE(showWhyNotSaved(late));
        };
    QString taskWords;  // what the message says of the task the move refused
    switch (c.begun) {
    case LetGoBegun::ByTheLook:
        showRealBoxes();
        replace();
        break;
    case LetGoBegun::ByARefusedSave: {
        showRealBoxes();
        // Save pressed in the instant after the replace, before any look.
        replace();
        const SaveResult saved = saveItem("GREEN DAL");
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(showWhyNotSaved(saved));
        break;
    }
    case LetGoBegun::ByARefusedImport: {
        const QString csv = path("items.csv");
        writeFileBytes(csv, "Name,ModelNo,ItemCode\r\nJUG,J-1,J1\r\nCUP,C-1,C1\r\nPLATE,P-1,P1\r\n");
        frmImportItems::fileChooser() = [csv](QWidget*, const QString&) { return csv; };
        main.menuEntry("mnuMasterImportItem")->trigger();
        ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
        auto* import = qobject_cast<frmImportItems*>(main.mdiArea()->subWindowList().first()->widget());
        ASSERT_NE(import, nullptr);
        replaceDuringTheRun(import);
        showRealBoxes();
        QTest::mouseClick(import->cmdImportCSV, Qt::LeftButton);
        EXPECT_TRUE(replacedDuringRun);
        taskWords = refusedImportWords("The import of items", csv, "Master > Import Item");
        break;
    }
    case LetGoBegun::ByARefusedMemberImport: {
        frmImportMembers* import = openMemberImport(main);
        ASSERT_NE(import, nullptr);
        replaceDuringTheRun(import);
        showRealBoxes();
        QTest::mouseClick(import->cmdTestFile, Qt::LeftButton);
        EXPECT_TRUE(replacedDuringRun);
        taskWords = refusedImportWords("The import of members", path("members.xlsx"), "File > Import Members");
        break;
    }
    case LetGoBegun::ByARefusedPasswordChange: {
        showRealBoxes();
        replace();
        EXPECT_TRUE(changePassword(main));
        // The let-go closed the window only once its message was answered.
        EXPECT_TRUE(watch.answered);
        break;
    }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.answered && main.hasShutDown(); }, kOutcomeWaitMs));

    EXPECT_TRUE(watch.stood) << "the let-go's message went before it was answered";
    ASSERT_EQ(watch.shown.size(), 1) << watch.shown.join(" | ").toStdString();
    EXPECT_TRUE(watch.shown.first().startsWith("The data file " + file + " was moved or replaced (by another program, "
                                               "a sync or a copy) while this program was running. This program has "
                                               "let go of the file it had open: nothing is saved from now on, and what "
                                               "a window holds unsaved can no longer be saved. The program closes now.\n"
                                               + taskWords + "The file it had open"))
        << watch.shown.first().toStdString();
    EXPECT_EQ(watch.shown.first().contains(" was not done"), !taskWords.isEmpty()) << watch.shown.first().toStdString();
    EXPECT_TRUE(main.hasLetGo());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    if (c.saveWhileItStands) {
        // Refused as the move's, never in the driver's words of the connection let go.
        EXPECT_FALSE(late.ok);
        EXPECT_EQ(datafile::troubleIn(late.failure.description), datafile::Trouble::Moved);
        const QString words = datafile::inUserWords(late.failure, file).description;
        EXPECT_TRUE(words.startsWith("The data file " + file + " was moved or replaced")) << words.toStdString();
        EXPECT_FALSE(words.contains("Driver not loaded")) << words.toStdString();
    }
    // Nothing of a refused run or a late save is in the file moved away or the one put in its place.
    for (const QString& f : {away, file}) {
        EXPECT_EQ(valueOn(f, "SELECT COUNT(*) FROM MItemMaster"), "0") << f.toStdString();
        EXPECT_EQ(valueOn(f, "SELECT COUNT(*) FROM Student"), "0") << f.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaysIn, LetGoMessageTest,
    ::testing::Values(LetGoMessageCase{"WalByTheLook", false, LetGoBegun::ByTheLook},
                      LetGoMessageCase{"WalByARefusedSave", false, LetGoBegun::ByARefusedSave},
                      LetGoMessageCase{"RollbackByARefusedSave", true, LetGoBegun::ByARefusedSave},
                      LetGoMessageCase{"WalByARefusedImport", false, LetGoBegun::ByARefusedImport},
                      LetGoMessageCase{"RollbackByARefusedImport", true, LetGoBegun::ByARefusedImport},
                      LetGoMessageCase{"WalByARefusedMemberImport", false, LetGoBegun::ByARefusedMemberImport},
                      LetGoMessageCase{"RollbackByARefusedMemberImport", true, LetGoBegun::ByARefusedMemberImport},
                      LetGoMessageCase{"WalByARefusedPasswordChange", false, LetGoBegun::ByARefusedPasswordChange},
                      LetGoMessageCase{"WalASaveWhileItStands", false, LetGoBegun::ByTheLook, true},
                      LetGoMessageCase{"RollbackASaveWhileItStands", true, LetGoBegun::ByARefusedSave, true}),
    [](const auto& info) { return std::string(info.param.name); });

QStringList g_startupWarnings;
void keepStartupWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg) g_startupWarnings << text;
}

// A file marked as shared keeps the rollback journal, so it opens on a full disk and the
// first write (the loan categories it lacks) is where the start stops: one message, in
// words, and the connection goes without Qt's warning that a handle of it is still held.
TEST_F(StartupTest, ASharedFileOnAFullDiskSaysSoOnceAndLeavesNoConnectionBehind)
{
    const QString file = path("data/Stock.db");
    makeDataFile(file, "Green Leaf Traders");
    onDataFile(file, "PRAGMA journal_mode=DELETE");
    onDataFile(file, "PRAGMA application_id=1448298564");
    onDataFile(file, "DELETE FROM MLoanCategory");
    const QByteArray before = fileBytes(file);

    g_startupWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepStartupWarning);
    {
        const SqliteNoRoom full(path("data"));
        const NoRoomUnder noRoom(dir.path());
        frmMdiMain main;
        EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
    }
    qInstallMessageHandler(previous);

    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().contains("The disk that holds the data file " + file + " is full. Nothing was saved."))
        << messages.last().toStdString();
    EXPECT_EQ(loginAsked, 0);
    EXPECT_FALSE(QSqlDatabase::contains(app::kMainConnection));
    EXPECT_TRUE(g_startupWarnings.filter("still in use").isEmpty()) << g_startupWarnings.join("\n").toStdString();
    EXPECT_EQ(fileBytes(file), before);
}

// A data file of 0 bytes with no whole backup holds nothing to lose, and the first start
// makes the data file in its place; but not while a log lies beside it, which may hold
// what the file lost: then both are left as they are, and the user is told to keep them.
TEST_F(StartupTest, AnEmptyDataFileWithoutBackupIsMadeAnewUnlessALogLiesBesideIt)
{
    const QString file = path("data/Stock.db");
    ASSERT_TRUE(QDir().mkpath(path("data")));
    writeFileBytes(file, QByteArray());
    writeFileBytes(file + "-wal", "logged pages");
    {
        frmMdiMain main;
        EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
        EXPECT_TRUE(main.hasShutDown());
    }
    EXPECT_EQ(newFileAsked, 0);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().contains("is not a data file of this program")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("Keep the file as it is (do not delete it)")) << messages.last().toStdString();
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_EQ(fileBytes(file + "-wal"), "logged pages");
    EXPECT_FALSE(backupTaken());

    ASSERT_TRUE(QFile::remove(file + "-wal"));
    messages.clear();
    frmMdiMain main;
    ASSERT_EQ(app::runStartup(main, hooks), app::StartupResult::Running);
    EXPECT_EQ(newFileAsked, 1);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(g_strCompanyName, "Green Leaf Traders");
}

// A copy taken when the file was damaged or held no firm may hold every party, item and
// bill: a data file of 0 bytes beside it is no new firm's. The start refuses it, names
// the copy to keep, and makes nothing in its place.
TEST_F(StartupTest, AnEmptyDataFileWithOnlyADamagedCopyIsRefusedNamingTheCopy)
{
    const QString file = path("data/Stock.db");
    makeDataFile(file, "Green Leaf Traders");
    ASSERT_TRUE(QDir().mkpath(path("Backup")));
    const QString damaged = path("Backup/k_20230813100000-damaged.db");
    ASSERT_FALSE(app::copyDataFile(file, damaged).failed());
    ASSERT_TRUE(QFile::remove(file));
    writeFileBytes(file, QByteArray());
    {
        frmMdiMain main;
        EXPECT_EQ(app::runStartup(main, hooks), app::StartupResult::Failed);
    }
    EXPECT_EQ(newFileAsked, 0);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.last().contains("is not a data file of this program")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("Keep the file as it is (do not delete it), and keep " + damaged))
        << messages.last().toStdString();
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_EQ(QDir(path("Backup")).entryList(QDir::Files), QStringList{"k_20230813100000-damaged.db"});
}

struct FirstRunCase {
    const char* name;
    app::NewDataFile answers;
    const char* reason;  // "" when the answers are good
};

void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

class FirstRunAnswersTest : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(FirstRunAnswersTest, AnswersAreCheckedBeforeAnythingIsMade)
{
    const Reasons r = app::checkNewDataFile(GetParam().answers);
    const QString expected = QString::fromUtf8(GetParam().reason);
    if (expected.isEmpty()) {
        EXPECT_TRUE(r.isEmpty());
        return;
    }
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first().text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstRunAnswersTest,
    ::testing::Values(FirstRunCase{"Good", {"Firm", "admin", "pa55", "pa55"}, ""},
                      FirstRunCase{"NoFirm", {" ", "admin", "pa55", "pa55"}, "Firm Name cannot be blank"},
                      FirstRunCase{"NoUser", {"Firm", "", "pa55", "pa55"}, "User Name cannot be blank"},
                      FirstRunCase{"UserWithSpace", {"Firm", "ra vi", "pa55", "pa55"},
                                   "User Name cannot hold a space or an apostrophe"},
                      FirstRunCase{"NoPassword", {"Firm", "admin", "", ""}, "Password cannot be blank"},
                      FirstRunCase{"PasswordTooLong", {"Firm", "admin", "1234567890123", "1234567890123"},
                                   "Password can have at most 12 characters"},
                      FirstRunCase{"PasswordsDiffer", {"Firm", "admin", "pa55", "pa56"}, "The two passwords differ"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
