#pragma once
// The frame "Item" of the two rate windows: the Update SP controls over the grid of a
// brand's items, whose "SP" column alone takes typing, and only while rates are edited.
#include "core/failure.h"
#include "core/ui/recordmode.h"
#include "core/ui/recordwindow.h"

#include <QDialog>

#include <QGroupBox>
#include <QPair>
#include <QVector>
#include <functional>

class FlexGrid;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RateGridPanel : public QGroupBox {
    Q_OBJECT
public:
    // `secondBase`: the caption of the second base option ("NLC", or "PP"); the SP, Code
    // and MRP columns as below.
    RateGridPanel(const QString& secondBase, int spColumn, int codeColumn, int mrpColumn, QWidget* parent = nullptr);

    QLineEdit* txtSPChange;
    QLineEdit* txtSPChangeByDiscount;
    QRadioButton* chkMRP;
    QRadioButton* chkNLC;
    QPushButton* cmdUpdate;
    FlexGrid* msgRemark;

    // The grid's columns: the editable SP, the item Code, and the two bases of Update SP
    // (a base without a column comes from `baseOf`).
    int spCol = 0, codeCol = 0, mrpCol = 0, secondBaseCol = -1;
    std::function<double(int row)> secondBaseOf;

    // Rates are edited (rate Modify): the SP cells take typing, Update SP acts.
    void setEditing(bool editing);
    bool editing() const { return m_editing; }

    // Fills the SP column by the percentage; only while editing.
    void cmdUpdate_Click();

    // Each item row's Code and SP text, in grid order.
    using Rates = QVector<QPair<QString, QString>>;
    Rates rates() const;

    // Rate Save: the open edit committed and the rates handed to `store`; a failure is
    // shown and editing goes on, else `form` goes back to View and `reshow` runs.
    void saveRates(RecordMode* form, const std::function<Failure(const Rates&)>& store,
                   const std::function<void()>& reshow);

private:
    bool m_editing = false;
};

// The frame "Brand" of the two rate windows: every brand by name, one row each, with
// its serial number; the windows differ in where the hidden Code stands.
class BrandListFrame : public QGroupBox {
    Q_OBJECT
public:
    BrandListFrame(int codeCol, int nameCol, QWidget* parent = nullptr);

    FlexGrid* msgList;

    // Reads the brands again; the first becomes current. False after a failure (shown).
    bool load();
    bool isEmpty() const;
    QString currentCode() const;

signals:
    // The current brand changed (not while loading).
    void brandChanged();

private:
    int m_codeCol, m_nameCol;
    bool m_loading = false;
};

// What the two rate windows share: the frames "Brand" and "Item", the rate buttons and
// their steps, and the load on first show. Each window makes the frames, lays them out
// and reads its own rows.
class BrandRateWindow : public RecordWindow<QDialog>, public WindowRights {
public:
    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("MBrand");
    QString strTableSubcategoryName = QStringLiteral("MItemMaster");

    BrandListFrame* fraRemarkCategory = nullptr;
    RateGridPanel* fraRemark = nullptr;
    QPushButton* cmdSetSPOfAnItem = nullptr;
    // `form` runs the rates: View, and Modify (Edit).

    virtual void setGrid() = 0;
    void getData();
    void Form_Load();
    // The items of the current brand from the data file.
    virtual void showItems() = 0;
    virtual void cmdModify_Click() = 0;
    virtual void cmdSave_Click() = 0;
    void cmdCancel_Click();
    virtual void cmdSetSPOfAnItem_Click() = 0;

protected:
    // Both are modal dialogs; `objectName` is the window's own name.
    BrandRateWindow(const QString& objectName, QWidget* parent);

    // "Set SP of &Item" and the rate record buttons (Modify, Save, Cancel, Close: no Add,
    // no Delete, no icons) running the steps above; `lock` as RecordMode's. Made once
    // both frames are.
    void makeRateButtons(std::function<void(FormMode mode, bool editing)> lock);

    // The load runs before the window first shows: its caption and place are set before
    // it is seen.
    void showEvent(QShowEvent* event) override;
};
