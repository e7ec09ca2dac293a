/*
 * Shows one item for viewing or editing and hands back what the boxes hold; nothing is saved here.
 * showItem and record are mirror images that walk the same kItemColumns table, one writing the
 * boxes and check boxes and the other reading them. Brand, category and measurement each have a
 * hidden box with the code, which is what record returns, and a visible box with the name, which
 * is for display and picking only. The two must therefore change together, through a pick,
 * setBrand, setCategory or showItem. The picture is likewise a path in a hidden box, from which
 * showPicture draws.
 */
#include "masters/ui/itemrecordpanel.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/text.h"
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

using boxes::named;

using namespace items;

namespace {

constexpr int kPictureSide = 150;

// Leaving a pick box with its name emptied removes the code it stood for.
class ClearCodeWhenLeftBlank : public QObject {
public:
    // The text box is the parent, so the filter is destroyed along with it and needs no other
    // owner.
    ClearCodeWhenLeftBlank(QLineEdit* box, QLineEdit* code) : QObject(box), m_box(box), m_code(code)
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Spaces alone count as empty. The event is only watched: returning false lets the box
        // handle the loss of focus as usual.
        if (event->type() == QEvent::FocusOut && m_box->text().trimmed().isEmpty()) m_code->clear();
        return false;
    }

private:
    QLineEdit* m_box;
    QLineEdit* m_code;
};

// The starting value of chooseFile, which can be replaced by another function. A cancelled dialog
// gives an empty string, and cmdSelectPhotograph_Click takes that as no choice.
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
    // This is the panel's own method without arguments. It looks up boxes and buttons, so the
    // fields and the picture must both be built by now.
    setTabOrder();
    boxes::readableWhenLocked(m_fields);
    boxes::selectWholeTextOnFocus(this);
}

// The shown boxes are created with the panel as parent, but adding them to the grid moves them
// under m_fields, so one call locks them together. The picture buttons stand outside m_fields and
// are locked one by one.
void ItemRecordPanel::setEditable(bool editable)
{
    // The picture itself stays as bright as in editing; only what changes the item locks.
    m_fields->setEnabled(editable);
    cmdSelectPhotograph->setEnabled(editable);
    cmdRemovePhoto->setEnabled(editable);
}

// Also false when the panel or a window around it is disabled, because a widget's enabled state
// includes its parents.
bool ItemRecordPanel::isEditable() const { return m_fields->isEnabled(); }

// Creates the box and registers it in txtFields, where the other methods find it. A maxLength of 0
// keeps Qt's own limit. The object name carries the enumerator's number, so renumbering ItemBox
// renames the boxes.
QLineEdit* ItemRecordPanel::addLine(ItemBox index, int maxLength)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtFields%1").arg(int(index)));
    if (maxLength > 0) box->setMaxLength(maxLength);
    txtFields[index] = box;
    return box;
}

// The specification has several lines and its own widget outside txtFields; this method and
// setBoxText hide that difference from record and showItem. For other boxes at() throws if the box
// was never built, so a column added to kItemColumns needs its widget in buildFields.
QString ItemRecordPanel::boxText(ItemBox box) const
{
    return box == ItemBox::Specification ? txtSpecification->toPlainText() : txtFields.at(box)->text();
}

void ItemRecordPanel::setBoxText(ItemBox box, const QString& text)
{
    if (box == ItemBox::Specification)
        txtSpecification->setPlainText(text);
    else
        txtFields.at(box)->setText(text);
}

