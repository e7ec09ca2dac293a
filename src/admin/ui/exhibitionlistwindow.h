#pragma once
// The choice of the working period for the run of the program: at start-up, and from
// File > Change Year. The periods are listed newest first; OK makes the highlighted one
// the program's period (code and both dates together).
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmExhibitionList : public QDialog {
    Q_OBJECT
public:
    explicit frmExhibitionList(QWidget* parent = nullptr);

    // False at start-up: leaving without a choice then ends the program.
    bool blnContinueApplication = false;

    QListWidget* dtLstContract;
    QPushButton* cmdAdd;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QLabel* lblFirstPeriod;  // shown instead of the list while no period is stored

    // A period was taken by OK.
    bool chosen() const { return m_chosen; }
    // The window was left without a choice while blnContinueApplication was false.
    bool endsProgram() const { return m_endsProgram; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList(const QString& keepCode = QString());
    QString highlightedCode() const;
    void cmdOk_Click();
    void cmdAdd_Click();

    bool m_chosen = false;
    bool m_endsProgram = false;
};

// Shows the period choice modally and returns whether a period was chosen (the
// program-wide period values are then set; at start-up g_strYear as well). At start-up
// a false result means the user closed the choice and the program must end now, with no
// backup; from the File menu it means the current period stays.
bool chooseWorkingPeriod(bool atStartUp, QWidget* parent = nullptr);
