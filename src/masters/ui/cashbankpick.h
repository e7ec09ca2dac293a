#pragma once
// The pick list of the cash and bank accounts a receipt or payment goes through.
class QLineEdit;

// Opens the list of MParty rows of account type Cash or Bank on the key typed into the
// account box, ordered by name. With no such account to pick the user is told what to
// add ("Add a party of type Cash or Bank first") instead of being shown an empty list,
// and the boxes stay as they were. `offerNewAndModify` shows the list's New and Modify
// (the party window).
void pickCashOrBankAccount(int& keyAscii, QLineEdit* codeBox, QLineEdit* nameBox, bool offerNewAndModify = false);
