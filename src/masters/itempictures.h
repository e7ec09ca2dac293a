#pragma once
// Where an item's picture is, what a chosen picture file is stored as, and the two
// helpers that link picture files named after the items. Picture paths are stored
// relative to the program folder, beginning with a separator ("\Pictures\X.jpg");
// either separator is read.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace items {

// The picture file of an item, or "" when it has none. A stored path is read under the
// program folder; an empty one means Pictures/<item code>.jpg. A file that does not exist,
// or a path that would leave the program folder (or the Pictures folder, for the item
// code's picture), links resolved, is no picture.
QString itemPictureFile(const QString& itemPicture, const QString& itemCode);

// What ItemPicture stores for a chosen file: its path from the program folder on,
// beginning with "\" ("\Pictures\X.jpg"); "" when the file, links resolved, lies
// outside that folder.
QString storedPicturePath(const QString& chosenFile);

struct LinkResult {
    bool ok = false;  // false: the database failed and no item was changed
    Failure failure;
    int linked = 0;        // items given a picture path
    int refusedNames = 0;  // names that cannot be file names (separators, "..")
    int failedCopies = 0;  // found pictures whose copy into PicFound failed
};

// For every item by name, Pictures/<Name>.jpg, else Pictures/<Name>.jpeg: when found,
// ItemPicture becomes "\Pictures\<Name>.jpg" and the file is copied to
// Pictures/PicFound/<Name>.jpg (replacing one there). A link in Pictures leading out of
// it is no picture, and a PicFound leading out of it is not copied into. Items are saved
// as one transaction.
LinkResult linkItemPictures(const QSqlDatabase& db);

// As linkItemPictures, except that the file looked for has the first "-CHR-" of the
// item's name shortened to "-"; the stored path and the copy keep the full name.
LinkResult linkItemPicturesChr(const QSqlDatabase& db);

}  // namespace items
