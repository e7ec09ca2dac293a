/*
 * Turns a report's JSON description into a checked Layout, or into an error text that names the
 * layout and the spot. A layout may build on a base: the chain is read from the built-in resources
 * or the added folders and merged as JSON, deepest base first, and a Reader then converts the
 * merged object. Inside, a failed check throws LayoutError, which the two load functions catch and
 * return as a failed result. The folder list is shared by look-up and name listing and has no
 * lock, so folders must be added before the layouts in them are loaded.
 */
#include "reports/engine/layoutloader.h"

#include "reports/engine/barcode.h"
#include "reports/engine/format.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <stdexcept>

namespace reports {

namespace {

const QString kResourceFolder = QStringLiteral(":/reportdesigns");
// Counts the bases below the layout asked for: a chain of eight is accepted, a ninth is refused.
constexpr int kMaxBaseDepth = 8;

// The list is built on first use, so a folder can be added even while other static objects are
// still being set up.
QStringList& extraFolders()
{
    static QStringList folders;
    return folders;
}

// Thrown inside the parser and turned into the caller's error text.
struct LayoutError : std::runtime_error {
    // The text travels as UTF-8 and the load functions turn it back with fromStdString, so
    // accented names survive the trip.
    explicit LayoutError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// Being noreturn, it lets a function such as readEnum end in a call to it without returning a
// value.
[[noreturn]] void fail(const QString& message) { throw LayoutError(message); }

bool isSafeLayoutName(const QString& name)
{
    if (name.isEmpty() || name.size() > 100) return false;
    // Dots, slashes and colons are refused, so a name, including one taken from a "base" key,
    // cannot carry a path. Letters and digits of other scripts pass.
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u' ')) return false;
    return true;
}

// Finds the file behind a layout name. The result is empty both for a refused name and for a
// missing file, so callers report either as a layout that does not exist.
QString layoutFile(const QString& name)
{
    if (!isSafeLayoutName(name)) return QString();
    const QString resource = kResourceFolder + u'/' + name + QStringLiteral(".json");
    // The built-in resource wins over a file of the same name in an added folder; among the added
    // folders, the one added first wins.
    if (QFile::exists(resource)) return resource;
    for (const QString& folder : extraFolders()) {
        const QString f = QDir(folder).filePath(name + QStringLiteral(".json"));
        if (QFileInfo::exists(f)) return f;
    }
    return QString();
}

QJsonObject parseJson(const QByteArray& json, const QString& name)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError)
        fail(QStringLiteral("Layout \"%1\" is not valid JSON: %2 at character %3")
                 .arg(name, pe.errorString())
                 .arg(pe.offset));
    // A document whose top level is a list parses without error, so it needs a check of its own.
    if (!doc.isObject()) fail(QStringLiteral("Layout \"%1\" is not a JSON object").arg(name));
    return doc.object();
}

QJsonObject readLayoutJson(const QString& name)
{
    const QString file = layoutFile(name);
    if (file.isEmpty()) fail(QStringLiteral("Layout \"%1\" does not exist").arg(name));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Layout \"%1\" cannot be read: %2").arg(name, f.errorString()));
    return parseJson(f.readAll(), name);
}

// ---- variants: merged as JSON before the layout is read ----

void mergeInto(QJsonObject& target, const QJsonObject& changes)
{
    // The merge is one level deep: a value replaces the old one whole. Changing an object with
    // {"border": {"top": 15}} therefore drops the other edges its border had, and they are read as
    // 0.
    for (auto it = changes.begin(); it != changes.end(); ++it) target.insert(it.key(), it.value());
}

bool sameName(const QJsonObject& o, const QString& name)
{
    return o.value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive) == 0;
}

// Calls fn on each section and each object (recursing into subreports) until it
// returns true; writes the changed JSON back. fn gets the array and the index.
bool visit(QJsonArray& sections, const std::function<bool(QJsonArray&, int, bool isSection)>& fn)
{
    for (int i = 0; i < sections.size(); ++i) {
        // A section is offered before its objects, and an object before its inner sections. The
        // walk must end as soon as fn returns true, because fn may have removed the entry at this
        // index and the loop's positions would no longer fit.
        if (fn(sections, i, true)) return true;
        QJsonObject sec = sections[i].toObject();
        QJsonArray objects = sec.value(QStringLiteral("objects")).toArray();
        for (int j = 0; j < objects.size(); ++j) {
            if (fn(objects, j, false)) {
                // toObject and toArray hand out copies, so a change to the objects reaches the
                // caller only after the list is put back into its section and the section into the
                // list above it.
                sec.insert(QStringLiteral("objects"), objects);
                sections[i] = sec;
                return true;
            }
            QJsonObject obj = objects[j].toObject();
            if (obj.contains(QStringLiteral("sections"))) {
                QJsonArray inner = obj.value(QStringLiteral("sections")).toArray();
                if (visit(inner, fn)) {
                    // The same writing back, started two levels lower: inner sections into their
                    // object, the object into its list, that list into the section. Leaving out a
                    // step would lose the change without an error.
                    obj.insert(QStringLiteral("sections"), inner);
                    objects[j] = obj;
                    sec.insert(QStringLiteral("objects"), objects);
                    sections[i] = sec;
                    return true;
                }
            }
        }
    }
    return false;
}

