/*
 * Supplies the typing behaviour and grid lines shared by the record windows. The two key filters
 * and the capitals connection belong to the box they serve and end with it, so callers keep no
 * pointer to them. SalutationBox is a list that can take in one stored title from outside it.
 */
#include "masters/ui/fieldfeel.h"

#include "core/globals.h"
#include "core/lookup.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/navigation.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Returning true from the filter stops the key before the box sees it; other events pass on
// unchanged.
class NoApostrophe : public QObject {
public:
    explicit NoApostrophe(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("'");
    }
};

class Picker : public QObject {
public:
    Picker(QLineEdit* box, std::function<void(int&)> open) : QObject(box), m_open(std::move(open))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast below is valid only for key events.
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (swallowsCommandKey(key)) return true;
        int code = keyAsciiOf(key);
        // Keys without a character (0), Tab (9), Enter (13) and Escape (27) go on, so moving
        // between fields and leaving still work. Backspace is 8 and does reach m_open, as does a
        // letter such as A with 65.
        if (code == 0 || code == 9 || code == 13 || code == 27) return false;
        m_open(code);
        return true;
    }

private:
    std::function<void(int&)> m_open;
};

}  // namespace

void upperCaseTyping(QLineEdit* box)
{
    // textEdited fires for typing but not for setText, so the correction does not call itself.
    // setText also moves the caret to the end, hence the restore: typing b between A and C gives
    // AbC with the caret at 2, then ABC with the caret still at 2.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int caret = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(caret);
    });
}

void addGridLine(QGridLayout* grid, int& row, const QString& label, QWidget* box, int span)
{
    if (!label.isEmpty()) grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
    grid->addWidget(box, row++, 1, 1, span);
}

// Uses ten rows: a start at row 4 leaves row at 14. The second address line has an empty label, so
// no QLabel is made for it.
void addAddressLines(QGridLayout* grid, int& row, int span, const AddressLineBoxes& address)
{
    const std::pair<const char*, QWidget*> lines[] = {
        {"Address:", address.add1}, {"", address.add2}, {"Area:", address.add3}, {"City:", address.city},
        {"State:", address.state}, {"Pin:", address.pin}, {"Phone:", address.phone}, {"Mobile:", address.mobile},
        {"Fax:", address.fax}, {"E-Mail:", address.email},
    };
    for (const auto& [label, box] : lines) addGridLine(grid, row, QString::fromLatin1(label), box, span);
}

QLineEdit* capitalsField(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    upperCaseTyping(box);
    selectWholeTextOnFocus(box);
    return box;
}

void dropApostrophe(QLineEdit* box) { new NoApostrophe(box); }

void attachPicker(QLineEdit* box, std::function<void(int&)> open) { new Picker(box, std::move(open)); }

// A blank code returns before the database is asked. A failed lookup is reported by shownValue.
QString codeName(const QString& table, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    return shownValue(searchInConnection(table, g_cnnMain, QStringLiteral("Code"), code.trimmed(), QStringLiteral("Name"),
                                         QString(), true))
        .toText();
}

SalutationBox::SalutationBox(QWidget* parent) : QComboBox(parent)
{
    fillSalutation(this);
    // Counted before any stored title can be added; setSalutation trims the list back to this
    // number.
    m_titles = count();
    setCurrentIndex(-1);
}

// Drops the title added by an earlier call first, so the list never holds more than one extra.
// With 7 own titles, an unknown one becomes item 7, and the next call removes it again.
void SalutationBox::setSalutation(const QString& text)
{
    while (count() > m_titles) removeItem(count() - 1);
    if (text.trimmed().isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // This match ignores case, so DR. selects the listed Dr. and adds nothing.
    int i = findText(text, Qt::MatchFixedString);
    if (i < 0) {
        addItem(text);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

QString SalutationBox::salutation() const { return currentIndex() < 0 ? QString() : currentText(); }

// Fills only an empty box, so a stored title survives the focus passing through.
void SalutationBox::focusInEvent(QFocusEvent* event)
{
    if (salutation().trimmed().isEmpty()) setCurrentIndex(findText(QStringLiteral("Dr.")));
    QComboBox::focusInEvent(event);
}
