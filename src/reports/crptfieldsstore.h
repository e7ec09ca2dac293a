#pragma once
// The one store of the report table crptFields. Rows are only ever handled a partition
// at a time (one report number, one user): replaced whole by the report's writer, read
// whole by its window.
#include "core/failure.h"
#include "core/sqlitestatement.h"
#include "reports/engine/reporttable.h"

#include <functional>
#include <memory>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantHash>
#include <QVector>

namespace reports {

// Report numbers of the partitions the printing area writes and reads.
constexpr int kReportBarCodeLabels = 3;
constexpr int kReportSaleBillRows = 105;
constexpr int kReportSaleDetail = 106;
constexpr int kReportSaleDetailVatFree = 108;
constexpr int kReportPurchaseDetail = 205;
constexpr int kReportSaleReturnDetail = 261;
constexpr int kReportPurchaseReturnDetail = 281;
// The out-pass print: one row, the guardian's photograph.
constexpr int kReportStudentOutPass = 1008;
// The showroom quotation prints: its lines here, its ticked terms in crptFields2.
constexpr int kReportQuotationLines = 180;
constexpr int kReportQuotationTerms = 181;

// One row to write: column name (one of crptFields' own) -> value; the partition's two
// key columns are set by the store.
using CrptRow = QVariantHash;

// Replaces the user's rows of the report by `rows` in one transaction: on a failure the
// partition keeps the rows it had. The failure (its statement's, the caller names the
// procedure); a column that crptFields does not have is refused before anything is
// written.
Failure replaceCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                          const QVector<CrptRow>& rows);

// Every column of the user's rows of the report, in the order written; a static copy.
Fetched<ReportTable> readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode);

// One key of the order a partition is read in.
struct CrptSortKey {
    enum class Kind {
        Text,          // as text, letter case ignored
        Number,        // by Val(): "10" after "9"
        DateOrText,    // a "DD/MM/YYYY" text by its date, any other as text
        NumberOrText,  // by Val(), texts of equal value as text
    };
    const char* column;  // a column of crptFields
    Kind kind = Kind::Text;
};
using CrptOrder = QVector<CrptSortKey>;

// As above, in the order of the keys; rows the keys leave equal keep the order written.
// With `columns`, only those columns (and the keys'); a name crptFields lacks is refused.
Fetched<ReportTable> readCrptFields(const QSqlDatabase& db, int reportType, const QString& userCode,
                                    const CrptOrder& order, const QStringList& columns = {});

// The columns of crptFields that listings read, for a listing that reads no rows.
QStringList crptFieldsColumns();

// Writes one partition in bulk inside the caller's transaction, so that a report run
// which fails part-way rolls back to the rows the partition had. Rows are held back and
// go in by statements of many rows, each value bound by its position; flush() writes
// what is held and must come before the caller's commit. The columns are fixed for the
// writer and checked against crptFields before anything is written; the columns named
// as empty text get '' in every row.
class CrptPartitionWriter {
public:
    CrptPartitionWriter(const QSqlDatabase& db, int reportType, const QString& userCode, const QStringList& columns,
                        const QStringList& emptyTextColumns = {});
    ~CrptPartitionWriter();
    CrptPartitionWriter(const CrptPartitionWriter&) = delete;
    CrptPartitionWriter& operator=(const CrptPartitionWriter&) = delete;

    // Deletes the user's rows of the report, in one statement; the failure.
    Failure clear();

    // One row value by value, in the order of the columns, then endRow(). A null text
    // is written as NULL, an empty one as ''.
    void addText(const QString& text);
    void addReal(double value);
    void addNull();
    void addValue(const QVariant& value);  // bound as db::SqliteStatement binds it
    Failure endRow();

    // One row: values in the order of the columns; the failure.
    Failure append(const QVariantList& values);

    // Writes the rows held back; the failure.
    Failure flush();

private:
    struct State;
    Failure prepared();
    Failure write(int rows);
    std::unique_ptr<State> m_st;
};

// ---- Large partitions (the cash and bank book) -------------------------------------------
// Replaces one user's rows of a report by rows of many thousands, straight on the
// connection's handle: begin() opens the transaction and deletes the old rows, append()
// adds rows in the order given, commit() ends it. Dropped before
// commit(), or after any failure, the partition keeps the rows it had. Every row has
// the same columns (values in that order), and the empty-text columns are written as
// empty text in every row; a name crptFields lacks is refused before anything is written.
class CrptPartitionReplacement {
public:
    CrptPartitionReplacement(const QSqlDatabase& db, int reportType, const QString& userCode,
                             const QStringList& columns, const QStringList& emptyTextColumns);
    ~CrptPartitionReplacement();
    CrptPartitionReplacement(const CrptPartitionReplacement&) = delete;
    CrptPartitionReplacement& operator=(const CrptPartitionReplacement&) = delete;

    Failure begin();
    // One row, values in the order of the columns.
    Failure append(const QVariantList& values);
    Failure commit();
    int rowsWritten() const { return m_rows; }

private:
    struct State;
    QSqlDatabase m_db;
    QVariant m_type, m_user;
    QString m_userCode;
    QStringList m_columns, m_empty;
    int m_rows = 0;
    std::unique_ptr<State> m_st;
};

// Moves each of the user's rows' Group into Col30 and empties Group and SubGroup, so that
// a listing runs the rows by that key as one group. One statement.
Failure keyCrptFieldsByGroup(const QSqlDatabase& db, int reportType, const QString& userCode);

}  // namespace reports
