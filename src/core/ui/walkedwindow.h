#pragma once
// What every window over one document at a time shares: the record buttons (Add, Modify,
// Save, Delete, Close, Cancel) with their modes and Esc, the walking buttons with Go to,
// the walk through the period's documents, the load run once, Modify and Cancel. A window
// adds its boxes, grids and layout and supplies its own steps (its load, Add, Save, the
// look-ups below); the base keeps no document of its own.
#include "core/failure.h"
#include "core/ui/documentwalk.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QShowEvent;
class QToolButton;
enum class Walk;

class WalkedWindow : public QWidget, public WindowRights {
    Q_OBJECT
public:
    // Shows the document with that Code (each window says what a blank or unknown code does).
    virtual void getDetail(const QString& strRegistrationCode) = 0;
    // 1 View, 2 Edit, 3 Add, and whether the fields are editable.
    void setForm(int intMode, bool blnEnableVisible);
    // Runs the window's load once, shown or not: a window driven without being shown is
    // loaded before its buttons are pressed.
    void ensureLoaded();
    // The record steps as their buttons run them (the right checked first), for the
    // callers that run one without pressing it.
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    FormMode mode() const;
    // The Code Cancel returns to: the document shown before Add or Modify, or the last saved.
    QString lastCode() const { return m_rememberedCode; }

    QPushButton* cmdGoTo = nullptr;
    QAbstractButton* cmdFirst = nullptr;
    QAbstractButton* cmdPrevious = nullptr;
    QAbstractButton* cmdNext = nullptr;
    QAbstractButton* cmdLast = nullptr;
    RecordMode* form = nullptr;

protected:
    // Whether Up and Down pressed on the window walk (until the first Add): the vouchers'
    // windows walk, the sheets and registers leave the arrows to their grids. FromBoxes:
    // pressed in any of the window's own widgets they walk and still reach the widget, and
    // Esc is taken there (the bills' users walk from their line grid while reading it);
    // the window installs itself as its widgets' event filter and ends its own in ours.
    // WhileViewing: pressed on whatever the window watches so (its filter asked first) they
    // walk instead of reaching it, whenever viewing, after an Add too (the agent bill and
    // the quotations: their users walk from the grid).
    enum class Arrows { Ignored, Walk, FromBoxes, WhileViewing };
    // Most document windows show no minimize and maximize boxes; the wine register and the
    // sale returns show them.
    enum class Boxes { Plain, MinMax };
    // Where Go to is made among the buttons: after the walking buttons, or right after the
    // record buttons (the versioned documents' frame). The entry order follows it.
    // AfterFields: made by makeGoTo() once the window's fields are made (the bills' users tab
    // from their amounts to Go to).
    enum class GoToOrder { AfterWalking, BeforeWalking, AfterFields };

    WalkedWindow(const QString& objectName, QWidget* parent, Arrows arrows, Boxes boxes = Boxes::Plain);

    // Makes the record buttons and the walking buttons with Go to, where the window's entry
    // order wants them. Add, Modify, Save and Cancel run the steps below; `steps` gives the
    // rest (Delete, the window's lock, what else a button needs to show). Add, Modify, Save
    // and Delete run only when the user's rights allow them now (RecordMode::allows).
    // `buttons`: the record buttons' look (the bills show a picture on each).
    void makeRecordButtons(std::function<QString()> stem, RecordMode::Steps steps,
                           GoToOrder order = GoToOrder::AfterWalking, WalkLook look = WalkLook::Pictures,
                           const RecordMode::Look& buttons = RecordMode::Look{.icons = false, .minWidthTwips = 1095});
    void makeRecordButtons(const QString& stem, RecordMode::Steps steps);
    // Go to, for GoToOrder::AfterFields.
    void makeGoTo();
    const WalkButtons& walking() const { return m_walking; }

    virtual void load() = 0;
    // The Code of the document a walk finds ("" for none) and of a typed number.
    virtual Fetched<QString> walkTarget(Walk move) = 0;
    virtual Fetched<QString> codeOfNumber(const QString& typed) = 0;
    virtual QString shownCode() const = 0;
    virtual void onAdd() = 0;
    virtual void onSave() = 0;
    // Modify of the shown document: refused without one.
    virtual void onModify() { beginModify(); }
    // Back to View, showing what was shown before Add or Modify.
    virtual void onCancel();
    // What Go to and Cancel show for a Code ("" for none); a window whose getDetail keeps
    // its header for a blank code empties it here.
    virtual void showChosen(const QString& code) { getDetail(code); }
    // How Go to shows a failed look-up (most windows number it as a general failure).
    virtual GoToFailure goToFailure() const { return GoToFailure::Numbered; }

    void walk(Walk move);
    void onGoTo();
    // The shown document is the one Cancel returns to.
    void rememberShown() { m_rememberedCode = shownCode(); }
    // Add mode, editable; from here on the arrow keys no longer walk.
    void beginAdd();
    // Edit mode for the shown document; false (nothing changed) without one.
    bool beginModify();
    // After a save went through: the saved document is the one Cancel returns to, the
    // window is back in View, showing it again from the store where `reread` is set (else
    // the window has written its Code and number into the boxes already).
    enum class Reread { No, Yes };
    void viewSaved(const QString& code, Reread reread);
    // Up or Down walked (true), unless Add was pressed (but for Arrows::WhileViewing) or a
    // document is being edited.
    bool walkedByArrow(const QKeyEvent* event, CtrlArrows ctrl = CtrlArrows::Exact);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Arrows m_arrows;
    WalkButtons m_walking{};
    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;
    QString m_rememberedCode;
};
