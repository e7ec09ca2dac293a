#pragma once
// The item master (MItemMaster): the next code, the duplicate checks, validation,
// saving, loading one item, the item list with its brand and category filter, the
// exclusion-from-search flags, the statements that remove items and those of the item
// imports. Every statement on MItemMaster lives in itemstore.cpp.
#include "core/saveresult.h"
#include "core/sqlitestatement.h"
#include "masters/itemrecord.h"

#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace items {

// Fields of the item window that validation reasons name.
enum ItemField { CodeField, NameField, ItemCodeField };

// The largest Code plus 1 as text ("1" for an empty table), or the failure to read it
// (procedure "getNextCode").
Fetched<QString> getNextCode(const QSqlDatabase& db);

// True when saving `name` under `code` would make the name appear twice (letter case
// ignored). `code` is "" for an item not stored yet. A read that fails answers neither:
// it returns the failure (procedure "chkDupItemName").
Fetched<bool> chkDupItemName(const QSqlDatabase& db, const QString& name, const QString& code);

// True when another item than `code` carries this item code. A blank item code is never
// a duplicate. A read that fails returns the failure (procedure "chkDupItemCode").
Fetched<bool> chkDupItemCode(const QSqlDatabase& db, const QString& itemCode, const QString& code);

// The reasons a save is refused, in the window's order: "Code cannot be blank" (only for
// a change, since a new item takes its code at save), "Name cannot be blank",
// "Item Name already exists", "Item code already exists"; or the failure of a duplicate
// check, which gives no reasons.
Fetched<Reasons> validateItem(const QSqlDatabase& db, const ItemRecord& item, bool adding);

// Validates and writes one item, the user's code as its UserCode. A new item takes its
// Code inside the saving transaction (the result's `code`). A duplicate check that
// cannot read stops the save with its failure; nothing is written.
SaveResult saveItem(const QSqlDatabase& db, const ItemRecord& item, bool adding, const QString& userCode);

// The stored item with that Code (every column of kItemColumns); nothing for an unknown
// code. A failed read carries the database's words.
Fetched<std::optional<ItemRecord>> loadItem(const QSqlDatabase& db, const QString& code);

// Between states GST is IGST alone, so an item taxed within the state (CGST or SGST set)
// whose IGST is empty or 0 would go on an inter-state line with no tax at all.
bool lacksIgst(double cgst, double sgst, double igst);

// One line of a bill or return made out to or from another state.
struct InterStateLine {
    int line = 0;    // 0-based, as Reason::line
    int column = 0;  // the grid column the refusal focuses
    qint64 itemKey = 0;
};

// The rows of `lines` that carry an item (`keyOf` gives its key, 0 or less for none).
template <class Line, class KeyOf>
QVector<InterStateLine> interStateLines(const QVector<Line>& lines, int column, KeyOf keyOf)
{
    QVector<InterStateLine> out;
    for (int i = 0; i < lines.size(); ++i)
        if (const qint64 key = qint64(keyOf(lines.at(i))); key > 0) out.append({i, column, key});
    return out;
}

// The refusal of each line whose item lacks IGST (lacksIgst), naming the line, the item
// and where its IGST is set; none when every item has it. A failed read gives no reasons.
Fetched<Reasons> missingIgstReasons(const QSqlDatabase& db, const QVector<InterStateLine>& lines);

// The condition of the item list (written for MItemMaster read as "tb") that narrows it
// to a brand and/or a category when their codes are not blank, compared as numbers; an
// item without one never passes that condition. Values are in `binds`.
struct ItemListFilter {
    QString condition;
    QVariantList binds;
};
ItemListFilter itemListFilter(const QString& brandCode, const QString& categoryCode);

// The Code (key) of the first item whose item code equals the text (as typed); "" for
// none. Names repeat among items; the key tells them apart.
Fetched<QString> itemKeyByItemCode(const QSqlDatabase& db, const QString& itemCode);

// The Name of an item by its Code; "" for none.
QString itemName(const QSqlDatabase& db, const QString& code);

// Every item's Code in the order the items were stored.
Fetched<QVector<qint64>> itemCodesInStoredOrder(const QSqlDatabase& db);

// Removes the item row: 1 when removed, 0 when there was none (a failure carries the
// database's words). No check of its use here.
Fetched<int> removeItemRow(const QSqlDatabase& db, qint64 code);

