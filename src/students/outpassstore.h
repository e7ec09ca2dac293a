#pragma once
// The one file with the SQL of the out-passes: loading a version, walking the passes of a
// working period, Go to, the student or party a pass shows, the check and the versioned
// save; and where the guardians' photographs are kept.
#include "core/documentstore.h"
#include "core/saveresult.h"
#include "students/outpass.h"

#include <QSqlDatabase>
#include <optional>

namespace students {

// The version with that Code (compared as a number; a blank code reads as 0), in use or
// not, of any working period; nothing when there is none.
Fetched<std::optional<OutPass>> loadOutPass(const QSqlDatabase& db, const QString& code);

// The Code of the pass First, Last, Next or Previous finds among the in-use passes of
// the period, ordered by number; "" when there is none. A blank number counts as 0.
Fetched<QString> walkOutPasses(const QSqlDatabase& db, const QString& period, Walk move, const QString& shownNumber);

// The Code of the in-use pass of the period whose number is the typed text ("07" does
// not find 7); "" for none and for an empty entry.
Fetched<QString> outPassCodeByNumber(const QSqlDatabase& db, const QString& period, const QString& typed);

// The student (hostel mode) or party of a pass as the window shows it.
struct OutPassParty {
    QString name;       // hostel: "Name - AdmNo"; else the party's Name
    QString address;    // hostel: FName Add1 Add2 Add3 Phone joined by blanks; else Add1..State run together
    QString className;  // hostel only: the class of the working year ("" without one)
};
// Empty texts for a blank or unknown code. `year` is the working year (g_strYear).
Fetched<OutPassParty> outPassParty(const QSqlDatabase& db, const QString& partyCode, bool hostel,
                                   const QString& year);

// "Customer Name cannot be blank" (no student or party chosen), "Narration cannot be
// blank" (an empty narration; blanks count as one).
Reasons validateOutPass(const OutPass& pass);

// Checks and writes one version, all or nothing. A pass with a Code is a modification:
// that version must still be in use (else "This out-pass has been saved again in
// another window"), is retired, and the new version keeps its number; a new pass takes
// the period's largest number + 1. Every version takes the table's largest Code + 1.
SaveResult saveOutPass(const QSqlDatabase& db, const OutPass& pass, const OutPassContext& ctx);

// ---- Photographs ------------------------------------------------------------------------
// A pass's photograph file, named by the working period and the pass number
// ("<period>_<number>.jpg" in OutpassPictures): numbers start again in each period, so a
// number alone would give next year's pass this year's guardian. "" for a name that
// would leave the folder.
QString outPassPhotoPath(const QString& period, const QString& number);
// The pass's photograph when its file is there and lies, every link resolved, inside
// OutpassPictures; "" otherwise. A link leading elsewhere is no photograph: nothing is
// read through it.
QString storedPhotoPath(const QString& period, const QString& number);
// Where the cropper writes the pass's photograph, ready for writing: a link there that
// leads outside OutpassPictures is removed (the link, not what it leads to), so the new
// file takes its place and nothing is written through the link. The failure when the
// pass has no number or the way cannot be cleared.
Fetched<QString> photoPathToWrite(const QString& period, const QString& number);
// The picture the photograph step hands to the cropper.
QString workingPhotoPath();
// The picture a camera program leaves for the program (Photographs/current.jpg).
QString cameraPhotoPath();
// Creates OutpassPictures when it is missing; the failure.
Failure ensurePhotoFolder();

}  // namespace students
