#pragma once
// One set of rows read from the database, read-only, with a current row, moves, and a
// notification after every move. Nothing is written through it: a window reads its
// boxes into a record and saves that through its area's store.
//
// Rows are read as they are needed (the first batch at open, more when a view scrolls,
// a search runs on or a move goes past the rows read so far), so a list over a large
// table opens at once and a search never rereads the table: rows read once stay in
// memory until Requery. The set is also the Qt model of the grids bound to it.
//
// Positions: before the first row (BOF), on a row, or after the last row (EOF); an
// empty set is at BOF and EOF at once. Failures never raise: the operation returns
// false and lastError() tells why.
#include "core/rowseek.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QHash>
#include <QVariantList>
#include <QVector>
#include <optional>

class RowSet : public QAbstractTableModel {
    Q_OBJECT
public:
    // AbsolutePosition without a current row: unknown, before the first, after the last.
    static constexpr int kPosUnknown = -1;
    static constexpr int kPosBOF = -2;
    static constexpr int kPosEOF = -3;

    explicit RowSet(QObject* parent = nullptr);
    ~RowSet() override;

    // Runs `sql` with its values bound in order.
    bool open(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
    bool isOpen() const { return m_open; }
    const QString& sql() const { return m_sql; }
    const QVariantList& binds() const { return m_binds; }
    QSqlError lastError() const { return m_error; }

    // The model a grid is bound to under a data member: "Primary" gives the rows, any
    // other name gives nothing.
    QAbstractItemModel* dataSource(const QString& dataMember);

    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int col) const { return m_fields.value(col); }
    int fieldIndex(const QString& name) const;  // -1 when the set has no such column

    // Model.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // Reading.
    bool allFetched() const { return m_allFetched; }
    void fetchAll();
    bool ensureFetched(int row);  // reads on until `row` exists; false when there is no such row
    QVariant cell(int row, int col) const;
    QString cellText(int row, int col) const { return cell(row, col).toString(); }
    // First row from `from` on whose column `col` begins with (prefix) or equals `text`,
    // letter case ignored. -1 when no row matches. A list ordered by that column finds
    // the row by two indexed statements and reads only the rows around it (the rows
    // before stay unread until shown, see core/rowseek.h); any other reads on as far as
    // needed.
    int findRow(int col, const QString& text, bool prefix, int from = 0);

    // Current row.
    int currentRow() const { return m_pos; }  // -1 at BOF, rowCount() at EOF
    bool atBOF() const { return m_pos < 0 || m_rows.isEmpty(); }
    bool atEOF() const { return m_rows.isEmpty() || m_pos >= int(m_rows.size()); }
    bool hasCurrentRow() const { return m_pos >= 0 && m_pos < int(m_rows.size()); }
    QVariant value(int col) const;
    QVariant value(const QString& field) const { return value(fieldIndex(field)); }
    bool moveTo(int row);
    // After the row at `row` left the table and the set was read again: the row that took
    // its place becomes current; past the last, the new last one, with a beep.
    bool returnTo(int row);

    // The operations of the master windows.
    int AbsolutePosition() const;
    void CloseTable();
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool FindName(const QString& code);
    bool Requery();

signals:
    // A change of the current row has completed.
    void moveComplete();

protected:
    void setError(const QSqlError& e) { m_error = e; }
    void setError(const QString& text);

private:
    static constexpr int kCannotSeek = -2;
    int batchSize() const { return 256; }
    void fetchBatch(int max);
    bool runQuery();
    // Forgets the rows read and the query, and closes the set (no model signals).
    void dropRows();
    void setPos(int pos);
    const RowSeek* seekFor(int col) const;
    const RowSeek* anySeek() const;
    int seekRow(int col, const QString& text, int from);
    bool readUpTo(int row);
    std::optional<int> rowsBefore(const RowSeek& seek, const QString& text);
    std::optional<qint64> count(const QString& sql, const QVariantList& binds) const;
    QString key(const QString& sql, const QVariantList& binds) const;
    bool restartTail();
    QVector<QVector<QVariant>> readRows(int first, int count) const;
    void readAround(int row) const;

    QSqlDatabase m_db;
    QString m_sql;
    QVariantList m_binds;
    QSqlQuery m_query;
    QSqlError m_error;
    bool m_open = false;
    bool m_allFetched = true;
    QStringList m_fields;
    // Rows in order; an empty one lies between rows read and is read when shown.
    mutable QVector<QVector<QVariant>> m_rows;
    int m_tailAt = 0;  // the row the reading-on statement gives next
    mutable QHash<int, std::optional<RowSeek>> m_seeks;  // by column, learnt when first needed
    // Texts searched by a seek and the row each begins at, to count from.
    struct Anchor {
        QString text;
        int row;
    };
    QVector<Anchor> m_anchors;
    QString m_firstKey, m_lastKey;  // lower case, for which end a first search counts from
    std::optional<qint64> m_allRows;
    int m_pos = -1;
};
