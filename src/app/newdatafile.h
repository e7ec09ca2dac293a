#pragma once
// A data file made on the first start: every table, the menu rows, the firm's record,
// the first user with every right, the rows the masters expect to find, and whether the
// firm bills under GST (MSettings). A file that holds anything is never changed here.
#include "core/saveresult.h"

#include <QString>

namespace app {

struct NewDataFile {
    QString firmName;
    QString userName;
    QString password;
    QString passwordAgain;
    // The firm bills under GST: the new file's g_blnUseGST, and g_blnRoundOff with it.
    // On unless the maker says otherwise, as the program is made for GST firms.
    bool billsUnderGST = true;
};

// The fields a reason points at (as Reason::field).
enum class NewDataFileField { FirmName, UserName, Password, PasswordAgain };

// Limits of the login window, which the first user has to pass.
constexpr int kUserNameLength = 50;
constexpr int kPasswordLength = 12;

// The company code of a new firm: a number that no firm-specific option uses.
inline const QString kNewCompanyCode = QStringLiteral("0");

// The reasons that keep the answers from making a data file, in the order of the fields.
Reasons checkNewDataFile(const NewDataFile& answers);

// Makes the file at `path` (beside it first, then moved into place, so that a failure
// leaves no half-made file; the start calls it only where there is no data file, or one
// of 0 bytes that holds nothing). The user's name is stored in capitals, as the users
// window stores names. A failure gives the reason.
Failure createDataFile(const QString& path, const NewDataFile& answers);

}  // namespace app
