#pragma once
// The frame of the project document windows (enquiries, agreements, work bar charts): one document of one
// table at a time, the modes and buttons, the walk through the current period's in-use
// documents by number, Go to, the nature-of-work pick list and Save as a new version. A
// window adds its fields to fraDetail and supplies the steps below. Documents are never
// deleted here: Delete follows the right and does nothing.
#include "core/ui/documentframe.h"
#include "core/ui/saveoutcome.h"
#include "projects/projectdocument.h"

#include <array>
#include <optional>

class DateBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The client pick list of the project windows (parties of type 3), for the key typed into
// `nameBox`; the address follows the code chosen, and closing the list without a choice
// keeps the client.
void pickProjectClient(int& keyAscii, QLineEdit* codeBox, QLineEdit* nameBox, QPlainTextEdit* addressBox);
// The client's name and its address run together, from the code box; both emptied for
// a blank code.
void showProjectClient(const QLineEdit* codeBox, QLineEdit* nameBox, QPlainTextEdit* addressBox);

class ProjectDocFrame : public DocumentFrame {
    Q_OBJECT
public:
    // Shows the version with that Code, whatever its period or use; a blank code reads
    // as 0; a code of no row empties every box and sets the date to today. The mode
    // stays.
    void getDetail(const QString& strRegistrationCode) override;

    // Boxes numbered as the window's fields (projects::EnquiryField, AgreementField); 0
    // (Code) and the code boxes of the pick lists are hidden, 1 (the number) is never
    // typed. The date picker is dtpDate(3).
    std::array<QLineEdit*, 27> txtFields{};
    std::array<DateBox*, 4> dtpDate{};
    QLineEdit* txtPartyName;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtNatureOfWork;
    QPushButton* cmdPrint;

    // The nature-of-work pick list, for the key typed into txtNatureOfWork.
    void pickNatureOfWork(int& keyAscii);

protected:
    // `natureCodeField`: the hidden box of the nature-of-work code.
    ProjectDocFrame(const QString& objectName, int natureCodeField, QWidget* parent);

    // The steps a window supplies.
    virtual projects::ProjectTable table() const = 0;
    // Fills the window's own boxes from a stored version, or (none) empties them; the
    // frame shows the nature afterwards.
    virtual void showDocument(const QString& code) = 0;
    // The windows that print offer Print in View mode.
    virtual bool printable() const { return false; }
    virtual void printDocument() {}
    void focusReasons(const Reasons& reasons) override;

    // Rows of fraDetail: row 0 holds the number and the date; a window adds its rows.
    QGridLayout* fieldGrid() const { return m_grid; }
    // A row of fraDetail under the last one added: the caption, then the box across.
    void addFieldRow(const char* caption, QWidget* box);
    // A hidden or entry box of fraDetail, named txtFields<index>.
    QLineEdit* addBox(int index);
    // Empties every box and sets the date to today.
    void emptyFields();
    // The loaded version to show; null when there is none (the boxes emptied) or when it
    // could not be read (the failure shown).
    template <typename T>
    const T* versionToShow(const Fetched<std::optional<T>>& loaded)
    {
        if (!loaded.ok()) {
            showFailure(loaded.failure);
            return nullptr;
        }
        if (!loaded.value()) emptyFields();
        return loaded.value() ? &*loaded.value() : nullptr;
    }
    // The version lives in `loaded`, which must outlive the pointer.
    template <typename T>
    const T* versionToShow(const Fetched<std::optional<T>>&& loaded) = delete;
    // The name of the nature of work in its hidden code box ("" for none).
    void showNatureOfWork();
    // A stored version's Code, number and date.
    void showHeader(const QString& code, const QString& name, const QDate& date);
    QString shownCode() const override;
    QDate shownDate() const;

private:
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    void emptyOnLoad() override { emptyFields(); }
    void clearHeaderForAdd() override { emptyFields(); }
    void clearForAdd() override {}
    void focusFirstField() override;
    void showSaved(const QString& code, const QString& number) override;
    void lockMore(bool editing) override;

    int m_natureCodeField;
    QGridLayout* m_grid;
    int m_nextRow = 1;
};
