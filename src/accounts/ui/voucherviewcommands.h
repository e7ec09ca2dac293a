#pragma once
// The View-mode commands the two receipt windows share (the receipts and payments
// window, and the receipt taken from a sale bill): the walking buttons and arrow keys,
// Go to, Modify's check, Print, and the button column they stand in. Each window keeps
// its own mode and save; this walks its fields panel and shows through its getDetail.
#include "accounts/ui/voucherfields.h"
#include "core/documentstore.h"  // WalkBy, Walk

#include <QObject>
#include <functional>

class QKeyEvent;
class QPushButton;
class QAbstractButton;
class QVBoxLayout;

class VoucherViewCommands : public QObject {
    Q_OBJECT
public:
    // `table` names the table shown; `show` is the window's getDetail. `by` is what
    // Next and Previous compare with: the number shown, or the Code shown.
    VoucherViewCommands(QWidget* window, VoucherFields* fields, WalkBy by,
                        std::function<accounts::VoucherTable()> table, std::function<void(const QString&)> show);

    QPushButton* cmdGoTo;
    QPushButton* cmdPrint;
    WalkButtons walking;

    // First, Previous, Next or Last among the in-use documents of the working period.
    void walk(Walk move);
    // Asks the number and shows the in-use document of the period with it.
    void goTo();
    // Shows the receipt print of the receipt shown (payments have none).
    void print();
    // Whether the document shown may be modified: one is shown, and it was not taken
    // from a sale bill ("Cannot modify this Record"; it changes only through the bill).
    bool mayModify() const;
    // Up and Down walk while viewing; true when the key was one of them.
    bool walkByKey(const QKeyEvent* event);
    // Go to, the walking buttons and (receipts only) Print show only while viewing.
    void lock(bool editing);

    // The column right of the fields: Add; Modify or Save; Delete or Go to; Close or
    // Cancel; Print; the walking buttons under it.
    QVBoxLayout* column(const RecordMode* form) const;

private:
    QWidget* m_window;
    VoucherFields* m_fields;
    WalkBy m_by;
    std::function<accounts::VoucherTable()> m_table;
    std::function<void(const QString&)> m_show;
};

// The View-mode buttons under the window's own names (w->cmdGoTo), for a window whose
// callers reach them so; it derives from this and calls nameButtons once the commands
// are made.
struct VoucherViewButtons {
    QPushButton* cmdGoTo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QAbstractButton* cmdFirst = nullptr;
    QAbstractButton* cmdPrevious = nullptr;
    QAbstractButton* cmdNext = nullptr;
    QAbstractButton* cmdLast = nullptr;

    void nameButtons(const VoucherViewCommands& commands);
};
