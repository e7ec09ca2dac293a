#pragma once
// frmTermsAndConditions: Terms and conditions (MTermCondition): the lines that quotations offer for ticking,
// each with its serial number and whether it prints in bold. Open to every user who
// reaches it; terms are added and changed, never deleted here. Shown beside the main
// window without blocking it.
#include "masters/ui/boundmaster.h"

#include <array>

class QCheckBox;
class QPlainTextEdit;

class frmTermsAndConditions : public BoundMasterWindow {
    Q_OBJECT
public:
    explicit frmTermsAndConditions(QWidget* parent = nullptr);

    // 0 Code, 2 SessionCode, 3 CompanyCode (hidden), 4 SlNo; the term's text is txtName.
    std::array<QLineEdit*, 5> txtFields{};
    QPlainTextEdit* txtName;
    QCheckBox* chkBold;  // "Text Bold:"
    QCheckBox* chkTag;   // hidden

    static constexpr int kNameLength = 150;

protected:
    bool tableAllowed(const QString& table) const override;
    void opened() override;
    void bindFields(BoundFields& fields) override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
    QString countText(int rows) const override;
    bool keepsArrowKeys(QObject* watched) const override;

private:
    void limitName();
};
