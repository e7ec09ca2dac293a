#pragma once
// The item catalogue search (frmView, View > Search): brands and categories ticked in
// two lists, part of a model number, a price range on one of four prices and two
// percentages that derive the MOP and offer price from the NLC. The list found goes
// out as a workbook or a text document, opened for the user.
#include "accounts/catalogue.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>
#include <functional>

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmView : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmView(QWidget* parent = nullptr);

    // Result list columns.
    enum ItemCol {
        ColSN,
        ColBrand,
        ColItemName,
        ColModelNo,
        ColSpecification,
        ColMRP,
        ColMOP,
        ColOfferPrice,
        ColImagePath,
        ColCode,
        kItemCols
    };
    // Tick list columns.
    enum TickCol { ColTick, ColName, ColTickCode };

    // Empties the result list to its headings.
    void setGrid();
    // Searches with the window's ticks and boxes and lists what it finds.
    void fillSearchData();
    // The two exports; each searches first when the list holds no item.
    void exportToExcelFile();
    void exportToWordFile();

    // The items listed, as the exports take them.
    const accounts::CatalogueRows& listed() const { return m_listed; }
    // What the window's boxes ask for.
    accounts::CatalogueFilter filter() const;

    // Hands an exported file to the desktop; tests put their own here.
    std::function<bool(const QString&)> openExported;

    QGroupBox* fraBrand;
    FlexGrid* msgBrand;
    QGroupBox* fraCategory;
    FlexGrid* msgCategory;
    QPushButton* cmdBrandSelectAll;
    QPushButton* cmdBrandSelectNone;
    QPushButton* cmdCategorySelectAll;
    QPushButton* cmdCategorySelectNone;
    QLineEdit* txtModelNo;
    QCheckBox* chkPrice;
    QRadioButton* optMRP;
    QRadioButton* optNLC;
    QRadioButton* optMOP;
    QRadioButton* optOfferPrice;
    QLineEdit* txtPriceFrom;
    QLineEdit* txtPriceTo;
    QLineEdit* txtMOP;
    QLineEdit* txtOfferPrice;
    FlexGrid* msgItem;
    QPushButton* cmdShow;
    QPushButton* cmdExportToExcel;
    QPushButton* cmdExportToWord;
    QPushButton* cmdItemExcludeFromSearch;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildTickFrame(QGroupBox* frame, FlexGrid* grid, QPushButton* all, QPushButton* none);
    QWidget* buildFilters();
    void loadTickLists();
    void showSearch();
    void showWhenEmpty();
    // Writes an export into a new file of the temporary folder and opens it.
    void exportTo(const QString& stem, const QString& suffix, const QString& procedure,
                  const std::function<bool(const QString&, QString*, QStringList*)>& write);

    accounts::CatalogueRows m_listed;
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