// Lays a variant over its finished base in a fixed order: top-level keys, removals, changes,
// additions. An added object may thus reuse the name of a removed one, while "change" does not
// reach objects that the same variant adds.
QJsonObject applyVariant(QJsonObject base, const QJsonObject& variant, const QString& name)
{
    // Objects under these keys are combined key by key. Other keys, such as "groups", "table" or a
    // variant's own "sections", replace the base's value whole.
    static const QSet<QString> mergedKeys = {QStringLiteral("page"), QStringLiteral("font"),
                                             QStringLiteral("styles"), QStringLiteral("columns"),
                                             QStringLiteral("copies")};
    for (auto it = variant.begin(); it != variant.end(); ++it) {
        const QString key = it.key();
        // These keys steer the merge itself; the Reader would refuse them as unknown if they were
        // carried into the result.
        if (key == u"base" || key == u"change" || key == u"add" || key == u"remove") continue;
        if (mergedKeys.contains(key) && it.value().isObject() && base.value(key).isObject()) {
            // A base page of {"size": "A4", "orientation": "portrait"} with a variant page of
            // {"orientation": "landscape"} gives A4 in landscape.
            QJsonObject merged = base.value(key).toObject();
            mergeInto(merged, it.value().toObject());
            base.insert(key, merged);
        } else {
            base.insert(key, it.value());
        }
    }
    // Taken after the loop above, so that a variant's own "sections" list, if it has one, is what
    // the steps below edit.
    QJsonArray sections = base.value(QStringLiteral("sections")).toArray();

    for (const QJsonValue& v : variant.value(QStringLiteral("remove")).toArray()) {
        const QString target = v.toString();
        const bool found = visit(sections, [&](QJsonArray& arr, int i, bool isSection) {
            // Sections are passed over: "remove" takes out objects, including those inside
            // subreports, and for each name it lists just the first match.
            if (isSection || !sameName(arr[i].toObject(), target)) return false;
            arr.removeAt(i);
            return true;
        });
        // A name without a match is an error, so a variant does not quietly lose its effect when
        // an object is renamed in the base.
        if (!found)
            fail(QStringLiteral("Layout \"%1\": \"remove\" names \"%2\", which the base layout does not have")
                     .arg(name, target));
    }

    const QJsonObject changes = variant.value(QStringLiteral("change")).toObject();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString target = it.key();
        if (!it.value().isObject())
            fail(QStringLiteral("Layout \"%1\": the change of \"%2\" is not an object").arg(name, target));
        const QJsonObject props = it.value().toObject();
        // The name is how later changes, variants built on this one and the code that fills the
        // report find an entry, so it has to stay the same through a change.
        if (props.contains(QStringLiteral("kind")) || props.contains(QStringLiteral("name")))
            fail(QStringLiteral("Layout \"%1\": the change of \"%2\" may not change its kind or name")
                     .arg(name, target));
        const bool found = visit(sections, [&](QJsonArray& arr, int i, bool) {
            QJsonObject o = arr[i].toObject();
            if (!sameName(o, target)) return false;
            // Works on sections as well as objects. A section's "objects" given here replaces its
            // whole list; "add" is the way to extend it.
            mergeInto(o, props);
            arr[i] = o;
            return true;
        });
        if (!found)
            fail(QStringLiteral("Layout \"%1\": \"change\" names \"%2\", which the base layout does not have")
                     .arg(name, target));
    }

    const QJsonObject adds = variant.value(QStringLiteral("add")).toObject();
    for (auto it = adds.begin(); it != adds.end(); ++it) {
        const QString target = it.key();
        const QJsonArray added = it.value().toArray();
        const bool found = visit(sections, [&](QJsonArray& arr, int i, bool isSection) {
            if (!isSection) return false;
            QJsonObject sec = arr[i].toObject();
            if (!sameName(sec, target)) return false;
            QJsonArray objects = sec.value(QStringLiteral("objects")).toArray();
            // Added objects go behind the section's existing ones. They are not checked here; the
            // Reader checks them with the rest of the merged layout.
            for (const QJsonValue& o : added) objects.append(o);
            sec.insert(QStringLiteral("objects"), objects);
            arr[i] = sec;
            return true;
        });
        if (!found)
            fail(QStringLiteral("Layout \"%1\": \"add\" names section \"%2\", which the base layout does not have")
                     .arg(name, target));
    }
    base.insert(QStringLiteral("sections"), sections);
    base.remove(QStringLiteral("base"));
    return base;
}

QJsonObject resolveBase(const QJsonObject& json, const QString& name, int depth)
{
    if (!json.contains(QStringLiteral("base"))) return json;
    const QString baseName = json.value(QStringLiteral("base")).toString();
    // A circle such as a on b on a is not recognised as one; it is followed until the depth
    // reaches the limit and then ends here.
    if (depth >= kMaxBaseDepth)
        fail(QStringLiteral("Layout \"%1\": its chain of base layouts is too long or runs in a circle")
                 .arg(name));
    // Catches the shortest circle at once, with a message that names the actual cause.
    if (baseName.compare(name, Qt::CaseInsensitive) == 0)
        fail(QStringLiteral("Layout \"%1\" names itself as its base").arg(name));
    // readLayoutJson would fail for this name too, but its message would not say which layout
    // asked for the base.
    if (layoutFile(baseName).isEmpty())
        fail(QStringLiteral("Layout \"%1\": its base layout \"%2\" does not exist").arg(name, baseName));
    // The base is brought to its finished form first. With c built on b and b on a, the changes of
    // b are laid over a before those of c.
    const QJsonObject base = resolveBase(readLayoutJson(baseName), baseName, depth + 1);
    return applyVariant(base, json, name);
}

