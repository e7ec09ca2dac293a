#pragma once
// The item catalogue as a text document (ODF): an empty paragraph, then one bordered
// table of eight columns, the headings in bold and one item a row with its picture
// embedded in the last cell.
#include "accounts/catalogue.h"

namespace accounts {

// Writes the document at `path`. A picture file that cannot be read as a picture is
// left out and named in *refusedPictures.
bool writeCatalogueDocument(const QString& path, const CatalogueRows& rows, QString* error = nullptr,
                            QStringList* refusedPictures = nullptr);

}  // namespace accounts
