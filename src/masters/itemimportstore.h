#pragma once
// The statements an item import runs on MItemMaster, prepared once per run and run
// inside the run's transaction.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

namespace items {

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

// An item found by name: its Code and its stored MRP (null when it has none).
struct FoundItem {
    qint64 code = 0;
    QVariant mrp;
};

class ItemImportStatements {
public:
    explicit ItemImportStatements(const QSqlDatabase& db) : m_db(db) {}

    // Prepares every statement; false with lastError() set.
    bool prepare();
    QSqlError lastError() const { return m_error; }

    // The first item whose Name equals the name (letter case ignored). False on a
    // database failure; *found is empty when there is none.
    bool findByName(const QString& name, std::optional<FoundItem>* found);
    // The first item with this Name and this ModelNo.
    bool findByNameAndModel(const QString& name, const QString& modelNo, std::optional<FoundItem>* found);
    // The largest Code plus 1 (1 for an empty table).
    bool nextCode(qint64* code);

    // Writes the item under its code: a new row, or every column the import writes
    // rewritten in the row that has the code (SP = MRP, Tag, Specification1 with them).
    bool addImportedItem(const ImportedItem& item);
    // Rewrites the item with the code, leaving SP and Tag as they are; Specification1
    // changes only when the specification is too long for Specification alone.
    bool updateImportedItem(const ImportedItem& item);

private:
    bool run(QSqlQuery& q);
    bool readFound(QSqlQuery& q, std::optional<FoundItem>* found);

    QSqlDatabase m_db;
    QSqlError m_error;
    QSqlQuery m_byName;
    QSqlQuery m_byNameAndModel;
    QSqlQuery m_maxCode;
    QSqlQuery m_add;
    QSqlQuery m_update;
};

}  // namespace items
