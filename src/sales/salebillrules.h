#pragma once
// The header rules of the GST sale bill that need no window: the kind-of-sale rule of
// the "Cash" and "Cash to Party" boxes, the defaults of a new bill and the boxes that
// "To Members" empties. The window applies their results to its boxes.
#include "sales/salebill.h"
#include "sales/salestore.h"

#include <QString>
#include <array>

namespace sales {

// The party code and Party Name after "Cash" or "Cash to Party" changed.
struct PartyBoxes {
    QString code;
    QString name;
    bool operator==(const PartyBoxes&) const = default;
};

// A cash bill keeps a typed walk-in name, drops a chosen account party and shows "Cash"
// when nothing is entered; a cash bill made out to a party keeps only a chosen party;
// a credit bill keeps only a chosen party.
PartyBoxes applyCashRule(bool cash, bool cashToParty, const PartyBoxes& boxes);

// What a new bill starts with in the boxes that depend on the firm.
struct NewBillStart {
    bool isCash = false;
    bool isCashToParty = false;
    QString partyName;
};
NewBillStart newBillStart(const QString& companyCode);

// Ticking or clearing "To Members" empties these boxes (Concession %, Concession Amount,
// party code, Party Name, mobile, GST number); address lines and the member stay.
inline constexpr std::array kToMembersClears = {SaleField::ConcessionPercent, SaleField::ConcessionAmount,
                                                SaleField::PartyCode,         SaleField::PartyName,
                                                SaleField::Mobile,            SaleField::GSTNo};

}  // namespace sales
