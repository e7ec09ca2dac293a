#include "core/ui/boundfields.h"

#include "core/rowset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

BoundFields::BoundFields(RowSet* source, QObject* parent) : QObject(parent), m_source(source)
{
    connect(source, &RowSet::moveComplete, this, &BoundFields::refresh);
    connect(source, &QAbstractItemModel::modelReset, this, &BoundFields::refresh);
    connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex&) {
        if (from.row() == m_source->currentRow()) refresh();
    });
}

void BoundFields::bind(QLineEdit* box, const QString& field)
{
    m_bindings.append({box, field});
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) { write(field, text); });
    show(m_bindings.last());
}

void BoundFields::bind(QPlainTextEdit* box, const QString& field)
{
    m_bindings.append({box, field});
    connect(box, &QPlainTextEdit::textChanged, this, [this, box, field]() {
        if (!m_refreshing) write(field, box->toPlainText());
    });
    show(m_bindings.last());
}

void BoundFields::bind(QCheckBox* box, const QString& field)
{
    m_bindings.append({box, field});
    connect(box, &QCheckBox::clicked, this, [this, field](bool checked) { write(field, checked); });
    show(m_bindings.last());
}

void BoundFields::refresh()
{
    for (const Binding& b : std::as_const(m_bindings)) show(b);
}

void BoundFields::show(const Binding& b)
{
    const QVariant v = m_source->hasCurrentRow() ? m_source->value(b.field) : QVariant();
    m_refreshing = true;
    if (auto* line = qobject_cast<QLineEdit*>(b.box)) {
        if (line->text() != v.toString()) line->setText(v.toString());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.box)) {
        if (text->toPlainText() != v.toString()) text->setPlainText(v.toString());
    } else if (auto* check = qobject_cast<QCheckBox*>(b.box)) {
        // Any non-zero value reads as ticked.
        check->setChecked(v.toDouble() != 0 || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    }
    m_refreshing = false;
}

void BoundFields::write(const QString& field, const QVariant& value)
{
    if (m_refreshing || !m_source->hasCurrentRow()) return;
    m_source->setValue(field, value);
}
