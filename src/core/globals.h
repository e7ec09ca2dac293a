#pragma once
// Program-wide values. Start-up and the working-period window set them; everything
// else reads them. Logic that can take a value as an argument does so instead.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The one connection of the running program.
extern QSqlDatabase g_cnnMain;

extern QString g_strDataFile;
extern QString g_strOrganisationCode;
extern QString g_strCompanyCode;
extern QString g_strSessionCode;  // always "1"

// Working period.
extern QString g_strExhibitionCode;
extern QDate g_dtDateFrom;
extern QDate g_dtDateTo;
extern QString g_strYear;
extern QDate g_dtToday;

// Logged-in user.
extern QString g_strUserCode;
extern QString g_strUserName;

// Company identity.
extern QString g_strCompanyName;
extern QString g_strAddress1;
extern QString g_strAddress2;
extern QString g_strAddress3;
extern QString g_strPin;
extern QString g_strPhone1;
extern QString g_strPhone2;
extern QString g_strEmail;
extern QString g_strTin;
extern QString g_strCstNo;
extern QString g_strCompanyDescription;
extern QString g_strCompanyDescription2;
extern QString g_strBranchNameInHindi;

// Company flags.
extern bool g_blnForStockOnly;
extern bool g_blnForQuotation;
extern bool g_blnUseMembersInSale;

extern QString g_strSkinPath;

// Pick-list hand-over values.
extern QString g_strHelpSql;
extern QString g_strHelpFind;
extern bool g_blnAddThroughHelp;
extern QString g_strHelpSavedName;
