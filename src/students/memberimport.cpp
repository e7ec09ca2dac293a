#include "students/memberimport.h"

#include "admin/password.h"
#include "core/busywait.h"
#include "core/db.h"
#include "core/sheets/workbook.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>
#include <iterator>
#include <optional>
#include <string_view>

namespace students {

namespace {

constexpr qint32 kErrTypeMismatch = 13;

// How a Student column gets its value.
enum class Fill {
    Cell,      // the cell under its heading, trimmed
    Untrimmed, // the cell under its heading as it is
    SameAsCode,
    Empty,
    Truth,     // the cell read as a truth value: 0 or 1
    Zero,      // the heading is read, the column always 0
    Hash,      // a salted hash of the cell; empty stays empty
};

struct MemberField {
    const char* column;
    const char* heading;  // nullptr: no heading fills it
    Fill fill;
};

// The columns of Student in the order they are written.
constexpr MemberField kFields[] = {
    {"Code", "Code", Fill::Cell},
    {"Name", "Name", Fill::Untrimmed},
    {"FName", "FName", Fill::Cell},
    {"RollNo", "RollNo", Fill::Cell},
    {"Add1", "Add1", Fill::Cell},
    {"Add2", "Add2", Fill::Cell},
    {"Add3", "Add3", Fill::Cell},
    {"City", "Add4", Fill::Cell},
    {"Phone", "Phone", Fill::Cell},
    {"AdmNo", nullptr, Fill::SameAsCode},
    {"MName", nullptr, Fill::Empty},
    {"GuardianName", nullptr, Fill::Empty},
    {"ReceiptNo", "ReceiptNo", Fill::Cell},
    {"AdmDate", "AdmDate", Fill::Cell},
    {"AdmMonth", "AdmMonth", Fill::Cell},
    {"AdmYear", "AdmYear", Fill::Cell},
    {"DOBDate", "DOBDate", Fill::Cell},
    {"DOBMonth", "DOBMonth", Fill::Cell},
    {"DOBYear", "DOBYear", Fill::Cell},
    {"PAdd1", "PAdd1", Fill::Cell},
    {"PAdd2", "PAdd2", Fill::Cell},
    {"PAdd3", "PAdd3", Fill::Cell},
    {"PPhone", "PPhone", Fill::Cell},
    {"Country", "Country", Fill::Cell},
    {"PCity", "PCity", Fill::Cell},
    {"PCountry", "PCountry", Fill::Cell},
    {"Sex", "Sex", Fill::Cell},
    {"EMail", "EMail", Fill::Cell},
    {"LeaveRhs", "LeaveRhs", Fill::Truth},
    {"DOLDate", "DOLDate", Fill::Cell},
    {"DOLMonth", "DOLMonth", Fill::Cell},
    {"DOLYear", "DOLYear", Fill::Cell},
    {"NAdd1", "NAdd1", Fill::Cell},
    {"NAdd2", "NAdd2", Fill::Cell},
    {"NAdd3", "NAdd3", Fill::Cell},
    {"NomineeName", "NomineeName", Fill::Cell},
    {"NomineeRelation", "NomineeRelation", Fill::Cell},
    {"NDOBDate", "NDOBDate", Fill::Cell},
    {"NDOBMonth", "NDOBMonth", Fill::Cell},
    {"NDOBYear", "NDOBYear", Fill::Cell},
    {"SponsorCode", "SponsorCode", Fill::Cell},
    {"RegDirCode", "RegDirCode", Fill::Cell},
    {"EduQual", "EduQual", Fill::Cell},
    {"BankAcc", "BankAcc", Fill::Cell},
    {"Tag", "Tag", Fill::Zero},
    {"Amount", "Amount", Fill::Cell},
    {"mainOfC", "mainOfC", Fill::Cell},
    {"DraftNo", "DraftNo", Fill::Cell},
    {"PictureFile", "PictureFile", Fill::Cell},
    {"MeetingCode", "MeetingCode", Fill::Cell},
    {"AttendMeetingCode", "AttendMeetingCode", Fill::Cell},
    {"MobileNo", "MobileNo", Fill::Cell},
    {"Cash", "Cash", Fill::Cell},
    {"Draft", "Draft", Fill::Cell},
    {"LeftSide", "LeftSide", Fill::Cell},
    {"RightSide", "RightSide", Fill::Cell},
    {"PanNo", "PanNo", Fill::Cell},
    {"LoginPassword", "LoginPassword", Fill::Hash},
    {"TempID", "TempID", Fill::Cell},
};
constexpr int kFieldCount = int(std::size(kFields));
constexpr int fieldOf(std::string_view column)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (column == kFields[i].column) return i;
    return -1;
}
constexpr int kCode = 0;
constexpr int kName = 1;
constexpr int kPassword = kFieldCount - 2;
constexpr int kAdmDate = fieldOf("AdmDate");
constexpr int kAdmMonth = fieldOf("AdmMonth");
constexpr int kAdmYear = fieldOf("AdmYear");
static_assert(std::string_view(kFields[kCode].column) == "Code" && std::string_view(kFields[kName].column) == "Name");
static_assert(kFields[kPassword].fill == Fill::Hash);
static_assert(kAdmDate >= 0 && kAdmMonth >= 0 && kAdmYear >= 0);

// Without a code a member gets no admission number either, and no bill could find it.
const QString kNoCodeColumn = QStringLiteral(
    "The sheet has no Code column: its first row must name one, left of any column without a heading. "
    "Nothing was imported.");

// One member row of the sheet: its number (counted from 1), its cells by field, its
// password's hash once made, and whether its admission date was left empty.
struct MemberRow {
    int number = 0;
    QString values[kFieldCount];
    QString hash;
    bool admissionDateEmptied = false;
};

// The field of each accepted heading, by the heading in small letters.
const QHash<QString, int>& fieldsByHeading()
{
    static const QHash<QString, int> byHeading = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kFieldCount; ++i)
            if (kFields[i].heading) h.insert(QString::fromLatin1(kFields[i].heading).toLower(), i);
        return h;
    }();
    return byHeading;
}

