#pragma once
// How the fields of the party, client and address windows take typing: capitals, no
// apostrophe, the picker boxes that open a pick list on the first key, and the
// salutation list.
#include <QComboBox>
#include <functional>

class QGridLayout;
class QLineEdit;

// Every character typed into the box becomes its capital letter (apostrophes stay).
void upperCaseTyping(QLineEdit* box);

// A text box of the client and address windows: at most `maxLength` characters, typed
// in capitals, its whole text selected when it gets the focus.
QLineEdit* capitalsField(QWidget* parent, const char* name, int maxLength);

// One line of a record's grid at `row`, then the next row: the label (none when empty)
// in column 0, the box from column 1 across `span` columns.
void addGridLine(QGridLayout* grid, int& row, const QString& label, QWidget* box, int span);

// The address boxes of a client or an address, in the order their lines show.
struct AddressLineBoxes {
    QWidget *add1, *add2, *add3, *city, *state, *pin, *phone, *mobile, *fax, *email;
};

// The address lines of a client or an address from `row` on (addGridLine): "Address:"
// over two rows, then the area, city, state, pin, phone, mobile, fax and e-mail.
void addAddressLines(QGridLayout* grid, int& row, int span, const AddressLineBoxes& address);

// The apostrophe key types nothing into the box.
void dropApostrophe(QLineEdit* box);

// Every character (and Backspace) typed into the box goes to `open` as its key code
// instead of into the box; `open` shows the pick list that fills the box.
void attachPicker(QLineEdit* box, std::function<void(int& keyAscii)> open);

// The Name of the row of a code-and-name table whose Code equals the code, compared as
// a number; "" for a blank code or when no row has it.
QString codeName(const QString& table, const QString& code);

// The salutation of a client or an address: a drop-down of the seven titles. A
// stored title outside the list is shown and kept as it is. Entering an empty box
// offers "Dr.".
class SalutationBox : public QComboBox {
    Q_OBJECT
public:
    explicit SalutationBox(QWidget* parent = nullptr);

    void setSalutation(const QString& text);
    QString salutation() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_titles = 0;  // the list's own titles; one more item is a stored title outside it
};
