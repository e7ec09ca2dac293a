#pragma once
// One column binding per store row: a table of a row's columns, each with where its value
// lives in the row's struct and how the value is read from a table and written to one.
// The same table gives a store its SELECT list, its INSERT or UPDATE columns, the values
// in the same order and the struct read back, so a column is added or changed in one
// place and the reading and writing orders can never drift apart.
//
//   constexpr BoundColumn<TaskRow> kColumns[] = {
//       bind::text<&TaskRow::name>("Name"),
//       bind::number<&TaskRow::amount>("Amount"),
//       bind::flag<&TaskRow::isClosed>("IsClosed"),
//   };
//   writeRow(db, table, {"Code"} + columnNames(kColumns), {code} + columnValues(kColumns, row));
//   db::exec(db, "SELECT " + selectList(kColumns) + " FROM ...");  readColumns(kColumns, q, row);
//
// What is not in the struct (the version's Code and number, IsInUse, the working period,
// a line's S.N.) a store puts before the bound columns itself. A column with no reader is
// written only, one with no writer read only.
#include "core/storedvalues.h"
#include "core/text.h"

#include <QAnyStringView>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <type_traits>

template <class Row>
struct BoundColumn {
    const char* name;
    void (*read)(Row&, const QVariant&);  // nullptr: written only
    QVariant (*write)(const Row&);        // nullptr: read only
};

namespace bind {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Row = C;
    using Type = T;
};
template <auto M>
using RowOf = typename MemberOf<decltype(M)>::Row;
template <auto M>
using TypeOf = typename MemberOf<decltype(M)>::Type;

// A text: read as stored (a NULL as ""), written as typed (an empty text as "", never
// NULL, so that it meets a stored empty one).
template <auto M>
constexpr BoundColumn<RowOf<M>> text(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readText(v); },
            [](const RowOf<M>& r) { return typedText(r.*M); }};
}

// A text written as it stands: a null text is stored as NULL.
template <auto M>
constexpr BoundColumn<RowOf<M>> textOrNull(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readText(v); },
            [](const RowOf<M>& r) { return QVariant(r.*M); }};
}

// A stored number a box shows as text ("12", "12.5", "" for NULL), written as the whole
// number its text starts with (a code or a number box).
template <auto M>
constexpr BoundColumn<RowOf<M>> numberText(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readNumberText(v); },
            [](const RowOf<M>& r) { return QVariant(wholeNumber(r.*M)); }};
}

// A stored value as a box shows it (a number without a needless point, a text as it
// stands), written as typed text.
template <auto M>
constexpr BoundColumn<RowOf<M>> valueText(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readValueText(v); },
            [](const RowOf<M>& r) { return typedText(r.*M); }};
}

// How a number member (double, qint64 or int, or an optional double) is read from a
// stored value and written to one: a NULL reads as none for an optional one and as 0 for
// a plain one; none is written as NULL.
template <class T>
void readNumber(T& member, const QVariant& v)
{
    if constexpr (std::is_same_v<T, std::optional<double>>)
        member = v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    else if constexpr (std::is_floating_point_v<T>)
        member = v.toDouble();
    else
        member = T(v.toLongLong());
}
template <class T>
QVariant writtenNumber(const T& member)
{
    if constexpr (std::is_same_v<T, std::optional<double>>)
        return member ? QVariant(*member) : QVariant(QMetaType(QMetaType::Double));
    else
        return QVariant::fromValue(member);
}

// A number (double, qint64 or int) or an optional one, as readNumber and writtenNumber
// take it.
template <auto M>
constexpr BoundColumn<RowOf<M>> number(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { readNumber(r.*M, v); },
            [](const RowOf<M>& r) { return writtenNumber(r.*M); }};
}

// A number held in one element of an array member (a line's figures of each pack size).
template <auto M, size_t I>
constexpr BoundColumn<RowOf<M>> numberAt(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { readNumber((r.*M)[I], v); },
            [](const RowOf<M>& r) { return writtenNumber((r.*M)[I]); }};
}

