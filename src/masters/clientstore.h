#pragma once
// Table Client: the firm's clients, kept by the client window and the quick
// registration of a sale bill's buyer, and searched by the client search.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>
#include <optional>

namespace masters {

struct ClientRecord {
    QString code;  // empty until a new row is saved
    QString clientID;
    QString salutation;
    QString name;
    QString fathersName;
    QString add1, add2, add3;
    QString city, state, pin;
    QString phone, mobile, fax, email;
    QString categoryCode;  // a ClientCategory Code, empty for none
    QString tenthPercent;
    QString medium;
    QString discountPercent;
    QString note;
    bool studentConfirmed = false;
};

// The fields a refused save puts the focus on.
enum ClientField { ClientCodeField, ClientNameField, ClientAdd1Field, ClientIdField, ClientMobileField };

// Which checks a window makes beyond the code, the name and the client ID.
struct ClientChecks {
    bool nameAndAddress = true;  // the name is unique and the first address line required
    bool mobile = true;          // the mobile number is required and unique
};

// The checks of the client window: the company option drops name and address.
ClientChecks clientWindowChecks(const QString& companyCode);
// The checks of the quick registration: every company, no mobile number.
ClientChecks quickRegistrationChecks();

// The largest numeric Code plus 1.
Fetched<qint64> nextClientCode(const QSqlDatabase& db);
// The largest numeric ClientID, rounded to a whole number (halves to even), plus 1;
// IDs that are not numbers count as 0, so "7", "12" and "A5" give 13.
Fetched<qint64> getNextClientID(const QSqlDatabase& db);

// A new client as Add shows it: proposed Code and ClientID, every other field empty.
Fetched<ClientRecord> newClient(const QSqlDatabase& db);

Fetched<std::optional<ClientRecord>> readClient(const QSqlDatabase& db, const QString& code);

// The Code of a client with exactly this mobile number, or "" when none has it.
Fetched<QString> clientCodeByMobile(const QSqlDatabase& db, const QString& mobile);

// The checks before a save, all made, in order (see ClientChecks). Values are tested as
// typed; a client never finds its own values taken.
Fetched<Reasons> validateClient(const QSqlDatabase& db, const ClientRecord& record, bool adding,
                                const ClientChecks& checks);

// Checks and writes one client. A new client takes its Code inside the transaction,
// and its ClientID too while the ID still is the one proposed at Add
// (`proposedClientID`): a client another window saved meanwhile keeps the number.
SaveResult saveClient(const QSqlDatabase& db, const ClientRecord& record, bool adding, const ClientChecks& checks,
                      const QString& proposedClientID = QString());

// ---- client search ----

struct ClientSearchCriteria {
    QString name, fathersName, address, phone, mobile;  // parts of the columns, trimmed
    QString categoryCode;                               // empty: any category
    bool studentConfirmed = false;                      // only confirmed clients
};

// One found client, the columns of the search grid after its serial number.
struct ClientSearchRow {
    QString name, fathersName, category, phone, mobile, address, area, city, state, pin;
    QString tenthPercent, medium, note, fax, email, code;
    bool confirmed = false;
};

// Clients matching every given criterion (texts anywhere in their columns, taken
// literally), by name and then father's name.
Fetched<QVector<ClientSearchRow>> searchClients(const QSqlDatabase& db, const ClientSearchCriteria& criteria);

}  // namespace masters
