/*
 * Lets the user look through, enter and save out-passes one at a time, with the guardian's
 * photograph beside the fields. The shared frame drives the work through the overrides: getDetail
 * fills the boxes from the store, saveDocument gathers them into an OutPass, and showSaved puts
 * back the code and number that came of it. The boxes themselves are the state, two hidden ones
 * holding the pass's code and the party's code. Photographs are files found by period and serial
 * number, so m_shownPeriod has to change together with the pass shown.
 */
#include "students/ui/studentoutpasswindow.h"

#include "admin/studentstore.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/openfilechooser.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "students/outpassstore.h"
#include "students/ui/cropimagewindow.h"
#include "students/ui/outpassprintwindow.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

using namespace students;

namespace {

QLineEdit* lineBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPlainTextEdit* textBox(const char* name, int lines, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Tab moves on to the next box instead of typing a tab character, so the tab order can run
    // through a text box.
    box->setTabChangesFocus(true);
    // Room for the given number of lines, the frame at top and bottom, and 8 pixels for the
    // margins: with a line spacing of 16 and a frame of 1, three lines give 48 + 2 + 8 = 58.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    return box;
}

// A picture file read by its content, whatever its name says.
QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // A missing or unreadable file gives a null image, which both callers test for.
    return reader.read();
}

}  // namespace

