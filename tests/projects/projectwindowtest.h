#pragma once
// The project windows' fixture: a period, a user, a nature of work and three parties (a
// cash account and two clients), windows opened with every right, and the pick lists
// and Go To driven as a user drives them.
#include "core/globals.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "projects/ui/agreementprintwindow.h"
#include "projects/ui/agreementwindow.h"
#include "projects/ui/enquirywindow.h"
#include "projects/ui/workbarchartdetailwindow.h"
#include "projects/ui/workbarchartprintwindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class ProjectWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strUserCode = QStringLiteral("7");
        insertRow("MNatureOfWork", {{"Code", 2}, {"Name", "RESIDENCE"}});
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
        insertRow("MParty", {{"Code", 51}, {"Name", "ANIL"}, {"Add1", "12 MG ROAD "}, {"Add2", "NEAR PARK"},
                             {"Add3", ", "}, {"City", "KOTA"}, {"State", " RAJ"}, {"AccountTypeCode", 3}});
        insertRow("MParty", {{"Code", 52}, {"Name", "BINA"}, {"Add1", "9 LAKE VIEW"}, {"AccountTypeCode", 3}});
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ProjectDocFrame*>(w) || qobject_cast<frmRptAgreement*>(w) ||
                qobject_cast<frmWorkBarChartDetail*>(w) || qobject_cast<frmRptWorkBarChart*>(w))
                delete w;
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        DbTest::TearDown();
    }
    template <typename W>
    W* open(const char* caption, const char* table)
    {
        auto* w = new W;
        w->m_strFormCaption = QLatin1String(caption);
        w->m_strTableName = QLatin1String(table);
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
        return w;
    }
    frmEnquiryForm* enquiryWindow() { return open<frmEnquiryForm>("Enquiry Form ", "MEnquiry"); }
    frmAgreement* agreementWindow() { return open<frmAgreement>("Agreement for Architectural Services ", "MAgreement"); }
    void enquiryRow(qint64 code, qint64 number, qint64 period = 1, qint64 nature = 0)
    {
        insertRow("MEnquiry", {{"Code", code}, {"Name", number}, {"PartyName", QStringLiteral("P%1").arg(number)},
                               {"IsInUse", true}, {"ExhibitionCode", period}, {"NatureOfWorkCode", nature},
                               {"Date", "2024-06-05"}});
    }
    // The pick list opened by the first letter of `name` typed in `box`: picks the row of
    // that name, or (none) closes the list without a choice.
    static void pick(QLineEdit* box, const QString& name)
    {
        onNextModal<frmHelpMasterListNew>([name](frmHelpMasterListNew* l) {
            if (name.isEmpty()) {
                l->cmdCancel->click();
                return;
            }
            for (const char c : name.mid(1).toLatin1()) {
                int key = c;
                l->txtFind_KeyPress(key);
            }
            l->cmdOk->click();
        });
        QTest::keyClick(box, name.isEmpty() ? Qt::Key_Space : Qt::Key(name.at(0).unicode()));
    }
    static void goTo(ProjectDocFrame* w, const QString& typed)
    {
        onNextModal<frmGoto>([typed](frmGoto* d) {
            d->txtGoto->setText(typed);
            d->cmdOk->click();
        });
        w->cmdGoTo->click();
    }
};

