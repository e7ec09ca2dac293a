#pragma once
// Boxes that show a row set's current row under the data member "Primary": each shows
// the column named by its field and follows every move of the row set. What the user
// types stays in the boxes; the window reads it from there into its record and saves
// that through its store. A box whose column the set lacks, or a set without a current
// row, shows nothing.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class RowSet;

class BoundFields : public QObject {
    Q_OBJECT
public:
    // `source` must outlive the binding or be its parent's sibling destroyed with it.
    explicit BoundFields(RowSet* source, QObject* parent = nullptr);

    void bind(QLineEdit* box, const QString& field);
    void bind(QPlainTextEdit* box, const QString& field);
    void bind(QCheckBox* box, const QString& field);

    // Shows the current row in every bound box.
    void refresh();
    // Shows a row that is not stored yet: each box its column's value in `values`, the
    // others nothing.
    void show(const QVariantMap& values);

    // What the box bound to `field` holds: its text, or for a check box whether it is
    // ticked; nothing for a field no box shows.
    QVariant entered(const QString& field) const;
    // The current row's value of `field`, as read.
    QVariant asRead(const QString& field) const;

private:
    struct Binding {
        QWidget* box;
        QString field;
    };
    void show(const Binding& b, const QVariant& v);

    RowSet* m_source;
    QVector<Binding> m_bindings;
};
