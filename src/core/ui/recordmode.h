#pragma once
// The record mode of a window that shows one row at a time and edits it: View,
// Edit or Add; the six record buttons (Add, Modify, Save, Delete, Cancel,
// Close) shown by the mode and the user's rights; the caption stem followed by
// the mode; and Esc, which presses Cancel while editing and Close otherwise.
//
// A window holds one RecordMode and plugs in its steps; it keeps no mode of its
// own. A step connected to a record button keeps that button's procedure name:
//
//   form = new RecordMode(this, this /* its WindowRights */, RecordMode::Look{});
//   form->setSteps({.add = [this] { cmdAdd_Click(); },
//                   .save = [this] { cmdSave_Click(); }, ...,
//                   .lock = [this](FormMode, bool editing) { fraDetail->setEnabled(editing); }});
//   form->setStem(QStringLiteral("Item"));  // a window without a mode caption skips this
//   layout->addLayout(form->row());         // or layOut(), or the buttons one by one
//   ...
//   void cmdAdd_Click() { ...fill the boxes...; form->setMode(FormMode::Add, true); }
//   void keyPressEvent(QKeyEvent* e) { if (!form->escape(e)) QWidget::keyPressEvent(e); }
//
// A button press runs the window's step; a step left empty does nothing (Close
// defaults to closing the window, its child-window frame with it). Closing the
// window any other way while a record is being edited (the frame's close box, the
// window's own) first asks whether to discard it, No by default, once something was
// typed or picked in the window since the mode was last set (a save, a load, Add or
// Modify). The window's `lock` step runs on every mode
// change for what else the mode enables (its frames, list, other buttons).
// Where a button needs more than its right to show (a company option, the
// window's use), `addShown`, `modifyShown` and `deleteShown` add that
// condition. The buttons keep the object names cmdAdd ... cmdClose.
#include <QObject>
#include <QString>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QWidget;

enum class FormMode { View, Edit, Add };

// " -View", " -Edit" or " -Add"; the window's caption is its stem followed by
// this.
QString modeSuffix(FormMode mode);

// The user's rights on the window's menu entry. The opener fills them
// (setRights) before the window is shown; the window never sets them itself.
struct WindowRights {
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;
};

// The record steps a right guards.
enum class RecordAction { Add, Modify, Delete, Save };

// True when `action` may run now: Add, Modify and Delete need their own right and no
// record being edited; Save needs a record being edited and the right of its mode (Add
// or Modify). Every record handler asks this itself, so a handler reached some other
// way than its shown button does nothing for a user without the right. Null rights: a
// window open to every user.
bool rightAllows(const WindowRights* rights, RecordAction action, FormMode mode, bool editing);

// Esc presses Cancel while editing and Close otherwise. True when the key was
// Esc.
bool pressForEscape(const QKeyEvent* event, bool editing, QPushButton* cancel, QPushButton* close);

class RecordMode : public QObject {
    Q_OBJECT
public:
    // How the buttons look and which of them the window has (Save, Cancel and
    // Close always).
    struct Look {
        bool icons = true;
        bool withAdd = true;
        bool withDelete = true;
        int minWidthTwips = 1000;
        int minHeightTwips = 480;  // with icons only
    };
    struct Steps {
        std::function<void()> add, modify, save, cancel, remove, close;
        std::function<bool()> addShown, modifyShown, deleteShown;
        std::function<void(FormMode mode, bool editing)> lock;
    };

    // `rights` may be null: a window open to every user shows Add, Modify and
    // Delete by their further conditions alone.
    RecordMode(QWidget* window, const WindowRights* rights, const Look& look);

    QPushButton* cmdAdd = nullptr;  // null without Add
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;  // null without Delete
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

    void setSteps(Steps steps);

