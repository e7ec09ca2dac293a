#include "sms/smssender.h"

#include "core/db.h"
#include "core/globals.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace sms {

namespace {

// A value as a URL query component: unreserved characters stay, every other UTF-8 byte
// becomes %XX.
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

bool validMobile(const QString& mobile)
{
    bool number = false;
    mobile.toDouble(&number);
    return mobile.size() == 10 && number;
}

// The transport's words with the password taken out, as sent and as typed.
QString masked(QString text, const SmsGateway& g)
{
    for (const QString& secret : {encoded(g.password.trimmed()), encoded(g.password), g.password.trimmed(), g.password})
        if (!secret.isEmpty()) text.replace(secret, QStringLiteral("****"));
    return text;
}

}  // namespace

QString SmsGateway::defaultAddress()
{
    // Scheme and host belong to the firm's gateway contract, so they are set per installation
    // ("https://host"); there is no built-in host to send a firm's messages to by surprise.
    return QSettings(QStringLiteral("Vessaro"), QStringLiteral("Vessaro")).value(kGatewayAddressKey).toString().trimmed();
}

SmsGateway gatewayFromSettings()
{
    SmsGateway g;
    g.sendUrl = g_strSMSSendUrl;
    g.profileId = g_strSMSProfileID;
    g.password = g_strSMSPassword;
    g.senderId = g_strSMSSenderID;
    g.peId = g_strSMSPE_ID;
    return g;
}

QString smsRequestUrl(const SmsGateway& g, const QString& mobile, const QString& message)
{
    if (g.sendUrl.trimmed().isEmpty())
        return g.address + QStringLiteral("/sendurlcomma.aspx?user=") + encoded(g.profileId.trimmed()) +
               QStringLiteral("&pwd=") + encoded(g.password.trimmed()) + QStringLiteral("&senderid=") +
               encoded(g.senderId) + QStringLiteral("&mobileno=") + encoded(mobile.trimmed()) +
               QStringLiteral("&msgtext=") + encoded(message + QStringLiteral(":-") + g.senderId.toUpper());
    QString url = g.sendUrl;
    const std::pair<const char*, QString> fills[] = {{"$username$", g.profileId}, {"$password$", g.password},
                                                     {"$mobileno$", mobile},      {"$msg$", message},
                                                     {"$senderid$", g.senderId},  {"$pe_id$", g.peId}};
    // Encoded values hold no dollar sign, so no value is taken for a later placeholder.
    for (const auto& [placeholder, value] : fills) url.replace(QLatin1String(placeholder), encoded(value));
    return url;
}

SmsSent sendSMSTyped(const SmsGateway& gateway, const QString& mobile, const QString& message)
{
    QString refusal;
    const QString ten = mobile.right(10);
    if (!validMobile(ten)) refusal = QStringLiteral("Enter valid Mobile Number.");
    if (message.isEmpty()) refusal = QStringLiteral("Enter text message.");
    if (!refusal.isEmpty()) return {SmsOutcome::Refused, refusal};

    const auto failed = [](const QString& why) {
        return SmsSent{SmsOutcome::Failed, QStringLiteral("Problem on sending sms : ") + why};
    };
    if (gateway.sendUrl.trimmed().isEmpty() && gateway.address.isEmpty())
        return failed(QStringLiteral("no SMS gateway address is set"));
    const QUrl url = QUrl::fromEncoded(smsRequestUrl(gateway, ten, message).toUtf8());
    if (!url.isValid() || url.scheme().isEmpty()) return failed(masked(url.errorString(), gateway));
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(gateway.timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    const QByteArray body = reply->readAll();
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // An error page is the gateway's answer; only a request that got none failed.
    const SmsSent result =
        answered ? SmsSent{SmsOutcome::Sent, QString::fromUtf8(body)} : failed(masked(reply->errorString(), gateway));
    reply->deleteLater();
    return result;
}

QString sendSMS(const SmsGateway& gateway, const QString& mobile, const QString& message)
{
    return sendSMSTyped(gateway, mobile, message).answer;
}

QString sendSMS(const QString& mobile, const QString& message)
{
    return sendSMS(gatewayFromSettings(), mobile, message);
}

QString fillSaleSMS(const QString& templ, const SaleSmsValues& v)
{
    QString text = templ;
    const std::pair<const char*, QString> fills[] = {{"$VehNo$", v.partyName},
                                                     {"$Date$", v.date.toString(QStringLiteral("dd/MM/yyyy"))},
                                                     {"$BillNo$", v.billNo},
                                                     {"$Amount$", v.amount}};
    for (const auto& [placeholder, value] : fills) text.replace(QLatin1String(placeholder), value);
    return text;
}

Fetched<QString> saleSMSTemplate(const QSqlDatabase& db)
{
    db::Result r = db::exec(db, QStringLiteral("SELECT Particular FROM WordDoc WHERE Name = ? LIMIT 1"),
                            {QStringLiteral("SMSSaleBill")});
    if (!r) return fetchFailed(sqlFailure(r.error, QStringLiteral("sendSaleSMS")), QString());
    return r.query.next() ? r.query.value(0).toString() : QString();
}

}  // namespace sms
