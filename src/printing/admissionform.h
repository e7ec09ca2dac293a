#pragma once
// The admission form of one client: the firm's letterhead and the client's details, as
// the texts of the form's thirteen text objects.
#include "core/failure.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace printing {

struct Letterhead {
    QString name;
    QString address1, address2, address3;
    QString phone1, phone2;
};

// Object name -> text. Without such a client only the three letterhead texts are given
// (the form keeps its own texts for the rest). A failed read comes back in `failure`.
struct AdmissionForm {
    QHash<QString, QString> texts;
    bool clientFound = false;
    Failure failure;
};
AdmissionForm admissionFormTexts(const QSqlDatabase& db, qint64 clientCode, const Letterhead& firm);

}  // namespace printing
