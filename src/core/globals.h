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
extern QString g_strBranchCode;   // CompInfo.BranchCode, read by start-up only
extern QString g_strBranchName;   // configured name of that branch (branch edition)

// Company flags.
extern bool g_blnForStockOnly;
extern bool g_blnForQuotation;
extern bool g_blnUseMembersInSale;

extern QString g_strSkinPath;

// Settings of the data file (table MSettings), read once at start-up by setSettings;
// each value is named like its key. A missing row reads as false, "" or 0.
extern bool g_blnUseAsClientManagement;
extern bool g_blnAddMobileNoToClient;
extern bool g_blnUseGST;
extern bool g_blnUsePartyGrouping;
extern bool g_blnSPIncludesVAT;
extern bool g_blnUseSPFromPurchase;
extern bool g_blnIsUnderCompositeScheme;
extern bool g_blnRoundOff;
extern bool g_blnShowBrandNameInSalePurchase;
extern bool g_blnShowCategoryInSalePurchase;
extern bool g_blnShowModelNoInSalePurchase;
extern bool g_blnShowSerialNoInSalePurchase;
extern QString g_strHindiFontName;
extern qint16 g_strHindiFontSize;  // a number, although the key's name says text
extern QString g_strArchitecture1;
extern QString g_strArchitecture2;
extern QString g_strArchitecture3;
extern QString g_strArchitecture4;
extern QString g_strReceiptType;
extern QString g_strSaleBillPrintingType;
extern QString g_strSaleBillingType;
extern bool g_blnSalePriceEditable;
extern bool g_blnReceiptWithoutPartyCode;
extern bool g_blnUseAsHostelSoftware;
extern bool g_blnUseAsPetrolPump;
extern bool g_blnUseAsWineShop;
extern QString g_strSMSSendUrl;
extern QString g_strSMSProfileID;
extern QString g_strSMSPassword;
extern QString g_strSMSSenderID;
extern QString g_strSMSPE_ID;
extern bool g_blnSendSMSOnSaleSave;
extern bool g_blnUseForFlexPrinters;
extern bool g_blnPurchaseReturnWithoutPurchaseNo;
extern bool g_blnShowPurchasePriceOnSale;
extern QString g_strClientIDCaption;
extern QString g_strJurisdictionTown;      // the town of the text bill's jurisdiction line
extern QString g_strBillFooterWebAddress;  // the web address at the foot of a bill layout

// Pick-list hand-over values.
extern QString g_strHelpSql;
extern QString g_strHelpFind;
extern bool g_blnAddThroughHelp;
extern QString g_strHelpSavedName;

// Report choosers: the button that confirmed the last one (1 Screen, 2 Printer). Every
// report opens in a window, from which it is printed, whichever it was.
extern int g_intPrintDevice;
