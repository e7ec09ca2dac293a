#pragma once
// frmSearchClient: finds clients by parts of their name, father's name, address, phone
// and mobile number, by category and by the student-confirmed mark, and lists them in
// a grid. A click in the empty row under the headings sorts by that column; Confirm
// Student opens the client for editing.
#include "core/ui/loadonce.h"

#include <QWidget>

class FlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmSearchClient : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchClient(QWidget* parent = nullptr);

    // Set by the opener (only the view right is used).
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;

    void cmdShow_Click();
    void cmdConfirmStudent_Click();
    void cmdPrint_Click();
    // Sorts the clients by the column when the click is in the empty row under the headings.
    void msgItem_Click(int row, int col);
    // The Code of the client on the grid's current row; "" when there is none.
    QString selectedClientCode() const;

    QLineEdit* txtName;
    QLineEdit* txtFatherName;
    QLineEdit* txtAddress;
    QLineEdit* txtPhone;
    QLineEdit* txtMobile;
    QLineEdit* txtCategory;
    QLineEdit* txtCategoryCode;
    QCheckBox* chkStudentConfirmed;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* cmdConfirmStudent;
    QPushButton* cmdPrint;
    FlexGrid* msgItem;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void setGrid(bool reset);
    void pickCategory(int& key);
    void tidyCategory();

    LoadOnce m_loadOnce{[this] { load(); }};
};
