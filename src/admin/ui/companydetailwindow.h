#pragma once
// The firm's name, addresses, phones and tax numbers (the first row of CompInfo), a
// child window of the main window. What is saved here is read at the next start.
#include "admin/compinfostore.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmCompanyDetail : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmCompanyDetail(QWidget* parent = nullptr);


    std::array<QLineEdit*, CompanyFieldCount> txtFields{};
    QGroupBox* fraDetail;

    RecordMode* form;  // the mode, the record buttons and the caption

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void showRecord();
    CompanyDetail readBoxes() const;
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    LoadOnce m_loadOnce{[this] { load(); }};
};
