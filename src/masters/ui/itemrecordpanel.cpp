#include "masters/ui/itemrecordpanel.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "masters/itempictures.h"
#include "masters/ui/fieldfeel.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <array>
#include <tuple>

using namespace items;

namespace {

constexpr int kPictureSide = 150;

// Leaving a pick box with its name emptied removes the code it stood for.
class ClearCodeWhenLeftBlank : public QObject {
public:
    ClearCodeWhenLeftBlank(QLineEdit* box, QLineEdit* code) : QObject(box), m_box(box), m_code(code)
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && m_box->text().trimmed().isEmpty()) m_code->clear();
        return false;
    }

private:
    QLineEdit* m_box;
    QLineEdit* m_code;
};

QString defaultChooseFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Select Picture"), programPath(QStringLiteral("Pictures")),
                                        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)"));
}


}  // namespace

ItemRecordPanel::ItemRecordPanel(QWidget* parent) : QGroupBox(parent), chooseFile(defaultChooseFile)
{
    setObjectName(QStringLiteral("fraDetail"));
    auto* row = new QHBoxLayout(this);
    m_fields = buildFields();
    row->addWidget(m_fields, 1);
    row->addWidget(buildPicture(), 0, Qt::AlignTop);
    setTabOrder();
    boxes::readableWhenLocked(m_fields);
    boxes::selectWholeTextOnFocus(this);
}

void ItemRecordPanel::setEditable(bool editable)
{
    // The picture itself stays as bright as in editing; only what changes the item locks.
    m_fields->setEnabled(editable);
    cmdSelectPhotograph->setEnabled(editable);
    cmdRemovePhoto->setEnabled(editable);
}

bool ItemRecordPanel::isEditable() const { return m_fields->isEnabled(); }

QLineEdit* ItemRecordPanel::addLine(int index, int maxLength)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtFields%1").arg(index));
    if (maxLength > 0) box->setMaxLength(maxLength);
    txtFields[index] = box;
    return box;
}

QWidget* ItemRecordPanel::buildFields()
{
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    int r = 0;
    const auto label = [grid](const QString& text, int row, int col) {
        grid->addWidget(new QLabel(text), row, col, Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto wide = [&](const QString& text, QWidget* w) {
        label(text, r, 0);
        grid->addWidget(w, r++, 1, 1, 3);
    };
    const auto pair = [&](const QString& left, QWidget* a, const QString& right, QWidget* b) {
        label(left, r, 0);
        grid->addWidget(a, r, 1);
        if (b) {
            label(right, r, 2);
            grid->addWidget(b, r, 3);
        }
        ++r;
    };

    // Hidden fields: the code, the three master codes, the picture path, the user.
    for (int hidden : {0, 4, 5, 13, 9, 10}) addLine(hidden, 0)->setVisible(false);
    txtBrand = new QLineEdit(this);
    txtCategory = new QLineEdit(this);
    txtMeasurement = new QLineEdit(this);
    txtBrand->setObjectName(QStringLiteral("txtBrand"));
    txtCategory->setObjectName(QStringLiteral("txtCategory"));
    txtMeasurement->setObjectName(QStringLiteral("txtMeasurement"));
    for (QLineEdit* pick : {txtBrand, txtCategory, txtMeasurement}) {
        pick->setMaxLength(50);
        pick->setPlaceholderText(QStringLiteral("type to choose"));
    }
    txtSpecification = new QPlainTextEdit(this);
    txtSpecification->setObjectName(QStringLiteral("txtFields6"));
    txtSpecification->setTabChangesFocus(true);
    txtSpecification->setFixedHeight(fontMetrics().height() * 3 + 12);
    // Capitals and at most 255 characters, as the one-line fields.
    connect(txtSpecification, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtSpecification->toPlainText();
        const QString fitted = t.left(255).toUpper();
        if (fitted == t) return;
        QTextCursor caret = txtSpecification->textCursor();
        const int at = std::min(caret.position(), int(fitted.size()));
        const QSignalBlocker quiet(txtSpecification);
        txtSpecification->setPlainText(fitted);
        caret.setPosition(at);
        txtSpecification->setTextCursor(caret);
    });

    wide(QStringLiteral("Print Name:"), addLine(26, 150));
    wide(QStringLiteral("Name:"), addLine(1, 150));
    pair(QStringLiteral("Item Code:"), addLine(2, 50), QStringLiteral("Model:"), addLine(3, 150));
    pair(QStringLiteral("Brand:"), txtBrand, QStringLiteral("Category:"), txtCategory);
    pair(QStringLiteral("HSN / SAC Code:"), addLine(24, 20), QString(), nullptr);
    wide(QStringLiteral("Specification:"), txtSpecification);
    wide(QString(), addLine(17, 255));
    pair(QStringLiteral("MRP (Rs.):"), addLine(7, 12), QStringLiteral("CP (Rs.):"), addLine(8, 12));
    pair(QStringLiteral("SP (Rs.):"), addLine(20, 12), QStringLiteral("Measurement:"), txtMeasurement);
    wide(QStringLiteral("Show in qty. col. in quotation:"), addLine(11, 50));
    wide(QStringLiteral("Show in total col. in quotation:"), addLine(12, 50));

    const auto check = [this](int index) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("chkFields%1").arg(index));
        chkFields[index] = box;
        return box;
    };
    check(0)->setVisible(false);
    pair(QStringLiteral("VAT (%):"), addLine(14, 5), QStringLiteral("VAT Free:"), check(15));
    pair(QStringLiteral("Service:"), check(1), QStringLiteral("Take Description:"), check(16));
    pair(QStringLiteral("SP Changeable:"), check(19), QStringLiteral("Take Width & Height:"), check(18));
    pair(QStringLiteral("CGST (%):"), addLine(21, 5), QStringLiteral("SGST (%):"), addLine(22, 5));
    pair(QStringLiteral("IGST (%):"), addLine(23, 5), QStringLiteral("Cess (%):"), addLine(25, 5));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    for (auto& [index, box] : txtFields) {
        if (box->isHidden()) continue;
        if (index == 7 || index == 8 || index == 14 || index == 20)
            attachKeyFilter(box, KeyFilterKind::Number);
        else
            upperCaseTyping(box);
    }
    const std::array<std::tuple<QString, QLineEdit*, QLineEdit*>, 3> picks = {
        std::tuple{QStringLiteral("MBrand"), txtFields[4], txtBrand},
        std::tuple{QStringLiteral("MCategory"), txtFields[5], txtCategory},
        std::tuple{QStringLiteral("MMeasurement"), txtFields[13], txtMeasurement}};
    for (const auto& [table, codeBox, nameBox] : picks) {
        attachPicker(nameBox, [this, table, codeBox, nameBox](int& key) { pickFrom(table, codeBox, nameBox, key); });
        // An emptied name removes the brand, category or unit at the next save.
        new ClearCodeWhenLeftBlank(nameBox, codeBox);
    }
    return fields;
}

