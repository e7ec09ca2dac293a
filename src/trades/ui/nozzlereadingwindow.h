#pragma once
// frmNozzleReading: the petrol pump's reading sheets (Transaction > Nozzle Reading). One
// sheet of the working period at a time: its number, date and shift, and a line per
// nozzle with the fuel, the rate, the operator and the opening and closing readings. Add
// starts a sheet with every nozzle; Save rewrites the sheet in place; the walking buttons
// and Go to move through the period's sheets by number. Delete does nothing.
#include "core/saveresult.h"
#include "core/ui/walkedwindow.h"

#include <array>

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
namespace trades {
class ReadingLineModel;
}

class frmNozzleReading : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmNozzleReading(QWidget* parent = nullptr);

    // Shows the sheet with that Code, or an empty sheet (every nozzle) for a blank code
    // or a code without a sheet.
    void getDetail(const QString& strRegistrationCode) override;
    // One line per nozzle, with the rates at the sheet's date.
    void fillNozzleGrid();

    QGroupBox* fraDetail;
    // 0 Code (hidden), 1 "S. No.", 2 shift code (hidden), 8 shift name.
    std::array<QLineEdit*, 9> txtFields{};
    DateBox* dtpDate;
    FlexGrid* msgItem;
    QLineEdit* txtCode;  // the operator pick list's choice
    QLineEdit* txtName;

    trades::ReadingLineModel* lines() const { return m_lines; }
    // The operator pick list of one line, opened by a key typed on its Operator cell.
    void pickOperator(int row, int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    void emptyHeader();
    void pickShift(int& keyAscii);
    void gridKey(QKeyEvent* event, bool& handled);

    trades::ReadingLineModel* m_lines;
};
