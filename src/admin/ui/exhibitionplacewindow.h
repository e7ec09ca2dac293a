#pragma once
// The places of the working periods: the periods on the left, newest first, and the
// highlighted period's places on the right, by first day, with their detail below.
#include "admin/exhibitionplacestore.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>

class FlexGrid;
class DateBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmExhibitionPlace : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmExhibitionPlace(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("MExhibition");
    QString strTableSubcategoryName = kExhibitionPlaceTable;

    // Lays out both grids; fills the periods grid. Loading calls both.
    void setGrid();
    void getData();

    QGroupBox* fraRemarkCategory;
    FlexGrid* msgList;    // serial number, period Name, period Code (hidden)
    FlexGrid* msgRemark;  // serial number, Place, first day, last day, place Code (hidden)
    QGroupBox* fraRemark;
    QLineEdit* txtPlace;
    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    QLineEdit* txtCode;

    RecordMode* form;  // the mode, the record buttons and the caption

    // The record steps, run by the record buttons.
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDetail();
    void load();
    void showPlaces();
    void showCurrentPlace();
    void clearDetail();
    QString highlightedPeriod() const;

    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_filling = false;
};
