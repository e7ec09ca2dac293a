/*
 * Lets the user frame, zoom and crop a picture, and writes the result as an out-pass photograph.
 * m_original holds the picture at 100 per cent and m_shown is a scaled copy of it. The frame is
 * likewise kept in both scales: m_rect serves the mouse, m_unzoomed the preview, the crop and
 * later zooms. CropCanvas paints from the dialog's state and passes its mouse events back, and
 * press decides whether the drags up to the release draw, move or resize. openPicture has to
 * succeed first, and strPeriod and strAdmNo must be set before save.
 */
#include "students/ui/cropimagewindow.h"

#include "core/clock.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"
#include "students/outpassstore.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QDir>
#include <algorithm>
#include <cmath>

using boxes::named;
using boxes::twips;

namespace {

constexpr int kBlinkMs = 25;
constexpr int kAutoScrollMs = 20;
constexpr int kEdge = 2;  // how near an edge the pointer takes it, and starts a scroll

// Rounds to the nearest whole number, halves to even.
int whole(double v) { return int(std::nearbyint(v)); }

}  // namespace

// The shown picture: draws the zoomed picture and the frame's outline over it, and hands
// its mouse to the dialog.
class CropCanvas : public QWidget {
public:
    explicit CropCanvas(frmCropImage* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("pic"));
        // Without tracking, moves with no button held would not arrive, and hover could not set
        // the cursor or the edge flags that press relies on.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_owner->shownPicture());
        const QRect r = m_owner->outline();
        // A default QRect has width and height 0 and so means no outline. A band with just one
        // side at 0 is still drawn, as a line.
        if (r.width() == 0 && r.height() == 0) return;
        // A dotted outline that shows on light and dark pictures alike; the blink lays a
        // solid one over it.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // White xored with a pixel inverts its colour, turning black to white and white to black.
        p.setPen(QPen(Qt::white, 1, m_owner->blinkPhase() ? Qt::SolidLine : Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(r.topLeft(), QSize(r.width(), r.height())));
    }
    void mousePressEvent(QMouseEvent* e) override { m_owner->press(e->position()); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Compares the whole set of buttons: a move with left and right held together goes to
        // hover, not drag.
        if (e->buttons() == Qt::LeftButton)
            m_owner->drag(e->position());
        else
            m_owner->hover(e->position());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { m_owner->release(e->position()); }

private:
    frmCropImage* m_owner;
};

frmCropImage::frmCropImage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCropImage"));
    setWindowTitle(QStringLiteral("Crop Image"));
    setModal(true);
    setFixedSize(twips(12795), twips(6675));

    Picholder = named(new QFrame(this), "Picholder");
    Picholder->setFrameShape(QFrame::Box);
    Picholder->setGeometry(twips(120), twips(240), twips(6615), twips(5415));
    // As a child of the viewport the picture is clipped by it, and scrolling only has to move it.
    pic = new CropCanvas(this, Picholder);

    VScroll1 = named(new QScrollBar(Qt::Vertical, this), "VScroll1");
    HScroll1 = named(new QScrollBar(Qt::Horizontal, this), "HScroll1");
    HScroll2 = named(new QScrollBar(Qt::Horizontal, this), "HScroll2");
    HScroll2->setRange(20, 500);
    HScroll2->setSingleStep(1);
    HScroll2->setPageStep(10);
    // Set before the signals are connected below, so that zoom does not run while there is no
    // picture yet.
    HScroll2->setValue(100);
    const QRect v = Picholder->geometry();
    const int bar = VScroll1->sizeHint().width();
    VScroll1->setGeometry(v.right() + 1, v.top(), bar, v.height());
    HScroll1->setGeometry(v.left(), v.bottom() + 1, v.width(), bar);
    HScroll2->setGeometry(v.left(), HScroll1->geometry().bottom() + 1 + 5, v.width(), bar);

    fraPreview = named(new QGroupBox(QStringLiteral("Preview"), this), "fraPreview");
    const int previewLeft = v.right() + 1 + bar + 10;
    fraPreview->setGeometry(previewLeft, twips(240), twips(5415), twips(4095));
    Pic2 = named(new QLabel(fraPreview), "Pic2");
    Pic2->setAutoFillBackground(true);
    QPalette white = Pic2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Pic2->setPalette(white);
    Pic2->move(8, 20);

