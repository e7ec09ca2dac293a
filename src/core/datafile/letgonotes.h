#pragma once
// What every later start says of a let-go: a copy of the program that let go of its data
// file, moved or replaced under it, copied that file into Backup/ with everything it saved,
// and the file now in data/ is another (an older backup, another computer's sync). Bills saved
// from then on into the file now there would take numbers that copy already has. So the copy
// notes its let-go in the turn file (core/datafile/turnnotes.h), and each start asks, until
// that file or a copy of it is back, or until a user answers that the shop goes on with the
// file now there.
#include "core/datafile/turnnotes.h"
#include "core/failure.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace datafile {

// The rows of every table of the SQLite file `file`, table by table in name order, row by
// row in rowid order, as one fingerprint: two files that hold the same rows give the same,
// however their pages lie (a copy through SQLite's backup, a file with its log written in).
// `alone`: the file is read by itself, as nothing else writes it (a copy in Backup/), and no
// log beside it is looked for; else it is opened as a start opens it, its own log taken up.
Fetched<QByteArray> contentFingerprint(const QString& file, bool alone);

// What a start finds in `dataFile`'s turn file before it opens the file: the let-gos of a
// file other than the one now at the path, and what the start asks about them ("" for none).
// The notes of a file that is back (that very file on the computer that let go of it, or a
// file that holds the same rows as its copy) are cleared, and say nothing.
struct TookThePlace {
    QVector<LetGoNote> notes;
    QString question;
};
TookThePlace letGoOfAnotherFile(const QString& dataFile);

// The user answered that the shop goes on with the file now at the path: the notes `found`
// names are cleared, and no start asks again.
void goOnWithFileNowThere(const QString& dataFile, const TookThePlace& found);

}  // namespace datafile