frmStudentOutPass::frmStudentOutPass(QWidget* parent) : DocumentFrame(QStringLiteral("frmStudentOutPass"), parent)
{
    setWindowTitle(QStringLiteral("Student Out Pass"));
    txtCode = lineBox("txtCode", fraDetail);
    // Hidden, but it says which pass is on show: shownCode and print read the code from here.
    txtCode->hide();
    txtPartyCode = lineBox("txtPartyCode", fraDetail);
    txtPartyCode->hide();
    txtSlNo = lineBox("txtSlNo", fraDetail);
    txtSlNo->setReadOnly(true);
    txtSlNo->setFocusPolicy(Qt::NoFocus);
    dtpDate = named(new DateBox(fraDetail), "dtpDate");
    lblPartyName = named(new QLabel(QStringLiteral("Party Name:"), fraDetail), "lblPartyName");
    txtPartyName = lineBox("txtPartyName", fraDetail);
    txtClass = lineBox("txtClass", fraDetail);
    txtClass->setReadOnly(true);
    txtClass->setFocusPolicy(Qt::NoFocus);
    txtAddress = textBox("txtAddress", 3, fraDetail);
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    txtRemark = textBox("txtRemark", 3, fraDetail);
    // The narration holds at most its stored length, typed or pasted.
    connect(txtRemark, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the text inside this handler raises textChanged again; that second call finds
        // the text at exactly kRemarkLength and returns, which ends the recursion. The cursor is
        // moved because setPlainText puts it back at the start, where further typing would land.
        const QString text = txtRemark->toPlainText();
        if (text.size() <= kRemarkLength) return;
        txtRemark->setPlainText(text.left(kRemarkLength));
        txtRemark->moveCursor(QTextCursor::End);
    });
    txtGuardian = lineBox("txtGuardian", fraDetail);
    txtRelation = lineBox("txtRelation", fraDetail);
    txtTime = lineBox("txtTime", fraDetail);
    txtContact = lineBox("txtContact", fraDetail);
    // The limit holds for setText as well as for typing, so a loaded number is cut to it too.
    txtContact->setMaxLength(kContactLength);
    txtBusNo = lineBox("txtBusNo", fraDetail);
    txtBusNo->setMaxLength(kBusNoLength);
    // Every key opens the pick list: the pass needs the chosen student's or party's code.
    attachPicker(txtPartyName, [this](int& key) { pickParty(key); });

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), row, 0);
    grid->addWidget(txtSlNo, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), row, 2, Qt::AlignRight);
    // The row number moves on only with the last cell of a row; raising it earlier would split the
    // number and the date over two rows.
    grid->addWidget(dtpDate, row++, 3);
    // The box spans columns 1 to 3, as wide as both halves of the rows that hold two boxes.
    const auto add = [&](QWidget* label, QWidget* box) {
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(box, row++, 1, 1, 3);
    };
    const auto caption = [this](const char* text) { return new QLabel(QLatin1String(text), fraDetail); };
    add(lblPartyName, txtPartyName);
    add(caption("Class:"), txtClass);
    add(caption("Address:"), txtAddress);
    add(caption("Narration:"), txtRemark);
    add(caption("Guardian:"), txtGuardian);
    grid->addWidget(caption("Relation with St.:"), row, 0);
    grid->addWidget(txtRelation, row, 1);
    grid->addWidget(caption("Time:"), row, 2, Qt::AlignRight);
    grid->addWidget(txtTime, row++, 3);
    add(caption("Contact No.:"), txtContact);
    add(caption("Bus No.:"), txtBusNo);
    // The two box columns share the spare width equally while the label columns keep their own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // The photograph beside the fields, outside the locked frame so that it shows in its
    // own colours in View mode; it takes no mouse input.
    auto* photoFrame = new QGroupBox(this);
    photoFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    picPhoto = named(new QLabel(photoFrame), "picPhoto");
    // A fixed size gives showPhoto a definite area to scale to, and keeps a large picture from
    // stretching the window.
    picPhoto->setFixedSize(boxes::twips(2400), boxes::twips(2900));
    picPhoto->setAlignment(Qt::AlignCenter);
    auto* photoBox = new QVBoxLayout(photoFrame);
    photoBox->addWidget(picPhoto);
    fraDetail->setLayout(grid);
    // The detail frame leaves the body layout before it joins the new row, as a widget belongs to
    // one layout at a time; the row then takes the top place.
    bodyLayout()->removeWidget(fraDetail);
    auto* detailRow = new QHBoxLayout;
    detailRow->addWidget(fraDetail, 1);
    detailRow->addWidget(photoFrame, 0, Qt::AlignTop);
    bodyLayout()->insertLayout(0, detailRow);

    // Only the boxes a user fills are chained; the serial number, class and address take no focus.
    // Each step links a box to the one before it, hence the start at 1: eight boxes, seven links.
    QWidget* order[] = {dtpDate, txtPartyName, txtRemark, txtGuardian, txtRelation, txtTime, txtContact, txtBusNo};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::readableWhenLocked(fraDetail);

    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    // An auto-default button in a dialog answers Enter pressed in another box; with this off,
    // Enter in a field does not start a print.
    cmdPrint->setAutoDefault(false);
    cmdPhoto = named(new QPushButton(QStringLiteral("Guardian P&hoto"), this), "cmdPhoto");
    cmdPhoto->setAutoDefault(false);
    addButtonUnderGoTo(cmdPhoto);
    addButtonUnderGoTo(cmdPrint);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdPhoto, &QPushButton::clicked, this, [this] { takePhoto(); });

    // exec returns only when the cropper closes, and takePhoto relies on that: it reads the
    // photograph again straight afterwards. A replacement must also have finished its work when it
    // returns.
    runCropper = [](frmCropImage& cropper) { cropper.exec(); };
}

void frmStudentOutPass::showEvent(QShowEvent* event) { DocumentFrame::showEvent(event); }

QString frmStudentOutPass::shownCode() const { return txtCode->text(); }

// A loaded pass keeps the period it was stored under, so its photograph is still found when the
// working period is another one. With no pass loaded the working period applies.
QString frmStudentOutPass::photoPeriod() const
{
    return m_shownPeriod.isEmpty() ? g_strExhibitionCode : m_shownPeriod;
}

// Leaves the date and the photograph to the callers: all three set the date to today, but only
// clearHeaderForAdd takes the picture away. Clearing the period makes photoPeriod fall back to the
// working one.
void frmStudentOutPass::emptyBoxes()
{
    for (QLineEdit* box : {txtCode, txtPartyCode, txtSlNo, txtPartyName, txtClass, txtGuardian, txtRelation, txtTime,
                           txtContact, txtBusNo})
        box->clear();
    txtAddress->clear();
    txtRemark->clear();
    m_shownPeriod.clear();
}