// A column the spreadsheet driver would have named itself: an empty heading, or "F" and
// a number. No column from there on is read.
bool isUnnamedColumn(const QString& heading)
{
    if (heading.isEmpty()) return true;
    if (!heading.startsWith(u'F')) return false;
    bool number = false;
    heading.mid(1).toDouble(&number);
    return number;
}

// The sheet's columns that fill a field: column index -> field index.
QList<std::pair<int, int>> readHeadings(const sheets::Row& cells)
{
    QList<std::pair<int, int>> columns;
    for (int c = 0; c < cells.size(); ++c) {
        const QString heading = cells[c].toText().trimmed();
        if (isUnnamedColumn(heading)) break;
        const auto it = fieldsByHeading().constFind(heading.toLower());
        if (it != fieldsByHeading().cend()) columns.append({c, *it});
    }
    return columns;
}

// The admission date's three parts form a real date: a day that its month has, a month 1-12
// and a year of four digits.
bool isRealDate(const QString& day, const QString& month, const QString& year)
{
    static const QRegularExpression dayOrMonth(QStringLiteral("^[0-9]{1,2}$"));
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return dayOrMonth.match(day).hasMatch() && dayOrMonth.match(month).hasMatch() && fourDigits.match(year).hasMatch()
           && QDate::isValid(year.toInt(), month.toInt(), day.toInt());
}

// A row's admission date parts that do not form a real date are all left empty; true
// when they were. A row without any of them has nothing to leave.
bool emptyUnrealAdmissionDate(QString* values)
{
    QString& day = values[kAdmDate];
    QString& month = values[kAdmMonth];
    QString& year = values[kAdmYear];
    if ((day.isEmpty() && month.isEmpty() && year.isEmpty()) || isRealDate(day, month, year)) return false;
    day.clear();
    month.clear();
    year.clear();
    return true;
}

