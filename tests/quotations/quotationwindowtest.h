/*
 * open() builds a fresh window, grants it its four rights and shows it; the cell, box and goTo
 * helpers then read or steer that same window, so a test calls open() before any of them.
 */
#pragma once
// A letter quotation window over the test's data file, with every right, recording what
// it would open.
#include "core/ui/flexgrid.h"
#include "quotations/ui/quotationwindow.h"
#include "quotationtest.h"

#include <QApplication>
#include <QLineEdit>
#include <memory>

class QuotationWindowTest : public QuotationTest {
protected:
    void TearDown() override
    {
        // The window is destroyed before the base teardown runs, so it cannot outlive what the
        // base fixture set up.
        w.reset();
        QuotationTest::TearDown();
    }

    frmQuotation* open()
    {
        w = std::make_unique<frmQuotation>();
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->openExported = [this](const QString& path) {
            opened << path;
            return true;
        };
        w->show();
        QApplication::setActiveWindow(w.get());
        return w.get();
    }

    QString cell(int row, int col) const { return w->msgItem->textMatrix(row, col); }
    QString box(int field) const { return w->txtFields[field]->text(); }
    void goTo(int row, int col)
    {
        w->msgItem->setFocus();
        w->msgItem->setRow(row);
        w->msgItem->setCol(col);
    }

    std::unique_ptr<frmQuotation> w;
    QStringList opened;
};
