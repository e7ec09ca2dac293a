/*
 * Drives the photograph cropper with mouse events and button clicks and checks frame, zoom,
 * preview and saved file. The parametrised cases start from a 640 x 480 picture stored at the
 * working path and opened in a new window; each is a function that gets the window and a Mouse
 * aimed at its picture. Blinking and scrolling run on Clock, which the test moves forward itself.
 * The last two tests make their own files to check an unreadable picture, a failed write and a
 * link in the photograph's place.
 */
#include "core/clock.h"
#include "core/paths.h"
#include "students/outpassstore.h"
#include "students/ui/cropimagewindow.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

using namespace students;

namespace {

// Mouse steps on the shown picture, as the user makes them.
struct Mouse {
    QWidget* target;
    // sendEvent delivers at once, so the window has reacted when this returns. As in Qt's own
    // events, `button` is the one that caused the event and `held` the state after it: a press
    // includes the left button, a release no longer does.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void hover(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Makes one move straight to the end and releases; a case that needs time to pass in mid-drag
    // has to send the steps itself.
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

struct CropCase {
    const char* name;
    std::function<void(frmCropImage&, Mouse&)> run;
};

class CropImageTest : public DbTest, public ::testing::WithParamInterface<CropCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // QImage::save does not create folders, so the folder has to be there first.
        ASSERT_FALSE(ensurePhotoFolder().failed());
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(workingPhotoPath(), "BMP"));
    }
};

// At 100 percent this draws a frame at (10, 20), 100 wide and 80 high.
void frameAt100(frmCropImage& w, Mouse& m) { m.drag({10, 20}, {110, 100}); }

