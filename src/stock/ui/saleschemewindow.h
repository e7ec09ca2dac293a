#pragma once
// Named, dated sale schemes, and each scheme's rate for every item, entered brand by
// brand. Two modes run side by side: the scheme's (View, Edit, Add) and the rates'
// (View, Edit); neither is entered while the other edits.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "stock/salerates.h"

#include <QDialog>

class BrandListFrame;
class DateBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class RateGridPanel;

class frmSaleScheme : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmSaleScheme(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("MBrand");
    QString strTableSubcategoryName = QStringLiteral("MItemMaster");

    QListWidget* dtLstSaleScheme;  // names; each entry's data is its Code
    QGroupBox* fraSaleScheme;
    QLineEdit* txtFields[2];  // 0 the scheme's Code (hidden), 1 its Name
    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    RecordMode* schemeForm = nullptr;  // cmdAdd, cmdModifySaleScheme, cmdSaveSaleScheme, ...
    BrandListFrame* fraRemarkCategory;
    RateGridPanel* fraRemark;
    QPushButton* cmdSetSPOfAnItem;
    RecordMode* form = nullptr;  // the rates: cmdModify, cmdSave, cmdCancel, cmdClose

    void setGrid();
    void getData();
    void Form_Load();
    // Makes the scheme of the code current (none: empty boxes, today's dates) and shows
    // its rates.
    void chooseScheme(const QString& code);
    void showItems();

    void cmdAdd_Click();
    void cmdModifySaleScheme_Click();
    void cmdSaveSaleScheme_Click();
    void cmdCancelSaleScheme_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdSetSPOfAnItem_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void buildScheme();
    void loadSchemeList(const QString& select);
    void lockFor(bool schemeEditing, bool ratesEditing);

    QVector<stock::RateItem> m_items;  // the grid's rows, for the "PP" base
    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_filling = false;
};
