/*
 * Checks registers::viewDocumentKind, which turns the type word of a list row into the kind of
 * document window to open, or into an empty text when nothing opens. Each case gives the word, the
 * window the row is shown in and the GST setting, and runs as a test of its own. Letter case in
 * the word is ignored, but blanks are not.
 */
#include "registers/viewdocuments.h"

#include <gtest/gtest.h>

namespace {

using registers::ViewOrigin;

struct KindCase {
    // Also the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* word;
    ViewOrigin origin;
    bool useGST;
    QString kind;  // empty: the list opens nothing
};

class ViewDocumentKind : public testing::TestWithParam<KindCase> {};

TEST_P(ViewDocumentKind, MapsTheRowsTypeWord)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(registers::viewDocumentKind(QString::fromUtf8(c.word), c.origin, c.useGST).toStdString(),
              c.kind.toStdString());
}

const ViewOrigin L = ViewOrigin::TransactionList;
const ViewOrigin R = ViewOrigin::GstRegister;
const ViewOrigin P = ViewOrigin::PartyLedger;

// The GST setting alone does not choose the GST sale window: with it on, "Sale" gives kSaleGST
// from the transaction list but kSale from the register and the party ledger. The origin can also
// close a kind entirely, as "SaleReturn" opens from the list and not from the ledger.
INSTANTIATE_TEST_SUITE_P(
    Words, ViewDocumentKind,
    testing::Values(KindCase{"SaleFromListUnderGST", "Sale", L, true, documentkind::kSaleGST},
                    KindCase{"SaleFromListWithoutGST", "Sale", L, false, documentkind::kSale},
                    KindCase{"SaleFromRegisterAlwaysPlain", "Sale", R, true, documentkind::kSale},
                    KindCase{"SaleFromLedgerAlwaysPlain", "Sale", P, true, documentkind::kSale},
                    KindCase{"LowerCaseSale", "sale", L, false, documentkind::kSale},
                    KindCase{"UpperCaseSale", "SALE", R, false, documentkind::kSale},
                    KindCase{"BlanksCount", "Sale ", L, false, QString()},
                    KindCase{"PurchaseWhateverGST", "Purchase", L, true, documentkind::kPurchase},
                    KindCase{"Receipt", "Receipts", L, false, documentkind::kReceipt},
                    KindCase{"Payment", "Payment", R, false, documentkind::kPayment},
                    KindCase{"IncomeFromLedger", "Income", P, false, documentkind::kIncome},
                    KindCase{"Expense", "Expense", L, false, documentkind::kExpense},
                    KindCase{"SaleReturn", "SaleReturn", L, true, documentkind::kSaleReturn},
                    KindCase{"PurchaseReturn", "PurchaseReturn", R, false, documentkind::kPurchaseReturn},
                    KindCase{"WineEntry", "WineEntry", L, false, documentkind::kWineEntry},
                    KindCase{"LedgerOpensNoReturn", "SaleReturn", P, false, QString()},
                    KindCase{"LedgerOpensNoWineEntry", "WineEntry", P, false, QString()},
                    KindCase{"OutPassOpensNothing", "StudentOutPass", L, false, QString()},
                    KindCase{"EmptyWordOnLineRows", "", L, false, QString()},
                    KindCase{"BalanceForwardBlank", " ", P, false, QString()}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
