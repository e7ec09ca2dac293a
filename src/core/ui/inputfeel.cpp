#include "core/ui/inputfeel.h"

#include "core/keyfilters.h"
#include "core/typeahead.h"
#include "core/ui/navigation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            // After the focus change is complete: a mouse click would otherwise place the caret.
            QMetaObject::invokeMethod(box, [box]() { SelectWholeText(box); }, Qt::QueuedConnection);
        }
        return false;
    }
};

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, KeyFilterKind kind) : QObject(box), m_kind(kind) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (swallowsCommandKey(key)) return true;
        const int code = keyAsciiOf(key);
        if (code == 0 || key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
        const int passed = m_kind == KeyFilterKind::Number ? checkForNumber(code) : checkForDigit(code);
        return passed == 0;
    }

private:
    KeyFilterKind m_kind;
};

class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        pos -= int(input.left(pos).count(u'\''));
        input.remove(u'\'');
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void typeInCapitals(QLineEdit* box)
{
    if (box) box->setValidator(new CapitalsValidator(box));
}

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int keyAsciiOf(const QKeyEvent* event)
{
    if (event->modifiers() & kCommandModifiers) return 0;
    switch (event->key()) {
    case Qt::Key_Backspace: return keys::kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::kEnter;
    case Qt::Key_Escape: return keys::kEscape;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = event->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return 0;
    return t.at(0).unicode();
}

bool pickOnKey(const QEvent* event, const std::function<void(int& keyAscii)>& pick)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (swallowsCommandKey(key)) return true;
    int ascii = keyAsciiOf(key);
    if (ascii == 0 || ascii == 9 || ascii == 27) return false;
    pick(ascii);
    return true;
}

bool swallowsCommandKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & kCommandModifiers;
    if (!held || (held & Qt::ControlModifier)) return false;
    const QString t = event->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

void selectWholeTextOnFocus(QLineEdit* box)
{
    if (box) new SelectOnFocus(box);
}

void attachKeyFilter(QLineEdit* box, KeyFilterKind kind)
{
    if (box) new KeyFilter(box, kind);
}
