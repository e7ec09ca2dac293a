#pragma once
// The enquiry search: the in-use enquiries of every working period that contain the
// typed texts, of the chosen nature of work, in number order. It only reads.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace projects {

// The conditions; a text blank after trimming adds none, others are matched trimmed
// anywhere in their column, `%` and `_` as themselves. A blank nature code adds none.
struct EnquirySearch {
    QString name;
    QString address;
    QString telephoneNo;
    QString nameOfProject;
    QString natureOfWorkCode;
    QString description;
};

// "SN", "Enq. No", "Client Name", "Tel. No.", "Address", "Name Of Project",
// "Nature Of Work", "Description".
inline constexpr int kEnquirySearchColumns = 8;

struct EnquirySearchResult {
    QVector<QStringList> rows;  // numbered from 1; the nature's name, "" for none
    Failure failure;            // a read failed; the rows are those before it
};

EnquirySearchResult searchEnquiries(const QSqlDatabase& db, const EnquirySearch& search);

}  // namespace projects
