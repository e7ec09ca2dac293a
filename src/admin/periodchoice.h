#pragma once
// The working period chosen for the run of the program: which row, its dates, and how
// the choice reaches the program-wide values.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

struct WorkingPeriod {
    QString code;
    QDate dateFrom;  // invalid when the period is no longer stored
    QDate dateTo;
};

// The period with that code and its dates, read the way every single-value look-up is.
Fetched<WorkingPeriod> readWorkingPeriod(const QSqlDatabase& db, const QString& code);

// Makes the period the program's: g_strExhibitionCode, g_dtDateFrom, g_dtDateTo, and at
// start-up g_strYear (the four-digit year of the first day). A later change of period
// keeps the year chosen at start-up.
void applyWorkingPeriod(const WorkingPeriod& period, bool atStartUp);

// "Select Year", or "Exhibition List" for a quotation firm that is not stock-only;
// "Change Year" when a stock-only firm changes the period from the File menu.
QString periodChoiceCaption(bool forStockOnly, bool forQuotation, bool fromMenu);

// True when no period is stored yet, so that the choice must offer to create one.
bool noPeriodStored(const QSqlDatabase& db);
