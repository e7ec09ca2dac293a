// The one way an export is saved and shown: written into Exports/, opened when a program
// takes it, a plain note of its path when none does, and the error box only for a file
// that could not be written (then no file is left).
#include "core/sheets/workbook.h"
#include "core/ui/opendocument.h"
#include "support/exportboxes.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QDir>
#include <QFile>

namespace {

struct SaveCase {
    const char* name;
    bool opens;          // a program opens the file
    bool blockedFolder;  // a file stands where Exports/ must be
    bool writeFails;
    MsgIcon shown;       // None: no box
    bool saved;
};

class SaveExport : public DbTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveExport, SavesOpensOrSaysWhy)
{
    const SaveCase& c = GetParam();
    if (c.blockedFolder) blockExportsFolder(folder());
    QStringList tried;
    const QString file = saveExport(
        QStringLiteral("View Sales"), QStringLiteral("xlsx"), QStringLiteral("exportToExcelFile"),
        [&c](const QString& path) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write("cells") != 5) return sheets::fileFailure("cannot write");
            return c.writeFails ? sheets::fileFailure(QStringLiteral("disk full")) : Failure{};
        },
        [&](const QString& path) {
            tried << path;
            return c.opens;
        });

    EXPECT_EQ(!file.isEmpty(), c.saved);
    EXPECT_EQ(tried, c.saved ? QStringList{file} : QStringList{});
    if (c.saved) {
        EXPECT_TRUE(file.startsWith(folder() + "/Exports/View Sales ")) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).size(), 5);
    } else if (!c.blockedFolder) {
        EXPECT_TRUE(QDir(folder() + "/Exports").isEmpty()) << "a half-written file is removed";
    }
    if (c.shown == MsgIcon::None) {
        EXPECT_EQ(messages.count(), 0) << messages.texts().join(" | ").toStdString();
        return;
    }
    ASSERT_EQ(messages.count(), 1);
    const MessageRequest& box = messages.requests().first();
    EXPECT_EQ(box.icon, c.shown);
    if (c.shown == MsgIcon::Information) {
        EXPECT_EQ(box.text, "The file is saved as " + file +
                                "\rNo program on this computer opens .xlsx files; open it where such a program is "
                                "installed.");
    } else {
        EXPECT_TRUE(box.text.startsWith("Error No.: ")) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith("in module:exportToExcelFile")) << box.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SaveExport,
    ::testing::Values(SaveCase{"OpenedByAProgram", true, false, false, MsgIcon::None, true},
                      SaveCase{"NoProgramOpensIt", false, false, false, MsgIcon::Information, true},
                      SaveCase{"ExportsFolderCannotBeMade", true, true, false, MsgIcon::Critical, false},
                      SaveCase{"WritingFails", true, false, true, MsgIcon::Critical, false}),
    caseName<SaveCase>);

}  // namespace
