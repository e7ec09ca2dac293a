#pragma once
// Sending one text message through the firm's HTTP SMS gateway, and the message a new
// sale bill sends. The gateway account comes from the settings read at start-up; the
// password goes only into the request and is never logged, shown or returned.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace sms {

// The gateway account and the request it takes.
struct SmsGateway {
    QString sendUrl;    // g_strSMSSendUrl: a request with $username$ ... placeholders; blank: the built-in one
    QString profileId;  // g_strSMSProfileID
    QString password;   // g_strSMSPassword
    QString senderId;   // g_strSMSSenderID
    QString peId;       // g_strSMSPE_ID
    // Scheme and host of the built-in request, which adds "/sendurlcomma.aspx?...".
    QString address = defaultAddress();
    int timeoutMs = 30000;

    static QString defaultAddress();  // the installation's setting kGatewayAddressKey
};

inline const QString kGatewayAddressKey = QStringLiteral("SMS/GatewayAddress");

// The gateway as the program's settings give it.
SmsGateway gatewayFromSettings();

// The request address for a ten-character mobile number and a message: the built-in
// query or the filled template, every value percent-encoded.
QString smsRequestUrl(const SmsGateway& gateway, const QString& mobile, const QString& message);

// What became of one message: the gateway answered, sendSMS's own checks refused it
// (nothing sent), or the request got no answer.
enum class SmsOutcome { Sent, Refused, Failed };

struct SmsSent {
    SmsOutcome outcome = SmsOutcome::Refused;
    QString answer;  // the text sendSMS returns
};

// Sends the message to the last ten characters of `mobile` with one GET and returns the
// gateway's answer; or "Enter valid Mobile Number.", "Enter text message." (nothing
// sent), or "Problem on sending sms : " and the transport's failure (the password
// masked). Waits for the answer, at most the gateway's time limit.
QString sendSMS(const SmsGateway& gateway, const QString& mobile, const QString& message);
QString sendSMS(const QString& mobile, const QString& message);

// sendSMS with its outcome told apart, for callers that count.
SmsSent sendSMSTyped(const SmsGateway& gateway, const QString& mobile, const QString& message);

// The values of a bill that the sale message's template names.
struct SaleSmsValues {
    QString partyName;  // $VehNo$
    QDate date;         // $Date$, as DD/MM/YYYY
    QString billNo;     // $BillNo$
    QString amount;     // $Amount$, the net amount as shown
};

// The template with every placeholder replaced, each kind once over the text.
QString fillSaleSMS(const QString& templ, const SaleSmsValues& values);

// The template "SMSSaleBill" of WordDoc ("" when there is none), under "sendSaleSMS".
Fetched<QString> saleSMSTemplate(const QSqlDatabase& db);

}  // namespace sms
