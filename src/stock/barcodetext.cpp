#include "stock/barcodetext.h"

#include "core/lookup.h"

namespace stock {

Fetched<QString> getBarCode(const QSqlDatabase& db, QString& text)
{
    while (text.trimmed().size() < 4) text.prepend(u'0');
    QString out;
    for (const QChar c : text) {
        const Fetched<Value> code = searchInConnection(QStringLiteral("MDigitCode"), db, QStringLiteral("Name"),
                                                       QString(c), QStringLiteral("BarCode"));
        if (!code.ok()) {
            Failure f = code.failure;
            f.procedure = QStringLiteral("getBarCode");
            return Fetched<QString>(f, QString());
        }
        out += code.value().toText();
    }
    return out;
}

}  // namespace stock
