#pragma once
// The data sources of the master windows and pick lists.
//
// A master window holds a clsMaster over whole rows (its detail fields) and a
// clsMasterMsg over the name and code of each row (its list grid), both on the same
// table and condition; a pick list holds a clsHelpMasterListMsg over g_strHelpSql.
// Grids and fields bind to them under the data member "Primary" (dataSource()), and
// every change of the current row raises moveComplete().
//
// Conditions are written by code; every value in them is a "?" with its value in
// `binds`, never spliced into the text.
#include "core/rowset.h"

// What the two sets of a master window share: opened on a table and its condition, in
// the order of the named field; each builds its own SELECT (`Query`).
class MasterRowSet : public RowSet {
    Q_OBJECT
public:
    using Query = QString (*)(const QString& table, bool nameIsNumber, const QString& condition,
                              const QString& showField, const QString& orderBy);

    bool InitializeObj(const QString& table, const QSqlDatabase& cn, bool nameIsNumber,
                       const QString& condition, const QString& showField = QString(),
                       const QString& orderBy = QString(), const QVariantList& binds = {});

protected:
    MasterRowSet(Query query, QObject* parent) : RowSet(parent), m_query(query) {}

private:
    Query m_query;
};

class clsMaster : public MasterRowSet {
    Q_OBJECT
public:
    explicit clsMaster(QObject* parent = nullptr) : MasterRowSet(&clsMaster::buildQuery, parent) {}

    // "SELECT * FROM <table> tb " [" WHERE " condition] and the order (see the .cpp).
    static QString buildQuery(const QString& table, bool nameIsNumber, const QString& condition,
                              const QString& showField, const QString& orderBy);
};

class clsMasterMsg : public MasterRowSet {
    Q_OBJECT
public:
    explicit clsMasterMsg(QObject* parent = nullptr) : MasterRowSet(&clsMasterMsg::buildQuery, parent) {}

    // "SELECT UPPER(Name), Code FROM <table> tb " (or the shown field and Code), the
    // condition and the order. The list orders by `orderBy` before the shown field, the
    // whole rows the other way round.
    static QString buildQuery(const QString& table, bool nameIsNumber, const QString& condition,
                              const QString& showField, const QString& orderBy);
};

// The rows of a pick list: opens g_strHelpSql on g_cnnMain when created (read-only; the
// query may join tables).
class clsHelpMasterListMsg : public RowSet {
    Q_OBJECT
public:
    explicit clsHelpMasterListMsg(QObject* parent = nullptr, const QVariantList& binds = {});

    // Finds the row with that code (the "Code" column, else the last one); searches only
    // when the code is not blank and the set is not before its first row. False when no
    // row has it: the window then says "EOF".
    bool FindName(const QString& code);
};
