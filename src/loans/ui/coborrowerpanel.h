#pragma once
// fraMulti: the co-borrowers of the loan account window. Entry fields for one person
// (with the name and address again in Hindi), the grid of every co-borrower (two rows
// each, the second in the Hindi font), and the buttons that move a person between the
// fields and the grid. The grid is drawn from the pair list, which the save writes.
#include "loans/coborrowers.h"

#include <QGroupBox>
#include <functional>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

class CoBorrowerPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CoBorrowerPanel(QWidget* parent = nullptr);

    // The list the display read; the grid shows it and no correction is pending.
    void reset(const QVector<loans::CoBorrower>& rows = {});
    const loans::CoBorrowerPairs& pairs() const { return m_pairs; }

    // Shown with Add to List (not Update List).
    void open();
    void fill(const loans::CoBorrower& person);  // name, F/H name, address, sex only
    void clearMultiFields();
    // Outside Add and Edit the panel only shows the co-borrowers: its fields and buttons
    // (all but Close) are locked and a double click takes nobody back.
    void setEditable(bool editable);

    // The holder's own details for "..." in the panel.
    std::function<loans::CoBorrower()> holder;
    // Close: the window hides the panel and moves the focus on.
    std::function<void()> closed;

    void cmdAddToList_Click();
    void cmdUpdateList_Click();
    void cmdRemoveRow_Click();
    void cmdMultiClearFields_Click();
    void cmdBringName_Click();
    void msgMulti_DblClick();

    QLineEdit* txtMultiName;
    QLineEdit* txtMultiFHName;
    QLineEdit* txtMultiAdd1;
    QLineEdit* txtMultiAdd2;
    QLineEdit* txtMultiAdd3;
    QComboBox* cboMultiSex;
    QLineEdit* txtMultiCaste;
    QLineEdit* txtMultiCasteCode;
    QLineEdit* txtMultiNameHindi;
    QLineEdit* txtMultiFHNameHindi;
    QLineEdit* txtMultiAdd1Hindi;
    QLineEdit* txtMultiAdd2Hindi;
    QLineEdit* txtMultiAdd3Hindi;
    FlexGrid* msgMulti;
    QPushButton* cmdAddToList;
    QPushButton* cmdUpdateList;
    QPushButton* cmdRemoveRow;
    QPushButton* cmdMultiClearFields;
    QPushButton* cmdMultiClose;
    QPushButton* cmdBringName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    loans::CoBorrower fields() const;
    void showPerson(const loans::CoBorrower& p);
    void drawGrid(int currentRow = -1, int currentCol = 0);

    loans::CoBorrowerPairs m_pairs;
    bool m_editable = true;
};

// The font of the co-borrowers' Hindi texts: the settings' font and size when the
// machine has that font; else the ordinary font.
QFont hindiFont(const QFont& base);
