#pragma once
// What every document window shares around its walking: the mode numbers its setForm is
// given, the day Add starts from, the four walking buttons with Go to, the button column,
// the arrow keys and the Go to dialog.
#include "core/failure.h"
#include "core/ui/recordmode.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QHBoxLayout;
class QKeyEvent;
class QAbstractButton;
class QPushButton;
class QVBoxLayout;
class QWidget;
enum class Walk;

// The mode a document window's setForm is given: 1 View, 2 Edit, 3 Add.
FormMode voucherMode(int intMode);

// The day Add and an empty window start from: the program's day once start-up set it.
QDate voucherToday();

// How the walking buttons look: pictures; the captions "|<", "<", ">" and ">|", which the
// bills and returns show so they read like the rest of their row of captioned buttons; or
// pictures on push buttons 600 twips wide, sized like the quotations' other buttons.
enum class WalkLook { Pictures, Captions, PicturesInRow };

// The four buttons that walk a document window's documents, named cmdFirst, cmdPrevious,
// cmdNext and cmdLast, with the tips First, Previous, Next and Last; each press runs
// `walk` with its move. Given `goTo`, also the "&Go to" button (cmdGoTo) that runs it,
// shown and hidden with them.
struct WalkButtons {
    QAbstractButton* first;
    QAbstractButton* previous;
    QAbstractButton* next;
    QAbstractButton* last;
    QPushButton* goTo = nullptr;
    void setVisible(bool visible) const;
    // The four in their order.
    std::array<QAbstractButton*, 4> moves() const { return {first, previous, next, last}; }
};
WalkButtons walkButtons(QWidget* window, const std::function<void(Walk)>& walk,
                        const std::function<void()>& goTo = {}, WalkLook look = WalkLook::Pictures);
// The "&Go to" button (cmdGoTo) that runs `goTo`; `caption` for a window whose button reads
// otherwise (the working periods' "Go To" has no access key).
QPushButton* documentGoToButton(QWidget* window, const std::function<void()>& goTo,
                                const QString& caption = QStringLiteral("&Go to"));

// A document window's button column: Add, Modify, Save, Delete, Go to, Close and Cancel
// (those it has), then a stretch.
QVBoxLayout* documentButtonColumn(const RecordMode* form, QPushButton* goTo);
// The walking buttons side by side.
QHBoxLayout* walkRow(const WalkButtons& walking);
// A document window's button row under its grids: the walking buttons, a stretch, the
// record buttons, then the window's own (`after`).
QHBoxLayout* documentButtonRow(const WalkButtons& walking, const RecordMode* form,
                               std::initializer_list<QPushButton*> after);

// Which Ctrl leaves Up and Down to the focused box: Ctrl alone, or Ctrl with the keypad's
// arrows as well (the sale returns: Ctrl with a keypad arrow moves in their grid, not to
// another return).
enum class CtrlArrows { Exact, KeypadToo };

// Up runs Previous and Down runs Next unless the shift state is Ctrl (as `ctrl` reads
// it); true when the key was one of them.
bool walkByArrow(const QKeyEvent* event, const std::function<void(Walk)>& walk, CtrlArrows ctrl = CtrlArrows::Exact);

// The bills' row under their lines: the walking buttons, each `moveTwips` wide and taking
// no focus (a click leaves the focus in the lines), Go to, `further` when given, a stretch,
// then the record buttons.
QHBoxLayout* billButtonRow(const WalkButtons& walking, const RecordMode* form, QPushButton* further, int moveTwips);

// How Go to shows a look-up that failed: numbered as a general failure, the window then
// emptied; as the look-up's own box, the window then emptied (the bills show the
// database's own number); or as the look-up's own box, the window keeping what it shows
// (the sale returns).
enum class GoToFailure { Numbered, AsFound, AsFoundKeepingShown };

// What Go to does with a number left blank: looks it up like any other (the documents),
// or nothing at all, as if cancelled (the working periods, which say when a number is
// no period's).
enum class BlankGoTo { LookedUp, Ignored };

// The Go to dialog: the typed number goes to `lookup`, whose failure is shown as
// `failure` says. The Code found ("" for none), or nothing when the user cancelled (or,
// with GoToFailure::AsFoundKeepingShown, when the look-up failed; with BlankGoTo::Ignored,
// when the number was left blank).
std::optional<QString> goToCode(QWidget* parent, const std::function<Fetched<QString>(const QString& typed)>& lookup,
                                GoToFailure failure = GoToFailure::Numbered, BlankGoTo blank = BlankGoTo::LookedUp);

// What a walk found, shown: a failed look-up as its failure box; nothing when no document
// was found or the one found is the one shown (`shownCode`, Codes compared as numbers);
// else `show(code)`. True when `show` ran. The rule is followWalk's (core/documentstore.h).
bool showWalked(const Failure& failure, const QString& code, const QString& shownCode,
                const std::function<void(const QString&)>& show);
inline bool showWalked(const Fetched<QString>& found, const QString& shownCode,
                       const std::function<void(const QString&)>& show)
{
    return showWalked(found.failure, found.value(), shownCode, show);
}
