#pragma once
// The places of the working periods: the periods on the left, newest first, and the
// highlighted period's places on the right, by first day, with their detail below.
#include "admin/exhibitionplacestore.h"
#include "admin/ui/formmode.h"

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
    QPushButton* cmdAdd;
    QPushButton* cmdModify;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

    FormMode mode() const { return m_mode; }
    bool editing() const { return m_editing; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDetail();
    void load();
    void setForm(FormMode mode, bool editing);
    void showPlaces();
    void showCurrentPlace();
    void clearDetail();
    QString highlightedPeriod() const;
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();

    FormMode m_mode = FormMode::View;
    bool m_editing = false;
    bool m_loaded = false;
    bool m_filling = false;
};
