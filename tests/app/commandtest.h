#pragma once
// The main window with its command table, for tests of the menu commands.
#include "admin/admintest.h"
#include "app/ui/commands/command.h"
#include "app/ui/mainwindow.h"

#include <memory>

class MenuCommandTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The firm's record, as a running program's data file holds it: the close's backup
        // copies only such a file whole.
        sql("INSERT INTO CompInfo (Co_Code, CName) VALUES ('0', 'SHREE TRADERS')");
        g_strCompanyName = QStringLiteral("SHREE TRADERS");
        g_strSessionCode = QStringLiteral("1");
        main = std::make_unique<frmMdiMain>();
    }
    void TearDown() override
    {
        main.reset();
        g_strCompanyName.clear();
        AdminTest::TearDown();
    }
    // Runs the command of a menu entry as picking the entry does.
    void run(const QString& menuName)
    {
        const app::Command* row = app::commandTable().find(menuName);
        ASSERT_NE(row, nullptr) << menuName.toStdString();
        app::runCommand(*row, *main);
    }

    std::unique_ptr<frmMdiMain> main;
};
