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
QString g_strBranchCode;
QString g_strBranchName;

bool g_blnForStockOnly = false;
bool g_blnForQuotation = false;
bool g_blnUseMembersInSale = false;

QString g_strSkinPath;

bool g_blnUseAsClientManagement = false;
bool g_blnAddMobileNoToClient = false;
bool g_blnUseGST = false;
bool g_blnUsePartyGrouping = false;
bool g_blnSPIncludesVAT = false;
bool g_blnUseSPFromPurchase = false;
bool g_blnIsUnderCompositeScheme = false;
bool g_blnRoundOff = false;
bool g_blnShowBrandNameInSalePurchase = false;
bool g_blnShowCategoryInSalePurchase = false;
bool g_blnShowModelNoInSalePurchase = false;
bool g_blnShowSerialNoInSalePurchase = false;
QString g_strHindiFontName;
qint16 g_strHindiFontSize = 0;
QString g_strArchitecture1;
QString g_strArchitecture2;
QString g_strArchitecture3;
QString g_strArchitecture4;
QString g_strReceiptType;
QString g_strSaleBillPrintingType;
QString g_strSaleBillingType;
bool g_blnSalePriceEditable = false;
bool g_blnReceiptWithoutPartyCode = false;
bool g_blnUseAsHostelSoftware = false;
bool g_blnUseAsPetrolPump = false;
bool g_blnUseAsWineShop = false;
QString g_strSMSSendUrl;
QString g_strSMSProfileID;
QString g_strSMSPassword;
QString g_strSMSSenderID;
QString g_strSMSPE_ID;
bool g_blnSendSMSOnSaleSave = false;
bool g_blnUseForFlexPrinters = false;
bool g_blnPurchaseReturnWithoutPurchaseNo = false;
bool g_blnShowPurchasePriceOnSale = false;
QString g_strClientIDCaption;
QString g_strJurisdictionTown;
QString g_strBillFooterWebAddress;

QString g_strHelpSql;
QString g_strHelpFind;
bool g_blnAddThroughHelp = false;
QString g_strHelpSavedName;

int g_intPrintDevice = 1;