QWidget* ItemRecordPanel::buildFields()
{
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    // The next free grid row, moved on by wide and pair, so the order of their calls below is the
    // order on the screen.
    int r = 0;
    const auto label = [grid](const QString& text, int row, int col) {
        grid->addWidget(new QLabel(text), row, col, Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto wide = [&](const QString& text, QWidget* w) {
        label(text, r, 0);
        grid->addWidget(w, r++, 1, 1, 3);
    };
    // With b null the right half of the row stays empty and its label text is ignored.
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
    for (ItemBox hidden : {ItemBox::Code, ItemBox::BrandCode, ItemBox::CategoryCode, ItemBox::MeasurementCode,
                           ItemBox::ItemPicture, ItemBox::UserCode})
        addLine(hidden, 0)->setVisible(false);
    // These hold names only and are not in txtFields, so loops over that map miss them and
    // clearItem has to empty them separately.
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
    txtSpecification->setObjectName(QStringLiteral("txtFields%1").arg(int(ItemBox::Specification)));
    txtSpecification->setTabChangesFocus(true);
    txtSpecification->setFixedHeight(fontMetrics().height() * 3 + 12);
    // Capitals and at most 255 characters, as the one-line fields.
    connect(txtSpecification, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtSpecification->toPlainText();
        const QString fitted = t.left(255).toUpper();
        // Text that already fits is left alone, so the caret and the undo history are disturbed
        // only when something has to change.
        if (fitted == t) return;
        QTextCursor caret = txtSpecification->textCursor();
        // The caret is kept within the shortened text: after a paste of 256 plain letters it may
        // stand at 256 and is put back at 255.
        const int at = std::min(caret.position(), int(fitted.size()));
        // Setting the text inside its own change handler would call the handler again.
        const QSignalBlocker quiet(txtSpecification);
        txtSpecification->setPlainText(fitted);
        // Replacing the whole text loses the caret's place, so it is restored; otherwise typing a
        // small letter in the middle would throw the user out of position.
        caret.setPosition(at);
        txtSpecification->setTextCursor(caret);
    });

    wide(QStringLiteral("Print Name:"), addLine(ItemBox::PrintName, 150));
    wide(QStringLiteral("Name:"), addLine(ItemBox::Name, 150));
    pair(QStringLiteral("Item Code:"), addLine(ItemBox::ItemCode, 50), QStringLiteral("Model:"),
         addLine(ItemBox::ModelNo, 150));
    pair(QStringLiteral("Brand:"), txtBrand, QStringLiteral("Category:"), txtCategory);
    pair(QStringLiteral("HSN / SAC Code:"), addLine(ItemBox::HSNCode, 20), QString(), nullptr);
    wide(QStringLiteral("Specification:"), txtSpecification);
    wide(QString(), addLine(ItemBox::Specification1, 255));
    pair(QStringLiteral("MRP (Rs.):"), addLine(ItemBox::MRP, 12), QStringLiteral("CP (Rs.):"), addLine(ItemBox::NLC, 12));
    pair(QStringLiteral("SP (Rs.):"), addLine(ItemBox::SP, 12), QStringLiteral("Measurement:"), txtMeasurement);
    wide(QStringLiteral("Show in qty. col. in quotation:"), addLine(ItemBox::QuotationQtyCol, 50));
    wide(QStringLiteral("Show in total col. in quotation:"), addLine(ItemBox::QuotationTotalCol, 50));

    const auto check = [this](ItemCheck index) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("chkFields%1").arg(int(index)));
        chkFields[index] = box;
        return box;
    };
    // Hidden but still registered in chkFields, so a lookup by ItemCheck::Tag finds a widget.
    check(ItemCheck::Tag)->setVisible(false);
    pair(QStringLiteral("VAT (%):"), addLine(ItemBox::VAT, 5), QStringLiteral("VAT Free:"), check(ItemCheck::IsVATFree));
    pair(QStringLiteral("Service:"), check(ItemCheck::IsService), QStringLiteral("Take Description:"),
         check(ItemCheck::TakeDescription));
    pair(QStringLiteral("SP Changeable:"), check(ItemCheck::SPChangeable), QStringLiteral("Take Width & Height:"),
         check(ItemCheck::TakeWidthHeight));
    pair(QStringLiteral("CGST (%):"), addLine(ItemBox::CGST, 5), QStringLiteral("SGST (%):"), addLine(ItemBox::SGST, 5));
    pair(QStringLiteral("IGST (%):"), addLine(ItemBox::IGST, 5), QStringLiteral("Cess (%):"), addLine(ItemBox::Cess, 5));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    for (auto& [index, box] : txtFields) {
        // isHidden is true only for the boxes hidden on purpose above. isVisible would not do
        // here, as nothing is visible before the window is shown.
        if (box->isHidden()) continue;
        if (index == ItemBox::MRP || index == ItemBox::NLC || index == ItemBox::VAT || index == ItemBox::SP)
            attachKeyFilter(box, KeyFilterKind::Number);
        else
            upperCaseTyping(box);
    }
    // Each entry ties a table to its hidden code box and its visible name box. The code boxes must
    // already be in txtFields, because the [] lookup would otherwise add an empty entry.
    const std::array<std::tuple<QString, QLineEdit*, QLineEdit*>, 3> picks = {
        std::tuple{QStringLiteral("MBrand"), txtFields[ItemBox::BrandCode], txtBrand},
        std::tuple{QStringLiteral("MCategory"), txtFields[ItemBox::CategoryCode], txtCategory},
        std::tuple{QStringLiteral("MMeasurement"), txtFields[ItemBox::MeasurementCode], txtMeasurement}};
    for (const auto& [table, codeBox, nameBox] : picks) {
        // The table name and both pointers are captured by value, since picks is gone when
        // buildFields returns while the picker lives on.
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
    PicStudent = named(new QLabel(box), "PicStudent");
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
    connect(cmdSelectPhotograph, &QPushButton::clicked, this, &ItemRecordPanel::cmdSelectPhotograph_Click);
    connect(cmdRemovePhoto, &QPushButton::clicked, this, &ItemRecordPanel::cmdRemovePhoto_Click);
    return box;
}

