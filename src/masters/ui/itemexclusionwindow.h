#pragma once
// Items of one brand and one category with a tick each (frmItemExcludeInSearch), a child
// window with two uses: ticks saved as the items' exclusion from the item search, or,
// with chkDeleteItems ticked (Master > Delete Item), the ticked items deleted.
#include "masters/ui/childrecordwindow.h"

class FlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmItemExcludeInSearch : public ChildRecordWindow {
    Q_OBJECT
public:
    explicit frmItemExcludeInSearch(QWidget* parent = nullptr);

    // The exclusion use as the item catalogue view opens it. Changing the flags needs the
    // modify right on the item master's menu entry.
    static frmItemExcludeInSearch* forExclusion(QWidget* parent = nullptr);

    // View mode: the caption from the stem, the buttons from the rights and the use.
    void resetForm();

    QString c_strFormCaption;
    QCheckBox* chkDeleteItems;  // hidden; ticked for the delete use

    QLineEdit* txtBrand;
    QLineEdit* txtBrandCode;
    QLineEdit* txtCategory;
    QLineEdit* txtCategoryCode;
    FlexGrid* msgName;  // SN, Item / Model No, Sel (the tick), Code (hidden)
    QPushButton* cmdSelectionAll;
    QPushButton* cmdSelectionNone;
    QPushButton* cmdSelectionSelect;
    QPushButton* cmdSelectionUnselect;
    QPushButton* cmdRefresh;

    bool isTicked(int row) const;
    // Ticks or clears the rows from `first` to `last`, in either direction.
    void markRows(bool tick, int first, int last);

    // The record steps.
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

private:
    void buildList();
    void buildButtons();
    void pick(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii);
    void FillItem();
    bool tickingAllowed() const;
    void markSelection(bool tick);
};
