// The record handlers of the document windows hold the user's rights themselves: Add
// and then Save pressed on a window opened with the view right alone (its buttons are
// hidden, the handlers run all the same) write nothing. The same presses with every
// right save the document, so the entry each case types is one the window takes.
#include "core/ui/documentframe.h"
#include "commandtest.h"
#include "core/globals.h"
#include "core/ui/recordmode.h"
#include "projects/ui/projectdocframe.h"
#include "quotations/letterquotation.h"
#include "quotations/showroomstore.h"
#include "quotations/ui/quotationwindow.h"
#include "quotations/ui/showroomwindow.h"
#include "students/ui/studentoutpasswindow.h"
#include "trades/agentbill.h"
#include "trades/ui/agentbillwindow.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

struct RightsCase {
    const char* name;
    const char* menu;
    QStringList tables;                    // what the window's save writes
    std::function<void(QWidget*)> type;    // a document the window saves, typed after Add
};
void PrintTo(const RightsCase& c, std::ostream* os) { *os << c.name; }

template <typename W>
W* as(QWidget* w)
{
    auto* window = qobject_cast<W*>(w);
    EXPECT_NE(window, nullptr);
    return window;
}

void typeProjectClient(QWidget* w)
{
    if (auto* doc = as<ProjectDocFrame>(w)) doc->txtPartyName->setText(QStringLiteral("RAVI"));
}

// The agreement and the work bar chart keep the client by its code.
void pickProjectClient(QWidget* w)
{
    if (auto* doc = as<ProjectDocFrame>(w)) {
        doc->txtFields[2]->setText(QStringLiteral("7"));
        doc->txtPartyName->setText(QStringLiteral("GULF LINKS"));
    }
}

const RightsCase kCases[] = {
    {"Enquiry", "mnuTransactionEnquiryForm", {"MEnquiry"}, typeProjectClient},
    {"Agreement", "mnuTransactionAgreement", {"MAgreement"}, pickProjectClient},
    {"WorkBarChart", "mnuTransactionWorkBarChart", {"MWorkBarChart"}, pickProjectClient},
    {"AgentBill", "mnuTransactionAgentBill", {"AgentBillMain", "AgentBillSub"},
     [](QWidget* w) {
         if (auto* bill = as<frmAgentBill>(w)) {
             bill->txtFields[trades::PartyCodeField]->setText(QStringLiteral("7"));
             bill->txtFields[trades::PartyNameField]->setText(QStringLiteral("GULF LINKS"));
         }
     }},
    {"LetterQuotation", "mnuViewQuotation", {"QMain", "QSub"},
     [](QWidget* w) {
         if (auto* q = as<frmQuotation>(w)) q->txtFields[quotations::PartyNameField]->setText(QStringLiteral("RAVI"));
     }},
    {"ShowroomQuotation", "mnuTransactionQuotation", {"QMain", "QSub"},  // company 12's quotation
     [](QWidget* w) {
         if (auto* q = as<frmQuotationDunmora>(w))
             q->txtFields[quotations::SPartyNameField]->setText(QStringLiteral("RAVI"));
     }},
    {"OutPass", "mnuTransactionStudentOutPass", {"StudentOutPass"},
     [](QWidget* w) {
         if (auto* pass = as<frmStudentOutPass>(w)) {
             pass->txtPartyCode->setText(QStringLiteral("7"));
             pass->txtPartyName->setText(QStringLiteral("GULF LINKS"));
             pass->txtRemark->setPlainText(QStringLiteral("HOME"));
         }
     }},
};

class RecordRightsTest : public MenuCommandTest, public ::testing::WithParamInterface<RightsCase> {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strCompanyCode = QStringLiteral("5");
        g_strUserCode = QStringLiteral("1");
        insertRow("MParty", {{"Code", 7}, {"Name", "GULF LINKS"}, {"AccountTypeCode", 3}});
        main->show();
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        MenuCommandTest::TearDown();
    }
    // The case's window opened from its menu entry with the rights given.
    QWidget* open(bool add, bool modify)
    {
        if (QLatin1String(GetParam().name) == QLatin1String("ShowroomQuotation")) g_strCompanyCode = QStringLiteral("12");
        grant(GetParam().menu, true, add, modify);
        run(QLatin1String(GetParam().menu));
        const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
        return children.size() == 1 ? children.first()->widget() : nullptr;
    }
    // Add, the case's entry, then Save, each pressed through its handler.
    void addAndSave(QWidget* w)
    {
        auto* add = w->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_TRUE(add && save);
        add->click();
        GetParam().type(w);
        save->click();
    }
};

TEST_P(RecordRightsTest, AViewOnlyUserPressingAddThenSaveWritesNothing)
{
    QWidget* w = open(false, false);
    ASSERT_NE(w, nullptr);
    const QStringList before = tableRows(GetParam().tables);
    addAndSave(w);
    EXPECT_EQ(tableRows(GetParam().tables), before);
    EXPECT_EQ(w->windowTitle().endsWith(QStringLiteral(" -View")), true) << qPrintable(w->windowTitle());
}

TEST_P(RecordRightsTest, WithTheAddRightTheSamePressesSave)
{
    QWidget* w = open(true, true);
    ASSERT_NE(w, nullptr);
    const QStringList before = tableRows(GetParam().tables);
    addAndSave(w);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(QStringLiteral(" / ")));
    EXPECT_NE(tableRows(GetParam().tables), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, RecordRightsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
