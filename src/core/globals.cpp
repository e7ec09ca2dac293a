#include "core/globals.h"

QSqlDatabase g_cnnMain;

QString g_strDataFile;
QString g_strOrganisationCode;
QString g_strCompanyCode;
QString g_strSessionCode = QStringLiteral("1");

QString g_strExhibitionCode;
QDate g_dtDateFrom;
QDate g_dtDateTo;
QString g_strYear;
QDate g_dtToday;

QString g_strUserCode;
QString g_strUserName;

QString g_strCompanyName;
QString g_strAddress1;
QString g_strAddress2;
QString g_strAddress3;
QString g_strPin;
QString g_strPhone1;
QString g_strPhone2;
QString g_strEmail;
QString g_strTin;
QString g_strCstNo;
QString g_strCompanyDescription;
QString g_strCompanyDescription2;
QString g_strBranchNameInHindi;

bool g_blnForStockOnly = false;
bool g_blnForQuotation = false;
bool g_blnUseMembersInSale = false;

QString g_strSkinPath;

QString g_strHelpSql;
QString g_strHelpFind;
bool g_blnAddThroughHelp = false;
QString g_strHelpSavedName;
