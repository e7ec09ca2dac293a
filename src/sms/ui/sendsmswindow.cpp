#include "sms/ui/sendsmswindow.h"

#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/busycursor.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/openfilechooser.h"
#include "core/ui/saveoutcome.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

frmSendSMS::frmSendSMS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSendSMS"));
    boxes::fixedChildFrame(this);
    setWindowTitle(QStringLiteral("Send SMS"));
    const auto box = [this](const char* name) { return boxes::named(new QLineEdit(this), name); };
    txtMobileNoColumn = box("txtMobileNoColumn");
    txtMessageColumn = box("txtMessageColumn");
    txtExcelFilePath = box("txtExcelFilePath");
    txtExcelFilePath->setReadOnly(true);
    for (QLineEdit* b : {txtMobileNoColumn, txtMessageColumn}) {
        attachKeyFilter(b, KeyFilterKind::Digit);
        b->setFixedWidth(boxes::twips(1200));
    }
    cmdTestFile = boxes::windowButton(this, "cmdTestFile", QStringLiteral("..."));
    cmdSendSMS = boxes::windowButton(this, "cmdSendSMS", QStringLiteral("Send SMS"));
    cmdTestFile->setFixedWidth(boxes::twips(500));
    cmdSendSMS->setMinimumWidth(boxes::twips(1500));

    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setEditTriggers(QAbstractItemView::NoEditTriggers);

    prgRows = rowsProgressBar(this, "prgRows");
    m_progress = std::make_unique<RunProgress>(
        prgRows, QList<QWidget*>{cmdTestFile, cmdSendSMS, txtMobileNoColumn, txtMessageColumn});

    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* columns = new QHBoxLayout;
    columns->addWidget(label(QStringLiteral("Mobile No. Column"), txtMobileNoColumn));
    columns->addWidget(txtMobileNoColumn);
    columns->addSpacing(boxes::twips(600));
    columns->addWidget(label(QStringLiteral("Message Column"), txtMessageColumn));
    columns->addWidget(txtMessageColumn);
    columns->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(label(QStringLiteral("Excel File (.xls)"), txtExcelFilePath));
    file->addWidget(txtExcelFilePath, 1);
    file->addWidget(cmdTestFile);
    file->addSpacing(boxes::twips(300));
    file->addWidget(cmdSendSMS);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(file);
    layout->addWidget(msgItem, 1);
    layout->addWidget(prgRows);
    setFixedSize(boxes::twips(13080), boxes::twips(7020));

    resetList();
    connect(cmdTestFile, &QPushButton::clicked, this, &frmSendSMS::chooseFile);
    connect(cmdSendSMS, &QPushButton::clicked, this, &frmSendSMS::sendMessages);
}

void frmSendSMS::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void frmSendSMS::closeEvent(QCloseEvent* event)
{
    // A run waits for each answer; the window stays until its last row.
    if (m_progress->running())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void frmSendSMS::resetList()
{
    msgItem->setFixedCols(0);
    msgItem->setFixedRows(0);
    msgItem->setRows(0);
    msgItem->setCols(3);
    msgItem->setRows(1);
    const struct {
        const char* caption;
        int width;
    } heads[] = {{"SN", 500}, {"Mobile", 2000}, {"Message", 8000}};
    for (int c = 0; c < 3; ++c) {
        msgItem->setTextMatrix(0, c, QLatin1String(heads[c].caption));
        msgItem->setColWidth(c, boxes::twips(heads[c].width));
    }
}

void frmSendSMS::chooseFile()
{
    const QString path = openFileChooser()(this, kExcelFilesFilter);
    if (path.trimmed().isEmpty()) return;
    Fetched<QList<sms::BulkRow>> loaded;
    {
        BusyCursor wait;
        loaded = sms::loadBulkSheet(path, sms::bulkColumn(txtMobileNoColumn->text(), 1),
                                    sms::bulkColumn(txtMessageColumn->text(), 2));
    }
    // A workbook that cannot be read leaves the list as it was.
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    txtExcelFilePath->setText(path);
    showRows(loaded.value());
}

void frmSendSMS::showRows(const QList<sms::BulkRow>& rows)
{
    resetList();
    if (rows.isEmpty()) return;
    QStringList heads;
    for (int c = 0; c < 3; ++c) heads << msgItem->textMatrix(0, c);
    msgItem->setFixedRows(1);
    msgItem->setFixedCols(1);
    msgItem->setRows(1);
    for (int c = 0; c < 3; ++c) msgItem->setTextMatrix(0, c, heads[c]);
    QVector<QStringList> texts;
    for (int i = 0; i < rows.size(); ++i) texts.append({QString::number(i + 1), rows[i].mobile, rows[i].message});
    msgItem->setTextRows(1, texts);
}

QList<sms::BulkRow> frmSendSMS::listedRows() const
{
    // Row 0 holds the headings, fixed or not.
    QList<sms::BulkRow> rows;
    for (int r = 1; r < msgItem->rows(); ++r)
        rows.append({msgItem->textMatrix(r, ColMobile), msgItem->textMatrix(r, ColMessage)});
    return rows;
}

void frmSendSMS::sendMessages()
{
    const QList<sms::BulkRow> rows = listedRows();
    sms::BulkCounts counts;
    {
        BusyCursor wait;
        m_progress->setRunning(true);
        counts = sms::sendBulk(sms::gatewayFromSettings(), rows, [this](int done, int total) {
            emit progressed(done, total);
            m_progress->show(done, total);
        });
        m_progress->setRunning(false);
    }
    msgBox(sms::bulkCountsMessage(counts));
}

