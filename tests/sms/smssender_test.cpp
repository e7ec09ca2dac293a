#include "sms/smssender.h"
#include "support/fixture.h"
#include "support/loopbackgateway.h"

#include <QSettings>
#include <QTcpServer>

using namespace sms;

namespace {

SmsGateway gateway(const QString& address)
{
    SmsGateway g;
    g.profileId = " firm ";
    g.password = "s3cret&";
    g.senderId = "abc";
    g.peId = "77";
    g.address = address;
    g.timeoutMs = 5000;
    return g;
}

TEST(SmsSenderTest, TheBuiltInRequestEncodesEveryValueAndSignsTheMessage)
{
    LoopbackGateway server;
    const QString answer = sendSMS(gateway(server.address()), "+919876543210", "Bill 12");
    EXPECT_EQ(answer, "Sent.");
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0], "GET /sendurlcomma.aspx?user=firm&pwd=s3cret%26&senderid=abc&mobileno=9876543210"
                                  "&msgtext=Bill%2012%3A-ABC HTTP/1.1");
}

TEST(SmsSenderTest, ATemplateGetsEachPlaceholderEncodedAndTheMessageUnsigned)
{
    LoopbackGateway server;
    SmsGateway g = gateway(server.address());
    g.sendUrl = server.address() + "/go?u=$username$&m=$msg$&to=$mobileno$&m2=$msg$&pe=$pe_id$&x=1&U=$USERNAME$";
    EXPECT_EQ(sendSMS(g, "00919876543210", "A&B #1"), "Sent.");
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0],
              "GET /go?u=%20firm%20&m=A%26B%20%231&to=9876543210&m2=A%26B%20%231&pe=77&x=1&U=$USERNAME$ HTTP/1.1");
}

struct RefusalCase {
    const char* name;
    QString mobile, message, answer;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SmsRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SmsRefusal, BadInputNeverReachesTheGateway)
{
    const RefusalCase& c = GetParam();
    LoopbackGateway server;
    EXPECT_EQ(sendSMS(gateway(server.address()), c.mobile, c.message), c.answer);
    EXPECT_TRUE(server.requests.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmsRefusal,
    ::testing::Values(RefusalCase{"FiveDigits", "12345", "Bill 12", "Enter valid Mobile Number."},
                      RefusalCase{"Letters", "98765abcde", "Bill 12", "Enter valid Mobile Number."},
                      RefusalCase{"EmptyMessageWinsOverMobile", "", "", "Enter text message."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmsSenderTest, TheBuiltInRequestNeedsTheInstallationsGatewayAddress)
{
    SmsGateway g = gateway(QString());
    EXPECT_EQ(sendSMS(g, "9876543210", "Hi"), "Problem on sending sms : no SMS gateway address is set");
    QSettings(QStringLiteral("Vessaro"), QStringLiteral("Vessaro")).setValue(kGatewayAddressKey, " https://gw.example ");
    EXPECT_EQ(SmsGateway::defaultAddress(), "https://gw.example");
}

TEST(SmsSenderTest, AnErrorPageIsTheAnswerAndAnUnreachableGatewayHidesThePassword)
{
    LoopbackGateway server("500 Internal Server Error", "quota exceeded");
    EXPECT_EQ(sendSMS(gateway(server.address()), "9876543210", "Hi"), "quota exceeded");

    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    SmsGateway g = gateway(QStringLiteral("http://127.0.0.1:%1").arg(port));
    g.sendUrl = g.address + "/go?p=$password$&m=$msg$";
    const QString answer = sendSMS(g, "9876543210", "Hi");
    EXPECT_TRUE(answer.startsWith("Problem on sending sms : ")) << qPrintable(answer);
    EXPECT_FALSE(answer.contains("s3cret")) << qPrintable(answer);
}

TEST(SmsSenderTest, TheSaleMessageFillsEveryPlaceholderOnce)
{
    const SaleSmsValues v{"$VehNo$ RAVI", QDate(2024, 3, 5), "125", "590.00"};
    EXPECT_EQ(fillSaleSMS("Bill $BillNo$ dated $Date$ for Rs. $Amount$", v), "Bill 125 dated 05/03/2024 for Rs. 590.00");
    EXPECT_EQ(fillSaleSMS("Dear $VehNo$, $BillNo$/$BillNo$ $billno$", v), "Dear $VehNo$ RAVI, 125/125 $billno$");
    EXPECT_EQ(fillSaleSMS("Hi $VehNo$.", {}), "Hi .");
}

class SaleTemplateTest : public DbTest {};

TEST_F(SaleTemplateTest, TheTemplateIsTheSaleBillRowOrNothing)
{
    EXPECT_EQ(okValue(saleSMSTemplate(db)), "");
    insertRow("WordDoc", {{"Code", 1}, {"Name", "Other"}, {"Particular", "x"}});
    insertRow("WordDoc", {{"Code", 2}, {"Name", "SMSSaleBill"}, {"Particular", "Bill $BillNo$"}});
    const Fetched<QString> t = saleSMSTemplate(db);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.value(), "Bill $BillNo$");
}

}  // namespace
