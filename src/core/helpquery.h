#pragma once
// The query of a pick list, from the caller's table, condition, order and fields.
#include <QString>

// fields (blank: "Name, Code ") FROM table, " WHERE " condition unless blank or already
// starting with "Where", and " ORDER BY " order (blank: "Name "). Texts are joined as
// given: they are written by code, never typed.
QString helpListSql(const QString& table, const QString& condition, const QString& order, const QString& fields);
