#pragma once
// The sale return windows driven offscreen over SaleReturnTest's data file: a window of
// either kind with every right, the texts it shows, and typing into a grid cell.
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "sales/ui/salereturnwindow.h"
#include "salereturntest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

class SaleReturnWindowTest : public SaleReturnTest {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        g_strExhibitionCode = QString::number(kPeriod);
        g_blnUseMembersInSale = false;
    }
    void TearDown() override
    {
        w.reset();
        g_strExhibitionCode.clear();
        g_blnUseMembersInSale = false;
        SaleReturnTest::TearDown();
    }
    SaleReturnWindow& open(SaleReturnKind kind = SaleReturnKind::GST)
    {
        if (kind == SaleReturnKind::GST) w = std::make_unique<frmSaleReturnGST>();
        else w = std::make_unique<frmSaleReturn>();
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
        QApplication::setActiveWindow(w.get());
        return *w;
    }
    QString box(sales::SaleReturnField f) const { return w->txtFields(f)->text(); }
    QString cell(int row, sales::SaleReturnCol col) const { return w->msgItem->textMatrix(row, int(col)); }
    QLineEdit* openEditor() const
    {
        for (QLineEdit* e : w->msgItem->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types into a cell and commits with Enter; false when no editor opened.
    bool type(int row, sales::SaleReturnCol col, const QString& text)
    {
        w->msgItem->setFocus();
        w->msgItem->setRow(row);
        w->msgItem->setCol(int(col));
        QTest::keyClicks(w->msgItem, text.left(1));
        QLineEdit* editor = openEditor();
        if (!editor) return false;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    }

    std::unique_ptr<SaleReturnWindow> w;
};
