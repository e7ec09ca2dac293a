/*
 * Checks how item pictures are found, stored and linked, using real files and symbolic links on
 * disk. itemPictureFile turns a stored path, or failing that an item code, into a file, and
 * storedPicturePath goes the other way. The two linking functions look for pictures by item name,
 * write the path into MItemMaster and copy the picture to Pictures/PicFound. Throughout, a path or
 * link that leads out of the program folder must yield no picture, no stored path and no copy.
 */
#include "itemstest.h"
#include "core/paths.h"
#include "masters/itempictures.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace items;

namespace {

class ItemPicturesTest : public ItemsTest {
protected:
    QString storedPicture(qint64 code)
    {
        return value("SELECT ItemPicture FROM MItemMaster WHERE Code = ?", {code}).toString();
    }
    // A symbolic link at `relative` under the program folder, pointing at `target`.
    void link(const QString& relative, const QString& target)
    {
        const QString at = QDir(folder()).filePath(relative);
        // QFile::link does not create missing folders, so the parent has to exist first.
        QDir().mkpath(QFileInfo(at).absolutePath());
        // A failed ASSERT leaves only this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
    }
    // A file of a few bytes in a folder beside the program folder, not inside it.
    QString writeOutside(const QString& name)
    {
        EXPECT_TRUE(outside.isValid());
        QFile f(outside.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("outside");
        // The QFile destructor closes the file on return, so its text is on disk before a test
        // links to it.
        return f.fileName();
    }
    QString fileText(const QString& relative)
    {
        QFile f(QDir(folder()).filePath(relative));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir outside;
};

TEST_F(ItemPicturesTest, AnEmptyPicturePathUsesThePictureNamedAfterTheItemCode)
{
    const QString x = touch("Pictures/X1.jpg");
    EXPECT_EQ(itemPictureFile("", "X1"), x);
    EXPECT_EQ(itemPictureFile("  ", "X1"), x);
    EXPECT_EQ(itemPictureFile("", "X2"), "");
}

TEST_F(ItemPicturesTest, AStoredPathToAMissingFileShowsNoPictureEvenWhenTheCodesPictureExists)
{
    touch("Pictures/X1.jpg");
    // The item code is a fallback for an empty path only, not for a path whose file is gone.
    EXPECT_EQ(itemPictureFile("\\Pictures\\GONE.jpg", "X1"), "");
}

TEST_F(ItemPicturesTest, StoredPathsWithEitherSeparatorAreReadUnderTheProgramFolder)
{
    const QString bowl = touch("Pictures/Bowls/BOWL.jpg");
    EXPECT_EQ(itemPictureFile("\\Pictures\\Bowls\\BOWL.jpg", ""), bowl);
    EXPECT_EQ(itemPictureFile("/Pictures/Bowls/BOWL.jpg", ""), bowl);
}

TEST_F(ItemPicturesTest, PathsThatWouldLeaveTheProgramFolderShowNoPicture)
{
    QDir(folder()).mkpath("inner");
    // folder() still names the outer folder, so touch() can now place files beside the program
    // folder. From inner/Pictures, "../../secret" would reach the existing secret.jpg, so the
    // empty results come from refusal and not from a missing file. The last check shows that
    // ordinary pictures still resolve with this setup.
    setProgramFolder(QDir(folder()).filePath("inner"));
    touch("secret.jpg");  // beside the program folder, not in it
    touch("inner/Pictures/ok.jpg");
    EXPECT_EQ(itemPictureFile("\\..\\secret.jpg", ""), "");
    EXPECT_EQ(itemPictureFile("", "../../secret"), "");
    EXPECT_EQ(itemPictureFile("", "..\\..\\secret"), "");
    EXPECT_FALSE(itemPictureFile("\\Pictures\\ok.jpg", "").isEmpty());
}

TEST_F(ItemPicturesTest, AChosenFileIsStoredFromTheProgramFolderOnAndOneOutsideIsRefused)
{
    const QString inside = touch("Pictures/CUP.jpg");
    EXPECT_EQ(storedPicturePath(inside), "\\Pictures\\CUP.jpg");
    EXPECT_EQ(itemPictureFile(storedPicturePath(inside), ""), inside);
    EXPECT_EQ(storedPicturePath("/tmp/elsewhere/CUP.jpg"), "");
    // This path begins with the same characters as the program folder, so comparing plain string
    // prefixes would wrongly accept it.
    EXPECT_EQ(storedPicturePath(folder() + "-other/CUP.jpg"), "");
}

TEST_F(ItemPicturesTest, LinksInPicturesLeadingOutOfTheFolderAreNoPicture)
{
    const QString secret = writeOutside("secret.jpg");
    // By name both links lie inside Pictures; only following them shows that they lead outside.
    // One is a link to a file, the other a linked folder in the middle of a path.
    link("Pictures/X1.jpg", secret);
    link("Pictures/Elsewhere", outside.path());
    const QString cup = touch("Pictures/CUP.jpg");
    link("Pictures/ALIAS.jpg", cup);

    EXPECT_EQ(itemPictureFile("", "X1"), "");
    EXPECT_EQ(itemPictureFile("\\Pictures\\X1.jpg", ""), "");
    EXPECT_EQ(itemPictureFile("\\Pictures\\Elsewhere\\secret.jpg", ""), "");
    EXPECT_EQ(storedPicturePath(QDir(folder()).filePath("Pictures/X1.jpg")), "");
    EXPECT_EQ(storedPicturePath(QDir(folder()).filePath("Pictures/Elsewhere/secret.jpg")), "");
    // A link to a picture of the folder itself is still that picture.
    EXPECT_EQ(itemPictureFile("", "ALIAS"), QDir(folder()).filePath("Pictures/ALIAS.jpg"));
    // The link's own name is kept, not that of CUP.jpg to which it points.
    EXPECT_EQ(storedPicturePath(QDir(folder()).filePath("Pictures/ALIAS.jpg")), "\\Pictures\\ALIAS.jpg");
}

TEST_F(ItemPicturesTest, LinkingNeitherTakesNorCopiesAFileOutsideThroughALink)
{
    makeItem(1, "BOWL");
    link("Pictures/BOWL.jpg", writeOutside("BOWL.jpg"));

    const LinkResult r = linkItemPictures(db);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.linked, 0);
    EXPECT_EQ(storedPicture(1), "");
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath("Pictures/PicFound/BOWL.jpg")));
}

