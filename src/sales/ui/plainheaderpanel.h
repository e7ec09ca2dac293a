#pragma once
// The header panel of the plain sale bill (fraDetail): the numbered boxes of the bill's
// party, number and reference, the date, the three kind-of-sale ticks and the reference
// caption. It shows the bill's header and reads the boxes back into it; the rules that
// need the whole bill (the party list, the Cash rule) run in the window.
#include "sales/plainsalebill.h"
#include "sales/ui/saleheaderframe.h"

namespace sales::ui {

class PlainHeaderPanel : public SaleHeaderFrame {
    Q_OBJECT
public:
    // `rowButtons` goes in the frame's last row; in member mode the reference is the
    // member's admission number.
    PlainHeaderPanel(QWidget* rowButtons, bool useMembersInSale, QWidget* parent);

    QLabel* lblMemberID = nullptr;  // the reference's caption

    void showHeader(const PlainSaleHeader& header);
    // The typed texts, the date and the ticks back into `header`; the rest stays.
    void readInto(PlainSaleHeader& header) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_useMembersInSale = false;
};

}  // namespace sales::ui
