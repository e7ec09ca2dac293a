/*
 * Looks up students and their classes in the program's own tables and refills those tables from a
 * separate school data file. A student's class is kept in one column per year, so the class
 * look-up first finds the column and then joins on it. The import opens the school file on its own
 * read-only connection, and copies Student and Class into StudentSchool and ClassSchool within one
 * transaction. That transaction is rerun as a whole while the database is busy.
 */
#include "admin/studentstore.h"

#include "core/busywait.h"
#include "core/db.h"
#include "core/paths.h"
#include "core/storedvalues.h"
#include "core/text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {


}  // namespace

Fetched<std::optional<Student>> readStudent(const QSqlDatabase& db, const QString& code)
{
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT Code, Name, FName, AdmNo, Add1, Add2, Add3, Phone FROM StudentSchool "
                                           "WHERE Code = ? LIMIT 1"),
                            {code});
    using Found = std::optional<Student>;
    if (!r) return fetchFailed<Found>(sqlFailure(r.error, QString()));
    if (!r.query.next()) return Found();
    const QSqlQuery& q = r.query;
    return Found(Student{readText(q.value(0)), readText(q.value(1)), readText(q.value(2)), readText(q.value(3)),
                   readText(q.value(4)), readText(q.value(5)), readText(q.value(6)), readText(q.value(7))});
}

// An empty name with no failure can mean that the year has no column, the student is unknown, the
// class is blank or its code is not in ClassSchool. Blank class values are kept out of the join,
// so they cannot match a class with an empty code.
Fetched<QString> studentClassName(const QSqlDatabase& db, const QString& studentCode, const QString& year)
{
    const QString column = studentClassColumn(db, year);
    if (column.isEmpty()) return QString();
    db::Result r = db::exec(db,
                            QStringLiteral("SELECT c.Name FROM StudentSchool s JOIN ClassSchool c "
                                           "ON c.Code = CAST(s.\"%1\" AS TEXT) AND TRIM(IFNULL(s.\"%1\", '')) <> '' "
                                           "WHERE s.Code = ? LIMIT 1")
                                .arg(column),
                            {studentCode});
    if (!r) return fetchFailed<QString>(sqlFailure(r.error, QString()));
    return r.query.next() ? readText(r.query.value(0)) : QString();
}

// For year "2024" this looks for ClassID2024 in any letter case and returns the table's own
// spelling. Callers put the result into SQL text, so it comes from the table's column list and not
// from the year as given.
QString studentClassColumn(const QSqlDatabase& db, const QString& year)
{
    const QString wanted = QStringLiteral("ClassID") + year;
    for (const QString& c : db::columnNames(db, QStringLiteral("StudentSchool")))
        if (c.compare(wanted, Qt::CaseInsensitive) == 0) return c;
    return QString();
}

QString studentPickFields()
{
    // In SQL, joining text with a Null gives Null, so without IFNULL one missing part would blank
    // the whole entry. A student A with FName B and AdmNo 12 reads "A / B - 12".
    return QStringLiteral("IFNULL(Name, '') || ' / ' || IFNULL(FName, '') || ' - ' || IFNULL(AdmNo, '') AS Name, Code");
}

