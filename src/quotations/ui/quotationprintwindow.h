#pragma once
// The showroom quotation prints: frmRptQuotation (one quotation, crptQuotationDunmora)
// and frmRptQuotationMulti (the quotations ticked in the search, crptQuotationDunmoraMulti),
// each a report viewer on the user's rows of 180 and 181 written just before it opens.
// Every print opens a window of its own.
#include "reports/ui/documentviewerwindow.h"

#include <QVector>

class frmRptQuotation : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptQuotation(QWidget* parent = nullptr);

    // Fills the report with the in-use quotation of that Code and the user's rows; with
    // `blnSuppressGroup` the area sections are hidden. None says "Nothing to print" and
    // answers false, as does a failure (shown).
    bool SetData(const QString& strBillCode, bool blnSuppressGroup);

protected:
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Bill"); }
    QString procedure() const override { return QStringLiteral("SetData"); }

private:
    QString m_code;
    bool m_suppressGroup = false;
};

class frmRptQuotationMulti : public DocumentViewerWindow {
    Q_OBJECT
public:
    explicit frmRptQuotationMulti(QWidget* parent = nullptr);
    // The arguments are those of the single print; the rows say everything.
    bool SetData(const QString& strBillCode = QStringLiteral("0"), bool blnSuppressGroup = false);

protected:
    QString layoutName() const override;
    Failure fill() override;
    QString shownCaption() const override { return QStringLiteral("Bill"); }
    QString procedure() const override { return QStringLiteral("SetData"); }
};

// The showroom window's prints: writes the quotation's rows and opens a new print window
// of it as a child of `near`'s work area. Nothing happens for a blank code; a failure
// (shown) keeps the earlier rows and opens nothing. The window shown, or null.
frmRptQuotation* printQuotation(const QString& code, bool suppressGroup, QWidget* near);

// The search's print: the user's rows of the quotations in the order given (none: an
// empty report), then a new multi print window. The window shown, or null.
frmRptQuotationMulti* printQuotations(const QVector<qint64>& codes, QWidget* near);