// Items of one brand and one category, by name, for the exclusion and deletion list.
struct ExclusionRow {
    QString code;
    QString name;
    QString modelNo;
    bool excluded = false;
};
Fetched<QVector<ExclusionRow>> itemsOfBrandAndCategory(const QSqlDatabase& db, const QString& brandCode,
                                                       const QString& categoryCode);

// Whether the item is left out of the item search (false for a blank or unknown code).
Fetched<bool> getWhetherItemExcluded(const QSqlDatabase& db, const QString& code);

// Writes ExcludeFromSearch of every listed item (Code, flag) as one transaction.
Failure saveExclusions(const QSqlDatabase& db, const QVector<QPair<QString, bool>>& flags);

// Code and Name of every item, by name: the walk of the picture helpers.
Fetched<QVector<QPair<qint64, QString>>> itemNamesByName(const QSqlDatabase& db);

// Sets the ItemPicture of one item; the caller holds the transaction.
Failure setItemPicture(const QSqlDatabase& db, qint64 code, const QString& path);

// Copies every item's MRP into its SP.
Failure copyMRPToSP(const QSqlDatabase& db);

// The item imports: the statements of one run, prepared once and run inside the run's
// transaction. New items are numbered from the largest Code, read once by prepare();
// the run holds the table, so no other writer can take a code meanwhile.

// Longest texts the item window takes; the import holds imported rows to them.
constexpr int kNameLength = 150;
constexpr int kItemCodeLength = 50;
constexpr int kModelNoLength = 150;
constexpr int kSpecificationLength = 255;  // each of Specification and Specification1
constexpr int kQuotationColLength = 50;

// The values an import writes into one item.
struct ImportedItem {
    qint64 code = 0;
    QString name;
    double brandCode = 0;
    QString itemCode;
    QString modelNo;
    QString specification;  // split at kSpecificationLength into Specification1
    QString capacity;
    double mrp = 0;
    double categoryCode = 0;
    double nlc = 0;
    QString picture;
    bool tag = false;
    QString sessionCode;
    QString companyCode;
    QString userCode;
    double measurementCode = 0;
    QString quotationQtyCol;
    QString quotationTotalCol;
    bool isService = false;
    double vat = 0;
};

// An item found by name: its Code, its stored MRP (null when it has none) and its
// ModelNo ("" when it has none).
struct FoundItem {
    qint64 code = 0;
    QVariant mrp;
    QString modelNo;
};

class ItemImportStatements {
public:
    explicit ItemImportStatements(const QSqlDatabase& db) : m_db(db) {}

    // Prepares every statement and reads the next code; false with failure() set.
    bool prepare();
    // The last statement's failure, numbered as the error box numbers it.
    const Failure& failure() const { return m_failure; }

    // The first item whose Name equals the name (letter case ignored). False on a
    // database failure; *found is empty when there is none.
    bool findByName(const QString& name, std::optional<FoundItem>* found);
    // The first item with this Name and this ModelNo.
    bool findByNameAndModel(const QString& name, const QString& modelNo, std::optional<FoundItem>* found);
    // Two of the items with this Name (letter case ignored), in no set order, or the one
    // there is (none for a new name): enough to tell the only item of a name from several.
    bool findTwoByName(const QString& name, QList<FoundItem>* found);
    // The code of the next new item: the largest stored Code plus 1 for the first, then
    // counting up.
    qint64 takeCode() { return m_nextCode++; }

    // Writes the item under its code: a new row, or every column the import writes
    // rewritten in the row that has the code (SP = MRP, Tag, Specification1 with them).
    bool addImportedItem(const ImportedItem& item);
    // Rewrites the item with the code, leaving SP and Tag as they are; Specification1
    // changes only when the specification is too long for Specification alone.
    bool updateImportedItem(const ImportedItem& item);

private:
    bool run(db::SqliteStatement& q, const QVariantList& values);
    bool readFound(db::SqliteStatement& q, const QVariantList& values, QList<FoundItem>* found);
    bool readFirst(db::SqliteStatement& q, const QVariantList& values, std::optional<FoundItem>* found);

    // Run once or twice per row of a file of any length: on the handle itself.
    QSqlDatabase m_db;
    Failure m_failure;
    db::SqliteStatement m_byName;
    db::SqliteStatement m_byNameAndModel;
    db::SqliteStatement m_twoByName;
    db::SqliteStatement m_add;
    db::SqliteStatement m_update;
    qint64 m_nextCode = 0;
};

}  // namespace items