// Follows this list instead of the order in which the widgets were created, which differs: the
// brand box, for one, is created before the print name. A new visible field has to be added here
// to get its place.
void ItemRecordPanel::setTabOrder()
{
    const auto box = [this](ItemBox b) -> QWidget* { return txtFields.at(b); };
    const auto check = [this](ItemCheck c) -> QWidget* { return chkFields.at(c); };
    const QList<QWidget*> order = {box(ItemBox::PrintName), box(ItemBox::Name), box(ItemBox::ItemCode),
                                   box(ItemBox::ModelNo), txtBrand, txtCategory, box(ItemBox::HSNCode),
                                   txtSpecification, box(ItemBox::Specification1), box(ItemBox::MRP),
                                   box(ItemBox::NLC), box(ItemBox::SP), txtMeasurement,
                                   box(ItemBox::QuotationQtyCol), box(ItemBox::QuotationTotalCol), box(ItemBox::VAT),
                                   check(ItemCheck::IsVATFree), check(ItemCheck::IsService),
                                   check(ItemCheck::TakeDescription), check(ItemCheck::SPChangeable),
                                   check(ItemCheck::TakeWidthHeight), box(ItemBox::CGST), box(ItemBox::SGST),
                                   box(ItemBox::IGST), box(ItemBox::Cess), cmdSelectPhotograph, cmdRemovePhoto};
    // Links each widget to the one before it, so the loop starts at 1. The QWidget prefix is
    // needed because this method hides the static one of the same name.
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void ItemRecordPanel::pickFrom(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii)
{
    // No brand, category or unit is added or changed from here.
    showHelpList(keyAscii, table, codeBox, nameBox, QString(), QString(), QString(), QString(), 0, QString(), true,
                 true);
}

// Each column points to a flag, an amount or a text member of the record, tested in that order,
// and the matching widget fills it. Members that no column names keep the value a new ItemRecord
// has.
ItemRecord ItemRecordPanel::record() const
{
    ItemRecord r;
    for (const ItemColumn& c : kItemColumns) {
        if (c.flag)
            r.*c.flag = chkFields.at(c.check)->isChecked();
        else if (c.amount)
            r.*c.amount = Val(boxText(c.box));
        else
            r.*c.text = boxText(c.box);
    }
    return r;
}

// The names are looked up from the record's codes, as the record is read here for codes only.
// showPicture must come after the loop, because it reads the path and the item code from the boxes
// just filled.
void ItemRecordPanel::showItem(const ItemRecord& r)
{
    for (const ItemColumn& c : kItemColumns) {
        if (c.flag)
            chkFields.at(c.check)->setChecked(r.*c.flag);
        else if (c.amount)
            setBoxText(c.box, numberText(r.*c.amount));
        else
            setBoxText(c.box, r.*c.text);
    }
    txtBrand->setText(codeName(QStringLiteral("MBrand"), r.brandCode));
    txtCategory->setText(codeName(QStringLiteral("MCategory"), r.categoryCode));
    txtMeasurement->setText(codeName(QStringLiteral("MMeasurement"), r.measurementCode));
    showPicture();
}

void ItemRecordPanel::clearItem()
{
    // This also empties the hidden boxes, so the codes and the picture path of the previous item
    // cannot pass into the next record.
    for (auto& [index, box] : txtFields) box->clear();
    for (auto& [index, box] : chkFields) box->setChecked(false);
    txtSpecification->clear();
    txtBrand->clear();
    txtCategory->clear();
    txtMeasurement->clear();
    PicStudent->clear();
}

// Sets both halves without looking anything up, so the caller must pass a code and name that
// belong together. The same holds for setCategory.
void ItemRecordPanel::setBrand(const QString& code, const QString& name)
{
    txtFields.at(ItemBox::BrandCode)->setText(code);
    txtBrand->setText(name);
}

void ItemRecordPanel::setCategory(const QString& code, const QString& name)
{
    txtFields.at(ItemBox::CategoryCode)->setText(code);
    txtCategory->setText(name);
}

// Works from the boxes and not from a record, so it also serves a picture just chosen and not yet
// saved. No file, or one that cannot be read as a picture, leaves the label blank.
void ItemRecordPanel::showPicture()
{
    const QString file = itemPictureFile(txtFields.at(ItemBox::ItemPicture)->text(), txtFields.at(ItemBox::ItemCode)->text());
    const QPixmap picture(file);
    if (file.isEmpty() || picture.isNull()) {
        PicStudent->clear();
        return;
    }
    // The picture is fitted into the label less 4 pixels each way, that is 146 by 146, keeping its
    // shape: 300 by 600 becomes 73 by 146.
    PicStudent->setPixmap(picture.scaled(PicStudent->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Only a complaint about the item code goes to its own box; every other field leads to the name.
QWidget* ItemRecordPanel::focusWidgetFor(ItemField field) const
{
    // The code is never shown: its reason sends the user to the name.
    return txtFields.at(field == ItemCodeField ? ItemBox::ItemCode : ItemBox::Name);
}

// An unset chooseFile is treated like a cancelled dialog. The chosen file is turned into the form
// kept with the item, and an empty result is refused with a message, leaving the present picture
// in place.
void ItemRecordPanel::cmdSelectPhotograph_Click()
{
    const QString file = chooseFile ? chooseFile(window()) : QString();
    if (file.isEmpty()) return;
    const QString stored = storedPicturePath(file);
    if (stored.isEmpty()) {
        msgBox(QStringLiteral("Choose a picture inside the program's folder:\r") + programFolder());
        return;
    }
    // The path goes in first because showPicture reads it from this box. The item takes it over
    // only when record() is next read and saved.
    txtFields.at(ItemBox::ItemPicture)->setText(stored);
    showPicture();
}

// Clears the path and the display; the picture file itself is not touched here.
void ItemRecordPanel::cmdRemovePhoto_Click()
{
    txtFields.at(ItemBox::ItemPicture)->clear();
    PicStudent->clear();
}
