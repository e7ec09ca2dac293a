#pragma once
// The steps of start-up that need no window: data files and the connection, the
// company record, the branch edition, the fixed working period and the status texts.
// The order of the steps and the windows between them are in ui/startup.
#include "admin/companystore.h"
#include "core/datafile/datafilewatch.h"
#include "core/failure.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace app {

inline const QString kMainConnection = QStringLiteral("main");
inline const QString kDataSourceName = QStringLiteral("Stock");

// A database failure of the general kind (busy, cannot open) is tried again this many
// times in all, after registering the data source again.
constexpr int kStartupAttempts = 3;

struct StepResult {
    bool ok = true;
    qint32 number = 0;
    QString description;
    // The open file is no backup to go back to (it holds no firm): the close that follows
    // copies nothing into Backup/, so the firm's last backup stays the newest whole one.
    bool noBackup = false;
    // What the user reads whatever the outcome: the start set aside a log at the data
    // file's path that was another file's (datafile::lookBeforeOpening); "" for none.
    QString notice;
    // The user closed the program at the start's question (openMainConnection's `askGoOn`):
    // nothing was opened.
    bool closedByUser = false;
    static StepResult failure(qint32 number, const QString& description) { return {false, number, description}; }
};

// True for a failure that is the data file's own trouble (datafile::troubleAt: a full
// disk, a file or folder that cannot be written, a file that is not a data file, or one
// of a newer version): trying again mends none of it, and on a full disk registering the
// data source again fails too, so such a failure is not tried again.
bool isDataFileTrouble(const StepResult& r);

// `notRegistered` is called (the window says "DSN Creation Failed") when registering the
// data source again fails; the step is tried again all the same. A failure of the data
// file itself (isDataFileTrouble) is not tried again. A notice of any try is kept.
StepResult runWithRetry(const std::function<StepResult()>& step, const std::function<void()>& notRegistered = {});

// <program folder>/data/Stock.db
QString defaultDataFile();

// True where no data file is at `file`, or one of 0 bytes with no log beside it and no
// copy of it in Backup/, whole or damaged: it holds nothing to lose. With a copy, its
// open refuses it and names that copy.
bool noDataFileAt(const QString& file);
// The data file of an organisation: Stock<code>.db when the trimmed code is digits with
// a value above 0, else the default data file.
QString organisationDataFile(const QString& code);

// Puts every program-wide value back to its state before start-up.
void resetProgramValues();

// Opens g_cnnMain on an existing data file (creating missing tables and columns, and the
// loan categories) and sets g_strDataFile. A missing file is a failure: a data file is
// made only on purpose. A file that does not hold the firm (an empty file, another
// program's database, a file of ours without its company record) is refused as it is,
// nothing written into it. A file that cannot be opened fails in the user's words
// (datafile::cannotOpenWords).
// A file there that this program, as the user it runs as, may not read and write, or
// whose folder it may not write, is refused first, in the user's words
// (datafile::cannotWorkOnWords), nothing at the path looked at or moved; one SQLite
// opens for reading only all the same is refused as well.
// Before anything is opened, the path is looked at (datafile::lookBeforeOpening): a
// start beside another running copy of the program on this computer that still holds a
// file moved or replaced away from `file`'s path is refused in words; a log another file
// left there is set aside, said in the notice. The open file is noted and watched
// (core/datafile/datafilewatch) until closeMainConnection.
// Then, where a copy of the program let go of another file that was at this path
// (datafile::letGoOfAnotherFile), `askGoOn` shows the notice (if any) and asks the question
// before anything opens the file: false closes the program (closedByUser), true goes on with
// the file now there, and no start asks again. Without `askGoOn` nothing is asked.
using AskGoOn = std::function<bool(const QString& notice, const QString& question)>;
StepResult openMainConnection(const QString& file, const AskGoOn& askGoOn = {});
// Closes g_cnnMain and lets go of its data file (datafile::releaseDataFile): what the
// release found of a file moved away.
datafile::Released closeMainConnection();

// What a start says before it asks for a new data file where there is none at `file`
// but Backup/ holds a whole backup of it: the newest and how to put it back, or the file
// itself if it was moved on purpose; "" when Backup/ holds none (a first day) or a file is
// there.
QString missingDataFileWords(const QString& file);

// A data file found damaged at an earlier close or start is checked again: the warning
// while it still fails its check, "" once it checks whole (the mark is then cleared).
// A file not marked costs nothing: it is not checked.
QString damageWarning(const QString& dataFile);

StepResult readOrganisations(QVector<admin::Organisation>* out);

// The first CompInfo row into the company values. The firm's name, its company code
// (a whole number) and its three flags must be present. A file whose row went after its
// open holds no firm: its failure is in the user's words and takes no backup (noBackup).
StepResult readCompanyRecord();

// Branch edition: the configured branch name joins the company name.
void applyBranchEdition();

// A company that works in one fixed period: period "1" with its stored dates. A read that
// fails leaves the dates it could not read empty and comes back.
Failure useFixedWorkingPeriod();

// "YYYY" of the date, "" without a date.
QString yearOf(const QDate& date);

struct StatusTexts {
    QString user;     // "User: <name>"
    QString period;   // "Year: <period>" for a stock-only firm, else "Exhibition: <period>"
    QString caption;  // "<company> : <period>"
    Failure failure;  // the period's name could not be read (it is then blank)
};
StatusTexts statusTexts();

}  // namespace app
