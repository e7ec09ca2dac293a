/*
 * Gives the store tests and the window tests a common start: MastersTest resets the session
 * globals over a fresh DbTest set-up, and MasterWindowTest adds one owned window, filled in and
 * shown by open().
 */
#pragma once
// Helpers shared by the lookup-master tests: rows of a code-and-name table in a company,
// a user's rights on a menu entry, and a master window opened offscreen.
#include "core/globals.h"
#include "core/ui/datagrid.h"
#include "masters/ui/brandwindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <memory>

class MastersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // These globals outlive a test, so a help flag or saved name left by an earlier one is
        // cleared here.
        g_strSessionCode = "1";
        g_strCompanyCode = "1";
        g_strUserCode = "1";
        g_strCompanyName = "Test Traders";
        g_blnAddThroughHelp = false;
        g_strHelpSavedName.clear();
    }

    void addRow(const QString& table, int code, const QString& name, const QString& company = "1",
                const QString& group = QString())
    {
        // Tests for null, not for empty: "" takes the second INSERT and stores an empty group,
        // while an omitted group leaves the column out. The table name is pasted in because SQL
        // placeholders cannot stand for one.
        if (group.isNull())
            sql(QStringLiteral("INSERT INTO %1 (Code, Name, SessionCode, CompanyCode) VALUES (?, ?, '1', ?)").arg(table),
                {code, name, company});
        else
            sql(QStringLiteral("INSERT INTO %1 (Code, Name, SessionCode, CompanyCode, GroupCode) "
                               "VALUES (?, ?, '1', ?, ?)")
                    .arg(table),
                {code, name, company, group});
    }

    int count(const QString& table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    // The rights go to user 1, the same user SetUp puts in g_strUserCode.
    void grant(const QString& menu, bool view, bool add, bool modify, bool remove)
    {
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (1, ?, ?, ?, ?, ?)",
            {menu, view, add, modify, remove});
    }
};

class MasterWindowTest : public MastersTest {
protected:
    template <typename W = frmBrand>
    W& open(const QString& table, const QString& stem, bool rights = true)
    {
        // Table, caption and rights are set before show(), so they are in place when the window
        // first appears. Viewing is granted even with rights false.
        auto* w = new W;
        window.reset(w);
        w->c_strTableName = table;
        w->c_strFormCaption = stem;
        w->m_blnView = true;
        w->m_blnAdd = w->m_blnModify = w->m_blnDelete = rights;
        w->show();
        // Without an active window, focusWidget() would have nothing to report.
        QApplication::setActiveWindow(w);
        return *w;
    }
    QString listText() const { return window->msgName->textMatrix(window->msgName->row(), 0); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // Owns the window; the reference from open() lasts until the next open() or the end of the
    // test.
    std::unique_ptr<MasterWindow> window;
};