// ---- reading the merged JSON ----

class Reader {
public:
    explicit Reader(QString name) : m_name(std::move(name)) {}

    // The order of steps matters: the default font and the styles must be in place before
    // readBody, because objects take their fonts from them. The styles stay in the Reader
    // afterwards, so each layout is read with a new one.
    Layout read(const QJsonObject& json)
    {
        // An unknown key is an error here and in the nested objects, so a misspelt option is
        // reported instead of being ignored. "description" is accepted but not read.
        checkKeys(json,
                  {"name", "description", "page", "font", "styles", "table", "groups", "columns",
                   "copies", "sections"},
                  QStringLiteral("the layout"));
        Layout l;
        l.name = m_name;
        l.font.family = QStringLiteral("Noto Sans");
        l.font.size = 9;
        if (json.contains(QStringLiteral("page"))) readPage(json.value(QStringLiteral("page")), l.page);
        // The styles have not been read at this point, so the layout's own font must be given as
        // an object; a style name would fail as unknown.
        if (json.contains(QStringLiteral("font")))
            l.font = readFont(json.value(QStringLiteral("font")), l.font, QStringLiteral("the layout's font"));
        m_defaultFont = l.font;
        const QJsonObject styles = json.value(QStringLiteral("styles")).toObject();
        // QJsonObject runs through its keys in sorted order, so a style may refer to another one
        // whose key sorts before its own. Keys are stored in lower case, the form readFont looks
        // up.
        for (auto it = styles.begin(); it != styles.end(); ++it)
            m_styles.insert(it.key().toLower(),
                            readFont(it.value(), l.font, QStringLiteral("style \"%1\"").arg(it.key())));
        l.body = readBody(json, QString(), true);
        if (json.contains(QStringLiteral("copies"))) applyCopies(json.value(QStringLiteral("copies")), l);
        // A named paper has a size from the table, so what fails here is a "custom" page with no
        // width or no height.
        if (l.pageWidth() <= 0 || l.pageHeight() <= 0)
            fail(where(QStringLiteral("the page")) + QStringLiteral(" has no size"));
        // Equality is refused as well, so at least one twip is left to print on. A5 is 8391 wide:
        // side margins of 4200 and 4191 add up to 8391 and fail.
        if (l.page.marginTop + l.page.marginBottom >= l.pageHeight() ||
            l.page.marginLeft + l.page.marginRight >= l.pageWidth())
            fail(where(QStringLiteral("the page")) + QStringLiteral(" has margins larger than the paper"));
        return l;
    }

private:
    QString m_name;
    TextFont m_defaultFont;
    QHash<QString, TextFont> m_styles;

    QString where(const QString& what) const { return QStringLiteral("Layout \"%1\": %2").arg(m_name, what); }

