// The Send SMS window driven as a user would: its boxes, the list a file fills, and a
// run's buttons and end message.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/openfilechooser.h"
#include "sms/ui/sendsmswindow.h"
#include "support/fixture.h"
#include "support/loopbackgateway.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

namespace {

class SendSmsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_chooser = openFileChooser();
        openFileChooser() = [this](QWidget*, const QString& filter) {
            filters << filter;
            return chosen;
        };
        g_strSMSSendUrl = server.address() + "/send?to=$mobileno$&text=$msg$&key=$password$";
        g_strSMSPassword = "Pa55-word!";
    }
    void TearDown() override
    {
        openFileChooser() = m_chooser;
        g_strSMSSendUrl.clear();
        g_strSMSPassword.clear();
    }
    static QString fixture(const QString& name)
    {
        return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/" + name);
    }
    QStringList listRow(int row) const
    {
        QStringList texts;
        for (int c = 0; c < window.msgItem->cols(); ++c) texts << window.msgItem->textMatrix(row, c);
        return texts;
    }
    void load(const QString& path)
    {
        chosen = path;
        QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    }

    MessageRecorder messages;
    LoopbackGateway server;
    frmSendSMS window;
    QString chosen;
    QStringList filters;

private:
    OpenFileChooser m_chooser;
};

TEST_F(SendSmsWindowTest, OpensWithItsBoxesAndAnEmptyListOfThreeHeadings)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), "Send SMS");
    QStringList labels;
    for (QLabel* l : window.findChildren<QLabel*>()) labels << l->text();
    EXPECT_EQ(labels, QStringList({"Mobile No. Column", "Message Column", "Excel File (.xls)"}));
    EXPECT_TRUE(window.txtExcelFilePath->isReadOnly());
    EXPECT_EQ(window.cmdTestFile->text(), "...");
    EXPECT_EQ(window.cmdSendSMS->text(), "Send SMS");
    EXPECT_EQ(window.msgItem->rows(), 1);
    EXPECT_EQ(window.msgItem->fixedRows(), 0);
    EXPECT_EQ(window.msgItem->fixedCols(), 0);
    EXPECT_EQ(listRow(0), QStringList({"SN", "Mobile", "Message"}));
    EXPECT_LT(window.msgItem->colWidth(0), window.msgItem->colWidth(1));
    EXPECT_LT(window.msgItem->colWidth(1), window.msgItem->colWidth(2));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // Nothing is cut off: every control lies inside the fixed window.
    for (QWidget* w : {static_cast<QWidget*>(window.txtMessageColumn), static_cast<QWidget*>(window.cmdSendSMS),
                       static_cast<QWidget*>(window.msgItem)})
        EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())));
}

TEST_F(SendSmsWindowTest, TheColumnBoxesTakeDigitsOnly)
{
    window.show();
    QTest::keyClicks(window.txtMobileNoColumn, "1a.-2");
    QTest::keyClicks(window.txtMessageColumn, "x5-.");
    EXPECT_EQ(window.txtMobileNoColumn->text(), "12");
    EXPECT_EQ(window.txtMessageColumn->text(), "5");
}

TEST_F(SendSmsWindowTest, ALoadedFileFixesTheHeadingRowAndTheNumberColumn)
{
    load(fixture("bulk.xls"));
    EXPECT_EQ(filters, QStringList{"Excel Files (*.xls)"});
    EXPECT_EQ(window.txtExcelFilePath->text(), fixture("bulk.xls"));
    ASSERT_EQ(window.msgItem->rows(), 4);
    EXPECT_EQ(window.msgItem->fixedRows(), 1);
    EXPECT_EQ(window.msgItem->fixedCols(), 1);
    EXPECT_EQ(listRow(0), QStringList({"SN", "Mobile", "Message"}));
    EXPECT_EQ(listRow(1), QStringList({"1", "9876543210", "Hi A"}));
    EXPECT_EQ(listRow(3), QStringList({"3", "12345", ""}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(SendSmsWindowTest, ASecondFileReplacesTheListAndACancelledOneChangesNothing)
{
    load(fixture("bulk.xls"));
    window.txtMobileNoColumn->setText("3");
    window.txtMessageColumn->setText("5");
    load(fixture("bulk.xls"));
    ASSERT_EQ(window.msgItem->rows(), 4);
    EXPECT_EQ(listRow(1), QStringList({"1", "9800000001", "Alt one"}));
    load("");
    EXPECT_EQ(window.txtExcelFilePath->text(), fixture("bulk.xls"));
    EXPECT_EQ(window.msgItem->rows(), 4);
    window.txtMobileNoColumn->setText("4");
    load(fixture("bulk.xls"));
    EXPECT_EQ(window.msgItem->rows(), 1);
    EXPECT_EQ(window.msgItem->fixedRows(), 0);
    EXPECT_EQ(listRow(0), QStringList({"SN", "Mobile", "Message"}));
}

TEST_F(SendSmsWindowTest, AnUnreadableFileIsReportedAndTheListStays)
{
    load(fixture("bulk.xls"));
    load(fixture("README.md"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Cannot read the file - ")) << qPrintable(messages.last());
    EXPECT_EQ(window.txtExcelFilePath->text(), fixture("bulk.xls"));
    EXPECT_EQ(window.msgItem->rows(), 4);
}

TEST_F(SendSmsWindowTest, SendSmsTwiceSendsEveryMessageTwiceWithTheButtonsHeld)
{
    load(fixture("bulk.xls"));
    QList<bool> enabledDuringRun;
    QObject::connect(&window, &frmSendSMS::progressed, [&] {
        enabledDuringRun << (window.cmdTestFile->isEnabled() || window.cmdSendSMS->isEnabled());
    });
    QTest::mouseClick(window.cmdSendSMS, Qt::LeftButton);
    QTest::mouseClick(window.cmdSendSMS, Qt::LeftButton);
    EXPECT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.requests[0], server.requests[2]);
    EXPECT_TRUE(server.requests[1].contains("to=9876543211&text=Hi%20B"));
    EXPECT_EQ(messages.texts(), QStringList({"SMS sent : 2\rNot sent : 1", "SMS sent : 2\rNot sent : 1"}));
    ASSERT_FALSE(enabledDuringRun.isEmpty());
    EXPECT_FALSE(enabledDuringRun.contains(true));
    EXPECT_TRUE(window.cmdSendSMS->isEnabled());
}

TEST_F(SendSmsWindowTest, AStoppedGatewayShowsEveryValidRowAsNotSentWithoutThePassword)
{
    load(fixture("bulk.xls"));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    g_strSMSSendUrl = QStringLiteral("http://127.0.0.1:%1/send?key=$password$&to=$mobileno$&text=$msg$")
                          .arg(closed.serverPort());
    closed.close();
    QTest::mouseClick(window.cmdSendSMS, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"SMS sent : 0\rNot sent : 3"});
    for (const QString& text : messages.texts()) EXPECT_FALSE(text.contains("Pa55"));
}

TEST_F(SendSmsWindowTest, InsideTheMainWindowItHasNeitherMinimiseNorMaximiseBox)
{
    QMdiArea area;
    QMdiSubWindow* frame = area.addSubWindow(new frmSendSMS);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

}  // namespace
