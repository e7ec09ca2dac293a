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

    // The item's fields by their control numbers, which the steps use: 0 Code, 1 Name,
    // 2 Item Code, 3 Model, 4/5/13 brand/category/unit codes (hidden), 7 MRP, 8 CP,
    // 9 picture path (hidden), 10 user (hidden), 11/12 quotation texts, 14 VAT, 17 second
    // specification, 20 SP, 21 CGST, 22 SGST, 23 IGST, 24 HSN / SAC, 25 Cess,
    // 26 Print Name. The specification (6) is txtSpecification.
    std::map<int, QLineEdit*> txtFields;
    QPlainTextEdit* txtSpecification;
    // 0 Tag (hidden), 1 Service, 15 VAT Free, 16 Take Description, 18 Take Width &
    // Height, 19 SP Changeable.
    std::map<int, QCheckBox*> chkFields;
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
    QLineEdit* addLine(int index, int maxLength);
    void pickFrom(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii);
    void onSelectPhotograph();
    void onRemovePhoto();
    void setTabOrder();

    QWidget* m_fields = nullptr;
};
