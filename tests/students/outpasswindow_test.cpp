/*
 * Drives the out-pass window as a user would, by clicking its buttons and reading its boxes. The
 * window takes period, user, year and hostel mode from globals, so the fixture sets these before a
 * window is made and clears them afterwards. The two dialogs that would wait for a user are
 * replaced by functions: the file chooser for the whole fixture, the cropper in each window by the
 * test that needs it. Pictures are real files, so the photograph tests compare sizes on disk with
 * what the window shows.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/ui/datebox.h"
#include "core/ui/openfilechooser.h"
#include "students/outpassstore.h"
#include "students/ui/cropimagewindow.h"
#include "students/ui/studentoutpasswindow.h"
#include "support/fixture.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace students;

namespace {

class OutPassWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strUserCode = QStringLiteral("7");
        g_strYear = QStringLiteral("2019");
        g_blnUseAsHostelSoftware = true;
        insertRow("StudentSchool", {{"Code", "S1"}, {"Name", "ASHA"}, {"FName", "MOHAN"}, {"AdmNo", "A17"}});
        m_chooser = openFileChooser();
        // openFileChooser() gives access to one shared function, so this replaces the chooser for
        // all callers. The lambda holds `this`, which is why TearDown must put the old one back
        // before the fixture is gone.
        openFileChooser() = [this](QWidget*, const QString&) {
            ++chooserAsked;
            return chosenFile;
        };
    }
    void TearDown() override
    {
        openFileChooser() = m_chooser;
        // The windows are deleted while the globals and the database they work with are still
        // there.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmStudentOutPass*>(w)) delete w;
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        g_strYear.clear();
        g_blnUseAsHostelSoftware = false;
        DbTest::TearDown();
    }
    frmStudentOutPass* window()
    {
        auto* w = new frmStudentOutPass;
        // Everything is set before show(), because a window opened over existing passes already
        // displays the last one. It has no parent; TearDown deletes it.
        w->m_strFormCaption = QStringLiteral("Student Out Pass ");
        w->m_strTableName = QStringLiteral("StudentOutPass");
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
        return w;
    }
    void passRow(qint64 code, qint64 number, qint64 period)
    {
        // Inserted directly, so that a test can choose code and number independently, which saving
        // through the store would not allow.
        insertRow("StudentOutPass", {{"Code", code}, {"Name", number}, {"PartyCode", "S1"}, {"Remark", "R"},
                                     {"IsInUse", true}, {"ExhibitionCode", period}, {"Date", "2019-08-05"}});
    }
    // A picture file of that size and colour.
    static void picture(const QString& path, QSize size, Qt::GlobalColor colour)
    {
        // ASSERT leaves this helper but not the test that called it. The folder is made first
        // because QImage::save() does not create one.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "BMP"));
    }
    // A missing file gives an invalid size, so comparing sizes also proves that the file exists.
    static QSize sizeOf(const QString& path) { return QImageReader(path).size(); }

    // Left empty, it stands for a user who cancelled the chooser.
    QString chosenFile;
    int chooserAsked = 0;

private:
    OpenFileChooser m_chooser;
};

TEST_F(OutPassWindowTest, AddFillsTheTimeOfTheTwelveHourClock)
{
    Clock::useManual(QDateTime(QDate(2019, 8, 5), QTime(15, 5)));
    frmStudentOutPass* w = window();
    w->form->cmdAdd->click();
    EXPECT_EQ(w->txtTime->text(), "03:05 PM");
    EXPECT_EQ(w->dtpDate->date(), QDate(2019, 8, 5));
    EXPECT_TRUE(w->windowTitle().endsWith(" -Add"));
    w->form->cmdCancel->click();
    // The clock moves between the two clicks, so the second Add must read the time again and not
    // reuse the earlier text.
    Clock::useManual(QDateTime(QDate(2019, 8, 6), QTime(0, 10)));
    w->form->cmdAdd->click();
    EXPECT_EQ(w->txtTime->text(), "12:10 AM");
}

TEST_F(OutPassWindowTest, EmptySaveNamesBothReasonsAndFocusesTheName)
{
    frmStudentOutPass* w = window();
    // Focus is kept per active window, so the window is made active before focus is set and
    // checked.
    QApplication::setActiveWindow(w);
    w->form->cmdAdd->click();
    // The focus starts on the narration, so finding it on the name afterwards shows that the
    // refused save moved it there.
    w->txtRemark->setFocus();
    w->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\rNarration cannot be blank\r");
    EXPECT_EQ(w->focusWidget(), w->txtPartyName);
    // A refused save leaves the window in Add mode with the entries still open to correct.
    EXPECT_TRUE(w->windowTitle().endsWith(" -Add"));

    w->txtPartyCode->setText("S1");
    w->txtRemark->setPlainText("  ");
    w->form->cmdSave->click();
    EXPECT_TRUE(w->windowTitle().endsWith(" -View"));
    EXPECT_EQ(w->txtSlNo->text(), "1");
    EXPECT_EQ(value("SELECT Remark FROM StudentOutPass").toString(), "  ");
}

TEST_F(OutPassWindowTest, ModifiedPassShowsItsLastVersionAndGoToComparesText)
{
    passRow(1, 5, 1);
    passRow(2, 7, 1);
    frmStudentOutPass* w = window();
    // The window opens on the highest number, pass 7.
    EXPECT_EQ(w->txtSlNo->text(), "7");
    w->cmdPrevious->click();
    ASSERT_EQ(w->txtSlNo->text(), "5");
    // Each round retires the version shown and saves a new one, so pass 5 goes from code 1 to 3
    // and then to 4. The second round works because the window takes over the new code after
    // saving.
    for (const char* remark : {"SECOND", "THIRD"}) {
        w->form->cmdModify->click();
        w->txtRemark->setPlainText(QLatin1String(remark));
        w->form->cmdSave->click();
    }
    EXPECT_EQ(w->txtCode->text(), "4");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StudentOutPass WHERE Name = 5").toInt(), 3);
    // Leaving pass 5 and coming back makes the window look it up again. Last shows pass 7, whose
    // code 2 is below 4, so the moves go by number and not by code.
    w->cmdLast->click();
    w->cmdPrevious->click();
    EXPECT_EQ(w->txtCode->text(), "4");
    EXPECT_EQ(w->txtRemark->toPlainText(), "THIRD");
    // Hostel display of the student.
    EXPECT_EQ(w->txtPartyName->text(), "ASHA - A17");
    // The student has no address or phone, so the father is all that is left of the joined text.
    EXPECT_EQ(w->txtAddress->toPlainText(), "MOHAN");
}

TEST_F(OutPassWindowTest, GuardianPhotoGoesThroughTheCropperUnderThePeriodsName)
{
    // Both periods have a pass 12, so a photograph named by number alone would show up under both.
    passRow(1, 12, 1);
    passRow(2, 12, 2);
    const QString own = outPassPhotoPath("1", "12");
    picture(own, {60, 80}, Qt::blue);
    frmStudentOutPass* w = window();
    ASSERT_EQ(w->txtSlNo->text(), "12");
    EXPECT_FALSE(w->picPhoto->pixmap().isNull());

    // Closing the cropper by its title bar keeps the earlier photograph.
    w->runCropper = [](frmCropImage& c) { c.reject(); };
    w->cmdPhoto->click();
    // The cropper works on a copy, which is why the working file exists at full size while the
    // pass's own photograph is untouched.
    EXPECT_EQ(sizeOf(workingPhotoPath()), QSize(60, 80));
    EXPECT_EQ(sizeOf(own), QSize(60, 80));
    EXPECT_FALSE(w->picPhoto->pixmap().isNull());

    // Save Picture writes the period's file, which the window then shows.
    QSize opened;
    w->runCropper = [&opened](frmCropImage& c) {
        opened = c.shownPicture().size();
        // At 50 the picture is halved in both directions, so 60 by 80 is saved as 30 by 40.
        c.HScroll2->setValue(50);
        c.cmdSave->click();
    };
    w->cmdPhoto->click();
    EXPECT_EQ(opened, QSize(60, 80));
    EXPECT_EQ(sizeOf(own), QSize(30, 40));
    EXPECT_FALSE(w->picPhoto->pixmap().isNull());

    // Pass 12 of the next period has no photograph of its own.
    g_strExhibitionCode = QStringLiteral("2");
    // getDetail() takes the code, here 2, while the period comes from the global, so the global
    // has to change first.
    w->getDetail("2");
    EXPECT_TRUE(w->picPhoto->pixmap().isNull());
}

TEST_F(OutPassWindowTest, PassWithoutPhotographStartsFromTheCameraPictureElseAsks)
{
    passRow(1, 3, 1);
    frmStudentOutPass* w = window();
    QSize opened;
    // This cropper notes the size and saves nothing, so the pass still has no photograph at the
    // end.
    w->runCropper = [&opened](frmCropImage& c) { opened = c.shownPicture().size(); };

    // No camera picture: the user is asked, and Cancel does nothing.
    w->cmdPhoto->click();
    EXPECT_EQ(chooserAsked, 1);
    // The size was never set, which shows that the cropper did not open after Cancel.
    EXPECT_FALSE(opened.isValid());

    picture(programPath("Photographs/current.jpg"), {90, 70}, Qt::red);
    w->cmdPhoto->click();
    // The count is still 1 from the first click: with a camera picture present the user is not
    // asked.
    EXPECT_EQ(chooserAsked, 1);
    EXPECT_EQ(opened, QSize(90, 70));
    EXPECT_TRUE(w->picPhoto->pixmap().isNull());
}

TEST_F(OutPassWindowTest, PrintIsHiddenForPaymentsAndWhileEditing)
{
    frmStudentOutPass* w = window();
    EXPECT_TRUE(w->cmdPrint->isVisible());
    w->form->cmdAdd->click();
    EXPECT_FALSE(w->cmdPrint->isVisible());
    EXPECT_FALSE(w->cmdPhoto->isVisible());
    w->form->cmdCancel->click();
    auto* payment = new frmStudentOutPass;
    // Set before show(). A window that was not yet shown would report the button as invisible in
    // any case, so show() is needed for the check to mean something.
    payment->m_blnIsPayment = true;
    payment->show();
    EXPECT_FALSE(payment->cmdPrint->isVisible());
}

}  // namespace