const CropCase kCases[] = {
    {"ZoomScalesTheShownPicture",
     [](frmCropImage& w, Mouse&) {
         // The value is a percentage: 20 percent of 640 is 128, and 500 percent is 3200.
         w.HScroll2->setValue(20);
         EXPECT_EQ(w.shownPicture().width(), 128);
         EXPECT_EQ(w.pic->width(), 128);
         w.HScroll2->setValue(500);
         EXPECT_EQ(w.shownPicture().width(), 3200);
         EXPECT_TRUE(w.HScroll1->isEnabled());
     }},
    {"FrameFollowsTheZoom",
     [](frmCropImage& w, Mouse& m) {
         frameAt100(w, m);
         EXPECT_EQ(w.frameRect(), QRect(10, 20, 100, 80));
         EXPECT_TRUE(w.cmdCrop->isEnabled());
         EXPECT_TRUE(w.blinking());
         // The frame keeps its place on the picture, so at 200 percent its offsets and its size
         // all double.
         w.HScroll2->setValue(200);
         EXPECT_EQ(w.frameRect(), QRect(20, 40, 200, 160));
     }},
    {"ReleaseAtTwoHundredGivesTheUnzoomedFrame",
     [](frmCropImage& w, Mouse& m) {
         w.HScroll2->setValue(200);
         // The drag covers 200 x 100 shown pixels from (40, 60); halved, that is 100 x 50 from
         // (20, 30) on the unzoomed picture.
         m.drag({40, 60}, {240, 160});
         EXPECT_EQ(w.frameRect().width(), 200);
         EXPECT_EQ(w.unzoomedFrame(), QRect(20, 30, 100, 50));
         EXPECT_TRUE(w.previewShown());
     }},
    {"DraggingLeftPastTheEdgeStopsAtZero",
     [](frmCropImage& w, Mouse& m) {
         // The end at x = -30 is held to 0, so the width is 50 and not 80.
         m.drag({50, 50}, {-30, 90});
         EXPECT_EQ(w.frameRect(), QRect(0, 50, 50, 40));
     }},
    {"TwoPixelDragShowsNoPreviewYetCropIsEnabled",
     [](frmCropImage& w, Mouse& m) {
         // So small a frame still counts and can be cropped; only the preview is left out.
         m.drag({50, 50}, {52, 52});
         EXPECT_TRUE(w.frameExists());
         EXPECT_FALSE(w.previewShown());
         EXPECT_TRUE(w.cmdCrop->isEnabled());
     }},
    {"ClickWithoutMovingMakesNoFrame",
     [](frmCropImage& w, Mouse& m) {
         m.drag({50, 50}, {50, 50});
         EXPECT_FALSE(w.frameExists());
         EXPECT_FALSE(w.cmdCrop->isEnabled());
     }},
    {"DraggingTheLeftEdgeAcrossTheRightFlipsTheFrame",
     [](frmCropImage& w, Mouse& m) {
         frameAt100(w, m);
         m.hover({10, 60});
         EXPECT_EQ(w.pic->cursor().shape(), Qt::SizeHorCursor);
         // The left edge goes from 10 to 150, past the right edge at 110. The old right edge
         // becomes the left one and the width is 150 - 110 = 40; top and height stay.
         m.drag({10, 60}, {150, 60});
         EXPECT_EQ(w.frameRect(), QRect(110, 20, 40, 80));
     }},
    {"PressInsideMovesTheFrameWithinThePicture",
     [](frmCropImage& w, Mouse& m) {
         frameAt100(w, m);
         // The press lies inside the frame, so the frame moves instead of being drawn anew. Going
         // 640 to the right would put it at 650; it stops at 640 - 100 = 540.
         m.drag({60, 60}, {700, 60});
         EXPECT_EQ(w.frameRect(), QRect(540, 20, 100, 80));
     }},
    {"BlinkAndAutoScrollRunOnTheClock",
     [](frmCropImage& w, Mouse& m) {
         frameAt100(w, m);
         EXPECT_FALSE(w.blinkPhase());
         Clock::advance(25);
         EXPECT_TRUE(w.blinkPhase());
         Clock::advance(25);
         EXPECT_FALSE(w.blinkPhase());
         // A drag held at the viewport's left edge scrolls by 3 every 20 ms down to 0..2.
         w.cmdClear->click();
         EXPECT_FALSE(w.blinking());
         w.HScroll2->setValue(200);
         w.HScroll1->setValue(10);
         // At scroll value 10 the picture's x = 10 lies at the viewport's left edge, which is
         // where the drag has to be held.
         const int left = w.HScroll1->value();
         m.send(QEvent::MouseButtonPress, {left + 200, 100}, Qt::LeftButton, Qt::LeftButton);
         m.send(QEvent::MouseMove, {left, 120}, Qt::NoButton, Qt::LeftButton);
         // One step gives 10 - 3 = 7. The 200 ms that follow leave time for ten more, enough to
         // reach the end and show that the value stays at 0 or above.
         Clock::advance(20);
         EXPECT_EQ(w.HScroll1->value(), 7);
         Clock::advance(200);
         EXPECT_GE(w.HScroll1->value(), 0);
         EXPECT_LE(w.HScroll1->value(), 2);
         m.send(QEvent::MouseButtonRelease, {left, 120}, Qt::LeftButton, Qt::NoButton);
     }},
    {"CropAtTwoHundredKeepsTheZoomAndSaveWritesThatSize",
     [](frmCropImage& w, Mouse& m) {
         w.HScroll2->setValue(200);
         m.drag({40, 60}, {240, 160});
         // The crop takes the unzoomed 100 x 50 part while the zoom stays at 200, so 200 x 100 is
         // shown, and the shown size is what gets saved.
         w.cmdCrop->click();
         EXPECT_EQ(w.HScroll2->value(), 200);
         EXPECT_EQ(w.unzoomedSize(), QSize(100, 50));
         EXPECT_EQ(w.shownPicture().size(), QSize(200, 100));
         EXPECT_FALSE(w.frameExists());
         EXPECT_TRUE(w.cmdReset->isEnabled());
         w.cmdSave->click();
         QImageReader saved(outPassPhotoPath("1", "12"));
         EXPECT_EQ(saved.format(), "bmp");
         EXPECT_EQ(saved.size(), QSize(200, 100));
         EXPECT_EQ(w.result(), QDialog::Accepted);
     }},
    {"ResetReloadsTheOpeningPicture",
     [](frmCropImage& w, Mouse& m) {
         // At 100 percent this crop is 200 x 100. Neither it nor the later zoom of 50 survives the
         // reset, after which there is nothing left to reset and the button goes off.
         m.drag({40, 60}, {240, 160});
         w.cmdCrop->click();
         w.HScroll2->setValue(50);
         w.cmdReset->click();
         EXPECT_EQ(w.HScroll2->value(), 100);
         EXPECT_EQ(w.shownPicture().size(), QSize(640, 480));
         EXPECT_FALSE(w.cmdReset->isEnabled());
     }},
};

