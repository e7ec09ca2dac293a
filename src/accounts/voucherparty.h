#pragma once
// The party of a receipt or payment as its window shows it: the name and the address
// box, from the party master, from the school's students in hostel mode, or from the
// sale bill the receipt was taken from; and the name of the cash or bank account.
#include "accounts/voucher.h"
#include "core/failure.h"
#include "masters/shownparty.h"

#include <QSqlDatabase>
#include <QString>

namespace accounts {

// The party and student look-ups are the masters' own (masters/shownparty.h).
using masters::pickedParty;
using masters::pickedStudent;
using masters::ShownParty;

// The party of a stored document: its party (or, in hostel mode, student) when it has
// a code; else the customer written on its sale bill (the name, and the three address
// lines one under another) when it was taken from one, or the typed name it carries.
Fetched<ShownParty> storedParty(const QSqlDatabase& db, const Voucher& doc, bool hostel);

// The Name of a cash or bank account (a party master row, by Code as a number); "" for
// a blank or unknown code.
Fetched<QString> accountName(const QSqlDatabase& db, const QString& accountCode);

// The account of an income or expense voucher: its name, and Add1 and Add2 as its
// address (joinedAddress); nothing for a blank code.
Fetched<ShownParty> voucherAccount(const QSqlDatabase& db, const QString& accountCode);

}  // namespace accounts