void frmStudentOutPass::emptyOnLoad()
{
    emptyBoxes();
    dtpDate->setDate(Clock::today());
}

void frmStudentOutPass::clearHeaderForAdd()
{
    emptyBoxes();
    dtpDate->setDate(Clock::today());
    // The present time is only a starting text; the user may type over it.
    txtTime->setText(outGoingTimeText(Clock::now().time()));
    picPhoto->clear();
}

void frmStudentOutPass::focusFirstField() { txtPartyName->setFocus(); }

void frmStudentOutPass::getDetail(const QString& strRegistrationCode)
{
    const QString code = strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode;
    // There are three outcomes: a failed read shows its reason and leaves the boxes as they were,
    // a code without a row empties them, and a pass found fills them.
    const Fetched<std::optional<OutPass>> loaded = loadOutPass(g_cnnMain, code);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    if (!loaded.value()) {
        emptyBoxes();
        dtpDate->setDate(Clock::today());
        return;
    }
    const OutPass& p = *loaded.value();
    txtCode->setText(p.code);
    txtSlNo->setText(p.name);
    txtPartyCode->setText(p.partyCode);
    // A pass without a valid date shows today's, and a later save would take that date from the
    // box.
    dtpDate->setDate(p.date.isValid() ? p.date : Clock::today());
    txtRemark->setPlainText(p.remark);
    txtGuardian->setText(p.guardian);
    txtContact->setText(p.contact);
    txtBusNo->setText(p.busNo);
    txtRelation->setText(p.relation);
    txtTime->setText(p.outGoingTime);
    // The period, the serial number and the party code must be in place before the next two calls:
    // showPhoto finds its file by the first two, showParty looks up by the third.
    m_shownPeriod = p.exhibitionCode;
    showPhoto();
    showParty();
}

// Name, address and class are looked up from the party code each time; a save hands on the code
// alone, so changing these texts does not change the pass.
void frmStudentOutPass::showParty()
{
    const OutPassParty party =
        shownValue(outPassParty(g_cnnMain, txtPartyCode->text(), g_blnUseAsHostelSoftware, g_strYear));
    txtPartyName->setText(party.name);
    txtAddress->setPlainText(party.address);
    txtClass->setText(party.className);
}

