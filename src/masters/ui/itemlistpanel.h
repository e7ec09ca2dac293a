#pragma once
// The list side of the item window (fraName): the brand and category filter, the
// type-ahead find box and the list of item names. Every change of the list's current
// row is announced, so the window shows that item.
#include <QGroupBox>

class clsMasterMsg;
class DataGrid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class ResetTimer;

class ItemListPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ItemListPanel(QWidget* parent = nullptr);

    // Fills both drop-down lists (nothing chosen) and lists every item.
    void open();
    // Reads the list again with the filter in force.
    void requery();
    // Moves the list to the first name that begins with the text (case ignored).
    void findName(const QString& text);

    int rows() const;
    QString currentCode() const;
    QString currentName() const;
    // The brand and category shown in the filter when their box is ticked ("" otherwise).
    QString chosenBrandCode() const;
    QString chosenBrandName() const;
    QString chosenCategoryCode() const;
    QString chosenCategoryName() const;

    QCheckBox* chkSelectBrand;
    QComboBox* dbcboBrand;
    QCheckBox* chkSelectCategory;
    QComboBox* dbcboCategory;
    QLineEdit* txtFind;
    DataGrid* msgName;
    ResetTimer* Timer;
    QString strFind;  // the type-ahead text

signals:
    void currentItemChanged();
    void listFailed(const QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillBrands(bool all);
    void fillCategories(bool ticked, bool opening);
    void applyFilter();
    void bind();
    void onFindKey(QKeyEvent* event, bool* consumed);

    clsMasterMsg* m_source = nullptr;
};
