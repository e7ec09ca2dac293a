#pragma once
// The working periods (MExhibition): a modal dialog that shows one period at a time,
// moves through them by code, finds one by its name (Go To), adds and changes them.
#include "admin/exhibitionstore.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>
#include <array>

class DateBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;
class QWidget;

class frmExhibition : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmExhibition(QWidget* parent = nullptr);

    // Set before the window is shown: it opens straight in Add (the first period of a
    // new data file).
    bool startInAdd = false;

    // Shows only the period with that code, which may then be viewed and modified.
    void showBill(const QString& code);

    std::array<QLineEdit*, 2> txtFields{};  // 0: Code (hidden), 1: Name ("Sl. No.")
    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    QGroupBox* fraDetail;
    QWidget* picNavigation;
    QAbstractButton* cmdFirst;
    QAbstractButton* cmdPrevious;
    QAbstractButton* cmdNext;
    QAbstractButton* cmdLast;
    QPushButton* cmdGoto;
    QLabel* lblStatus;

    RecordMode* form;  // the mode, the record buttons and the caption

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildNavigation();
    void buildButtons();
    void load();
    void showPeriod(const QString& code);
    void clearPeriod();
    void navigate(Walk move);
    Exhibition readBoxes() const;
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdGoto_Click();

    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;  // after the first Add the arrow keys no longer move
    QString m_rememberedCode;
};