    const auto button = [this, previewLeft](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setGeometry(previewLeft, twips(top), twips(2652), twips(372));
        b->setEnabled(false);
        return b;
    };
    cmdCrop = button("cmdCrop", "Crop", 4440);
    cmdClear = button("cmdClear", "Clear Selection", 4920);
    cmdReset = button("cmdReset", "Reset", 5400);
    cmdSave = button("cmdSave", "Save Picture", 5880);
    // Saving needs no frame, since it writes the shown picture as it stands.
    cmdSave->setEnabled(true);

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int z) { zoom(z); });
    connect(cmdCrop, &QPushButton::clicked, this, [this] { crop(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { clearSelection(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { reset(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
}

frmCropImage::~frmCropImage()
{
    // Both ticks book their own successor on this dialog, so whatever is still pending is
    // cancelled before the dialog goes.
    Clock::cancel(m_blinkId);
    Clock::cancel(m_scrollId);
}

bool frmCropImage::openPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // Nothing has been changed up to here, so a picture opened earlier stays in place after a
    // failure.
    if (image.isNull()) {
        showFailure(plainFailure(QStringLiteral("The picture %1 cannot be read").arg(QDir::toNativeSeparators(path))));
        return false;
    }
    m_opened = path;
    // RGB32 carries no alpha channel, so transparency ends here and later scaling, copying and
    // saving deal with one format.
    m_original = image.convertToFormat(QImage::Format_RGB32);
    showPicture(m_original);
    // Needs m_shown from showPicture, as the scroll ranges come from its size.
    setUpScroll();
    // The preview keeps half the opening picture's size for the whole opening.
    Pic2->setFixedSize(m_original.width() / 2, m_original.height() / 2);
    Pic2->clear();
    m_blinkPhase = false;
    // setUpScroll does not move a picture that scrolls; this puts it where the bars stand.
    placePicture();
    return true;
}

void frmCropImage::showPicture(const QImage& image)
{
    m_shown = image;
    // The canvas is exactly as large as the picture, which makes its mouse positions pixels of
    // m_shown.
    pic->resize(image.size());
    pic->update();
}

void frmCropImage::setUpScroll()
{
    const QSize view = Picholder->contentsRect().size();
    const int frame = Picholder->frameWidth();
    // A picture as large as the viewport scrolls; a smaller one is centred. Returns
    // where a centred picture starts, or -1 when it scrolls.
    const auto fit = [frame](QScrollBar* bar, int picture, int viewport) {
        // In a viewport of 400, a picture of 1000 gets the range 0 to 600, while one of 300 starts
        // 50 pixels inside the frame line.
        if (picture >= viewport) {
            bar->setRange(0, picture - viewport);
            bar->setSingleStep(1);
            bar->setPageStep(10);
            bar->setEnabled(true);
            return -1;
        }
        // The disabled state is also what tells placePicture to leave a centred picture alone.
        bar->setEnabled(false);
        return frame + (viewport - picture) / 2;
    };
    const int left = fit(HScroll1, m_shown.width(), view.width());
    const int top = fit(VScroll1, m_shown.height(), view.height());
    pic->move(left < 0 ? pic->x() : left, top < 0 ? pic->y() : top);
}

void frmCropImage::placePicture()
{
    const int frame = Picholder->frameWidth();
    // Value 0 puts the picture's edge just inside the frame line; each step up shifts the picture
    // one pixel left.
    if (HScroll1->isEnabled()) pic->move(frame - HScroll1->value(), pic->y());
    if (VScroll1->isEnabled()) pic->move(pic->x(), frame - VScroll1->value());
}

void frmCropImage::zoom(int percent)
{
    m_zoom = percent;
    const int w = whole(double(percent * m_original.width()) / 100);
    const int h = whole(double(percent * m_original.height()) / 100);
    // Scaled from m_original each time, so repeated zooming does not wear the picture down. A tiny
    // picture can round to nothing, as 2 pixels at 20 per cent give 0.4 and then 0, and an empty
    // image is shown instead.
    showPicture(w > 0 && h > 0 ? m_original.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage());
    setUpScroll();
    placePicture();
    if (m_frameExists) {
        // Worked out from m_unzoomed rather than the previous m_rect, so rounding does not build
        // up from zoom to zoom. An unzoomed width of 101 at 150 per cent is 151.5, shown as 152.
        m_rect = QRect(whole(double(percent) * m_unzoomed.x() / 100), whole(double(percent) * m_unzoomed.y() / 100),
                       whole(double(percent) * m_unzoomed.width() / 100),
                       whole(double(percent) * m_unzoomed.height() / 100));
        m_outline = m_rect;
    }
    m_blinkPhase = false;
    pic->update();
}

QPoint frmCropImage::clamped(QPointF at) const
{
    // The upper limit is the full width and height, not one less, because positions serve as frame
    // edges and a frame must be able to reach the picture's far side.
    return {std::clamp(whole(at.x()), 0, m_shown.width()), std::clamp(whole(at.y()), 0, m_shown.height())};
}

void frmCropImage::press(QPointF at)
{
    m_press = m_last = QPoint(whole(at.x()), whole(at.y()));
    stopBlink();
    if (!m_frameExists) return;
    const int x = m_press.x(), y = m_press.y();
    // Strictly inside means moving. With left 10 and width 50 that is x from 12 to 58, which
    // leaves 9 to 11 and 59 to 61 to the edge flags.
    if (m_rect.x() + 1 < x && x < m_rect.x() + m_rect.width() - 1 && m_rect.y() + 1 < y &&
        y < m_rect.y() + m_rect.height() - 1) {
        m_moving = true;
        // Remembers where in the frame it was taken, so the frame does not jump to the pointer on
        // the first drag.
        m_offset = QPoint(x - m_rect.x(), y - m_rect.y());
        return;
    }
    // These flags come from the last hover, so a resize depends on the pointer having moved over
    // the edge before the press.
    if (m_left || m_right || m_top || m_bottom) {
        m_resizing = true;
        return;
    }
    // A press elsewhere drops the frame, and m_press becomes the fixed corner of the next one.
    m_frameExists = false;
    m_rect = QRect(0, 0, 0, 0);
    m_outline = QRect();
    Pic2->clear();
    m_previewShown = false;
    pic->update();
}

void frmCropImage::drag(QPointF at)
{
    const QPoint pointer = clamped(at);
    QPoint p = pointer;
    m_current = p;
    if (m_frameExists && m_moving) {
        // Holds the frame within the picture: one 40 wide in a picture 200 wide stops at left 160.
        int left = std::max(0, p.x() - m_offset.x());
        int top = std::max(0, p.y() - m_offset.y());
        if (left + m_rect.width() > m_shown.width()) left = m_shown.width() - m_rect.width();
        if (top + m_rect.height() > m_shown.height()) top = m_shown.height() - m_rect.height();
        // Rebuilt from the held-back corner, because release places the frame at m_last minus
        // m_offset and must land where the outline was drawn. Until then m_rect keeps its old
        // place.
        p = QPoint(left + m_offset.x(), top + m_offset.y());
        m_outline = QRect(left, top, m_rect.width(), m_rect.height());
    } else if (m_frameExists && m_resizing) {
        int left = m_rect.x(), top = m_rect.y(), width = m_rect.width(), height = m_rect.height();
        if (m_left) {
            // The opposite edge stays put: left 10 and width 50 with the pointer at 25 become left
            // 25 and width 35.
            width = width + left - p.x();
            left = p.x();
        } else if (m_right) {
            width = p.x() - left;
        }
        if (m_top) {
            height = height + top - p.y();
            top = p.y();
        } else if (m_bottom) {
            height = p.y() - top;
        }
        // A diagonal pointer turns to the other diagonal when the frame flips.
        const auto swapDiagonal = [this] {
            const Qt::CursorShape shape = pic->cursor().shape();
            if (shape == Qt::SizeFDiagCursor) pic->setCursor(Qt::SizeBDiagCursor);
            else if (shape == Qt::SizeBDiagCursor) pic->setCursor(Qt::SizeFDiagCursor);
        };
        // Dragging past the opposite edge makes the size negative. Top 30 with height -10 becomes
        // top 20 with height 10, and the flags change over because the pointer now holds the other
        // edge.
        if (height < 0) {
            top += height;
            height = -height;
            m_top = !m_top;
            m_bottom = !m_bottom;
            swapDiagonal();
        }
        if (width < 0) {
            left += width;
            width = -width;
            m_left = !m_left;
            m_right = !m_right;
            swapDiagonal();
        }
        // Unlike a move, a resize writes m_rect at every step, since the next step measures from
        // it.
        m_rect = QRect(left, top, width, height);
        m_outline = m_rect;
    } else if (!m_frameExists) {
        // The smaller coordinate is the corner, so a band may be pulled out in any direction from
        // m_press.
        m_outline = QRect(std::min(m_press.x(), p.x()), std::min(m_press.y(), p.y()), std::abs(p.x() - m_press.x()),
                          std::abs(p.y() - m_press.y()));
    }
    m_last = p;
    pic->update();

    // Where the pointer stands in the viewport decides the scroll.
    const int inViewX = pic->x() - Picholder->frameWidth() + pointer.x();
    const int inViewY = pic->y() - Picholder->frameWidth() + pointer.y();
    const QSize view = Picholder->contentsRect().size();
    m_toLeft = inViewX < kEdge;
    m_toRight = inViewX > view.width() - kEdge;
    m_up = inViewY < kEdge;
    m_down = inViewY > view.height() - kEdge;
    setAutoScroll(m_toLeft || m_toRight || m_up || m_down);
}

void frmCropImage::updateEdgeFlags(QPoint p)
{
    const int X = m_rect.x(), Y = m_rect.y(), W = m_rect.width(), H = m_rect.height();
    const int x = p.x(), y = p.y();
    const auto within = [](int low, int v, int high) { return low < v && v < high; };
    // With the limits excluded, a kEdge of 2 takes the pointer up to one pixel either side of an
    // edge. The ranges overlap at the corners, where two flags are set and hover shows a diagonal
    // cursor.
    m_left = within(X - kEdge, x, X + kEdge) && within(Y - kEdge, y, Y + H + kEdge);
    m_right = within(X + W - kEdge, x, X + W + kEdge) && within(Y - kEdge, y, Y + H + kEdge);
    m_top = within(X - kEdge, x, X + W + kEdge) && within(Y - kEdge, y, Y + kEdge);
    m_bottom = within(X - kEdge, x, X + W + kEdge) && within(Y + H - kEdge, y, Y + H + kEdge);
}

void frmCropImage::hover(QPointF at)
{
    // Also prepares the next press, which reads these flags to tell a resize from a new frame.
    updateEdgeFlags(clamped(at));
    Qt::CursorShape shape = Qt::CrossCursor;
    if ((m_left || m_right) && !(m_top || m_bottom)) shape = Qt::SizeHorCursor;
    else if ((m_top || m_bottom) && !(m_left || m_right)) shape = Qt::SizeVerCursor;
    else if ((m_left && m_top) || (m_right && m_bottom)) shape = Qt::SizeFDiagCursor;
    else if ((m_left && m_bottom) || (m_right && m_top)) shape = Qt::SizeBDiagCursor;
    pic->setCursor(shape);
}

void frmCropImage::release(QPointF at)
{
    const QPoint p(whole(at.x()), whole(at.y()));
    // Press and release on the same pixel draw no frame; if none is left after the press, there is
    // nothing to crop.
    if (p == m_press) {
        if (!m_frameExists) cmdCrop->setEnabled(false);
        return;
    }
    if (!m_frameExists) {
        // Takes m_current, the last drag position, because it is clamped to the picture and the
        // release position is not.
        m_rect = QRect(std::min(m_press.x(), m_current.x()), std::min(m_press.y(), m_current.y()),
                       std::abs(m_press.x() - m_current.x()), std::abs(m_press.y() - m_current.y()));
        m_frameExists = true;
    } else if (m_moving) {
        m_rect.moveTo(m_last.x() - m_offset.x(), m_last.y() - m_offset.y());
    }
    m_outline = m_rect;
    m_moving = m_resizing = false;
    cmdClear->setEnabled(true);
    cmdCrop->setEnabled(true);
    startBlink();
    m_up = m_down = m_toLeft = m_toRight = false;
    setAutoScroll(false);
    const double scale = double(m_zoom) / 100;
    // Back to 100 per cent: at zoom 200, x 40 and width 101 become 20 and 50, as 50.5 rounds to
    // the even number.
    m_unzoomed = QRect(whole(m_rect.x() / scale), whole(m_rect.y() / scale), whole(m_rect.width() / scale),
                       whole(m_rect.height() / scale));
    drawPreview();
    pic->update();
}

void frmCropImage::drawPreview()
{
    Pic2->clear();
    m_previewShown = false;
    const int w = m_unzoomed.width(), h = m_unzoomed.height();
    // A frame under three pixels either way leaves the preview blank.
    if (w < 3 || h < 3) return;
    QPixmap preview(Pic2->size());
    preview.fill(Qt::white);
    QPainter p(&preview);
    // Half size and centred: in a picture opened 400 wide, a frame 100 wide is drawn 50 wide from
    // 75, the middle of a preview 200 wide.
    const QRectF target(whole((m_original.width() - w) / 4.0), whole((m_original.height() - h) / 4.0), w / 2.0,
                        h / 2.0);
    p.drawImage(target, m_original, QRectF(m_unzoomed));
    p.end();
    Pic2->setPixmap(preview);
    m_previewShown = true;
}

void frmCropImage::startBlink()
{
    // Cancels a running chain of ticks first, so that two never blink at once.
    stopBlink();
    m_blinkId = Clock::callAfter(kBlinkMs, this, [this] { blinkTick(); });
}

void frmCropImage::stopBlink()
{
    Clock::cancel(m_blinkId);
    m_blinkId = 0;
    m_blinkPhase = false;
    pic->update();
}

void frmCropImage::blinkTick()
{
    m_blinkPhase = !m_blinkPhase;
    pic->update();
    // Each tick books the next and keeps its id, which is what stopBlink cancels and blinking()
    // reports.
    m_blinkId = Clock::callAfter(kBlinkMs, this, [this] { blinkTick(); });
}

void frmCropImage::setAutoScroll(bool on)
{
    // drag calls this on every move; an id other than 0 means scrolling already runs, and it is
    // not started over.
    if (on && m_scrollId == 0) {
        m_scrollId = Clock::callAfter(kAutoScrollMs, this, [this] { autoScrollTick(); });
    } else if (!on) {
        Clock::cancel(m_scrollId);
        m_scrollId = 0;
    }
}

void frmCropImage::autoScrollTick()
{
    const auto step = [](QScrollBar* bar, bool back, bool forward) {
        // Moves by three only while a full step fits: 3 goes to 0, but 2 stays. The change reaches
        // placePicture through valueChanged, while the outline waits for the next mouse move.
        if (back && bar->value() > 2) bar->setValue(bar->value() - 3);
        if (forward && bar->value() < bar->maximum() - 2) bar->setValue(bar->value() + 3);
    };
    step(VScroll1, m_up, m_down);
    step(HScroll1, m_toLeft, m_toRight);
    m_scrollId = Clock::callAfter(kAutoScrollMs, this, [this] { autoScrollTick(); });
}

void frmCropImage::crop()
{
    // A frame under one pixel holds nothing to crop.
    if (m_unzoomed.width() < 1 || m_unzoomed.height() < 1) return;
    stopBlink();
    m_outline = QRect();
    // Cleared before zoom runs, which would otherwise scale the old frame and lay it over the
    // cropped picture.
    m_frameExists = false;
    Pic2->clear();
    m_previewShown = false;
    m_original = m_original.copy(m_unzoomed);
    // Called directly because the bar's value has not changed and would send no signal; the crop
    // keeps the present zoom.
    zoom(HScroll2->value());
    cmdCrop->setEnabled(false);
    cmdClear->setEnabled(false);
    cmdReset->setEnabled(true);
}

void frmCropImage::clearSelection()
{
    m_outline = QRect();
    Pic2->clear();
    m_previewShown = false;
    m_frameExists = false;
    cmdCrop->setEnabled(false);
    // Also repaints, which takes the cleared outline off the screen.
    stopBlink();
}

void frmCropImage::reset()
{
    // The file is read again because crop replaces m_original. If that fails, the present picture
    // and frame are kept.
    QImageReader reader(m_opened);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        showFailure(plainFailure(QStringLiteral("The picture %1 cannot be read").arg(QDir::toNativeSeparators(m_opened))));
        return;
    }
    m_outline = QRect();
    m_original = image.convertToFormat(QImage::Format_RGB32);
    m_frameExists = m_moving = false;
    cmdCrop->setEnabled(false);
    cmdClear->setEnabled(false);
    cmdReset->setEnabled(false);
    stopBlink();
    // setValue signals only a real change, so a bar already at 100 needs the direct call. Either
    // way zoom runs once.
    if (HScroll2->value() != 100)
        HScroll2->setValue(100);
    else
        zoom(100);
    placePicture();
}

void frmCropImage::save()
{
    // The folder has to exist and the path be cleared before the file is opened for writing.
    if (Failure f = students::ensurePhotoFolder()) {
        showFailure(f);
        return;
    }
    const Fetched<QString> cleared = students::photoPathToWrite(strPeriod, strAdmNo);
    if (!cleared.ok()) {
        showFailure(cleared.failure);
        return;
    }
    const QString& target = cleared.value();
    // QSaveFile writes to a temporary file and puts it in the target's place on commit, so a
    // failed save leaves an earlier photograph intact.
    QSaveFile file(target);
    // The data is BMP although the name ends in .jpg, so readers have to go by content, as
    // openPicture does. It is m_shown that is written: a picture 400 wide at zoom 50 is stored 200
    // wide.
    const bool written = file.open(QIODevice::WriteOnly) && m_shown.save(&file, "BMP") && file.commit();
    if (!written) {
        showFailure(plainFailure(QStringLiteral("The photograph could not be written to %1: %2")
                                     .arg(QDir::toNativeSeparators(target), file.errorString())));
        return;
    }
    // Reached only after a successful commit, so an accepted dialog means the photograph is on
    // disk.
    accept();
}
