#pragma once
// The item import window: a workbook or a comma-separated file chosen by the user is
// imported into the item table. A progress bar counts the rows; the buttons wait until
// the run has ended.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/runprogress.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

class frmImportItems : public QWidget {
    Q_OBJECT
public:
    explicit frmImportItems(QWidget* parent = nullptr);

    QPushButton* cmdTestFile;
    QPushButton* cmdClose;
    QPushButton* cmdImportCSV;
    QProgressBar* prgRows;

    // The open-file dialog (caption-less, the given filter); "" when cancelled. Tests
    // put their own chooser here.
    using FileChooser = std::function<QString(QWidget* parent, const QString& filter)>;
    static FileChooser& fileChooser();

    bool isRunning() const { return m_progress->running(); }

signals:
    // Rows done of rows in the file, as a run goes.
    void progressed(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Source { Workbook, Csv };
    void importFrom(Source source);
    void showProgress(int done, int total);

    std::unique_ptr<RunProgress> m_progress;
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