    void checkKeys(const QJsonObject& o, std::initializer_list<const char*> allowed, const QString& what)
    {
        // Keys must match exactly, capitals included, unlike the names and enum values, which are
        // compared without case.
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed)
                if (it.key() == QLatin1String(a)) ok = true;
            if (!ok) fail(where(what) + QStringLiteral(" has an unknown key \"%1\"").arg(it.key()));
        }
    }

    int readInt(const QJsonObject& o, const char* key, int def, const QString& what, bool allowNegative = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // Only a missing key gives the default. An explicit null is not undefined and fails the
        // check that follows.
        if (v.isUndefined()) return def;
        if (!v.isDouble())
            fail(where(what) + QStringLiteral(": \"%1\" must be a number").arg(QLatin1String(key)));
        const double d = v.toDouble();
        // 10,000,000 itself is still accepted. The upper bound keeps sums such as left + width far
        // inside the range of int.
        if ((!allowNegative && d < 0) || d > 1e7)
            fail(where(what) + QStringLiteral(": \"%1\" is out of range").arg(QLatin1String(key)));
        // A fraction is cut off, not rounded: 12.9 becomes 12.
        return int(d);
    }

    bool readBool(const QJsonObject& o, const char* key, bool def, const QString& what)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        // No conversion takes place: 0, 1 and "true" are refused.
        if (!v.isBool()) fail(where(what) + QStringLiteral(": \"%1\" must be true or false").arg(QLatin1String(key)));
        return v.toBool();
    }

    QString readString(const QJsonObject& o, const char* key, const QString& def, const QString& what)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        if (!v.isString()) fail(where(what) + QStringLiteral(": \"%1\" must be a text").arg(QLatin1String(key)));
        return v.toString();
    }

    template <typename E>
    E readEnum(const QJsonObject& o, const char* key, E def, std::initializer_list<std::pair<const char*, E>> names,
               const QString& what)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        // A value that is not a text reads as the empty text here, matches none of the names and
        // is shown as "?" in the message. The message also lists the accepted names.
        const QString s = v.toString();
        for (const auto& [n, e] : names)
            if (s.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return e;
        QStringList known;
        for (const auto& [n, e] : names) known << QLatin1String(n);
        fail(where(what) + QStringLiteral(": \"%1\" has unknown value \"%2\" (known: %3)")
                               .arg(QLatin1String(key), v.isString() ? s : QStringLiteral("?"), known.join(u", ")));
    }

    quint32 readColor(const QJsonObject& o, const char* key, quint32 def, const QString& what)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        // Takes what QColor understands, such as colour names, "#RRGGBB" and "#AARRGGBB". A value
        // that is not a text reads as empty and is refused.
        const QColor c = QColor::fromString(v.toString());
        if (!c.isValid()) fail(where(what) + QStringLiteral(": \"%1\" is not a colour").arg(QLatin1String(key)));
        // The alpha goes into the top byte: "#ff0000" becomes 0xffff0000, which is opaque red.
        return c.rgba();
    }

    void readPage(const QJsonValue& v, PageSetup& p)
    {
        const QString what = QStringLiteral("the page");
        const QJsonObject o = v.toObject();
        checkKeys(o, {"size", "width", "height", "orientation", "margins"}, what);
        p.size = readString(o, "size", p.size, what);
        // "custom" has no entry in the paper table, so it is let through by name; read() checks
        // later that it came with a size.
        if (p.size.compare(QStringLiteral("custom"), Qt::CaseInsensitive) != 0 && paperSize(p.size).first == 0)
            fail(where(what) + QStringLiteral(": unknown paper size \"%1\"").arg(p.size));
        // Width and height are stored for a named paper too, but pageWidth and pageHeight use them
        // only when the table has no entry.
        p.width = readInt(o, "width", p.width, what);
        p.height = readInt(o, "height", p.height, what);
        p.orientation = readEnum<Orientation>(
            o, "orientation", p.orientation,
            {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}}, what);
        const QJsonValue m = o.value(QStringLiteral("margins"));
        if (m.isDouble()) {
            p.marginLeft = p.marginTop = p.marginRight = p.marginBottom = readInt(o, "margins", 0, what);
        } else if (m.isObject()) {
            const QJsonObject mo = m.toObject();
            checkKeys(mo, {"left", "top", "right", "bottom"}, QStringLiteral("the page margins"));
            // Edges that are not named keep the value already in p, which is 360 by default:
            // {"left": 720} gives 720 on the left and 360 on the other three.
            p.marginLeft = readInt(mo, "left", p.marginLeft, what);
            p.marginTop = readInt(mo, "top", p.marginTop, what);
            p.marginRight = readInt(mo, "right", p.marginRight, what);
            p.marginBottom = readInt(mo, "bottom", p.marginBottom, what);
        } else if (!m.isUndefined()) {
            fail(where(what) + QStringLiteral(": \"margins\" must be a number or an object"));
        }
    }

    // f is the font to start from, and an object changes just the keys it holds: {"bold": true}
    // over a 9 point font gives the same family at 9 points in bold.
    TextFont readFont(const QJsonValue& v, TextFont f, const QString& what)
    {
        if (v.isString()) {
            const auto it = m_styles.constFind(v.toString().toLower());
            if (it == m_styles.constEnd())
                fail(where(what) + QStringLiteral(" uses unknown style \"%1\"").arg(v.toString()));
            // A style is taken whole; nothing of f is mixed into it.
            return *it;
        }
        if (!v.isObject()) fail(where(what) + QStringLiteral(": a font must be a style name or an object"));
        const QJsonObject o = v.toObject();
        checkKeys(o, {"family", "size", "bold", "italic", "underline"}, what);
        f.family = readString(o, "family", f.family, what);
        f.size = readFontSize(o, f.size, what);
        f.bold = readBool(o, "bold", f.bold, what);
        f.italic = readBool(o, "italic", f.italic, what);
        f.underline = readBool(o, "underline", f.underline, what);
        return f;
    }

    double readFontSize(const QJsonObject& o, double def, const QString& what)
    {
        if (!o.contains(QStringLiteral("size"))) return def;
        const double size = o.value(QStringLiteral("size")).toDouble();
        if (size <= 0 || size > 200) fail(where(what) + QStringLiteral(": font size out of range"));
        return size;
    }

    // Reads the bands of the layout itself or, with main false, of a subreport, which may have
    // neither page bands nor columns. owner is a tail for error messages, such as ' of object "x"
    // in section "y"', and is empty for the layout itself.
    Body readBody(const QJsonObject& json, const QString& owner, bool main)
    {
        Body b;
        if (main) b.table = readString(json, "table", QString(), QStringLiteral("the layout"));
        // Groups come before the sections because readSection and checkReset look up names in
        // b.groups.
        for (const QJsonValue& g : json.value(QStringLiteral("groups")).toArray()) {
            const QJsonObject go = g.toObject();
            const QString what = QStringLiteral("group \"%1\"%2").arg(go.value(QStringLiteral("name")).toString(), owner);
            checkKeys(go, {"name", "field", "keepTogether", "newPage", "repeatHeader", "resetPageNumber"}, what);
            Group grp;
            grp.name = readString(go, "name", QString(), what);
            grp.field = readString(go, "field", QString(), what);
            if (grp.name.isEmpty() || grp.field.isEmpty())
                fail(where(what) + QStringLiteral(" needs a \"name\" and a \"field\""));
            // Names are compared without case because sections and totals refer to groups that
            // way; "City" and "city" could not be told apart.
            for (const Group& other : b.groups)
                if (other.name.compare(grp.name, Qt::CaseInsensitive) == 0)
                    fail(where(what) + QStringLiteral(" is declared twice"));
            grp.keepTogether = readBool(go, "keepTogether", false, what);
            grp.newPage = readBool(go, "newPage", false, what);
            grp.repeatHeader = readBool(go, "repeatHeader", false, what);
            grp.resetPageNumber = readBool(go, "resetPageNumber", false, what);
            b.groups << grp;
        }
        // "columns" is among the keys an object may have, so for a subreport it is refused here
        // and not by checkKeys.
        if (!main && json.contains(QStringLiteral("columns")))
            fail(where(QStringLiteral("subreport%1").arg(owner)) + QStringLiteral(" cannot print its rows in columns"));
        if (json.contains(QStringLiteral("columns"))) {
            const QJsonObject co = json.value(QStringLiteral("columns")).toObject();
            const QString what = QStringLiteral("the detail columns");
            checkKeys(co, {"count", "width", "gap"}, what);
            b.columns.count = readInt(co, "count", 1, what);
            b.columns.width = readInt(co, "width", 0, what);
            b.columns.gap = readInt(co, "gap", 0, what);
            // A single column needs no width; from two columns on, the width must be above 0.
            if (b.columns.count < 1 || (b.columns.count > 1 && b.columns.width <= 0))
                fail(where(what) + QStringLiteral(" need a count of at least 1 and a width"));
        }
        const QJsonValue secs = json.value(QStringLiteral("sections"));
        // A missing "sections" key fails as well, while an empty list passes.
        if (!secs.isArray()) fail(where(QStringLiteral("\"sections\"%1").arg(owner)) + QStringLiteral(" must be a list"));
        const QJsonArray arr = secs.toArray();
        for (int i = 0; i < arr.size(); ++i) b.sections << readSection(arr[i].toObject(), i, b, main);
        return b;
    }

    Section readSection(const QJsonObject& o, int index, const Body& body, bool main)
    {
        Section s;
        // The name is read ahead of the checks so that their messages can use it. A section
        // without a name is counted from 1 in messages.
        s.name = o.value(QStringLiteral("name")).toString();
        const QString what = s.name.isEmpty() ? QStringLiteral("section %1").arg(index + 1)
                                              : QStringLiteral("section \"%1\"").arg(s.name);
        checkKeys(o,
                  {"name", "kind", "group", "height", "suppress", "suppressIfBlank", "keepTogether",
                   "newPageBefore", "newPageAfter", "atBottom", "keepWithNext", "objects", "description"},
                  what);
        // Without this check a missing kind would silently become a detail band, the default
        // handed to readEnum below.
        if (!o.contains(QStringLiteral("kind"))) fail(where(what) + QStringLiteral(" has no \"kind\""));
        s.kind = readEnum<SectionKind>(o, "kind", SectionKind::Detail,
                                       {{"reportHeader", SectionKind::ReportHeader},
                                        {"pageHeader", SectionKind::PageHeader},
                                        {"groupHeader", SectionKind::GroupHeader},
                                        {"detail", SectionKind::Detail},
                                        {"groupFooter", SectionKind::GroupFooter},
                                        {"reportFooter", SectionKind::ReportFooter},
                                        {"pageFooter", SectionKind::PageFooter}},
                                       what);
        if (!main && (s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter))
            fail(where(what) + QStringLiteral(": a subreport has no page header or footer"));
        s.group = readString(o, "group", QString(), what);
        if (s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) {
            bool known = false;
            // Just the groups of the same body count, so a section in a subreport cannot belong to
            // a group of the main layout.
            for (const Group& g : body.groups)
                if (g.name.compare(s.group, Qt::CaseInsensitive) == 0) known = true;
            if (!known) fail(where(what) + QStringLiteral(" belongs to unknown group \"%1\"").arg(s.group));
        }
        s.suppress = readBool(o, "suppress", false, what);
        s.suppressIfBlank = readBool(o, "suppressIfBlank", false, what);
        s.keepTogether = readBool(o, "keepTogether", true, what);
        s.newPageBefore = readBool(o, "newPageBefore", false, what);
        s.newPageAfter = readBool(o, "newPageAfter", false, what);
        s.atBottom = readBool(o, "atBottom", false, what);
        // A group header stays with what follows unless the layout says otherwise; for other kinds
        // the default is false.
        s.keepWithNext = readBool(o, "keepWithNext", s.kind == SectionKind::GroupHeader, what);
        const QJsonArray objects = o.value(QStringLiteral("objects")).toArray();
        int bottom = 0;
        int subreports = 0;
        for (int i = 0; i < objects.size(); ++i) {
            // s is passed half filled, but its kind is already set, and checkReset needs that to
            // judge page totals.
            ReportObject obj = readObject(objects[i].toObject(), i, what, s, body);
            if (obj.kind == ObjectKind::Subreport) ++subreports;
            bottom = qMax(bottom, obj.bottom());
            s.objects << std::move(obj);
        }
        if (subreports > 1) fail(where(what) + QStringLiteral(" holds more than one subreport"));
        if (subreports && (s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter))
            fail(where(what) + QStringLiteral(": a page header or footer cannot hold a subreport"));
        // Without a "height" the section reaches down to its lowest object: objects ending at 240
        // and 300 give 300. A given height is taken as it stands, even when it is smaller.
        s.height = readInt(o, "height", bottom, what);
        return s;
    }

    ReportObject readObject(const QJsonObject& o, int index, const QString& sectionWhat, const Section& sec,
                            const Body& body)
    {
        ReportObject ob;
        ob.name = o.value(QStringLiteral("name")).toString();
        const QString what = (ob.name.isEmpty() ? QStringLiteral("object %1").arg(index + 1)
                                                : QStringLiteral("object \"%1\"").arg(ob.name)) +
                             QStringLiteral(" in ") + sectionWhat;
        // As for sections, a missing kind would otherwise turn into the default, here a text.
        if (!o.contains(QStringLiteral("kind"))) fail(where(what) + QStringLiteral(" has no \"kind\""));
        ob.kind = readEnum<ObjectKind>(o, "kind", ObjectKind::Text,
                                       {{"text", ObjectKind::Text},
                                        {"field", ObjectKind::Field},
                                        {"summary", ObjectKind::Summary},
                                        {"formula", ObjectKind::Formula},
                                        {"special", ObjectKind::Special},
                                        {"line", ObjectKind::Line},
                                        {"box", ObjectKind::Box},
                                        {"picture", ObjectKind::Picture},
                                        {"barcode", ObjectKind::Barcode},
                                        {"subreport", ObjectKind::Subreport}},
                                       what);
        // One list serves every kind of object. A key that belongs to another kind, such as
        // "symbology" on a text, is accepted and then not read.
        checkKeys(o,
                  {"kind", "name", "description", "left", "top", "width", "height", "right", "bottom", "text",
                   "field", "format", "function", "reset", "formula", "value", "font", "bold", "italic",
                   "underline", "size", "color", "background", "align", "valign", "suppress",
                   "suppressIfEmpty", "suppressIfZero", "canGrow", "wrap", "border", "thickness", "copy",
                   "symbology", "showText", "file", "scale", "table", "link", "groups", "sections", "columns"},
                  what);
        readPlace(o, ob, what);
        readSource(o, ob, what);
        readLook(o, ob, what);
        readBorder(o, ob, what);
        ob.thickness = readInt(o, "thickness", ob.thickness, what);
        ob.copy = readBool(o, "copy", true, what);
        // Must follow readSource, because the checks for fields and summaries look at the field
        // name read there.
        readKindOptions(o, ob, sec, body, what);
        return ob;
    }

    // Position and size: left, top and width, height or right, bottom.
    void readPlace(const QJsonObject& o, ReportObject& ob, const QString& what)
    {
        ob.left = readInt(o, "left", 0, what);
        ob.top = readInt(o, "top", 0, what);
        ob.width = readInt(o, "width", 0, what);
        ob.height = readInt(o, "height", 0, what);
        // "right" wins over "width" when both are given. It is measured from the section's left
        // edge: left 200 and right 1500 give a width of 1300.
        if (o.contains(QStringLiteral("right"))) ob.width = readInt(o, "right", 0, what) - ob.left;
        if (o.contains(QStringLiteral("bottom"))) ob.height = readInt(o, "bottom", 0, what) - ob.top;
        // Zero passes, so a line may have no width or no height.
        if (ob.width < 0 || ob.height < 0) fail(where(what) + QStringLiteral(" ends before it starts"));
    }

    // What the object prints: its text, field and display format.
    void readSource(const QJsonObject& o, ReportObject& ob, const QString& what)
    {
        ob.text = readString(o, "text", QString(), what);
        ob.field = readString(o, "field", QString(), what);
        ob.format = readString(o, "format", QString(), what);
        // Checked for every kind, so a mistyped format is reported on loading and not first when
        // the report prints.
        if (!isValidFormat(ob.format)) fail(where(what) + QStringLiteral(" has unknown format \"%1\"").arg(ob.format));
    }

    // Font, colours, alignment and when it is left out.
    void readLook(const QJsonObject& o, ReportObject& ob, const QString& what)
    {
        ob.font = m_defaultFont;
        // Given as an object, the font starts from the layout's default font; given as a style
        // name, it replaces that font.
        if (o.contains(QStringLiteral("font"))) ob.font = readFont(o.value(QStringLiteral("font")), m_defaultFont, what);
        // The single keys are laid over the font or style: a bold style together with "bold":
        // false prints in normal weight.
        ob.font.bold = readBool(o, "bold", ob.font.bold, what);
        ob.font.italic = readBool(o, "italic", ob.font.italic, what);
        ob.font.underline = readBool(o, "underline", ob.font.underline, what);
        ob.font.size = readFontSize(o, ob.font.size, what);
        ob.color = readColor(o, "color", ob.color, what);
        ob.background = readColor(o, "background", 0, what);
        ob.align = readEnum<Align>(o, "align", Align::Left,
                                   {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}, what);
        ob.valign = readEnum<VAlign>(
            o, "valign", VAlign::Top, {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
            what);
        ob.suppress = readBool(o, "suppress", false, what);
        ob.suppressIfEmpty = readBool(o, "suppressIfEmpty", false, what);
        ob.suppressIfZero = readBool(o, "suppressIfZero", false, what);
        ob.canGrow = readBool(o, "canGrow", false, what);
        // Text that grows downwards needs line breaks, so wrap follows canGrow unless it is given
        // on its own.
        ob.wrap = readBool(o, "wrap", ob.canGrow, what);
    }

    // Rules on the edges: one width for all four, or each edge by name.
    void readBorder(const QJsonObject& o, ReportObject& ob, const QString& what)
    {
        const QJsonValue border = o.value(QStringLiteral("border"));
        if (border.isDouble()) {
            ob.borderLeft = ob.borderTop = ob.borderRight = ob.borderBottom = readInt(o, "border", 0, what);
        } else if (border.isObject()) {
            const QJsonObject bo = border.toObject();
            checkKeys(bo, {"left", "top", "right", "bottom"}, what + QStringLiteral(" (border)"));
            // Unlike page margins, an edge that is not named gets 0 and so has no rule: {"bottom":
            // 15} draws just the lower one.
            ob.borderLeft = readInt(bo, "left", 0, what);
            ob.borderTop = readInt(bo, "top", 0, what);
            ob.borderRight = readInt(bo, "right", 0, what);
            ob.borderBottom = readInt(bo, "bottom", 0, what);
        } else if (!border.isUndefined()) {
            fail(where(what) + QStringLiteral(": \"border\" must be a number or an object"));
        }
    }

    // The options only one kind of object has.
    void readKindOptions(const QJsonObject& o, ReportObject& ob, const Section& sec, const Body& body,
                         const QString& what)
    {
        switch (ob.kind) {
        case ObjectKind::Field:
            if (ob.field.isEmpty()) fail(where(what) + QStringLiteral(" has no \"field\""));
            break;
        case ObjectKind::Summary: {
            ob.summary = readEnum<SummaryFn>(o, "function", SummaryFn::Sum,
                                             {{"sum", SummaryFn::Sum},
                                              {"count", SummaryFn::Count},
                                              {"average", SummaryFn::Average},
                                              {"minimum", SummaryFn::Minimum},
                                              {"maximum", SummaryFn::Maximum}},
                                             what);
            // Counting rows needs no column, so the other functions alone insist on a field.
            if (ob.field.isEmpty() && ob.summary != SummaryFn::Count)
                fail(where(what) + QStringLiteral(" has no \"field\" to summarise"));
            ob.reset = readString(o, "reset", QString(), what);
            checkReset(ob, sec, body, what);
            break;
        }
        case ObjectKind::Formula:
            ob.formula = readString(o, "formula", QString(), what);
            if (ob.formula.isEmpty()) fail(where(what) + QStringLiteral(" has no \"formula\""));
            break;
        case ObjectKind::Special:
            // Without this check a missing "value" would silently print the page number, the
            // default below.
            if (!o.contains(QStringLiteral("value"))) fail(where(what) + QStringLiteral(" has no \"value\""));
            ob.special = readEnum<SpecialKind>(o, "value", SpecialKind::PageNumber,
                                               {{"pageNumber", SpecialKind::PageNumber},
                                                {"pageCount", SpecialKind::PageCount},
                                                {"pageNofM", SpecialKind::PageNofM},
                                                {"printDate", SpecialKind::PrintDate},
                                                {"recordNumber", SpecialKind::RecordNumber}},
                                               what);
            break;
        case ObjectKind::Barcode:
            ob.symbology = readString(o, "symbology", ob.symbology, what);
            // An unknown symbology is refused while loading, so the mistake is reported with the
            // object's name.
            if (!isKnownSymbology(ob.symbology))
                fail(where(what) + QStringLiteral(" has unknown symbology \"%1\"").arg(ob.symbology));
            ob.showText = readBool(o, "showText", true, what);
            break;
        case ObjectKind::Picture:
            ob.file = readString(o, "file", QString(), what);
            // Qt counts ":/" paths as absolute, which is why resources are exempted at the end of
            // the condition. No file at all is accepted too, since the image may come from a
            // column or be set by the code.
            if (!ob.file.isEmpty() && (ob.file.contains(QStringLiteral("..")) || QDir::isAbsolutePath(ob.file)) &&
                !ob.file.startsWith(QStringLiteral(":/")))
                fail(where(what) + QStringLiteral(": a picture file must lie under the program folder"));
            ob.scale = readEnum<PictureScale>(o, "scale", PictureScale::Fit,
                                              {{"fit", PictureScale::Fit}, {"stretch", PictureScale::Stretch}}, what);
            break;
        case ObjectKind::Subreport: {
            ob.table = readString(o, "table", QString(), what);
            if (ob.table.isEmpty()) fail(where(what) + QStringLiteral(" has no \"table\""));
            const QJsonObject link = o.value(QStringLiteral("link")).toObject();
            // The key is the field of the sub-table and the value the field of the current row.
            // Without a "link" the list stays empty.
            for (auto it = link.begin(); it != link.end(); ++it) ob.link << qMakePair(it.key(), it.value().toString());
            // readBody leads back through readSection and readObject to this place, so subreports
            // may be nested. The object's SubBody takes ownership of the new Body.
            ob.body.reset(new Body(readBody(o, QStringLiteral(" of ") + what, false)));
            // readBody fills the table for the main body alone, so the subreport's is set here.
            ob.body->table = ob.table;
            break;
        }
        default:
            break;
        }
    }

    // Checks over which rows a summary totals. An empty reset leaves that to the section the
    // summary stands in, and "report" is accepted in any section.
    void checkReset(const ReportObject& ob, const Section& sec, const Body& body, const QString& what)
    {
        if (ob.reset.isEmpty() || ob.reset.compare(QStringLiteral("report"), Qt::CaseInsensitive) == 0) return;
        if (ob.reset.compare(QStringLiteral("page"), Qt::CaseInsensitive) == 0) {
            // A subreport cannot have page bands, so a page total inside one is refused here too.
            if (sec.kind != SectionKind::PageHeader && sec.kind != SectionKind::PageFooter)
                fail(where(what) + QStringLiteral(": a page total belongs in a page header or footer"));
            return;
        }
        // "report" and "page" have been tested by now, so a group with one of these names cannot
        // be chosen as a reset. A summary may name any group of its own body, whatever section it
        // stands in.
        for (const Group& g : body.groups)
            if (g.name.compare(ob.reset, Qt::CaseInsensitive) == 0) return;
        fail(where(what) + QStringLiteral(" totals over unknown group \"%1\"").arg(ob.reset));
    }

    // Repeats the objects of each top-level section at a shifted position, for printing the same
    // content several times on one page. It runs after the whole body has been read, so the copies
    // take over finished, checked objects.
    void applyCopies(const QJsonValue& v, Layout& l)
    {
        const QString what = QStringLiteral("the copies");
        const QJsonObject o = v.toObject();
        checkKeys(o, {"count", "dx", "dy"}, what);
        // The count includes the first printing: 2, the default, adds one further copy.
        const int count = readInt(o, "count", 2, what);
        const int dx = readInt(o, "dx", 0, what);
        const int dy = readInt(o, "dy", 0, what);
        // With at most nine shifts of up to 10,000,000 each, the positions computed below stay
        // inside int.
        if (count < 1 || count > 10) fail(where(what) + QStringLiteral(": count must be 1 to 10"));
        for (Section& s : l.body.sections) {
            // Fixed before the loop because s.objects grows inside it; counting afresh for each k
            // would copy the copies as well.
            const int originals = int(s.objects.size());
            for (int k = 2; k <= count; ++k) {
                for (int i = 0; i < originals; ++i) {
                    if (!s.objects[i].copy) continue;
                    // Held as a value of its own, since appending may move the list's storage. A
                    // subreport's bands are duplicated with it through SubBody.
                    ReportObject c = s.objects[i];
                    // "Total" becomes "TotalCopy2", "TotalCopy3" and so on, so code that sets a
                    // text by name must address each copy. Objects without a name stay without
                    // one.
                    if (!c.name.isEmpty()) c.name += QStringLiteral("Copy%1").arg(k);
                    c.left += dx * (k - 1);
                    // With a count of 3 and a dy of 4000, an object at top 200 is repeated at 4200
                    // and 8200.
                    c.top += dy * (k - 1);
                    s.objects << c;
                }
            }
            // readInt refuses negative shifts, so copies reach lower only when dy is above 0. The
            // section then grows to hold them, even if the layout gave it a smaller height.
            if (dy > 0)
                for (const ReportObject& ob : s.objects) s.height = qMax(s.height, ob.bottom());
        }
    }
};

}  // namespace