TEST_P(CropImageTest, MouseAndButtons)
{
    frmCropImage w;
    // Both values go into the path of the saved photograph, so they must be set before cmdSave is
    // clicked.
    w.strAdmNo = QStringLiteral("12");
    w.strPeriod = QStringLiteral("1");
    ASSERT_TRUE(w.openPicture(workingPhotoPath()));
    EXPECT_EQ(w.Pic2->size(), QSize(320, 240));
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.cmdCrop->isEnabled());
    Mouse mouse{w.pic};
    GetParam().run(w, mouse);
}

INSTANTIATE_TEST_SUITE_P(Cases, CropImageTest, ::testing::ValuesIn(kCases), caseName<CropCase>);

// Built on DbTest directly, so the folder and the working picture are made here. The same window
// first fails to open a file and then opens a good one: a failed open must leave it usable.
TEST_F(DbTest, CropperReportsAnUnreadablePictureAndAFailedWrite)
{
    ASSERT_FALSE(ensurePhotoFolder().failed());
    QFile junk(workingPhotoPath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    frmCropImage w;
    EXPECT_FALSE(w.openPicture(workingPhotoPath()));
    EXPECT_TRUE(messages.last().contains("cannot be read"));

    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(workingPhotoPath(), "BMP"));
    ASSERT_TRUE(w.openPicture(workingPhotoPath()));
    w.strAdmNo = QStringLiteral("12");
    w.strPeriod = QStringLiteral("1");
    // A folder in the photograph's place: the write fails and is said.
    ASSERT_TRUE(QDir().mkpath(outPassPhotoPath("1", "12")));
    // Drops the box from the failed open, so that the count below is of the save alone.
    messages.clear();
    w.cmdSave->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// A link in the photograph's place that leads outside OutpassPictures (to a file, or to
// none yet) is not written through: the saved photograph takes the link's place and the
// file elsewhere stays as it was.
TEST_F(DbTest, CropperSaveDoesNotWriteThroughALinkLeadingOutsideTheFolder)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_FALSE(ensurePhotoFolder().failed());
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(workingPhotoPath(), "BMP"));
    const QString existing = elsewhere.filePath("kept.txt");
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("not the program's");
    kept.close();
    for (const QString& target : {existing, elsewhere.filePath("none-yet.jpg")}) {
        const QString photo = outPassPhotoPath("1", "12");
        // QFile::link does not replace an existing name, and the first round leaves its saved
        // photograph there.
        QFile::remove(photo);
        ASSERT_TRUE(QFile::link(target, photo));
        frmCropImage w;
        w.strAdmNo = QStringLiteral("12");
        w.strPeriod = QStringLiteral("1");
        ASSERT_TRUE(w.openPicture(workingPhotoPath()));
        w.cmdSave->click();
        EXPECT_EQ(w.result(), QDialog::Accepted) << qPrintable(target);
        EXPECT_FALSE(QFileInfo(photo).isSymLink()) << qPrintable(target);
        EXPECT_EQ(QImageReader(photo).size(), QSize(30, 20)) << qPrintable(target);
    }
    QFile after(existing);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), "not the program's");
    // Writing through the second link would have created this file.
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("none-yet.jpg")));
}

}  // namespace
