#pragma once
// The firm's name, addresses, phones and tax numbers (the first row of CompInfo), a
// child window of the main window. What is saved here is read at the next start.
#include "admin/compinfostore.h"
#include "admin/ui/formmode.h"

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
    void load();
    void setForm(FormMode mode, bool editing);
    void showRecord();
    CompanyDetail readBoxes() const;
    void onModify();
    void onSave();
    void onCancel();

    FormMode m_mode = FormMode::View;
    bool m_editing = false;
    bool m_loaded = false;
};
