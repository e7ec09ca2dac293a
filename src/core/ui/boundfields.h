#pragma once
// Boxes bound to a row set's current row under the data member "Primary": each shows
// the column named by its field and follows every move of the row set; what the user
// types goes into that column of the current row (pending until the row set's Update
// or Cancel). A box whose column the set lacks, or a set without a current row, shows
// nothing.
#include <QObject>
#include <QString>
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

private:
    struct Binding {
        QWidget* box;
        QString field;
    };
    void show(const Binding& b);
    void write(const QString& field, const QVariant& value);

    RowSet* m_source;
    QVector<Binding> m_bindings;
    bool m_refreshing = false;
};