// A yes/no column: stored as 1 or 0, read as true for any value but 0 (and NULL).
template <auto M>
constexpr BoundColumn<RowOf<M>> flag(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = v.toDouble() != 0; },
            [](const RowOf<M>& r) { return QVariant((r.*M) ? 1 : 0); }};
}

// A date: stored as ISO text ("YYYY-MM-DD"), no date as NULL.
template <auto M>
constexpr BoundColumn<RowOf<M>> date(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readDate(v); },
            [](const RowOf<M>& r) { return dateOrNull(r.*M); }};
}

// A column read but never written from the struct (the store writes it itself, or it is
// as stored), or written but never read back.
template <class Row>
constexpr BoundColumn<Row> readOnly(BoundColumn<Row> c)
{
    c.write = nullptr;
    return c;
}
template <class Row>
constexpr BoundColumn<Row> writeOnly(BoundColumn<Row> c)
{
    c.read = nullptr;
    return c;
}

// A date as a box types it: read in any of the forms a date box accepts (dd/MM/yyyy or
// ISO, blanks around ignored), written as ISO text, no date as NULL.
template <auto M>
constexpr BoundColumn<RowOf<M>> typedDate(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = parseDate(readText(v)); },
            [](const RowOf<M>& r) { return dateOrNull(r.*M); }};
}

// A text kept to the column's width: its first `Length` characters written as they stand
// (a null text as NULL), read as stored.
template <auto M, int Length>
constexpr BoundColumn<RowOf<M>> cutText(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readText(v); },
            [](const RowOf<M>& r) { return QVariant((r.*M).left(Length)); }};
}

// An amount a box shows as text ("12.5", "" for NULL), written as the number its text
// starts with (Val), its fraction kept.
template <auto M>
constexpr BoundColumn<RowOf<M>> amountText(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { r.*M = readNumberText(v); },
            [](const RowOf<M>& r) { return QVariant(Val(r.*M)); }};
}

// A text held in one element of an array member (a document's numbered boxes, its
// address lines): read and written as text is.
template <auto M, size_t I>
constexpr BoundColumn<RowOf<M>> textAt(const char* name)
{
    return {name, [](RowOf<M>& r, const QVariant& v) { (r.*M)[I] = readText(v); },
            [](const RowOf<M>& r) { return typedText((r.*M)[I]); }};
}

}  // namespace bind

// The written columns' names, in order.
template <class Columns>
QStringList columnNames(const Columns& columns)
{
    QStringList names;
    for (const auto& c : columns)
        if (c.write) names << QLatin1String(c.name);
    return names;
}

// The read columns as a SELECT list ("a, b, c"), in order; with an `alias`, each taken
// from that table of a join ("s.a, s.b, s.c"), where a bare name could be another
// table's column.
template <class Columns>
QString selectList(const Columns& columns, QAnyStringView alias = {})
{
    QString list;
    for (const auto& c : columns) {
        if (!c.read) continue;
        if (!list.isEmpty()) list += QLatin1String(", ");
        if (!alias.isEmpty()) {
            list += alias.toString();
            list += QLatin1Char('.');
        }
        list += QLatin1String(c.name);
    }
    return list;
}

// Appends the written columns' values for `row` to `values`, in the order of
// columnNames: a writer of many lines fills one list a line, reserved once.
template <class Columns, class Row>
void appendColumnValues(QVariantList& values, const Columns& columns, const Row& row)
{
    for (const auto& c : columns)
        if (c.write) values << c.write(row);
}

// The written columns' values for `row`, in the order of columnNames.
template <class Columns, class Row>
QVariantList columnValues(const Columns& columns, const Row& row)
{
    QVariantList values;
    appendColumnValues(values, columns, row);
    return values;
}

// Reads the selected columns of the query's current row into `row`, from result column
// `first` on (what the store selected before the bound columns comes first).
template <class Columns, class Row>
void readColumns(const Columns& columns, const QSqlQuery& q, Row& row, int first = 0)
{
    int i = first;
    for (const auto& c : columns)
        if (c.read) c.read(row, q.value(i++));
}

// The number of selected columns: where a store's own columns after them begin.
template <class Columns>
int selectedCount(const Columns& columns)
{
    int n = 0;
    for (const auto& c : columns)
        if (c.read) ++n;
    return n;
}
