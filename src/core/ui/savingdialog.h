#pragma once
// The small notice shown while data is being written at shut-down. It closes itself
// 4.5 seconds after it is created and shows the wait cursor until then.
#include <QDialog>

class QLabel;

class frmSavingDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr qint64 kCloseAfterMs = 4500;

    explicit frmSavingDialog(QWidget* parent = nullptr);
    ~frmSavingDialog() override;

    // The upper, bold line ("Saving Data...."); the only part a caller changes.
    QLabel* SkinLabel1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restoreCursor();

    QLabel* m_lblWait = nullptr;
    int m_timer = 0;
    bool m_waitCursor = false;
};
