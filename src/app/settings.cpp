#include "app/settings.h"

#include "core/lookup.h"

#include <limits>
#include <variant>

namespace {

using Target = std::variant<bool*, QString*, qint16*>;

struct SettingKey {
    const char* key;
    Target target;
};

// In the order in which they are read.
const SettingKey kKeys[] = {
    {"g_blnUseAsClientManagement", &g_blnUseAsClientManagement},
    {"g_blnAddMobileNoToClient", &g_blnAddMobileNoToClient},
    {"g_blnUseGST", &g_blnUseGST},
    {"g_blnUsePartyGrouping", &g_blnUsePartyGrouping},
    {"g_blnSPIncludesVAT", &g_blnSPIncludesVAT},
    {"g_blnUseSPFromPurchase", &g_blnUseSPFromPurchase},
    {"g_blnIsUnderCompositeScheme", &g_blnIsUnderCompositeScheme},
    {"g_blnRoundOff", &g_blnRoundOff},
    {"g_blnShowBrandNameInSalePurchase", &g_blnShowBrandNameInSalePurchase},
    {"g_blnShowCategoryInSalePurchase", &g_blnShowCategoryInSalePurchase},
    {"g_blnShowModelNoInSalePurchase", &g_blnShowModelNoInSalePurchase},
    {"g_blnShowSerialNoInSalePurchase", &g_blnShowSerialNoInSalePurchase},
    {"g_strHindiFontName", &g_strHindiFontName},
    {"g_strHindiFontSize", &g_strHindiFontSize},
    {"g_strArchitecture1", &g_strArchitecture1},
    {"g_strArchitecture2", &g_strArchitecture2},
    {"g_strArchitecture3", &g_strArchitecture3},
    {"g_strArchitecture4", &g_strArchitecture4},
    {"g_strReceiptType", &g_strReceiptType},
    {"g_strSaleBillPrintingType", &g_strSaleBillPrintingType},
    {"g_strSaleBillingType", &g_strSaleBillingType},
    {"g_blnSalePriceEditable", &g_blnSalePriceEditable},
    {"g_blnReceiptWithoutPartyCode", &g_blnReceiptWithoutPartyCode},
    {"g_blnUseAsHostelSoftware", &g_blnUseAsHostelSoftware},
    {"g_blnUseAsPetrolPump", &g_blnUseAsPetrolPump},
    {"g_blnUseAsWineShop", &g_blnUseAsWineShop},
    {"g_strSMSSendUrl", &g_strSMSSendUrl},
    {"g_strSMSProfileID", &g_strSMSProfileID},
    {"g_strSMSPassword", &g_strSMSPassword},
    {"g_strSMSSenderID", &g_strSMSSenderID},
    {"g_strSMSPE_ID", &g_strSMSPE_ID},
    {"g_blnSendSMSOnSaleSave", &g_blnSendSMSOnSaleSave},
    {"g_blnUseForFlexPrinters", &g_blnUseForFlexPrinters},
    {"g_blnPurchaseReturnWithoutPurchaseNo", &g_blnPurchaseReturnWithoutPurchaseNo},
    {"g_blnShowPurchasePriceOnSale", &g_blnShowPurchasePriceOnSale},
    {"g_strClientIDCaption", &g_strClientIDCaption},
    {"g_strJurisdictionTown", &g_strJurisdictionTown},
    {"g_strBillFooterWebAddress", &g_strBillFooterWebAddress},
};

// Error numbers of a failed conversion shown in the error box; users quote them.
constexpr qint32 kErrTypeMismatch = 13;
constexpr qint32 kErrOverflow = 6;

Fetched<Value> lookUp(const QSqlDatabase& db, const QString& key, const char* column)
{
    return searchInConnection(QStringLiteral("MSettings"), db, QStringLiteral("Name"), key,
                              QString::fromLatin1(column));
}

// A whole number of 16 bits; blank text counts as no value. A value out of range or not
// a number leaves 0 and comes back as the failure.
Failure readShort(const QString& key, const Value& v, qint16* target)
{
    static const QString kProc = QStringLiteral("setSettings");
    *target = 0;
    if (v.isEmpty()) return {};
    if (v.kind() == Value::Kind::Number) {
        const double n = v.toDouble();
        if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max() || n != qint64(n)) {
            return numberedFailure(kErrOverflow, QStringLiteral("Overflow: %1 = %2").arg(key, v.toText()), kProc);
        }
        *target = qint16(n);
        return {};
    }
    const QString text = v.toText().trimmed();
    if (text.isEmpty()) return {};
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok) {
        return numberedFailure(kErrTypeMismatch, QStringLiteral("Type mismatch: %1 = \"%2\"").arg(key, text), kProc);
    }
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) {
        return numberedFailure(kErrOverflow, QStringLiteral("Overflow: %1 = %2").arg(key, text), kProc);
    }
    *target = qint16(n);
    return {};
}

}  // namespace

QVector<Failure> setSettings(const QSqlDatabase& db)
{
    QVector<Failure> failures;
    const auto read = [&](const QString& key, const char* column) {
        Fetched<Value> v = lookUp(db, key, column);
        if (!v.ok()) failures << v.failure;
        return v.value();
    };
    for (const SettingKey& k : kKeys) {
        const QString key = QString::fromLatin1(k.key);
        if (bool* const* b = std::get_if<bool*>(&k.target)) {
            **b = read(key, "BooleanValue").toBool();
        } else if (QString* const* s = std::get_if<QString*>(&k.target)) {
            **s = read(key, "StringValue").toText();
        } else if (qint16* const* n = std::get_if<qint16*>(&k.target)) {
            const Failure f = readShort(key, read(key, "StringValue"), *n);
            if (f.failed()) failures << f;
        }
    }
    return failures;
}

namespace app {

void resetSettings()
{
    for (const SettingKey& k : kKeys) {
        if (bool* const* b = std::get_if<bool*>(&k.target)) **b = false;
        else if (QString* const* s = std::get_if<QString*>(&k.target)) (*s)->clear();
        else if (qint16* const* n = std::get_if<qint16*>(&k.target)) **n = 0;
    }
}

}  // namespace app
