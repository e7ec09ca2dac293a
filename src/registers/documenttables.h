#pragma once
// The header and line tables of each kind of document the registers read: one place for
// their names, which the registers, reports, ledgers and lists take from here.
#include <QString>

namespace registers {

enum class Document { Sale, Purchase, SaleReturn, PurchaseReturn };

struct DocumentTables {
    QString header;  // one row per version of a document
    QString lines;   // its item lines, by the header's Code
    QString batches; // which purchase batch each line drew on; purchases have none ("")
};

const DocumentTables& documentTables(Document document);

}  // namespace registers
