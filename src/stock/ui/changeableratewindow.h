#pragma once
// Dated changeable rates of items (Master > Set Changeable Rate): the items on the left,
// the chosen item's rates latest first under their detail, the parties on the right. In
// wine-shop mode every rate row holds three rates and belongs to one party.
#include "core/ui/recordwindow.h"

#include <QDialog>

class DataGrid;
class FlexGrid;
class DateBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class RowSet;

class frmChangeableRate : public RecordWindow<QDialog>, public WindowRights {
    Q_OBJECT
public:
    explicit frmChangeableRate(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("MItemMaster");

    // Lays out the three lists; fills the item and party lists. Loading calls both.
    void setGrid();
    void getData();
    // The record steps, run by the record buttons.
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QGroupBox* fraRemarkCategory;
    DataGrid* msgList;  // serial number, item Name, item Code (hidden)
    QGroupBox* fraDetail;
    QLineEdit* txtSNo;
    DateBox* dtpDate;
    QLineEdit* txtRate;
    QLineEdit* txtRate2;
    QLineEdit* txtRate3;
    QLineEdit* txtID;
    QLineEdit* txtItemCode;
    FlexGrid* msgRemark;  // SN, Date, Rate1, Rate2, Rate3, ID (hidden)
    QGroupBox* fraParty;
    DataGrid* msgParty;  // serial number, party Name, party Code (hidden)

    bool wineShop() const { return m_wineShop; }

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetail();
    void buildButtons();
    void listRowChanged(DataGrid* list, QGroupBox* frame);
    void showRates();
    void showCurrentRate();
    void clearDetail();
    QString currentItem() const;
    QString currentParty() const;

    RowSet* m_items;
    RowSet* m_parties;
    bool m_filling = false;
    bool m_wineShop = false;
};
