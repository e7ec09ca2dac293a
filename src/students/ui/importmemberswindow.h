#pragma once
// The member import window: a window of its own beside the main window. Import asks for
// a workbook and adds its members to Student; a progress bar counts the rows and the
// buttons wait until the run has ended.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/runprogress.h"

#include <QDialog>
#include <memory>

class QProgressBar;
class QPushButton;

class frmImportMembers : public QDialog {
    Q_OBJECT
public:
    explicit frmImportMembers(QWidget* parent = nullptr);

    QPushButton* cmdTestFile;
    QPushButton* cmdClose;
    QProgressBar* prgRows;

    bool isRunning() const { return m_progress->running(); }

signals:
    // Rows done of rows in the sheet, as a run goes.
    void progressed(int done, int total);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void importMembers();

    std::unique_ptr<RunProgress> m_progress;
    LoadOnce m_loadOnce{[this] { boxes::centreOnScreen(this); }};
};
