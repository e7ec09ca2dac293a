#pragma once
// The frame of the versioned document windows (the loan documents, the project books):
// the detail frame, the record buttons with Go to and the walking buttons, the modes and
// Esc, the walk through the period's in-use documents, Go to, Add, Modify, Cancel and
// Save as a new version. A window family adds its boxes to fraDetail and supplies the
// steps below; the frame keeps no document of its own.
#include "core/failure.h"
#include "core/saveresult.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
enum class Walk;

class DocumentFrame : public QWidget, public WindowRights {
    Q_OBJECT
public:
    // The opener sets these before the window shows.
    QString m_strFormCaption;
    QString m_strTableName;

    // Shows the version with that Code (each family says what a blank or unknown code does).
    virtual void getDetail(const QString& strRegistrationCode) = 0;
    void setForm(int intMode, bool blnEnableVisible);
    // Runs the window's load (View, the period's last document) once, shown or not: a
    // window driven without being shown is loaded before its buttons are pressed.
    void ensureLoaded();

    QGroupBox* fraDetail;
    QPushButton* cmdGoTo;
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    RecordMode* form;

protected:
    DocumentFrame(const QString& objectName, QWidget* parent);

    // The Code of the document a walk finds ("" for none) and of a typed number.
    virtual Fetched<QString> walkTarget(Walk move) = 0;
    virtual Fetched<QString> codeOfNumber(const QString& typed) = 0;
    virtual QString shownCode() const = 0;
    // The boxes as the window opens, before the period's last document is shown.
    virtual void emptyOnLoad() = 0;
    // Add: the family's own boxes, then the window's.
    virtual void clearHeaderForAdd() = 0;
    virtual void clearForAdd() = 0;
    virtual void focusFirstField() = 0;
    // Saves the fields (a blank Code for Add) as one version; a saved version's Code and
    // number go into the boxes.
    virtual SaveResult saveDocument(const QString& code) = 0;
    virtual void showSaved(const QString& code, const QString& number) = 0;
    // False when Modify is refused (the window has said why).
    virtual bool mayModify() { return true; }
    // Delete; most documents delete nothing and the button only follows the right.
    virtual void removeDocument() {}
    // False for a window whose documents are never deleted: it shows no Delete at all,
    // rather than a button that does nothing.
    virtual bool offersDelete() const { return true; }
    virtual void focusReasons(const Reasons& reasons) = 0;
    // What else a mode change shows or hides.
    virtual void lockMore(bool editing) { Q_UNUSED(editing); }

    // The column under fraDetail (fraDetail, then the arrows) and the button column
    // (Add, Modify, Save, Delete, Go to, Close, Cancel).
    QVBoxLayout* bodyLayout() const { return m_body; }
    QVBoxLayout* buttonColumn() const { return m_buttons; }
    // A further button at the top of the button column, above Add.
    void addButtonOnTop(QPushButton* button);
    // A further button right under Go to.
    void addButtonUnderGoTo(QPushButton* button);
    // A box of fraDetail named txtFields<index>, for the family's txtFields.
    QLineEdit* detailBox(int index);
    // Entry order of the fields, then the window's layout is complete.
    void finishFields(std::initializer_list<QWidget*> order);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void walk(Walk move);
    void onAdd();
    void onModify();
    void onSave();
    void onCancel();
    void onGoTo();

    QVBoxLayout* m_body;
    QVBoxLayout* m_buttons;
    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_addPressed = false;  // after the first Add the arrow keys no longer walk
    QString m_rememberedCode;
};
