#pragma once
// frmChangeOrganisation: The choice of organisation at start-up, when the main data file lists several.
#include <QDialog>

class FlexGrid;
class QPushButton;

class frmChangeOrganisation : public QDialog {
    Q_OBJECT
public:
    explicit frmChangeOrganisation(QWidget* parent = nullptr);

    // Cancel was pressed: the program ends. (The close box only closes the window.)
    bool cancelled() const { return m_cancelled; }

    FlexGrid* msgCompany;
    QPushButton* cmdOpen;
    QPushButton* cmdCancel;

public slots:
    void cmdOpen_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void loadList();
    bool m_cancelled = false;
};
