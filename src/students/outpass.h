#pragma once
// A student's out-pass: who took the student out of the hostel, when, by which bus, with
// the guardian's photograph kept as a file beside the data. A stored version is never
// changed: a modification retires the version shown and writes a new one under a new
// Code with the same number (Name). Codes run over the whole table; numbers start from 1
// in each working period.
#include <QDate>
#include <QString>
#include <QTime>

namespace students {

inline const QString kOutPassTable = QStringLiteral("StudentOutPass");

// The window's fields as the reasons of a refused save name them.
struct OutPassField {
    enum : int { Code = 0, Name = 1, PartyName = 2, Date = 3, Remark = 4, Guardian = 5, Relation = 6, Time = 7,
                 Contact = 8, BusNo = 9 };
};

// The longest texts the window's boxes take.
inline constexpr int kRemarkLength = 100;
inline constexpr int kContactLength = 30;
inline constexpr int kBusNoLength = 30;

struct OutPass {
    QString code;       // the version shown; "" for a new pass
    QString name;       // the pass number; "" until a new pass is saved
    QString partyCode;  // hostel mode: the StudentSchool Code; else the MParty Code
    QDate date;
    QString remark;
    QString guardian;
    QString relation;
    QString outGoingTime;  // as typed
    QString contact;
    QString busNo;
    QString exhibitionCode;  // the working period the version was saved in (read only)
};

// Who saves: the working period and the user stored with every version.
struct OutPassContext {
    QString exhibitionCode;
    QString userCode;
};

// A time as Add fills the time box: the 12-hour clock, "03:05 PM", "12:10 AM".
QString outGoingTimeText(const QTime& time);

}  // namespace students
