#pragma once
// The Send SMS window: the mobile numbers and messages of a workbook are listed, then
// sent one message per row; a message at the end counts what went out and what did not.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/runprogress.h"
#include "sms/bulksms.h"

#include <QWidget>
#include <memory>

class FlexGrid;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmSendSMS : public QWidget {
    Q_OBJECT
public:
    explicit frmSendSMS(QWidget* parent = nullptr);

    QLineEdit* txtMobileNoColumn;
    QLineEdit* txtMessageColumn;
    QLineEdit* txtExcelFilePath;
    QPushButton* cmdTestFile;
    QPushButton* cmdSendSMS;
    FlexGrid* msgItem;
    QProgressBar* prgRows;

    bool isRunning() const { return m_progress->running(); }

signals:
    // Rows handed to the gateway of rows listed, as a run goes.
    void progressed(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum Column { ColSN, ColMobile, ColMessage };
    void resetList();
    void chooseFile();
    void sendMessages();
    void showRows(const QList<sms::BulkRow>& rows);
    QList<sms::BulkRow> listedRows() const;

    std::unique_ptr<RunProgress> m_progress;
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
