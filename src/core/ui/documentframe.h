#pragma once
// The frame of the versioned document windows (the loan documents, the project books):
// the detail frame, the record buttons with Go to and the walking buttons, the modes and
// Esc, the walk through the period's in-use documents, Go to, Add, Modify, Cancel and
// Save as a new version. A window family adds its boxes to fraDetail and supplies the
// steps below; the frame keeps no document of its own.
#include "core/saveresult.h"
#include "core/ui/walkedwindow.h"

class QGroupBox;
class QLineEdit;
class QVBoxLayout;

class DocumentFrame : public WalkedWindow {
    Q_OBJECT
public:
    // The opener sets these before the window shows.
    QString m_strFormCaption;
    QString m_strTableName;

    QGroupBox* fraDetail;

protected:
    DocumentFrame(const QString& objectName, QWidget* parent);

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

private:
    void load() override;
    void onAdd() override;
    void onModify() override;
    void onSave() override;

    QVBoxLayout* m_body;
    QVBoxLayout* m_buttons;
};
