#include "core/ui/showreport.h"

#include "core/messages.h"
#include "core/ui/boxbehaviour.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;

namespace {

// Text reports line their columns up by character count, so their font must be fixed
// pitch whatever fonts a machine has: "Courier New" (or the font the system puts in its
// place), else the system's own fixed-pitch font, else any fixed-pitch family it has.
QFont fixedFont(double points)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    if (QFontInfo(f).fixedPitch()) return f;
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(points);
    if (QFontInfo(f).fixedPitch()) return f;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (!QFontDatabase::isFixedPitch(family)) continue;
        f.setFamily(family);
        if (QFontInfo(f).fixedPitch()) return f;
    }
    return f;
}

// Printer control characters other than the form feed have no meaning on a page.
QString printableLine(const QString& line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        if (c == u'\t') out += QStringLiteral("        ");
        else if (c.unicode() >= 32) out += c;
    }
    return out;
}

}  // namespace

frmShowReport::frmShowReport(QWidget* parent) : QWidget(parent), m_guard(this)
{
    setObjectName(QStringLiteral("frmShowReport"));
    setWindowTitle(QStringLiteral("Report"));
    rtReport = named(new QPlainTextEdit(this), "rtReport");
    rtReport->setReadOnly(true);
    rtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtReport->setFont(fixedFont(9.75));
    rtReport->setMinimumSize(twips(11655) / 2, twips(7335) / 2);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdPrint->setMinimumWidth(twips(975));
    cmdClose->setMinimumWidth(twips(975));
    connect(cmdPrint, &QPushButton::clicked, this, &frmShowReport::print);
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtReport, 1);
    layout->addLayout(buttons);
    resize(twips(11820), twips(7860));
    setWindowState(Qt::WindowMaximized);
}

void frmShowReport::keyPressEvent(QKeyEvent* event)
{
    // Print is the viewer's cancel button: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        cmdPrint->click();
    else
        QWidget::keyPressEvent(event);
}

void frmShowReport::setReportText(const QString& text) { rtReport->setPlainText(text); }

QFont frmShowReport::printFont() { return fixedFont(10); }

void frmShowReport::print()
{
    if (!m_guard.tryStart()) return;
    if (!printPlainText(m_printer, rtReport->toPlainText(), printFont())) {
        // Nothing went out, so the user may try again at once.
        m_guard.release();
        msgBox(QStringLiteral("The printer could not be opened. Check the printer and press Print again."),
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

bool printPlainText(QPrinter& printer, const QString& text, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(QFont(font, painter.device()));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();

    // Trailing blank lines and feeds would only push out an empty page.
    QString body = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (!body.isEmpty() && body.back().isSpace()) body.chop(1);

    int y = 0;
    bool feedPending = false;
    for (const QString& line : body.split(u'\n')) {
        const QStringList segments = line.split(u'\f');
        for (int p = 0; p < segments.size(); ++p) {
            if (p > 0) feedPending = true;
            // A feed ends its line: nothing before or after it on that line is a line of its own.
            if (segments[p].isEmpty() && segments.size() > 1) continue;
            if (feedPending || (y > 0 && y + lineHeight > pageHeight)) {
                printer.newPage();
                y = 0;
                feedPending = false;
            }
            painter.drawText(0, y + metrics.ascent(), printableLine(segments[p]));
            y += lineHeight;
        }
    }
    return painter.end();
}
