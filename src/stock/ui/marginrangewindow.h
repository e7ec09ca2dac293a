#pragma once
// Margin ranges (Master > Margin Range): the amounts at which ranges start, listed by
// value with a type-ahead find box, the chosen amount below the list, and the record
// strip at the bottom.
#include "admin/ui/formmode.h"
#include "stock/marginrangestore.h"

#include <QDialog>
#include <array>

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ResetTimer;

class frmMarginRange : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmMarginRange(QWidget* parent = nullptr);

    // Set by the opener before the window is shown: the caption stem.
    QString c_strFormCaption;

    QGroupBox* fraName;
    QLineEdit* txtFind;
    FlexGrid* msgName;  // upper-cased amount, Code (out of view)
    QGroupBox* fraDetail;
    std::array<QLineEdit*, 4> txtFields{};  // Code, Name (the amount), SessionCode, CompanyCode
    QLabel* lblCount;
    QLabel* lblStatus;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    QPushButton* cmdAdd;
    QPushButton* cmdModify;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
    ResetTimer* Timer;

    FormMode mode() const { return m_mode; }
    bool editing() const { return m_editing; }
    const QString& findBuffer() const { return m_find; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStrip();
    void buildButtons();
    void load();
    void setForm(FormMode mode, bool editing);
    void readRows();
    void listRowChanged();
    void showRecord();
    void moveRecord(int index);
    void findKey(QKeyEvent* event);
    void selectListText(const QString& text);
    QString listText() const;
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onDelete();

    QVector<stock::MarginRange> m_rows;  // the list's rows, in its order
    int m_current = -1;                  // the record shown in the fields
    FormMode m_mode = FormMode::View;
    bool m_editing = false;
    bool m_loaded = false;
    QString m_find;        // type-ahead buffer
    QString m_remembered;  // the list text when Add or Modify was pressed
};
