/*
 * Turns a row's type word into a document kind by walking a fixed table: the first equal word
 * decides, then the flag for the originating list says whether it may open. Unknown words and
 * words that list does not open both give an empty text.
 */
#include "registers/viewdocuments.h"

namespace registers {

namespace {

// kind points at the shared constant instead of copying it, so viewDocumentKind can also tell the
// sale row by its address.
struct TypeRow {
    const char* code;  // the type word in capitals
    const QString* kind;
    bool list;
    bool reg;
    bool ledger;
};

// In the order the words are tried; the first match acts.
const TypeRow kTypes[] = {
    {"SALE", &documentkind::kSale, true, true, true},
    {"PURCHASE", &documentkind::kPurchase, true, true, true},
    {"RECEIPTS", &documentkind::kReceipt, true, true, true},
    {"PAYMENT", &documentkind::kPayment, true, true, true},
    {"INCOME", &documentkind::kIncome, true, true, true},
    {"EXPENSE", &documentkind::kExpense, true, true, true},
    {"SALERETURN", &documentkind::kSaleReturn, true, true, false},
    {"PURCHASERETURN", &documentkind::kPurchaseReturn, true, true, false},
    {"WINEENTRY", &documentkind::kWineEntry, true, true, false},
};

bool recognised(const TypeRow& row, ViewOrigin origin)
{
    switch (origin) {
    case ViewOrigin::TransactionList: return row.list;
    case ViewOrigin::GstRegister: return row.reg;
    case ViewOrigin::PartyLedger: return row.ledger;
    }
    return false;
}

}  // namespace

QString viewDocumentKind(const QString& typeWord, ViewOrigin origin, bool useGST)
{
    const QString code = typeWord.toUpper();
    for (const TypeRow& row : kTypes) {
        if (code != QLatin1String(row.code)) continue;
        if (!recognised(row, origin)) return QString();
        // "Sale" from the transaction list with GST on becomes kSaleGST; the same word from the
        // register or the party ledger stays kSale.
        if (row.kind == &documentkind::kSale && origin == ViewOrigin::TransactionList && useGST)
            return documentkind::kSaleGST;
        return *row.kind;
    }
    return QString();
}

}  // namespace registers
