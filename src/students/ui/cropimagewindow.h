#pragma once
// The guardian's photograph cropper (frmCropImage): a modal dialog in which the user
// frames part of a picture with the mouse, moves and resizes the frame, zooms, sees the
// framed part in a half-size preview, crops, and saves the picture as the out-pass's
// photograph (BMP data). The frame blinks and a drag near the viewport's edge scrolls;
// both timers run on the program's clock.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class frmCropImage : public QDialog {
    Q_OBJECT
public:
    explicit frmCropImage(QWidget* parent = nullptr);
    ~frmCropImage() override;

    // The pass whose photograph Save writes: its number and working period.
    QString strAdmNo;
    QString strPeriod;

    // Opens the picture (recognised by its content); Reset reloads it. False when the
    // file cannot be read as a picture (the reason has been shown).
    bool openPicture(const QString& path);

    QFrame* Picholder;  // the viewport
    QWidget* pic;       // the shown picture
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QScrollBar* HScroll2;  // zoom, per cent
    QGroupBox* fraPreview;
    QLabel* Pic2;  // the preview
    QPushButton* cmdCrop;
    QPushButton* cmdClear;
    QPushButton* cmdReset;
    QPushButton* cmdSave;

    // What the tests look at: the frame in shown and in unzoomed pixels, and the
    // pictures.
    bool frameExists() const { return m_frameExists; }
    QRect frameRect() const { return m_rect; }
    QRect unzoomedFrame() const { return m_unzoomed; }
    const QImage& shownPicture() const { return m_shown; }
    QSize unzoomedSize() const { return m_original.size(); }
    bool blinking() const { return m_blinkId != 0; }
    bool blinkPhase() const { return m_blinkPhase; }
    bool previewShown() const { return m_previewShown; }
    // The outline drawn now (the frame, a rubber band or a moved frame); empty for none.
    QRect outline() const { return m_outline; }

    // Mouse steps of the shown picture, in its pixels.
    void press(QPointF at);
    void drag(QPointF at);
    void hover(QPointF at);
    void release(QPointF at);

private:
    void setUpScroll();
    void placePicture();
    void zoom(int percent);
    void showPicture(const QImage& image);
    void crop();
    void clearSelection();
    void reset();
    void save();
    void startBlink();
    void stopBlink();
    void blinkTick();
    void autoScrollTick();
    void setAutoScroll(bool on);
    void drawPreview();
    void updateEdgeFlags(QPoint p);
    QPoint clamped(QPointF at) const;

    QString m_opened;
    QImage m_original;  // the unzoomed picture
    QImage m_shown;     // at the present zoom
    QRect m_rect;       // the frame, in shown pixels
    QRect m_unzoomed;   // the frame, in unzoomed pixels
    QRect m_outline;
    bool m_frameExists = false;
    bool m_moving = false;
    bool m_resizing = false;
    bool m_left = false, m_right = false, m_top = false, m_bottom = false;
    QPoint m_press, m_last, m_current, m_offset;
    bool m_blinkPhase = false;
    int m_blinkId = 0;
    int m_scrollId = 0;
    bool m_up = false, m_down = false, m_toLeft = false, m_toRight = false;
    bool m_previewShown = false;
    int m_zoom = 100;
};
