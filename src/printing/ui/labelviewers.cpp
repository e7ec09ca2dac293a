/*
 * Fills three label and form windows, each through LabelViewerFrame::show, which keeps the report
 * in the window, displays it and fits it to the width. The two label windows hand over a table of
 * rows for a design, while the admission form loads its design itself and sets named texts.
 * Failures are returned to the caller and no box is shown here. Each setForm sets the wait cursor
 * by hand and has to restore it on every way out.
 */
#include "printing/ui/labelviewers.h"

#include "core/ui/boxbehaviour.h"
#include "core/text.h"
#include "printing/admissionform.h"
#include "printing/barcodelabels.h"
#include "reports/crptfieldsstore.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

using boxes::named;

namespace printing::ui {

LabelViewerFrame::LabelViewerFrame(const char* className, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_viewer = named(new reports::ReportViewer(this), "CRViewer91");
    layout->addWidget(m_viewer);
    resize(900, 650);
}

Failure LabelViewerFrame::show(const QString& design, reports::ReportTable rows, const QString& procedure)
{
    reports::Report report;
    // A design that cannot be loaded is reported under the calling window's procedure name, and
    // the viewer is left untouched.
    if (const Failure f = report.load(design)) return numberedFailure(5, f.description, procedure);
    report.setData(std::move(rows));
    return show(std::move(report), procedure);
}

Failure LabelViewerFrame::show(reports::Report report, const QString& procedure)
{
    QString error;
    m_report = std::move(report);
    if (!m_viewer->showReport(m_report, &error)) return numberedFailure(5, error, procedure);
    m_viewer->fitToWidth();
    return {};
}

frmRptAddressLabel::frmRptAddressLabel(QWidget* parent) : LabelViewerFrame("frmRptAddressLabel", QString(), parent) {}

Failure frmRptAddressLabel::setForm(const QSqlDatabase& db, const QString& userCode, const QString& companyCode)
{
    // The flag is set before anything is read, so a second call returns an empty Failure whatever
    // came of the first; another attempt takes a new window.
    if (m_prepared) return {};
    m_prepared = true;
    const QString proc = QStringLiteral("frmRptAddressLabel.setForm");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reports::ReportTable stored;
    // intReportType has to be set before this call. With any other type nothing is read, and the
    // design is shown without rows.
    if (intReportType == reports::kReportBarCodeLabels) {
        const Fetched<reports::ReportTable> read = reports::readCrptFields(db, reports::kReportBarCodeLabels, userCode);
        if (!read.ok()) {
            // Override cursors form a stack in Qt, so leaving without this would keep the wait
            // cursor on for the whole application.
            QApplication::restoreOverrideCursor();
            return numberedFailure(5, read.failure.description, proc);
        }
        stored = read.value();
    }
    // By list position as a number (row 10 after row 9), copies of one row in their order.
    reports::ReportTable rows(stored.columns());
    if (stored.rowCount() > 0) {
        const int group = stored.column(QStringLiteral("Group"));
        // Row numbers are sorted instead of the rows: groups "10", "2", "2" in rows 0, 1, 2 give
        // the order 1, 2, 0, and the rows are then copied in that order.
        QVector<int> order(stored.rowCount());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return Val(stored.value(a, group).toString()) < Val(stored.value(b, group).toString());
        });
        rows.reserve(stored.rowCount());
        for (int r : order) {
            QVariantList values;
            for (int c = 0; c < stored.columns().size(); ++c) values << stored.value(r, c);
            rows.addRow(values);
        }
    } else if (rows.columns().isEmpty()) {
        // An empty result that has columns keeps them; only a table without columns gets these
        // names, so the design still meets named columns with no rows.
        rows = reports::ReportTable({QStringLiteral("Group"), QStringLiteral("Col1"), QStringLiteral("Col2"),
                                     QStringLiteral("Col3"), QStringLiteral("Col4")});
    }
    const Failure f = show(labelDesignName(labelDesign(companyCode)), std::move(rows), proc);
    QApplication::restoreOverrideCursor();
    return f;
}

frmRptAddressBookLabel::frmRptAddressBookLabel(QWidget* parent)
    : LabelViewerFrame("frmRptAddressBookLabel", QStringLiteral("Address  - Label"), parent)
{
}

Failure frmRptAddressBookLabel::setForm(masters::AddressLabelKind kind, const QSqlDatabase& db)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Nothing here limits this window to one fill, so a further call reads again and replaces the
    // report. A failed read is returned as it came, without a new number or procedure name.
    masters::AddressLabelRows labels = masters::readAddressLabels(db, kind);
    if (labels.failure) {
        QApplication::restoreOverrideCursor();
        return labels.failure;
    }
    reports::ReportTable rows(labels.columns);
    rows.reserve(int(labels.rows.size()));
    for (const QVariantList& r : labels.rows) rows.addRow(r);
    const Failure f = show(QStringLiteral("crptAddressBookLabel"), std::move(rows),
                           QStringLiteral("frmRptAddressBookLabel.setForm"));
    QApplication::restoreOverrideCursor();
    return f;
}

frmRptFormForAdmission::frmRptFormForAdmission(QWidget* parent)
    : LabelViewerFrame("frmRptFormForAdmission", QString(), parent)
{
}

Failure frmRptFormForAdmission::setForm(qint64 clientCode, const QSqlDatabase& db)
{
    if (m_prepared) return {};
    m_prepared = true;
    const QString proc = QStringLiteral("frmRptFormForAdmission.setForm");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AdmissionForm form = admissionFormTexts(
        db, clientCode, {g_strCompanyName, g_strAddress1, g_strAddress2, g_strAddress3, g_strPhone1, g_strPhone2});
    // A failure in composing the texts skips the design altogether and goes back unchanged; only
    // loading and showing failures are renumbered.
    Failure f = form.failure;
    if (!f) {
        reports::Report report;
        if (const Failure loaded = report.load(QStringLiteral("crptFormForAdmission"))) {
            f = numberedFailure(5, loaded.description, proc);
        } else {
            // Each key is the name of a text in the design, so a renamed text there needs the same
            // change where the keys are made.
            for (auto it = form.texts.cbegin(); it != form.texts.cend(); ++it) report.setText(it.key(), it.value());
            f = show(std::move(report), proc);
        }
    }
    QApplication::restoreOverrideCursor();
    return f;
}

}  // namespace printing::ui
