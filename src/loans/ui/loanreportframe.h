#pragma once
// The frame every loan report window shares: a period (two dates), the code-and-name
// picker, Show, Print, Close (Escape) and the grid, laid out the same way. A window adds
// its own load, Show and Print; the grid's fixed part (three merged titles, an empty row,
// the headings) is laid out here from the texts the window gives.
#include "core/ui/boxbehaviour.h"
#include "core/ui/gridprinter.h"
#include "core/ui/loadonce.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class DateBox;
class FlexGrid;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class LoanReportFrame : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        const char* pickerLabel = "Loan Purpose:";
        int widthTwips = 15555, heightTwips = 7335;
        bool printBeforeClose = true;  // the buttons read Show, Print, Close (else Show, Close, Print)
    };
    LoanReportFrame(const Setup& setup, QWidget* parent = nullptr);

    // Load: runs once, when the window is first shown.
    virtual void formLoad() = 0;
    virtual void cmdShow_Click() = 0;
    virtual void cmdPrint_Click();

    // The pick list on a key typed into the name box; leaving the name box empty clears
    // the code.
    void txtLoanPurpose_KeyPress(int& keyAscii);
    void txtLoanPurpose_Validate();

    // The window's own size, or more where its layout needs it: opened in the work area
    // (which holds it to its own size), the grid gets the height left over.
    QSize sizeHint() const override;

    // How a shown grid prints: landscape, 500-twip margins.
    static gridprint::Options printOptions();

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
    QLabel* lblLoanPurpose;
    QLineEdit* txtLoanPurpose;
    QLineEdit* txtLoanPurposeCode;
    FlexGrid* msgItem;

protected:
    // The grid's fixed part: three title texts, each across columns 1 to the last, then an
    // empty row and the headings with their widths in twips. Rows of an earlier Show go.
    struct GridTitles {
        QStringList titles;
        QStringList headings;
        QVector<int> widths;
        double companyPoints = 25, titlePoints = 20;
    };
    void layTitledGrid(const GridTitles& t);
    // The picker's pick list: the table and its condition.
    virtual QString pickTable() const { return QStringLiteral("MLoanCategory"); }
    virtual QString pickCondition() const { return QString(); }
    // The line below the dates holding the picker, for a window's further controls.
    QHBoxLayout* pickerLine() const { return m_pickerLine; }
    // The grid back at its first cell with nothing selected, after rows were added.
    void restGrid();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* m_pickerLine = nullptr;
    QSize m_ownSize;
    LoadOnce m_loadOnce{[this] {
        formLoad();
        boxes::centreInParent(this);
    }};
};
