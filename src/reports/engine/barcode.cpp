/*
 * Turns a value into bar rectangles scaled to a unit square, by way of zint, and keeps each result
 * in a process-wide cache. The public calls share one name table, so a name counts as known
 * exactly when it can be looked up for encoding.
 */
#include "reports/engine/barcode.h"

#include <QHash>
#include <zint.h>

namespace reports {

namespace {

int symbologyId(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"code128") return BARCODE_CODE128;
    if (n == u"code39") return BARCODE_CODE39;
    if (n == u"ean13" || n == u"ean8") return BARCODE_EANX;
    if (n == u"upca") return BARCODE_UPCA;
    if (n == u"itf") return BARCODE_C25INTER;
    if (n == u"qr") return BARCODE_QRCODE;
    if (n == u"datamatrix") return BARCODE_DATAMATRIX;
    // Zero is the mark for an unknown name, which both public functions test for.
    return 0;
}

using Bars = std::shared_ptr<const QVector<QRectF>>;

// One symbol per (symbology, value); a label sheet repeats a handful of values.
QHash<QString, Bars>& cache()
{
    static QHash<QString, Bars> c;
    return c;
}

// Owns the zint symbol, so every return path frees it along with its rectangles.
struct Symbol {
    zint_symbol* s = ZBarcode_Create();
    ~Symbol() { ZBarcode_Delete(s); }
};

}  // namespace

bool isKnownSymbology(const QString& name) { return symbologyId(name) != 0; }

Bars barcodeBars(const QString& symbology, const QString& data)
{
    const int id = symbologyId(symbology);
    if (id == 0 || data.isEmpty()) return nullptr;
    // The separator keeps name and value from running together in the key.
    const QString key = symbology.toLower() + u'\x1f' + data;
    if (const auto it = cache().constFind(key); it != cache().constEnd()) return *it;

    Symbol sym;
    if (!sym.s) return nullptr;
    sym.s->symbology = id;
    sym.s->show_hrt = 0;  // the value is printed by the report in its own font
    sym.s->input_mode = UNICODE_MODE;
    const QByteArray utf8 = data.toUtf8();
    int rc = ZBarcode_Encode(sym.s, reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    // Codes below ZINT_ERROR are warnings, and their symbol is still used.
    if (rc < ZINT_ERROR) rc = ZBarcode_Buffer_Vector(sym.s, 0);
    Bars bars;
    if (rc < ZINT_ERROR && sym.s->vector && sym.s->vector->width > 0 && sym.s->vector->height > 0) {
        auto out = std::make_shared<QVector<QRectF>>();
        const float w = sym.s->vector->width;
        const float h = sym.s->vector->height;
        for (const zint_vector_rect* r = sym.s->vector->rectangles; r; r = r->next)
            out->push_back(QRectF(r->x / w, r->y / h, r->width / w, r->height / h));
        bars = out;
    }
    if (cache().size() > 4096) cache().clear();
    // A null result is stored too, so a value that fails is not encoded again.
    cache().insert(key, bars);
    return bars;
}

}  // namespace reports
