#pragma once
// The header panel of the GST sale bill (fraDetail): the numbered boxes of the bill's
// party, number and reference, the date, the kind-of-sale ticks and the member label.
// It shows a stored bill's header and reads it back, opens the party and client lists
// from the name and mobile boxes, fills the boxes from the party chosen, and keeps the
// party boxes to the Cash / Cash to Party rule while the bill is edited.
#include "sales/salebillrules.h"
#include "sales/ui/saleheaderframe.h"

namespace sales::ui {

class GstHeaderPanel : public SaleHeaderFrame {
    Q_OBJECT
public:
    // `rowButtons` goes in the frame's last row.
    GstHeaderPanel(QWidget* rowButtons, QWidget* parent);

    QCheckBox* chkIsSaleOutsideState = nullptr;
    QCheckBox* chkToMembers = nullptr;
    QLabel* lblReference = nullptr;
    QLabel* lblMemberID = nullptr;  // its "Tag" property holds the member code
    QLineEdit* txtMemberDiscount = nullptr;  // hidden: the chosen client's discount percent

    QString memberCode() const;
    void setMemberCode(const QString& code);

    // Locks or frees the boxes; the Cash rule runs only while the bill is edited.
    void setEditing(bool editing);

    // A stored bill's header into the boxes, and the boxes back into a bill.
    void showBill(const SaleBill& bill);
    void readInto(SaleBill& bill) const;
    // No bill: empty boxes, the present date, Cash and Cash to Party ticked.
    void clear();
    // Add: the present date, empty boxes but the place of the day and the firm's start.
    void startNew(const QString& place, const NewBillStart& start);

    // Leaving a box: a credit bill's party name comes back as its list gives it; in
    // member mode the admission number fills the member's name and address.
    void validate(SaleField field);

signals:
    void toMembersToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(SaleField field, QKeyEvent* event);
    void fillFromParty(bool client);
    void cashRule();

    bool m_editing = false;
};

}  // namespace sales::ui
