#include "app/startup.h"

#include "admin/compinfostore.h"
#include "admin/periodchoice.h"
#include "app/backup.h"
#include "app/installation.h"
#include "app/settings.h"
#include "core/companyoptions.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/foreignlogs.h"
#include "core/datafile/letgonotes.h"
#include "core/datafile/datafilewords.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/paths.h"
#include "loans/loanaccountstore.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <sqlite3.h>

namespace app {

namespace {

// Error numbers of the record's faults shown in the message; users quote them.
constexpr qint32 kErrInvalidNull = 94;
constexpr qint32 kErrTypeMismatch = 13;
// A start refused beside another copy that holds a file moved away from the path.
constexpr qint32 kErrHeldBeforeMove = 75;
// A start refused on a data file, or a folder of it, that this program may not write.
constexpr qint32 kErrPermissionDenied = 70;

// Data source "Stock" is registered again before a retry; it always names the default file.
bool createDataSource() { return registerDataSource(kDataSourceName, defaultDataFile()); }

// Whether SQLite opened the connection's file for reading only.
bool openedReadOnly(const QSqlDatabase& d)
{
    const QVariant v = d.driver() ? d.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return false;
    return sqlite3_db_readonly(*static_cast<sqlite3* const*>(v.constData()), "main") == 1;
}

QString trimmedText(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
QString plainText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

bool isDataFileTrouble(const StepResult& r)
{
    if (r.ok) return false;
    const datafile::Trouble trouble = datafile::troubleAt(datafile::troubleIn(r.description), g_strDataFile);
    // A disk or network that failed once may answer the next time; the rest stay as they are.
    return trouble != datafile::Trouble::None && trouble != datafile::Trouble::DiskFault;
}

StepResult runWithRetry(const std::function<StepResult()>& step, const std::function<void()>& notRegistered)
{
    StepResult r;
    QString notice;
    for (int attempt = 1; attempt <= kStartupAttempts; ++attempt) {
        r = step();
        if (!r.notice.isEmpty()) notice = r.notice;
        r.notice = notice;
        if (r.ok || r.number != db::kErrGeneral || isDataFileTrouble(r)) return r;
        if (attempt < kStartupAttempts && !createDataSource() && notRegistered) notRegistered();
    }
    return r;
}

QString defaultDataFile() { return programPath(QStringLiteral("data/Stock.db")); }

bool noDataFileAt(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists()) return true;
    return info.isFile() && info.size() == 0 && QFileInfo(file + QStringLiteral("-wal")).size() == 0
           && datafile::newestWholeBackup(file).isEmpty() && datafile::newestDamagedCopy(file).isEmpty();
}

QString organisationDataFile(const QString& code)
{
    const QString c = code.trimmed();
    bool digits = !c.isEmpty();
    for (QChar ch : c)
        if (ch < u'0' || ch > u'9') digits = false;
    if (!digits || c.toLongLong() == 0) return defaultDataFile();
    return programPath(QStringLiteral("data/Stock%1.db").arg(c));
}

void resetProgramValues()
{
    g_strDataFile.clear();
    g_strOrganisationCode.clear();
    g_strCompanyCode.clear();
    g_strSessionCode = QStringLiteral("1");
    g_strExhibitionCode.clear();
    g_dtDateFrom = QDate();
    g_dtDateTo = QDate();
    g_strYear.clear();
    g_dtToday = QDate();
    g_strUserCode.clear();
    g_strUserName.clear();
    for (QString* s : {&g_strCompanyName, &g_strAddress1, &g_strAddress2, &g_strAddress3, &g_strPin, &g_strPhone1,
                       &g_strPhone2, &g_strEmail, &g_strTin, &g_strCstNo, &g_strCompanyDescription,
                       &g_strCompanyDescription2, &g_strBranchNameInHindi, &g_strBranchCode, &g_strBranchName,
                       &g_strSkinPath})
        s->clear();
    g_blnForStockOnly = g_blnForQuotation = g_blnUseMembersInSale = false;
    resetSettings();
}

StepResult openMainConnection(const QString& file, const AskGoOn& askGoOn)
{
    closeMainConnection();
    g_strDataFile = file;
    // Not retried, and before anything at the path is looked at or moved: SQLite would open
    // the file read-only without a word, and the first save, after a bill was filled, would
    // be the first to say so.
    if (const QString words = datafile::cannotWorkOnWords(file); !words.isEmpty())
        return StepResult::failure(kErrPermissionDenied, words);
    // Not retried: the other copy lets go of its file only once its long task has ended.
    const datafile::BeforeOpening found = datafile::lookBeforeOpening(file);
    if (!found.refused.isEmpty()) return StepResult::failure(kErrHeldBeforeMove, found.refused);
    QString notice = found.notice;
    // After the look: a log it set aside is another file's, and the file's own rows are read.
    if (askGoOn) {
        const datafile::TookThePlace place = datafile::letGoOfAnotherFile(file);
        if (!place.question.isEmpty()) {
            const bool goOn = askGoOn(notice, place.question);
            notice.clear();
            if (!goOn) {
                StepResult closed;
                closed.closedByUser = true;
                return closed;
            }
            datafile::goOnWithFileNowThere(file, place);
        }
    }
    const auto failed = [&](const QString& description, qint32 number = db::kErrGeneral) {
        StepResult r = StepResult::failure(number, datafile::cannotOpenWords(file, description));
        r.notice = notice;
        return r;
    };
    QSqlDatabase d;
    if (const Failure opened = db::openDataFile(file, kMainConnection, &d, db::Accept::FirmsFile)) {
        db::closeConnection(kMainConnection);
        return failed(opened.description);
    }
    // What the look before it cannot see (a right the system takes back in the meantime, a
    // file system that refuses writes only at the open): SQLite's own answer.
    if (openedReadOnly(d)) {
        d = QSqlDatabase();
        db::closeConnection(kMainConnection);
        return failed(datafile::troubleWords(datafile::Trouble::CannotWrite, file,
                                             QStringLiteral("SQLite opened %1 read-only").arg(datafile::shownPath(file))),
                      kErrPermissionDenied);
    }
    // A file made before the loan categories were prepared gets them now: without one
    // no loan has a purpose and the progress report stays empty.
    if (const Failure prepared = loans::prepareLoanCategories(d)) {
        // The connection is removed only once no handle of it is left.
        d = QSqlDatabase();
        db::closeConnection(kMainConnection);
        return failed(prepared.description);
    }
    g_cnnMain = d;
    datafile::holdDataFile(d);
    StepResult opened;
    opened.notice = notice;
    return opened;
}

datafile::Released closeMainConnection()
{
    g_cnnMain = QSqlDatabase();
    if (QSqlDatabase::contains(kMainConnection)) db::closeConnection(kMainConnection);
    // Only once the connection is closed (a file moved away has its log written into it
    // by then): until then a start beside it is refused.
    return datafile::releaseDataFile();
}

QString missingDataFileWords(const QString& file)
{
    if (QFileInfo::exists(file)) return QString();
    const QString backup = datafile::newestWholeBackup(file);
    if (backup.isEmpty()) return QString();
    return QStringLiteral("There is no data file %1, but %2 holds a whole backup of it: the newest is %3.\rTo go on "
                          "with the firm's parties, items and bills, press Cancel in the next window. ")
               .arg(datafile::shownPath(file), datafile::shownPath(programPath(QStringLiteral("Backup"))),
                    datafile::shownPath(backup))
        + datafile::putMovedFileBackWords(file)
        + QStringLiteral(" Make a new data file there only for a new firm.");
}

QString damageWarning(const QString& dataFile)
{
    if (!isMarkedDamaged(dataFile)) return QString();
    const Fetched<QStringList> checked = integrityProblems(dataFile);
    if (checked.ok() && checked.value().isEmpty()) {
        markDamaged(dataFile, false);
        return QString();
    }
    return damagedFileText(dataFile, QString(), checked.ok() ? checked.value() : QStringList{checked.failure.description});
}

StepResult readOrganisations(QVector<admin::Organisation>* out)
{
    const Fetched<QVector<admin::Organisation>> listed = admin::listOrganisations(g_cnnMain);
    *out = listed.value();
    return listed.ok() ? StepResult{} : StepResult::failure(listed.failure.number, listed.failure.description);
}

StepResult readCompanyRecord()
{
    const Fetched<std::optional<QSqlRecord>> read = admin::readCompInfo(g_cnnMain);
    if (!read.ok()) return StepResult::failure(read.failure.number, read.failure.description);
    const std::optional<QSqlRecord>& rec = read.value();
    if (!rec) {
        StepResult noFirm = StepResult::failure(
            kErrInvalidNull, datafile::troubleWords(datafile::Trouble::NoFirm, g_strDataFile, datafile::kNoFirmRecord));
        noFirm.noBackup = true;
        return noFirm;
    }
    const auto v = [&](const char* field) { return rec->value(QString::fromLatin1(field)); };
    const auto missing = [&](const char* field) {
        return StepResult::failure(kErrInvalidNull,
                                   QStringLiteral("The company record has no value in %1.").arg(QString::fromLatin1(field)));
    };
    if (v("CName").isNull()) return missing("CName");
    g_strCompanyName = v("CName").toString();
    if (v("Co_Code").isNull()) return missing("Co_Code");
    g_strCompanyCode = v("Co_Code").toString();
    g_strAddress1 = trimmedText(v("Address1"));
    g_strAddress2 = trimmedText(v("Address2"));
    g_strAddress3 = trimmedText(v("Address3"));
    g_strPhone1 = trimmedText(v("Phone1"));
    g_strPhone2 = trimmedText(v("Phone2"));
    g_strPin = trimmedText(v("Pin"));
    g_strEmail = trimmedText(v("email"));
    g_strCstNo = trimmedText(v("CstNo"));
    g_strTin = trimmedText(v("Tin"));
    if (v("ForStockOnly").isNull()) return missing("ForStockOnly");
    g_blnForStockOnly = v("ForStockOnly").toDouble() != 0;
    if (v("ForQuotation").isNull()) return missing("ForQuotation");
    g_blnForQuotation = v("ForQuotation").toDouble() != 0;
    if (v("UseMembersInSale").isNull()) return missing("UseMembersInSale");
    g_blnUseMembersInSale = v("UseMembersInSale").toDouble() != 0;
    g_strBranchCode = plainText(v("BranchCode"));
    g_strBranchNameInHindi = plainText(v("BranchNameInHindi"));
    g_strCompanyDescription = plainText(v("CompanyDescription"));
    g_strCompanyDescription2 = plainText(v("CompanyDescription2"));

    // The company code selects the firm's options, so it has to be a whole number.
    bool isNumber = false;
    g_strCompanyCode.trimmed().toInt(&isNumber);
    if (!isNumber)
        return StepResult::failure(kErrTypeMismatch,
                                   QStringLiteral("Type mismatch: the company code \"%1\" is not a number.").arg(g_strCompanyCode));
    return {};
}

void applyBranchEdition()
{
    if (companyOption(CompanyOption::BranchEdition)) {
        bool isNumber = false;
        const int branch = g_strBranchCode.trimmed().toInt(&isNumber);
        g_strBranchName = isNumber && companyOptionCodes(CompanyOption::BranchEdition).contains(branch)
                              ? branchName(branch)
                              : QString();
        g_dtDateFrom = QDate(2011, 4, 1);
    }
    if (!g_strBranchName.trimmed().isEmpty())
        g_strCompanyName = g_strCompanyName + QStringLiteral(" Branch - ") + g_strBranchName;
}

Failure useFixedWorkingPeriod()
{
    g_strExhibitionCode = QStringLiteral("1");
    const Fetched<WorkingPeriod> p = readWorkingPeriod(g_cnnMain, g_strExhibitionCode);
    g_dtDateFrom = p.value().dateFrom;
    g_dtDateTo = p.value().dateTo;
    return p.failure;
}

QString yearOf(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("yyyy")) : QString(); }

StatusTexts statusTexts()
{
    // A blank period code (no period chosen) names no period; it is no error.
    const Fetched<Value> period = g_strExhibitionCode.trimmed().isEmpty()
                                      ? Fetched<Value>()
                                      : searchInConnection(QStringLiteral("MExhibition"), g_cnnMain, QStringLiteral("Code"),
                                                           g_strExhibitionCode, QStringLiteral("Name"), {}, true);
    StatusTexts t;
    t.failure = period.failure;
    t.user = QStringLiteral("User: ") + g_strUserName;
    const QString name = period.value().toText();
    t.period = (g_blnForStockOnly ? QStringLiteral("Year: ") : QStringLiteral("Exhibition: ")) + name;
    t.caption = g_strCompanyName + QStringLiteral(" : ") + name;
    return t;
}

}  // namespace app