// The file depends on the period and the number, not on the code, so passes that share both show
// the same picture. No path and an unreadable file end alike, with the label cleared.
void frmStudentOutPass::showPhoto()
{
    const QString path = storedPhotoPath(photoPeriod(), txtSlNo->text());
    const QImage photo = path.isEmpty() ? QImage() : readPicture(path);
    if (photo.isNull()) {
        picPhoto->clear();
        return;
    }
    // The picture keeps its proportions inside the label: one of 800 by 400 in a label of 160 by
    // 193 shows as 160 by 80.
    picPhoto->setPixmap(QPixmap::fromImage(photo.scaled(picPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Hostel mode picks from the students, otherwise from the parties of one account type. Either way
// the list works on the hidden code box and the name box together.
void frmStudentOutPass::pickParty(int& key)
{
    if (g_blnUseAsHostelSoftware) {
        showHelpList(key, QStringLiteral("StudentSchool"), txtPartyCode, txtPartyName, QString(), QString(), QString(),
                     studentPickFields());
    } else {
        showHelpList(key, QStringLiteral("MParty"), txtPartyCode, txtPartyName, QString(),
                     QStringLiteral("AccountTypeCode = 3"), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    }
    // Without a code nothing is chosen, so the name goes too; a name left standing would look like
    // a choice that the save does not have.
    if (txtPartyCode->text().trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        txtClass->clear();
        return;
    }
    // The list's text names the student as it chose it; the address and class follow
    // the code.
    const QString chosen = txtPartyName->text();
    // showParty writes the looked-up name over the box, which is why the chosen text is kept
    // beforehand and put back after it.
    showParty();
    txtPartyName->setText(chosen);
    txtPartyName->setFocus();
}

// The walk starts from the serial number shown but stays in the working period, even when the pass
// on show belongs to another.
Fetched<QString> frmStudentOutPass::walkTarget(Walk move)
{
    return walkOutPasses(g_cnnMain, g_strExhibitionCode, move, txtSlNo->text());
}

Fetched<QString> frmStudentOutPass::codeOfNumber(const QString& typed)
{
    return outPassCodeByNumber(g_cnnMain, g_strExhibitionCode, typed);
}

SaveResult frmStudentOutPass::saveDocument(const QString& code)
{
    // The code is the caller's, not the one in txtCode. The pass is saved under the working
    // period, whatever period it was loaded from.
    OutPass p;
    p.code = code;
    p.name = txtSlNo->text();
    p.partyCode = txtPartyCode->text();
    p.date = dtpDate->date();
    p.remark = txtRemark->toPlainText();
    p.guardian = txtGuardian->text();
    p.relation = txtRelation->text();
    p.outGoingTime = txtTime->text();
    p.contact = txtContact->text();
    p.busNo = txtBusNo->text();
    return saveOutPass(g_cnnMain, p, {g_strExhibitionCode, g_strUserCode});
}

void frmStudentOutPass::showSaved(const QString& code, const QString& number)
{
    txtCode->setText(code);
    txtSlNo->setText(number);
    // The save went to the working period, so the shown period follows; otherwise the photograph
    // would still be sought under the earlier one.
    m_shownPeriod = g_strExhibitionCode;
}

void frmStudentOutPass::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    // Only the first reason decides the focus, and a reason about anything but the party's name
    // leads to the narration.
    if (reasons.first().field == OutPassField::PartyName)
        txtPartyName->setFocus();
    else
        txtRemark->setFocus();
}

// Both buttons act on the pass shown, so they go while it is being edited. m_blnIsPayment is read
// only here; a change to it shows at the next call.
void frmStudentOutPass::lockMore(bool editing)
{
    cmdPrint->setVisible(!editing && !m_blnIsPayment);
    cmdPhoto->setVisible(!editing);
}

void frmStudentOutPass::takePhoto()
{
    // The number is part of the photograph's file name, so a pass without one has nowhere to keep
    // a picture.
    const QString number = txtSlNo->text().trimmed();
    if (number.isEmpty()) return;
    if (Failure f = ensurePhotoFolder()) {
        showFailure(f);
        return;
    }
    // The cropper starts from the pass's own photograph; a pass without one from the
    // camera's picture, else from a picture file the user chooses.
    const QString own = storedPhotoPath(photoPeriod(), number);
    QString source = own.isEmpty() ? cameraPhotoPath() : own;
    // This also catches a camera picture that is not there. Closing the chooser without a choice
    // ends quietly, with nothing changed.
    if (source.isEmpty() || !QFile::exists(source)) {
        source = openFileChooser()(this, QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.png *.gif)"));
        if (source.isEmpty()) return;
    }
    const QImage picture = readPicture(source);
    if (picture.isNull()) {
        showFailure(plainFailure(QStringLiteral("The picture %1 cannot be read").arg(source)));
        return;
    }
    // Whatever its format, the picture is rewritten as a bitmap at the working path, and the
    // cropper opens that copy instead of the source.
    const QString working = workingPhotoPath();
    if (!picture.save(working, "BMP")) {
        showFailure(plainFailure(QStringLiteral("The picture could not be written to %1").arg(working)));
        return;
    }
    frmCropImage cropper(this);
    // The cropper gets the same number and period that showPhoto looks up by; if they differed,
    // the new picture would not appear here.
    cropper.strAdmNo = number;
    cropper.strPeriod = photoPeriod();
    if (cropper.openPicture(working)) runCropper(cropper);
    // Runs even when the cropper could not open the picture, so the label matches the stored file
    // in every case.
    showPhoto();
}

void frmStudentOutPass::print()
{
    if (txtCode->text().trimmed().isEmpty()) return;
    // The print window loads the pass again by its code, so it shows what is stored.
    printOutPass(txtCode->text(), this);
}
