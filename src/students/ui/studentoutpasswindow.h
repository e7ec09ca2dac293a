#pragma once
// The out-pass window (frmStudentOutPass): one out-pass at a time on the shared record
// frame: who took which student (hostel mode: a school student; otherwise a party), when,
// by which bus, with the guardian's photograph beside it; Guardian Photo hands the
// picture to the cropper, Print opens the out-pass print.
#include "core/ui/documentframe.h"

#include <functional>

class DateBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class frmCropImage;

class frmStudentOutPass : public DocumentFrame {
    Q_OBJECT
public:
    explicit frmStudentOutPass(QWidget* parent = nullptr);

    // Set by the opener: true keeps Print hidden.
    bool m_blnIsPayment = false;

    // Shows the version with that Code (a blank code reads as 0); a code of no row empties
    // the boxes and sets the date to today, keeping the photograph shown.
    void getDetail(const QString& strRegistrationCode) override;

    QLineEdit* txtCode;
    QLineEdit* txtPartyCode;
    QLineEdit* txtSlNo;
    DateBox* dtpDate;
    QLabel* lblPartyName;
    QLineEdit* txtPartyName;
    QLineEdit* txtClass;
    QPlainTextEdit* txtAddress;
    QPlainTextEdit* txtRemark;
    QLineEdit* txtGuardian;
    QLineEdit* txtRelation;
    QLineEdit* txtTime;
    QLineEdit* txtContact;
    QLineEdit* txtBusNo;
    QLabel* picPhoto;
    QPushButton* cmdPrint;
    QPushButton* cmdPhoto;

    // The student or party pick list for a key typed into the name box.
    void pickParty(int& key);

    // Runs the cropper modally; tests put their own step in its place.
    std::function<void(frmCropImage&)> runCropper;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void emptyOnLoad() override;
    void clearHeaderForAdd() override;
    void clearForAdd() override {}
    void focusFirstField() override;
    SaveResult saveDocument(const QString& code) override;
    void showSaved(const QString& code, const QString& number) override;
    void focusReasons(const Reasons& reasons) override;
    void lockMore(bool editing) override;

    void emptyBoxes();
    void showParty();
    void showPhoto();
    void takePhoto();
    void print();
    // The period whose photographs the shown pass keeps.
    QString photoPeriod() const;

    QString m_shownPeriod;  // the working period of the version shown ("" for none)
};