QWidget* ItemRecordPanel::buildPicture()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    PicStudent = new QLabel(box);
    PicStudent->setObjectName(QStringLiteral("PicStudent"));
    PicStudent->setFixedSize(kPictureSide, kPictureSide);
    PicStudent->setFrameShape(QFrame::StyledPanel);
    PicStudent->setAlignment(Qt::AlignCenter);
    cmdSelectPhotograph = new QPushButton(QStringLiteral("..."), box);
    cmdRemovePhoto = new QPushButton(QStringLiteral("R.."), box);
    cmdSelectPhotograph->setToolTip(QStringLiteral("Choose the item's picture"));
    cmdRemovePhoto->setToolTip(QStringLiteral("Remove the item's picture"));
    boxes::noAutoDefault({cmdSelectPhotograph, cmdRemovePhoto});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelectPhotograph);
    buttons->addWidget(cmdRemovePhoto);
    column->addWidget(PicStudent);
    column->addLayout(buttons);
    connect(cmdSelectPhotograph, &QPushButton::clicked, this, &ItemRecordPanel::onSelectPhotograph);
    connect(cmdRemovePhoto, &QPushButton::clicked, this, &ItemRecordPanel::onRemovePhoto);
    return box;
}

void ItemRecordPanel::setTabOrder()
{
    const QList<QWidget*> order = {txtFields[26], txtFields[1], txtFields[2], txtFields[3], txtBrand, txtCategory,
                                   txtFields[24], txtSpecification, txtFields[17], txtFields[7], txtFields[8],
                                   txtFields[20], txtMeasurement, txtFields[11], txtFields[12], txtFields[14],
                                   chkFields[15], chkFields[1], chkFields[16], chkFields[19], chkFields[18],
                                   txtFields[21], txtFields[22], txtFields[23], txtFields[25],
                                   cmdSelectPhotograph, cmdRemovePhoto};
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void ItemRecordPanel::pickFrom(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii)
{
    // No brand, category or unit is added or changed from here.
    showHelpList(keyAscii, table, codeBox, nameBox, QString(), QString(), QString(), QString(), 0, QString(), true,
                 true);
}

ItemRecord ItemRecordPanel::record() const
{
    const auto t = [this](int i) { return txtFields.at(i)->text(); };
    ItemRecord r;
    r.code = t(0);
    r.name = t(1);
    r.itemCode = t(2);
    r.modelNo = t(3);
    r.brandCode = t(4);
    r.categoryCode = t(5);
    r.specification = txtSpecification->toPlainText();
    r.mrp = t(7);
    r.nlc = t(8);
    r.itemPicture = t(9);
    r.userCode = t(10);
    r.quotationQtyCol = t(11);
    r.quotationTotalCol = t(12);
    r.measurementCode = t(13);
    r.vat = t(14);
    r.specification1 = t(17);
    r.sp = t(20);
    r.cgst = t(21);
    r.sgst = t(22);
    r.igst = t(23);
    r.hsnCode = t(24);
    r.cess = t(25);
    r.printName = t(26);
    const auto c = [this](int i) { return chkFields.at(i)->isChecked(); };
    r.tag = c(0);
    r.isService = c(1);
    r.isVATFree = c(15);
    r.takeDescription = c(16);
    r.takeWidthHeight = c(18);
    r.spChangeable = c(19);
    return r;
}

void ItemRecordPanel::showItem(const ItemRecord& r)
{
    const std::map<int, QString> texts = {
        {0, r.code},         {1, r.name},           {2, r.itemCode},        {3, r.modelNo},    {4, r.brandCode},
        {5, r.categoryCode}, {7, r.mrp},            {8, r.nlc},             {9, r.itemPicture}, {10, r.userCode},
        {11, r.quotationQtyCol}, {12, r.quotationTotalCol}, {13, r.measurementCode}, {14, r.vat},
        {17, r.specification1}, {20, r.sp},         {21, r.cgst},           {22, r.sgst},      {23, r.igst},
        {24, r.hsnCode},     {25, r.cess},          {26, r.printName}};
    for (const auto& [index, text] : texts) txtFields.at(index)->setText(text);
    txtSpecification->setPlainText(r.specification);
    chkFields.at(0)->setChecked(r.tag);
    chkFields.at(1)->setChecked(r.isService);
    chkFields.at(15)->setChecked(r.isVATFree);
    chkFields.at(16)->setChecked(r.takeDescription);
    chkFields.at(18)->setChecked(r.takeWidthHeight);
    chkFields.at(19)->setChecked(r.spChangeable);
    txtBrand->setText(codeName(QStringLiteral("MBrand"), r.brandCode));
    txtCategory->setText(codeName(QStringLiteral("MCategory"), r.categoryCode));
    txtMeasurement->setText(codeName(QStringLiteral("MMeasurement"), r.measurementCode));
    showPicture();
}

void ItemRecordPanel::clearItem()
{
    for (auto& [index, box] : txtFields) box->clear();
    for (auto& [index, box] : chkFields) box->setChecked(false);
    txtSpecification->clear();
    txtBrand->clear();
    txtCategory->clear();
    txtMeasurement->clear();
    PicStudent->clear();
}

void ItemRecordPanel::setBrand(const QString& code, const QString& name)
{
    txtFields.at(4)->setText(code);
    txtBrand->setText(name);
}

void ItemRecordPanel::setCategory(const QString& code, const QString& name)
{
    txtFields.at(5)->setText(code);
    txtCategory->setText(name);
}

void ItemRecordPanel::showPicture()
{
    const QString file = itemPictureFile(txtFields.at(9)->text(), txtFields.at(2)->text());
    const QPixmap picture(file);
    if (file.isEmpty() || picture.isNull()) {
        PicStudent->clear();
        return;
    }
    PicStudent->setPixmap(picture.scaled(PicStudent->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QWidget* ItemRecordPanel::focusWidgetFor(ItemField field) const
{
    // The code is never shown: its reason sends the user to the name.
    return field == ItemCodeField ? txtFields.at(2) : txtFields.at(1);
}

void ItemRecordPanel::onSelectPhotograph()
{
    const QString file = chooseFile ? chooseFile(window()) : QString();
    if (file.isEmpty()) return;
    const QString stored = storedPicturePath(file);
    if (stored.isEmpty()) {
        msgBox(QStringLiteral("Choose a picture inside the program's folder:\r") + programFolder());
        return;
    }
    txtFields.at(9)->setText(stored);
    showPicture();
}

void ItemRecordPanel::onRemovePhoto()
{
    txtFields.at(9)->clear();
    PicStudent->clear();
}
