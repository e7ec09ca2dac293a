#pragma once
// The record side of the item window (fraDetail): one item's fields in Tab order, the
// brand, category and unit pick boxes, and the picture with its two buttons.
#include "masters/itemstore.h"

#include <QGroupBox>
#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ItemRecordPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ItemRecordPanel(QWidget* parent = nullptr);

    // The item's text boxes by the window's numbers (items::ItemBox); the specification
    // (ItemBox::Specification) is txtSpecification.
    std::map<items::ItemBox, QLineEdit*> txtFields;
    QPlainTextEdit* txtSpecification;
    std::map<items::ItemCheck, QCheckBox*> chkFields;
    QLineEdit* txtBrand;
    QLineEdit* txtCategory;
    QLineEdit* txtMeasurement;
    QLabel* PicStudent;
    QPushButton* cmdSelectPhotograph;
    QPushButton* cmdRemovePhoto;

    // Chooses a picture file ("" when none was chosen); the file-open dialog unless
    // replaced (tests).
    std::function<QString(QWidget*)> chooseFile;

    // Add and Edit open the fields and the picture buttons; View locks them.
    void setEditable(bool editable);
    bool isEditable() const;

    // The item as the boxes hold it: amounts are the numbers their texts start with.
    items::ItemRecord record() const;
    // Shows a stored item, with its brand, category and unit names and its picture.
    void showItem(const items::ItemRecord& item);
    // Empties every field, hidden ones included, and the picture.
    void clearItem();
    void setBrand(const QString& code, const QString& name);
    void setCategory(const QString& code, const QString& name);
    // Shows the picture of the item as its fields hold it, or none.
    void showPicture();
    QWidget* focusWidgetFor(items::ItemField field) const;

private:
    QWidget* buildFields();
    QWidget* buildPicture();
    QLineEdit* addLine(items::ItemBox box, int maxLength);
    QString boxText(items::ItemBox box) const;
    void setBoxText(items::ItemBox box, const QString& text);
    void pickFrom(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii);
    void cmdSelectPhotograph_Click();
    void cmdRemovePhoto_Click();
    void setTabOrder();

    QWidget* m_fields = nullptr;
};