TEST_F(ItemPicturesTest, LinkingDoesNotCopyIntoAPicFoundThatLeadsOutOfPictures)
{
    makeItem(1, "BOWL");
    touch("Pictures/BOWL.jpg");
    link("Pictures/PicFound", outside.path());

    const LinkResult r = linkItemPictures(db);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    // The item still counts as linked when its copy fails: the failure is counted separately and
    // the run stays ok.
    EXPECT_EQ(r.linked, 1);
    EXPECT_EQ(r.failedCopies, 1);
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("BOWL.jpg")));
}

TEST_F(ItemPicturesTest, LinkingFindsJpgOrJpegAndStoresAndCopiesItAsJpg)
{
    makeItem(1, "BOWL");
    makeItem(2, "CUP");
    // No picture exists for PLATE, so the path it already has must survive the run.
    makeItem(3, "PLATE", {{"ItemPicture", "\\Pictures\\OLD.jpg"}});
    touch("Pictures/BOWL.jpg");
    touch("Pictures/CUP.jpeg");
    const LinkResult r = linkItemPictures(db);
    ASSERT_TRUE(r.ok) << r.failure.description.toStdString();
    EXPECT_EQ(r.linked, 2);
    EXPECT_EQ(storedPicture(1), "\\Pictures\\BOWL.jpg");
    EXPECT_EQ(storedPicture(2), "\\Pictures\\CUP.jpg");
    EXPECT_EQ(storedPicture(3), "\\Pictures\\OLD.jpg");
    // touch() fills a file with its own relative path, so the text of a copy tells its source:
    // PicFound/CUP.jpg came from CUP.jpeg.
    EXPECT_EQ(fileText("Pictures/PicFound/BOWL.jpg"), "Pictures/BOWL.jpg");
    EXPECT_EQ(fileText("Pictures/PicFound/CUP.jpg"), "Pictures/CUP.jpeg");
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath("Pictures/PicFound/PLATE.jpg")));
}

TEST_F(ItemPicturesTest, LinkingReplacesAnEarlierCopy)
{
    makeItem(1, "BOWL");
    touch("Pictures/BOWL.jpg");
    touch("Pictures/PicFound/BOWL.jpg");
    QFile f(QDir(folder()).filePath("Pictures/PicFound/BOWL.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This text differs from what touch() writes, so a copy left in place would be noticed.
    // QFile::copy refuses to overwrite, which means the earlier file has to go before the new one
    // can be copied.
    f.write("stale");
    f.close();
    ASSERT_TRUE(linkItemPictures(db).ok);
    EXPECT_EQ(fileText("Pictures/PicFound/BOWL.jpg"), "Pictures/BOWL.jpg");
}

TEST_F(ItemPicturesTest, ANameWithAPathSeparatorIsRefused)
{
    makeItem(1, "A/B");
    makeItem(2, "..\\B");
    // Both names would lead to existing files, Pictures/A/B.jpg and, one level up, B.jpg. Zero
    // linked is therefore due to the refusal, and PicFound is not even created.
    touch("Pictures/A/B.jpg");
    touch("B.jpg");
    const LinkResult r = linkItemPictures(db);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.linked, 0);
    EXPECT_EQ(r.refusedNames, 2);
    EXPECT_EQ(storedPicture(1), "");
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath("Pictures/PicFound")));
}

TEST_F(ItemPicturesTest, TheChrVariantLooksForTheShortenedNameButStoresTheFullOne)
{
    // The search drops "-CHR", so TEAK-CHR-TABLE is looked for as TEAK-TABLE.jpg, while the stored
    // path and the copy carry the full item name.
    makeItem(1, "TEAK-CHR-TABLE");
    makeItem(2, "OAK-CHR-CHAIR");
    touch("Pictures/TEAK-TABLE.jpg");
    touch("Pictures/OAK-CHR-CHAIR.jpg");  // the unshortened name is not looked for
    const LinkResult r = linkItemPicturesChr(db);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.linked, 1);
    EXPECT_EQ(storedPicture(1), "\\Pictures\\TEAK-CHR-TABLE.jpg");
    EXPECT_EQ(fileText("Pictures/PicFound/TEAK-CHR-TABLE.jpg"), "Pictures/TEAK-TABLE.jpg");
    EXPECT_EQ(storedPicture(2), "");
}

}  // namespace
