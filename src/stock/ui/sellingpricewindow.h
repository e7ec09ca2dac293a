#pragma once
// The selling price of one item for the current working period: the item found by its
// code (typed or scanned) or by its name from the pick list, its MRP, cost price and
// tax rate shown, and a new selling price saved into its stock row of the period.
#include "core/ui/recordwindow.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmSPOfAnItem : public RecordWindow<QDialog> {
    Q_OBJECT
public:
    explicit frmSPOfAnItem(QWidget* parent = nullptr);
    // The record steps, run by the record buttons.
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    // The caption stem; the mode suffix follows it. Openers leave it as it is.
    QString m_strFormCaption = QStringLiteral("Set SP of an Item");

    QGroupBox* fraDetail;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QLineEdit* txtSP;
    QLineEdit* txtMRP;
    QLineEdit* txtNLC;
    QLineEdit* txtVAT;
    QLineEdit* txtCode;  // MItemMaster.Code of the item shown (hidden)

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUpItemCode(const QString& text, bool leaving);
    void chooseByName(int keyAscii);
    void fillItem(const QString& code, bool nameFromList);
    void clearItem();
    bool canSave();
};

// Opens the window modally, as the sale-scheme and sale-rate windows' "Set SP of &Item"
// buttons do; nothing is read back.
void showSellingPriceOfAnItem(QWidget* parent);
