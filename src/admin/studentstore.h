#pragma once
// The school's students (StudentSchool) as the hostel windows read them: one student by
// code, and the pick list's select list; and the copy from the school's database, the
// only writer of StudentSchool and ClassSchool.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

struct Student {
    QString code;
    QString name;
    QString fName;  // the father's name
    QString admNo;  // admission number
    QString add1, add2, add3;
    QString phone;
};

// The student whose Code equals the text (compared as text); nothing when there is none
// (a failed read carries the database's words).
Fetched<std::optional<Student>> readStudent(const QSqlDatabase& db, const QString& code);

// The name of a student's class in a working year: the student's column "ClassID" and
// the year names a ClassSchool Code (compared as text). "" when the school's data has no
// such column, the value is empty or names no class, or there is no such student.
Fetched<QString> studentClassName(const QSqlDatabase& db, const QString& studentCode, const QString& year);
// StudentSchool's class column of a year as the table spells it ("ClassID2019"); "" when
// the school's data has none. Only such a name may be written into a statement.
QString studentClassColumn(const QSqlDatabase& db, const QString& year);

// The pick list's columns: "Name / FName - AdmNo" as Name, and Code.
QString studentPickFields();

// The school's data file for an organisation: "School.db" when the code reads as 0
// (empty, "0", or no number at its start), else "School", the code as held, ".db".
QString schoolFileName(const QString& organisationCode);

// That file in the program's data/ folder; "" when the code would lead out of it.
QString schoolDataFile(const QString& organisationCode);

// Replaces StudentSchool with the school file's Student and ClassSchool with its Class,
// in one transaction: a missing file or any failure leaves both tables as they were.
// The file is opened read-only on a connection of its own. Only plainly named columns
// (letters, digits, underscore) are copied; StudentSchool and ClassSchool gain the
// school's columns they lack, so a new year's "ClassID" column arrives with the copy.
// A Null student value becomes an empty text in a text column and stays Null elsewhere;
// class values are copied as they are.
Failure copySchoolData(const QSqlDatabase& db, const QString& schoolFile);
