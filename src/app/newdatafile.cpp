/*
 * Builds a new data file under a temporary name and moves it into place only when it is complete.
 * createDataFile checks the answers, opens the temporary file, lets seed fill it in one
 * transaction, writes the log back, closes the connection and renames the file. A failure on the
 * way sets the reason and skips the rename, and the temporary files are removed in either case.
 */
#include "app/newdatafile.h"

#include "admin/compinfostore.h"
#include "admin/mmenustore.h"
#include "admin/password.h"
#include "admin/settingsstore.h"
#include "admin/userrightsstore.h"
#include "admin/userstore.h"
#include "app/menutree.h"
#include "core/db.h"
#include "loans/loanaccountstore.h"
#include "masters/accounttypestore.h"
#include "masters/digitcodestore.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <functional>

namespace app {

namespace {

const QString kConnection = QStringLiteral("newdatafile");

// The empty suffix is the file itself. Results are ignored because most of these files need not
// exist.
void removeFileSet(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal", "-turns"}) QFile::remove(path + QLatin1String(suffix));
}

// A GST firm bills through the GST windows, whose totals are rounded to the rupee; a
// firm outside GST gets the plain windows and no rounding row.
Failure seedGSTSettings(const QSqlDatabase& d, bool billsUnderGST)
{
    if (Failure f = admin::insertBooleanSetting(d, QStringLiteral("g_blnUseGST"), billsUnderGST); f.failed()) return f;
    return billsUnderGST ? admin::insertBooleanSetting(d, QStringLiteral("g_blnRoundOff"), true) : Failure();
}

Failure seed(const QSqlDatabase& d, const NewDataFile& a)
{
    const QVector<admin::MenuRow> menus = menuRowsOfNewDataFile();
    QVector<admin::MenuRight> rights;
    // Rights are taken from the same rows that are inserted, so their codes agree with the menu
    // table.
    for (const admin::MenuRow& m : menus) rights.push_back({m.code, m.name});
    const QString user = a.userName.trimmed().toUpper();
    const QString hashed = hashPassword(a.password);
    // Checked before the transaction begins, so a password that could not be hashed writes no
    // rows.
    if (hashed.isEmpty()) return plainFailure(kPasswordNotHashed);
    constexpr qint64 kFirstUser = 1;
    db::Transaction tx(d);
    // Each seed runs only while every one before it went through; the first failure stands.
    Failure f;
    const auto step = [&f](const std::function<Failure()>& seedOne) {
        if (!f.failed()) f = seedOne();
    };
    // A transaction that did not begin counts as the first failure, and every step below is then
    // skipped.
    if (!tx.isActive()) f = sqlFailure(tx.lastError(), QString());
    step([&] { return admin::insertMenuRows(d, menus); });
    step([&] { return admin::insertCompInfo(d, kNewCompanyCode, a.firmName.trimmed()); });
    step([&] { return admin::insertUser(d, kFirstUser, user, user, hashed); });
    step([&] { return admin::grantAllRights(d, kFirstUser, rights); });
    step([&] { return masters::seedDigitCodes(d, QStringLiteral("1"), kNewCompanyCode); });
    step([&] { return masters::seedAccountTypes(d); });
    step([&] { return loans::seedLoanCodeTables(d); });
    step([&] { return seedGSTSettings(d, a.billsUnderGST); });
    // The commit is a step too, so it is reached only when all the seeds went through.
    step([&] { return tx.commit() ? Failure() : sqlFailure(tx.lastError(), QString()); });
    return f;
}

}  // namespace

// Each field adds at most one reason, because its tests form a chain. The user name is judged
// without outer blanks, so " ann " passes, while a blank anywhere in the password is refused. The
// two passwords are compared only once the first is acceptable by itself.
Reasons checkNewDataFile(const NewDataFile& a)
{
    Reasons out;
    const auto add = [&out](NewDataFileField field, const QString& text) { out.push_back({int(field), text}); };
    if (a.firmName.trimmed().isEmpty()) add(NewDataFileField::FirmName, QStringLiteral("Firm Name cannot be blank"));
    const QString user = a.userName.trimmed();
    if (user.isEmpty())
        add(NewDataFileField::UserName, QStringLiteral("User Name cannot be blank"));
    else if (user.contains(u' ') || user.contains(u'\''))
        add(NewDataFileField::UserName, QStringLiteral("User Name cannot hold a space or an apostrophe"));
    else if (user.size() > kUserNameLength)
        add(NewDataFileField::UserName, QStringLiteral("User Name can have at most %1 characters").arg(kUserNameLength));
    if (a.password.isEmpty())
        add(NewDataFileField::Password, QStringLiteral("Password cannot be blank"));
    else if (a.password.contains(u' '))
        add(NewDataFileField::Password, QStringLiteral("Password cannot hold a space"));
    else if (a.password.size() > kPasswordLength)
        add(NewDataFileField::Password, QStringLiteral("Password can have at most %1 characters").arg(kPasswordLength));
    else if (a.password != a.passwordAgain)
        add(NewDataFileField::PasswordAgain, QStringLiteral("The two passwords differ"));
    return out;
}

Failure createDataFile(const QString& path, const NewDataFile& answers)
{
    QString reason;
    if (const Reasons refused = checkNewDataFile(answers); !refused.isEmpty()) return plainFailure(refused.first().text);
    const QString temp = path + QStringLiteral(".new");
    // Leftovers of an interrupted attempt would otherwise be opened as if they were the new file,
    // or its log taken for the new one's.
    removeFileSet(temp);
    bool ok = false;
    {
        // The block ends the life of the database handle and the query before closeConnection,
        // since Qt expects none in use when a connection is removed.
        QSqlDatabase d;
        Failure made = db::openDataFile(temp, kConnection, &d);
        if (!made.failed()) made = seed(d, answers);
        ok = !made.failed();
        if (!ok) reason = made.description;
        if (ok) {
            // One file to move: the log goes back into the file before it closes.
            QSqlQuery q(d);
            ok = q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            if (!ok) reason = q.lastError().text();
        }
    }
    db::closeConnection(kConnection);
    // SQLite normally deletes the log when the last connection closes. One still present may hold
    // pages that moving the main file alone would leave behind.
    if (ok && QFileInfo::exists(temp + QStringLiteral("-wal"))) {
        ok = false;
        reason = QStringLiteral("The new data file could not be closed.");
    }
    if (ok) {
        std::error_code ec;
        // The rename replaces an empty file already at the path, and with the error code it
        // reports a failure instead of throwing.
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(path).toStdString(), ec);
        if (ec) {
            ok = false;
            reason = QString::fromStdString(ec.message());
        }
    }
    // The temporary name's turns file is no longer anyone's once the file is moved.
    removeFileSet(temp);
    if (ok) return {};
    return plainFailure(reason);
}

}  // namespace app