    // The steps of a window whose record steps are its buttons' public Click functions
    // (cmdAdd_Click ... cmdDelete_Click, those it has); it adds Close and its lock.
    // Save and Cancel are required, so a window whose Click functions are private is
    // refused here rather than left with buttons that do nothing.
    template <class Window>
    static Steps clickSteps(Window* w)
    {
        static_assert(requires { w->cmdSave_Click(); w->cmdCancel_Click(); },
                      "clickSteps needs public cmdSave_Click and cmdCancel_Click");
        Steps s;
        if constexpr (requires { w->cmdAdd_Click(); }) s.add = [w] { w->cmdAdd_Click(); };
        if constexpr (requires { w->cmdModify_Click(); }) s.modify = [w] { w->cmdModify_Click(); };
        if constexpr (requires { w->cmdSave_Click(); }) s.save = [w] { w->cmdSave_Click(); };
        if constexpr (requires { w->cmdCancel_Click(); }) s.cancel = [w] { w->cmdCancel_Click(); };
        if constexpr (requires { w->cmdDelete_Click(); }) s.remove = [w] { w->cmdDelete_Click(); };
        return s;
    }
    // The steps of a window opened as a child of the main window: its Click functions
    // (clickSteps), Close closing it as a child, and its own lock.
    template <class Window>
    static Steps childWindowSteps(Window* w, std::function<void(FormMode, bool)> lock)
    {
        Steps s = clickSteps(w);
        s.close = closeChild(w);
        s.lock = std::move(lock);
        return s;
    }
    // The steps of a modal dialog: its Click functions (clickSteps), Close rejecting it,
    // and its own lock.
    template <class Dialog>
    static Steps dialogSteps(Dialog* d, std::function<void(FormMode, bool)> lock)
    {
        Steps s = clickSteps(d);
        s.close = [d] { d->reject(); };
        s.lock = std::move(lock);
        return s;
    }
    // A window's record mode in one step: the buttons as `look` says, the window's
    // steps plugged in and the caption's stem set.
    static RecordMode* make(QWidget* window, const WindowRights* rights, const Look& look, Steps steps,
                            const QString& stem);
    // The lock of a window with a list beside its detail: the list while viewing, the
    // detail while editing.
    static std::function<void(FormMode, bool)> listAndDetail(QWidget* list, QWidget* detail);
    // The caption's stem; from then on every mode change sets the caption. A
    // window whose opener sets the stem after the window is made passes a
    // function that reads it.
    void setStem(const QString& stem);
    void setStem(std::function<QString()> stem);

    // Enters a mode: the buttons, the caption and the window's lock step. What the
    // window shows now is what was saved or loaded: nothing is typed yet.
    void setMode(FormMode mode, bool editing);
    // The window's rights allow `action` in the present mode (rightAllows).
    bool allows(RecordAction action) const { return rightAllows(m_rights, action, m_mode, m_editing); }
    FormMode mode() const { return m_mode; }
    bool editing() const { return m_editing; }

    // Esc: Cancel while editing, Close otherwise. True when the key was Esc.
    bool escape(const QKeyEvent* event) const;

    // Something was typed or picked in the window since the mode was last set.
    bool typed() const { return m_typed; }

    // True when the window may close now: always while viewing or when nothing was
    // typed; otherwise when the user agrees to discard the record ("Discard the record
    // being edited in <caption>?", No by default).
    bool mayDiscard() const;

    // While one lives, closing an edited window asks nothing: the program's own step
    // closes it, or the user was asked already.
    class ClosingSettled {
    public:
        ClosingSettled();
        ~ClosingSettled();
        ClosingSettled(const ClosingSettled&) = delete;
        ClosingSettled& operator=(const ClosingSettled&) = delete;
    };

    // The buttons in one row, to the right.
    QHBoxLayout* row() const;
    // The buttons added to a column or row the window lays out, in the given
    // order.
    void addTo(QBoxLayout* layout) const;
    // The window's layout: the list on the left, the detail with the buttons
    // under it on the right.
    void layOut(QWidget* list, QWidget* detail) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TypingWatch;
    static std::function<void()> closeChild(QWidget* window);
    void watchFrame();
    QPushButton* button(const char* name, const QString& text, int icon);
    void run(const std::function<void()>& step) const;

    QWidget* m_window;
    const WindowRights* m_rights;
    Look m_look;
    Steps m_steps;
    std::function<QString()> m_stem;
    FormMode m_mode = FormMode::View;
    bool m_editing = false;
    bool m_typed = false;
};

// The record buttons under the window's own names (w->cmdSave), for a window whose
// code and callers reach them so; it derives from this beside WindowRights and calls
// makeRecordMode where the buttons are to be made.
struct RecordButtons {
    RecordMode* form = nullptr;  // Add, Modify, Save, Cancel, Delete, Close, the caption, Esc
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

    // Makes `form` (RecordMode::make) and names its buttons.
    void makeRecordMode(QWidget* window, const WindowRights* rights, const RecordMode::Look& look,
                        RecordMode::Steps steps, const QString& stem);
};