namespace {

// The module the copy's error box names.
const QString kCopyProcedure = QStringLiteral("mnuFileImportStudent_Click");

// A school column name that may be written into a statement.
bool isPlainName(const QString& name)
{
    // Letters, digits and underscores only, with no digit in front; schoolColumns leaves out
    // columns with other names, so their data is not copied.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// A declared type as a new column may take it: words, with an optional size.
QString plainType(const QString& type)
{
    // "VARCHAR(50)" and "DECIMAL(10, 2)" pass; "VARCHAR2(50)" does not, because of the digit
    // before the bracket, and its column is then added without a type.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z ]*(\(\s*\d+\s*(,\s*\d+\s*)?\))?$)"));
    return plain.match(type).hasMatch() ? type.trimmed() : QString();
}

bool isTextType(const QString& type)
{
    // Looks for the word anywhere in the type, so "nvarchar(20)" counts as text.
    const QString t = type.toUpper();
    return t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"));
}

struct SchoolColumn {
    QString name;
    QString type;
};

Failure copyFailure(const QString& description)
{
    // For errors that SQL itself does not report, such as a missing file or table.
    return numberedFailure(db::kErrGeneral, description, kCopyProcedure);
}

// The plainly named columns of a table of the school file, in their order.
Fetched<QList<SchoolColumn>> schoolColumns(const QSqlDatabase& school, const QString& table)
{
    using Columns = QList<SchoolColumn>;
    db::Result r = db::exec(school, QStringLiteral("PRAGMA table_info(%1)").arg(db::quoteName(table)));
    if (!r) return fetchFailed<Columns>(sqlFailure(r.error, kCopyProcedure));
    Columns columns;
    bool any = false;
    while (r.query.next()) {
        any = true;
        const QString name = r.query.value(1).toString();
        if (isPlainName(name)) columns.append({name, r.query.value(2).toString()});
    }
    if (!any) return fetchFailed<Columns>(copyFailure(QStringLiteral("The school's data file has no table %1.").arg(table)));
    return columns;
}

// The target gains the school's columns it lacks.
Failure addMissingColumns(const QSqlDatabase& db, const QString& target, const QList<SchoolColumn>& columns)
{
    const QStringList have = db::columnNames(db, target);
    for (const SchoolColumn& c : columns) {
        // SQLite ignores letter case in column names, so adding "name" beside "Name" would fail as
        // a duplicate. Target columns that the school lacks stay as they are.
        if (have.contains(c.name, Qt::CaseInsensitive)) continue;
        QString definition = db::quoteName(c.name) + u' ' + plainType(c.type);
        // Comparisons on the new column then ignore the case of ASCII letters.
        if (isTextType(c.type)) definition += QStringLiteral(" COLLATE NOCASE");
        db::Result r = db::exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(db::quoteName(target), definition));
        if (!r) return sqlFailure(r.error, kCopyProcedure);
    }
    return {};
}

// Every row of the school's table into the emptied target.
Failure copyRows(const QSqlDatabase& db, const QSqlDatabase& school, const QString& source, const QString& target,
                 const QList<SchoolColumn>& columns, bool nullTextsEmpty)
{
    // With no columns the statements below would not be valid SQL; the target simply stays empty.
    if (columns.isEmpty()) return {};
    QStringList names, marks;
    QList<bool> emptyForNull;
    for (const SchoolColumn& c : columns) {
        names << db::quoteName(c.name);
        marks << QStringLiteral("?");
        // The target's declared type decides, not the school's, since a column that already
        // existed may be declared differently. This is why missing columns must be added before
        // the rows are copied.
        emptyForNull << (nullTextsEmpty && isTextType(db::columnType(db, target, c.name)));
    }
    const QString list = names.join(QStringLiteral(", "));
    db::Result read = db::exec(school, QStringLiteral("SELECT %1 FROM %2").arg(list, db::quoteName(source)));
    if (!read) return sqlFailure(read.error, kCopyProcedure);
    QSqlQuery write(db);
    if (!write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(db::quoteName(target), list, marks.join(QStringLiteral(", ")))))
        return sqlFailure(write.lastError(), kCopyProcedure);
    while (read.query.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = read.query.value(i);
            // QString("") is empty but not null; a null QString would be bound as Null again.
            write.addBindValue(v.isNull() && emptyForNull[i] ? QVariant(QString("")) : v);
        }
        if (!write.exec()) return sqlFailure(write.lastError(), kCopyProcedure);
    }
    // next() returns false both at the end and on an error. Without this test a read that broke
    // off halfway would be committed as a complete copy.
    if (read.query.lastError().isValid()) return sqlFailure(read.query.lastError(), kCopyProcedure);
    return {};
}

// Emptying, new columns and copied rows are committed together at the end, and an error on the way
// returns before that commit. Since an attempt starts by emptying both targets, rerunning it does
// not double the rows.
Failure copyTablesOnce(const QSqlDatabase& db, const QSqlDatabase& school)
{
    const struct {
        const char* source;
        const char* target;
        bool nullTextsEmpty;
    } tables[] = {{"Student", "StudentSchool", true}, {"Class", "ClassSchool", false}};
    db::Transaction tx(db);
    if (!tx.isActive()) return sqlFailure(tx.lastError(), kCopyProcedure);
    for (const auto& t : tables) {
        db::Result emptied = db::exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.target)));
        if (!emptied) return sqlFailure(emptied.error, kCopyProcedure);
    }
    for (const auto& t : tables) {
        const Fetched<QList<SchoolColumn>> columns = schoolColumns(school, QLatin1String(t.source));
        if (!columns.ok()) return columns.failure;
        if (Failure f = addMissingColumns(db, QLatin1String(t.target), columns.value())) return f;
        if (Failure f = copyRows(db, school, QLatin1String(t.source), QLatin1String(t.target), columns.value(),
                                 t.nullTextsEmpty))
            return f;
    }
    if (!tx.commit()) return sqlFailure(tx.lastError(), kCopyProcedure);
    return {};
}

Failure copyTables(const QSqlDatabase& db, const QSqlDatabase& school)
{
    return rerunWhileBusy([&] { return copyTablesOnce(db, school); });
}

}  // namespace

QString schoolFileName(const QString& organisationCode)
{
    // Code "0" gives School.db and "3" gives School3.db; a nonzero code goes into the name as
    // written, not as its number.
    return Val(organisationCode) == 0 ? QStringLiteral("School.db")
                                      : QStringLiteral("School") + organisationCode + QStringLiteral(".db");
}

QString schoolDataFile(const QString& organisationCode)
{
    return pathInside(QStringLiteral("data"), schoolFileName(organisationCode));
}

Failure copySchoolData(const QSqlDatabase& db, const QString& schoolFile)
{
    if (schoolFile.isEmpty() || !QFileInfo(schoolFile).isFile())
        return copyFailure(QStringLiteral("Could not find file '%1'.").arg(schoolFile));
    // Qt replaces an existing connection when a name is used again, so the counter gives each call
    // a name of its own.
    static int opened = 0;
    const QString connection = QStringLiteral("school_%1").arg(++opened);
    Failure result;
    {
        QSqlDatabase school = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        school.setDatabaseName(schoolFile);
        // Read-only mode keeps the import from changing the school's file; a lock held by another
        // program is waited for up to 5000 milliseconds.
        school.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        result = school.open() ? copyTables(db, school) : sqlFailure(school.lastError(), kCopyProcedure);
        school.close();
    }
    // The inner block has destroyed the QSqlDatabase object by now. Removing the connection while
    // a handle or query still used it would make Qt warn and leave them unusable.
    QSqlDatabase::removeDatabase(connection);
    return result;
}
