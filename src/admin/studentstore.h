#pragma once
// The school's students (StudentSchool) as the hostel windows read them: one student by
// code, and the pick list's select list. The copy from the school's database is the
// table's only writer.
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

// The pick list's columns: "Name / FName - AdmNo" as Name, and Code.
QString studentPickFields();