// "True" or "False" in any case, or a number (0 false); an empty cell is false.
std::optional<int> truthValue(const QString& text)
{
    if (text.isEmpty() || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return 1;
    bool number = false;
    const double v = text.toDouble(&number);
    if (number) return v != 0 ? 1 : 0;
    return std::nullopt;
}

class MemberRun {
public:
    MemberRun(const QSqlDatabase& db, const MemberProgress& progress)
        : m_db(db), m_progress(progress), m_exists(db), m_insert(db)
    {
    }

    int rowsRead() const { return m_rowsRead; }

    MemberImportResult run(const QString& path)
    {
        if (QFileInfo(path).isFile() && sheets::formatOf(path) == sheets::Format::Csv)
            return failed(db::kErrGeneral, QStringLiteral("Cannot open %1: it is not an Excel workbook").arg(path));
        sheets::OpenedWorkbook opened = sheets::openWorkbook(path);
        if (!opened.ok()) return failed(db::kErrGeneral, opened.failure.description);
        const std::unique_ptr<sheets::WorkbookReader> reader = std::move(opened.value());
        if (reader->sheetNames().isEmpty()) return failed(db::kErrGeneral, QStringLiteral("The workbook holds no sheet"));

        // The sheet is read whole first: the passwords are hashed before the transaction
        // begins, so the slow hashing never holds the data file's write lock.
        QList<std::pair<int, int>> columns;
        QList<MemberRow> rows;
        bool withCode = false;
        const bool read = reader->forEachRow(0, [&](int number, const sheets::Row& cells) {
            if (number == 1) {
                columns = readHeadings(cells);
                withCode = std::any_of(columns.cbegin(), columns.cend(), [](const auto& c) { return c.second == kCode; });
                return withCode;
            }
            MemberRow row{number, {}, {}, false};
            for (const auto& [column, field] : columns) {
                const Value cell = sheets::cellAt(cells, column);
                row.values[field] = kFields[field].fill == Fill::Untrimmed ? cell.toText() : cell.toText().trimmed();
            }
            if (row.values[kCode].isEmpty() && row.values[kName].trimmed().isEmpty()) return true;
            row.admissionDateEmptied = emptyUnrealAdmissionDate(row.values);
            rows.append(std::move(row));
            return true;
        });
        if (!read) {
            if (!reader->error().isEmpty()) failed(db::kErrGeneral, reader->error());
            if (!withCode && reader->error().isEmpty()) failed(db::kErrGeneral, kNoCodeColumn);
            return m_result;
        }
        if (!withCode) return failed(db::kErrGeneral, kNoCodeColumn);
        m_rowsRead = int(rows.size());

        if (!prepare()) {
            databaseFailed(m_insert.lastError().isValid() ? m_insert.lastError() : m_exists.lastError());
            return m_result;
        }
        if (!hashPasswords(rows)) return m_result;
        const int hashed = m_done;
        return rerunWhileBusy([&] {
            m_result = MemberImportResult{};
            m_done = hashed;
            return storeRows(rows);
        });
    }

private:
    // The rows in one transaction: every one of them or none.
    MemberImportResult storeRows(const QList<MemberRow>& rows)
    {
        db::Transaction tx(m_db);
        if (!tx.isActive()) return failed(db::errorNumber(tx.lastError()), tx.lastError().text());
        for (const MemberRow& row : rows) {
            m_row = row.number;
            if (!importRow(row)) return m_result;
            progressed();
        }
        if (!tx.commit())
            return failed(db::errorNumber(tx.lastError()), tx.lastError().text() + QStringLiteral(". Nothing was imported."));
        m_result.ok = true;
        return m_result;
    }

    bool prepare()
    {
        QStringList names, marks;
        for (const MemberField& f : kFields) {
            names << QString::fromLatin1(f.column);
            marks << QStringLiteral("?");
        }
        return m_exists.prepare(QStringLiteral("SELECT 1 FROM Student WHERE Code = ? LIMIT 1"))
               && m_insert.prepare(QStringLiteral("INSERT INTO Student (%1) VALUES (%2)")
                                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    }

    // True when a member with this code is stored already; false also after a failure,
    // which m_result then holds.
    bool present(const QString& code, bool* failedRead)
    {
        m_exists.addBindValue(code);
        if (!m_exists.exec()) {
            *failedRead = !databaseFailed(m_exists.lastError());
            return false;
        }
        const bool found = m_exists.next();
        m_exists.finish();
        return found;
    }

    // The passwords of the members to be added, hashed on every core. Members stored
    // already are skipped (the same sheet imported twice costs no hashing); the import
    // itself checks again inside its transaction.
    bool hashPasswords(QList<MemberRow>& rows)
    {
        QList<MemberRow*> toHash;
        for (MemberRow& row : rows) {
            if (row.values[kPassword].isEmpty()) continue;
            bool failedRead = false;
            if (!row.values[kCode].isEmpty() && present(row.values[kCode], &failedRead)) continue;
            if (failedRead) return false;
            toHash.append(&row);
        }
        m_total = int(toHash.size()) + int(rows.size());
        m_done = 0;
        if (m_progress) m_progress(0, m_total);

        std::atomic<int> next{0};
        std::atomic<int> hashed{0};
        const auto work = [&](bool reports) {
            for (int i = next++; i < toHash.size(); i = next++) {
                toHash[i]->hash = hashPassword(toHash[i]->values[kPassword]);
                const int done = ++hashed;
                if (reports && m_progress) m_progress(done, m_total);
            }
        };
        const int helpers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, int(toHash.size()) - 1);
        std::vector<std::thread> threads;
        threads.reserve(size_t(std::max(helpers, 0)));
        for (int t = 0; t < helpers; ++t) threads.emplace_back(work, false);
        work(true);  // progress is only ever reported from the caller's thread
        for (std::thread& t : threads) t.join();
        m_done = int(toHash.size());

        for (const MemberRow* row : toHash) {
            if (row->hash.isEmpty()) {
                m_row = row->number;
                return failed(db::kErrGeneral, kPasswordNotHashed + where()).ok;
            }
        }
        return true;
    }

    void progressed()
    {
        ++m_done;
        if (m_progress) m_progress(m_done, m_total);
    }

    bool importRow(const MemberRow& row)
    {
        const QString& code = row.values[kCode];
        if (!code.isEmpty()) {
            bool failedRead = false;
            if (present(code, &failedRead)) {
                ++m_result.alreadyPresent;
                return true;
            }
            if (failedRead) return false;
        }
        if (row.admissionDateEmptied) ++m_result.admissionDatesEmptied;
        for (int i = 0; i < kFieldCount; ++i) {
            QVariant bound;
            if (!fieldValue(i, row, &bound)) return false;
            m_insert.addBindValue(bound);
        }
        if (!m_insert.exec()) return databaseFailed(m_insert.lastError());
        ++m_result.added;
        return true;
    }

    bool fieldValue(int field, const MemberRow& row, QVariant* out)
    {
        const QString* values = row.values;
        const QString& text = values[field];
        switch (kFields[field].fill) {
        case Fill::Cell:
        case Fill::Untrimmed: *out = text; break;
        case Fill::Empty: *out = QString(""); break;
        case Fill::Zero: *out = 0; break;
        case Fill::SameAsCode:
            // Members without a code stay apart under the unique index: no code is Null.
            *out = values[kCode].isEmpty() ? QVariant() : QVariant(values[kCode]);
            break;
        case Fill::Truth: {
            const std::optional<int> truth = truthValue(text);
            if (!truth) return mismatch(QStringLiteral("Type mismatch: LeaveRhs \"%1\"").arg(text));
            *out = *truth;
            break;
        }
        case Fill::Hash:
            *out = QString("");
            if (!text.isEmpty()) {
                // Hashed beforehand unless the member was stored when the hashing looked.
                const QString hash = row.hash.isEmpty() ? hashPassword(text) : row.hash;
                if (hash.isEmpty()) return failed(db::kErrGeneral, kPasswordNotHashed + where()).ok;
                *out = hash;
            }
            break;
        }
        if (field == kCode && text.isEmpty()) *out = QVariant();
        return true;
    }

    QString where() const { return QStringLiteral(" (row %1). Nothing was imported.").arg(m_row); }

    bool mismatch(const QString& what) { return failed(kErrTypeMismatch, what + where()).ok; }

    bool databaseFailed(const QSqlError& e)
    {
        failed(db::errorNumber(e), e.text() + (m_row > 0 ? where() : QString()));
        return false;
    }

    const MemberImportResult& failed(qint32 number, const QString& text)
    {
        m_result = MemberImportResult{};
        m_result.failure = numberedFailure(number, text, QStringLiteral("ExtractFile"));
        return m_result;
    }

    QSqlDatabase m_db;
    MemberProgress m_progress;
    QSqlQuery m_exists;
    QSqlQuery m_insert;
    MemberImportResult m_result;
    int m_row = 0;  // the sheet row being read, counted from 1
    int m_rowsRead = 0;
    int m_done = 0;   // progress: passwords hashed, then rows written
    int m_total = 0;
};

}  // namespace

MemberImportResult ExtractFile(const QSqlDatabase& db, const QString& path, const MemberProgress& progress)
{
    MemberRun run(db, progress);
    MemberImportResult result = run.run(path);
    result.rowsRead = run.rowsRead();
    return result;
}

QString membersImportedMessage(const MemberImportResult& result)
{
    QString text =
        QStringLiteral("Members Imported\rAdded : %1\rAlready present : %2").arg(result.added).arg(result.alreadyPresent);
    if (result.admissionDatesEmptied > 0)
        text += QStringLiteral("\rAdmission date left empty : %1").arg(result.admissionDatesEmptied);
    return text;
}

}  // namespace students
