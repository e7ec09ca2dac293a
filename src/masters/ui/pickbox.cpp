#include "masters/ui/pickbox.h"

#include "core/typeahead.h"
#include "core/ui/inputfeel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class PickKeys : public QObject {
public:
    PickKeys(QLineEdit* box, std::function<void(int)> pick, bool enterOpens)
        : QObject(box), m_pick(std::move(pick)), m_enterOpens(enterOpens)
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int keyAscii = keyAsciiOf(key);
        if (keyAscii == 0 || keyAscii == 9 || keyAscii == keys::kEscape) return false;
        if (keyAscii == keys::kEnter && !m_enterOpens) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        m_pick(keyAscii);
        return true;
    }

private:
    std::function<void(int)> m_pick;
    bool m_enterOpens;
};

class ClearCode : public QObject {
public:
    ClearCode(QLineEdit* box, QLineEdit* code) : QObject(box), m_box(box), m_code(code) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && m_box->text().trimmed().isEmpty()) m_code->clear();
        return false;
    }

private:
    QLineEdit* m_box;
    QLineEdit* m_code;
};

}  // namespace

void makePickBox(QLineEdit* box, std::function<void(int)> pick, bool enterOpens)
{
    if (box) new PickKeys(box, std::move(pick), enterOpens);
}

void clearCodeWhenLeftBlank(QLineEdit* box, QLineEdit* codeBox)
{
    if (box && codeBox) new ClearCode(box, codeBox);
}
