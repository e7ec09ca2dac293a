#pragma once
// The left half of the party, client and address windows: the find box above the list
// of names. Typing in the find box searches the list as the user types (the buffer is
// forgotten 2 seconds after the last key); Up and Down move the list one row.
#include <QGroupBox>
#include <QSqlDatabase>
#include <QVariantList>

class clsMasterMsg;
class DataGrid;
class QLineEdit;
class ResetTimer;

class MasterListPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MasterListPanel(QWidget* parent = nullptr);

    // Lists the upper-cased names and codes of the table's rows that meet the condition
    // (written by code, values in `binds`), by name. False on a failure (lastError()).
    bool open(const QSqlDatabase& db, const QString& table, const QString& condition = QString(),
              const QVariantList& binds = {});
    // Reads the rows again and binds the list to them anew.
    bool requery();
    QString lastError() const;

    int rows() const;
    int row() const;
    void setRow(int row);
    // The code (second column) and the name of the current row; "" without one.
    QString currentCode() const;
    QString currentName() const;

    // One key of the find box (a character code, 8 for Backspace); Enter does nothing.
    // The key becomes 0 when the search used it.
    void txtFind_KeyPress(int& keyAscii);
    // The search with a text and no key, as a pick list asks for it.
    void findText(const QString& text);
    // The first row whose name begins with the text, letter case ignored; none: no move.
    void selectName(const QString& text);
    // One row down (+1) or up (-1); false at either end (the row stays). With
    // `beepAtEnds` the end is announced with the system beep.
    bool step(int delta, bool beepAtEnds);

    // Up and Down in the find box move the list (the window has its own handling when
    // this is off).
    void setArrowsInFind(bool on) { m_arrowsInFind = on; }

    QLineEdit* txtFind;
    DataGrid* msgName;

signals:
    // The list's current row changed: the window shows that row's entry.
    void rowChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitFirstColumn();

    clsMasterMsg* m_source = nullptr;
    ResetTimer* m_timer;
    QString m_find;
    bool m_arrowsInFind = true;
};
