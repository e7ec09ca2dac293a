/*
 * Imports members from a file the user picks, showing progress and then the outcome. importMembers
 * hands the path and g_cnnMain to ExtractFile, whose callback feeds both the progressed signal and
 * m_progress. While m_progress reports a run, reject and closeEvent both refuse to let the dialog
 * go.
 */
#include "students/ui/importmemberswindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/busycursor.h"
#include "core/ui/openfilechooser.h"
#include "core/ui/saveoutcome.h"
#include "students/memberimport.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

frmImportMembers::frmImportMembers(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportMembers"));
    setWindowTitle(QStringLiteral("Import Members"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    cmdTestFile = named(new QPushButton(QStringLiteral("&Import"), this), "cmdTestFile");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdClose->setAutoDefault(false);
    cmdTestFile->setDefault(true);

    prgRows = rowsProgressBar(this, "prgRows");
    m_progress = std::make_unique<RunProgress>(prgRows, QList<QWidget*>{cmdTestFile, cmdClose});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdTestFile, cmdClose}) {
        b->setMinimumSize(boxes::twips(975), boxes::twips(375));
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(prgRows);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(boxes::twips(3555));

    connect(cmdTestFile, &QPushButton::clicked, this, &frmImportMembers::importMembers);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmImportMembers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_loadOnce.ensure();
}

void frmImportMembers::reject()
{
    // Escape is Close; a run holds its transaction until its last row.
    if (!m_progress->running()) QDialog::reject();
}

void frmImportMembers::closeEvent(QCloseEvent* event)
{
    // The Close button and the title bar arrive here while Escape goes to reject, so both need the
    // check.
    if (m_progress->running())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmImportMembers::importMembers()
{
    const QString path = openFileChooser()(this, kExcelFilesFilter);
    // A blank path ends the call before the cursor, the progress or the database is touched.
    if (path.trimmed().isEmpty()) return;
    students::MemberImportResult result;
    {
        // The block ends the wait before a message box opens.
        BusyCursor wait;
        m_progress->setRunning(true);
        // Runs inside ExtractFile, while the run still counts as going on.
        result = students::ExtractFile(g_cnnMain, path, [this](int done, int total) {
            emit progressed(done, total);
            m_progress->show(done, total);
        });
        // Has to come before the outcome is shown, because the dialog refuses to close until the
        // run is marked as over.
        m_progress->setRunning(false);
    }
    // A failed run wrote nothing and says so once, in the error box.
    if (!result.ok)
        showFailure(result.failure, {QStringLiteral("The import of members"), path, result.rowsRead,
                                     QStringLiteral("File > Import Members")});
    else
        msgBox(students::membersImportedMessage(result));
}