Fetched<Layout> loadLayoutFromJson(const QByteArray& json, const QString& name)
{
    try {
        // The name is not looked up here: it serves the messages, the finished layout's name and
        // the check for a layout based on itself. Bases are still read from the resource and the
        // added folders.
        const QJsonObject merged = resolveBase(parseJson(json, name), name, 0);
        return Reader(name).read(merged);
    } catch (const LayoutError& e) {
        return fetchFailed<Layout>(plainFailure(QString::fromStdString(e.what())));
    }
}

Fetched<Layout> loadLayout(const QString& name)
{
    try {
        // Reading the file happens inside the try block too, so a missing or unreadable layout
        // ends as a failed result like any other error.
        const QJsonObject merged = resolveBase(readLayoutJson(name), name, 0);
        return Reader(name).read(merged);
    } catch (const LayoutError& e) {
        return fetchFailed<Layout>(plainFailure(QString::fromStdString(e.what())));
    }
}

QStringList layoutNames()
{
    QStringList names;
    // The same order as in layoutFile, with the built-in layouts first.
    QStringList folders{kResourceFolder};
    folders << extraFolders();
    // A name found in several folders is listed once, and loadLayout opens the first of these
    // files. A folder that does not exist adds nothing.
    for (const QString& folder : folders)
        for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files))
            if (!names.contains(fi.completeBaseName())) names << fi.completeBaseName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void addLayoutFolder(const QString& folder)
{
    // Folders are compared as text, so a repeated call changes nothing. A new folder goes to the
    // end of the search order and cannot replace layouts found earlier.
    if (!extraFolders().contains(folder)) extraFolders() << folder;
}

}  // namespace reports
