/*
 * Lets the user choose a workbook or CSV file and imports it into the item table with a progress
 * bar. Both import buttons lead to importFrom, which picks the extractor, waits for it and reports
 * the outcome. m_progress holds the running state that the Escape key, closeEvent and isRunning
 * consult. The extractor calls back into showProgress as it goes.
 */
#include "masters/ui/importitemswindow.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemimport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

frmImportItems::FileChooser& frmImportItems::fileChooser()
{
    // The chooser is a single static object returned by reference. Assigning to the result
    // replaces the dialog for every window of this class until it is assigned again.
    static FileChooser chooser = [](QWidget* parent, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    };
    return chooser;
}

frmImportItems::frmImportItems(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmImportItems"));
    boxes::fixedChildFrame(this);
    setWindowTitle(QStringLiteral("Import Items"));
    cmdTestFile = named(new QPushButton(QStringLiteral("&Import .xls file"), this), "cmdTestFile");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdImportCSV = named(new QPushButton(QStringLiteral("&Import .csv file"), this), "cmdImportCSV");
    boxes::noAutoDefault({cmdTestFile, cmdClose, cmdImportCSV});

    prgRows = rowsProgressBar(this, "prgRows");
    // Has to exist before the window handles keys or a close, as those handlers use it without a
    // null check.
    m_progress = std::make_unique<RunProgress>(prgRows, QList<QWidget*>{cmdTestFile, cmdClose, cmdImportCSV});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdTestFile, cmdClose, cmdImportCSV}) {
        b->setMinimumWidth(boxes::twips(1800));
        b->setMinimumHeight(boxes::twips(495));
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(prgRows);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdTestFile, &QPushButton::clicked, this, [this] { importFrom(Source::Workbook); });
    connect(cmdImportCSV, &QPushButton::clicked, this, [this] { importFrom(Source::Csv); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
}

void frmImportItems::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centres the window on its first show only; showing it again leaves its position alone.
    m_loadOnce.ensure();
}

void frmImportItems::keyPressEvent(QKeyEvent* event)
{
    // Escape acts as the Close button, but during a run it is passed on as an ordinary key.
    if (event->key() == Qt::Key_Escape && !m_progress->running()) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmImportItems::closeEvent(QCloseEvent* event)
{
    // A run holds its transaction until its last row; the window stays until then.
    if (m_progress->running())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// Runs the whole import before returning. The outcome is either one failure report or the notices
// followed by the end message, never both.
void frmImportItems::importFrom(Source source)
{
    const QString filter = source == Source::Workbook ? QStringLiteral("Excel Files (*.xls *.xlsx)")
                                                      : QStringLiteral("CSV Files (*.csv)");
    const QString path = fileChooser()(this, filter).trimmed();
    // A cancelled dialog gives an empty path and ends here, before the cursor or the running state
    // has been touched.
    if (path.isEmpty()) return;

    // The names import is what some firms use for their workbooks.
    const bool withNames =
        source == Source::Workbook && companyOption(CompanyOption::ItemImportWithNames, g_strCompanyCode);
    const items::ImportContext context{g_strUserCode, {g_strSessionCode, g_strCompanyCode, g_strUserCode}};
    const auto progress = [this](int done, int total) { showProgress(done, total); };

    // Qt keeps override cursors on a stack, so this call needs exactly one restore. Any new way
    // out between here and the restore must also end the running state, or the window would refuse
    // to close.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_progress->setRunning(true);
    items::ImportResult result;
    // The company option affects workbooks only: withNames is already false for a CSV file.
    if (source == Source::Csv)
        result = items::ExtractCsvFile(g_cnnMain, path, context, progress);
    else if (withNames)
        result = items::ExtractFileWithNames(g_cnnMain, path, context, progress);
    else
        result = items::ExtractFile(g_cnnMain, path, context, progress);
    m_progress->setRunning(false);
    QApplication::restoreOverrideCursor();

    if (!result.ok) {
        // The report carries the path and the number of rows read, which show how far the import
        // got in which file.
        showFailure(result.failure, {QStringLiteral("The import of items"), path, result.rowsRead,
                                     QStringLiteral("Master > Import Item")});
        return;
    }
    // Each notice has its own message box, and the closing message appears after the last one.
    for (const QString& notice : result.notices) msgBox(notice);
    msgBox(items::endMessage(result, withNames));
}


void frmImportItems::showProgress(int done, int total)
{
    // The signal goes out before the bar is updated, so listeners hear of each step first.
    emit progressed(done, total);
    m_progress->show(done, total);
}
