#pragma once
// The small modal questions: a number to go to, a width and a height, a description.
// None of them checks or stores anything. The caller may fill the boxes, shows the
// dialog modally, then reads `chkOk` (ticked by Ok, unticked by Cancel, Esc and the close
// box) and the boxes as text before it lets the dialog go.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// What the three dialogs share: the hidden result box and the Ok and Cancel buttons.
class SmallInputDialog : public QDialog {
    Q_OBJECT
public:
    QCheckBox* chkOk;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    bool confirmed() const;

public slots:
    void accept() override;
    void reject() override;

protected:
    SmallInputDialog(const QString& caption, QWidget* parent);
    // Adds the Ok/Cancel row under the dialog's fields and fixes the focus order.
    void finishLayout(QVBoxLayout* layout);
};

class frmGoto : public SmallInputDialog {
    Q_OBJECT
public:
    explicit frmGoto(QWidget* parent = nullptr);
    QLineEdit* txtGoto;

protected:
    void showEvent(QShowEvent* event) override;
};

class frmTakeWidthHeight : public SmallInputDialog {
    Q_OBJECT
public:
    explicit frmTakeWidthHeight(QWidget* parent = nullptr);
    QLineEdit* txtTakeWidth;
    QLineEdit* txtTakeHeight;
};

class frmTakeDescription : public SmallInputDialog {
    Q_OBJECT
public:
    explicit frmTakeDescription(QWidget* parent = nullptr);
    QPlainTextEdit* txtTakeDescription;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
