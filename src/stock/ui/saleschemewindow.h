#pragma once
// Named, dated sale schemes, and each scheme's rate for every item, entered brand by
// brand. Two modes run side by side: the scheme's (View, Edit, Add) and the rates'
// (View, Edit); neither is entered while the other edits.
#include "stock/salerates.h"
#include "stock/ui/rategridpanel.h"

class DateBox;
class QGroupBox;
class QLineEdit;
class QListWidget;

class frmSaleScheme : public BrandRateWindow {
    Q_OBJECT
public:
    explicit frmSaleScheme(QWidget* parent = nullptr);

    QListWidget* dtLstSaleScheme;  // names; each entry's data is its Code
    QGroupBox* fraSaleScheme;
    QLineEdit* txtFields[2];  // 0 the scheme's Code (hidden), 1 its Name
    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    RecordMode* schemeForm = nullptr;  // cmdAdd, cmdModifySaleScheme, cmdSaveSaleScheme, ...

    void setGrid() override;
    // Makes the scheme of the code current (none: empty boxes, today's dates) and shows
    // its rates.
    void chooseScheme(const QString& code);
    void showItems() override;

    void cmdAdd_Click();
    void cmdModifySaleScheme_Click();
    void cmdSaveSaleScheme_Click();
    void cmdCancelSaleScheme_Click();
    void cmdModify_Click() override;
    void cmdSave_Click() override;
    void cmdSetSPOfAnItem_Click() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void load() override;

private:
    void buildScheme();
    void loadSchemeList(const QString& select);
    void lockFor(bool schemeEditing, bool ratesEditing);

    QVector<stock::RateItem> m_items;  // the grid's rows, for the "PP" base
    bool m_filling = false;
};
