#include "app/ui/backupnotice.h"

#include "core/clock.h"
#include "core/ui/dialogparts.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace app {

namespace {

class BackupNotice : public QFrame {
public:
    BackupNotice() : QFrame(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(2);
        setObjectName(QStringLiteral("frmSavingDialog"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto* upper = new QLabel(QStringLiteral("Taking auto backup..."), this);
        upper->setObjectName(QStringLiteral("SkinLabel1"));
        QFont bold = upper->font();
        bold.setBold(true);
        upper->setFont(bold);
        auto* lower = new QLabel(QStringLiteral("Please Wait."), this);
        for (QLabel* l : {upper, lower}) l->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 18, 28, 18);
        layout->addWidget(upper);
        layout->addWidget(lower);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_timer = Clock::callAfter(4500, this, [this]() { finish(); hide(); });
    }
    ~BackupNotice() override
    {
        Clock::cancel(m_timer);
        finish();
    }

private:
    void finish()
    {
        if (m_cursor) QGuiApplication::restoreOverrideCursor();
        m_cursor = false;
    }
    bool m_cursor = true;
    int m_timer = 0;
};

}  // namespace

std::unique_ptr<QWidget> showBackupNotice()
{
    auto notice = std::make_unique<BackupNotice>();
    notice->adjustSize();
    centreOnScreen(notice.get());
    notice->show();
    return notice;
}

}  // namespace app
