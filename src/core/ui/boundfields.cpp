/*
 * Shows the fields of a RowSet's current row in edit and check boxes. bind() records a box with
 * its field and fills it at once; after that, a completed move or a model reset refreshes every
 * binding. entered() goes the other way and returns what a box holds now, without storing it in
 * the RowSet.
 */
#include "core/ui/boundfields.h"

#include "core/rowset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

BoundFields::BoundFields(RowSet* source, QObject* parent) : QObject(parent), m_source(source)
{
    connect(source, &RowSet::moveComplete, this, &BoundFields::refresh);
    connect(source, &QAbstractItemModel::modelReset, this, &BoundFields::refresh);
}

void BoundFields::bind(QLineEdit* box, const QString& field)
{
    m_bindings.append({box, field});
    show(m_bindings.last(), asRead(field));
}

void BoundFields::bind(QPlainTextEdit* box, const QString& field)
{
    m_bindings.append({box, field});
    show(m_bindings.last(), asRead(field));
}

void BoundFields::bind(QCheckBox* box, const QString& field)
{
    m_bindings.append({box, field});
    show(m_bindings.last(), asRead(field));
}

void BoundFields::refresh()
{
    for (const Binding& b : std::as_const(m_bindings)) show(b, asRead(b.field));
}

// A field absent from the map gives an invalid variant, which empties its box or unticks it. This
// lookup is case-sensitive, unlike the one in entered().
void BoundFields::show(const QVariantMap& values)
{
    for (const Binding& b : std::as_const(m_bindings)) show(b, values.value(b.field));
}

QVariant BoundFields::asRead(const QString& field) const
{
    // Without a current row the boxes are emptied instead of keeping the last row's values.
    return m_source->hasCurrentRow() ? m_source->value(field) : QVariant();
}

QVariant BoundFields::entered(const QString& field) const
{
    for (const Binding& b : m_bindings) {
        // When two boxes share a field, the one bound first answers.
        if (b.field.compare(field, Qt::CaseInsensitive) != 0) continue;
        if (auto* line = qobject_cast<QLineEdit*>(b.box)) return line->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(b.box)) return text->toPlainText();
        if (auto* check = qobject_cast<QCheckBox*>(b.box)) return check->isChecked();
    }
    return QVariant();
}

void BoundFields::show(const Binding& b, const QVariant& v)
{
    if (auto* line = qobject_cast<QLineEdit*>(b.box)) {
        // Setting an equal text would still move the cursor and drop the selection and undo
        // history.
        if (line->text() != v.toString()) line->setText(v.toString());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.box)) {
        if (text->toPlainText() != v.toString()) text->setPlainText(v.toString());
    } else if (auto* check = qobject_cast<QCheckBox*>(b.box)) {
        // Any non-zero value reads as ticked.
        check->setChecked(v.toDouble() != 0 || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    }
}
