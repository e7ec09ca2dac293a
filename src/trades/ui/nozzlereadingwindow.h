#pragma once
// frmNozzleReading: the petrol pump's reading sheets (Transaction > Nozzle Reading). One
// sheet of the working period at a time: its number, date and shift, and a line per
// nozzle with the fuel, the rate, the operator and the opening and closing readings. Add
// starts a sheet with every nozzle; Save rewrites the sheet in place; the walking buttons
// and Go to move through the period's sheets by number. Delete does nothing.
#include "core/saveresult.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>
#include <array>

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
enum class Walk;
namespace trades {
class ReadingLineModel;
}

class frmNozzleReading : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmNozzleReading(QWidget* parent = nullptr);

    // Shows the sheet with that Code, or an empty sheet (every nozzle) for a blank code
    // or a code without a sheet.
    void getDetail(const QString& strRegistrationCode);
    // One line per nozzle, with the rates at the sheet's date.
    void fillNozzleGrid();

    QGroupBox* fraDetail;
    // 0 Code (hidden), 1 "S. No.", 2 shift code (hidden), 8 shift name.
    std::array<QLineEdit*, 9> txtFields{};
    DateBox* dtpDate;
    FlexGrid* msgItem;
    QLineEdit* txtCode;  // the operator pick list's choice
    QLineEdit* txtName;
    QPushButton* cmdGoTo;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    RecordMode* form;

    trades::ReadingLineModel* lines() const { return m_lines; }
    // The operator pick list of one line, opened by a key typed on its Operator cell.
    void pickOperator(int row, int& keyAscii);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void walk(Walk move);
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onGoTo();
    void emptyHeader();
    void pickShift(int& keyAscii);
    void gridKey(QKeyEvent* event, bool& handled);

    trades::ReadingLineModel* m_lines;
    LoadOnce m_loadOnce{[this] { load(); }};
    QString m_rememberedCode;
};
