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

// A number (double, qint64 or int) or an optional one (a NULL reads as none and none is
// written as NULL); a plain number reads a NULL as 0.
template <auto M>
constexpr BoundColumn<RowOf<M>> number(const char* name)
{
    using T = TypeOf<M>;
    return {name,
            [](RowOf<M>& r, const QVariant& v) {
                if constexpr (std::is_same_v<T, std::optional<double>>)
                    r.*M = v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
                else if constexpr (std::is_floating_point_v<T>)
                    r.*M = v.toDouble();
                else
                    r.*M = T(v.toLongLong());
            },
            [](const RowOf<M>& r) {
                if constexpr (std::is_same_v<T, std::optional<double>>)
                    return (r.*M) ? QVariant(*(r.*M)) : QVariant(QMetaType(QMetaType::Double));
                else
                    return QVariant::fromValue(r.*M);
            }};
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

// The read columns as a SELECT list ("a, b, c"), in order; each named after `table` and
// a point ("s.a, s.b") where the query joins tables that share column names.
template <class Columns>
QString selectList(const Columns& columns, const QString& table = QString())
{
    QString list;
    for (const auto& c : columns) {
        if (!c.read) continue;
        if (!list.isEmpty()) list += QLatin1String(", ");
        if (!table.isEmpty()) list += table + QLatin1Char('.');
        list += QLatin1String(c.name);
    }
    return list;
}

// The written columns' values for `row`, in the order of columnNames.
template <class Columns, class Row>
QVariantList columnValues(const Columns& columns, const Row& row)
{
    QVariantList values;
    for (const auto& c : columns)
        if (c.write) values << c.write(row);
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
