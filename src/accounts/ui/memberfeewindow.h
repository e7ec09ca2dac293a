#pragma once
// Member fee vouchers (frmVoucher): a child window over ReceiptsMembers showing one
// voucher at a time: its number, date and remark. Add and Modify write a new version on
// Save; numbers run over the whole table; Next and Previous follow the Code shown. The
// line grid only displays its captions and row numbers; nothing of it is stored.
#include "core/ui/walkedwindow.h"

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmVoucher : public WalkedWindow {
    Q_OBJECT
public:
    explicit frmVoucher(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString m_strFormCaption;
    QString m_strTableName;
    bool m_blnIsPayment = false;

    // Shows the version with that Code (any period, in use or not); a blank code reads
    // as "0", and a code of no row empties the boxes and shows today.
    void getDetail(const QString& strRegistrationCode) override;

    // Indexes of txtFields and dtpDate as the stored columns number them.
    enum Field { CodeField = 0, NameField = 1, DateField = 4, RemarkField = 5 };

    QGroupBox* fraDetail;
    QLineEdit* txtFields[6] = {};
    DateBox* dtpDate[5] = {};
    FlexGrid* msgItem;
    QPushButton* cmdInsertBlankRow;
    QPushButton* cmdAddItem;
    QPushButton* cmdRemoveItem;

private:
    void load() override;
    Fetched<QString> walkTarget(Walk move) override;
    Fetched<QString> codeOfNumber(const QString& typed) override;
    QString shownCode() const override;
    void onAdd() override;
    void onSave() override;
    // The captions alone in row 0, not fixed (a voucher shown); fixed (Add's layout).
    void setGridLayout();
    void layOutGrid(bool captionsFixed);
    void addItem();
    void removeGridRow(int row);
    void insertBlankRow(int row);
    void appendNumberedRow();
};
