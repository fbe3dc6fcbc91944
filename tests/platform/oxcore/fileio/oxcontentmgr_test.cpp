/*
 * Checks how OxContentMgr stores its content folders and turns paths into absolute or relative
 * ones by searching the Poser and content folders in order. The tests work on the application's
 * one shared manager and so change real settings. The fixture resets the content folders after
 * each test, while tests that replace the Poser folders save the list first and put it back at the
 * end. Lookups run on files created in a temporary folder, but the relative path test uses folder
 * names it never creates.
 */
#include "oxapp.h"
#include "oxcontentmgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Leaves the settings as it found them: without a list of content folders.
class ContentDirectoriesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early. It does not touch the Poser folders.
    void TearDown() override { oxApp->getContentMgr()->setContentDirectories({}); }
};

} // namespace

TEST_F(ContentDirectoriesTest, withoutAListTheDocumentsContentFolderIsTheOnlyOne)
{
    OxContentMgr* content = oxApp->getContentMgr();
    content->setContentDirectories({});
    ASSERT_EQ(content->getNumContentDirectories(), 1);
    EXPECT_EQ(content->getContentDirectoryPath(0), oxApp->getDocumentsPath() + QStringLiteral("/content"));
    // One past the end and -1 both give a null string, so callers can probe an index without
    // checking the count first.
    EXPECT_TRUE(content->getContentDirectoryPath(1).isNull());
    EXPECT_TRUE(content->getContentDirectoryPath(-1).isNull());
}

TEST_F(ContentDirectoriesTest, aListKeepsItsOrderAndIsKeptInTheSettings)
{
    // The names are deliberately not in alphabetical order, so a list that got sorted on the way
    // through the settings would fail.
    const QStringList folders{QStringLiteral("/srv/content b"), QStringLiteral("/srv/content a")};
    oxApp->getContentMgr()->setContentDirectories(folders);

    const OxContentMgr fresh; // reads the settings anew
    ASSERT_EQ(fresh.getNumContentDirectories(), 2);
    EXPECT_EQ(fresh.getContentDirectoryPath(0), folders[0]);
    EXPECT_EQ(fresh.getContentDirectoryPath(1), folders[1]);
    EXPECT_TRUE(fresh.getContentDirectoryPath(2).isNull());
}

TEST_F(ContentDirectoriesTest, filesAreFoundBelowTheFirstFolderThatHoldsThem)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    const auto touch = [](const QString& path) {
        // Opening a file for writing does not create missing folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(first + QStringLiteral("/data/both.kyb")));
    ASSERT_TRUE(touch(second + QStringLiteral("/data/both.kyb")));
    ASSERT_TRUE(touch(second + QStringLiteral("/data/second.kyb")));
    // This file lies below the application data path and in neither content folder. It must still
    // be found when the relative path starts with the data folder name.
    const QString generated =
        oxApp->getAppDataPath() + QLatin1Char('/') + oxApp->getDataFolderName() + QStringLiteral("contentmgr_test/generated.kyb");
    ASSERT_TRUE(touch(generated));
    OxContentMgr* content = oxApp->getContentMgr();
    content->setContentDirectories({first, second});
    struct Lookup {
        QString relative, expected;
    };
    // A file present in both folders comes from the first, and one missing there is looked up in
    // the second. An absolute path to an existing file comes back as it is, while a folder such as
    // "data" does not count as a file.
    for (const Lookup& lookup : {Lookup{QStringLiteral("data/both.kyb"), first + QStringLiteral("/data/both.kyb")},
                                 Lookup{QStringLiteral("data/second.kyb"), second + QStringLiteral("/data/second.kyb")},
                                 Lookup{oxApp->getDataFolderName() + QStringLiteral("contentmgr_test/generated.kyb"), generated},
                                 Lookup{second + QStringLiteral("/data/second.kyb"), second + QStringLiteral("/data/second.kyb")},
                                 Lookup{QStringLiteral("data/missing.kyb"), QString()}, Lookup{QStringLiteral("data"), QString()},
                                 Lookup{QString(), QString()}})
        EXPECT_EQ(content->findFile(lookup.relative), lookup.expected) << lookup.relative.toStdString();
    // The file is outside the temporary folder, so nothing else removes it.
    QFile::remove(generated);
}

// Content paths of files written elsewhere name folders in any case and with
// either separator; the Poser folders come before the content folders.
TEST_F(ContentDirectoriesTest, contentPathsResolveBelowThePoserAndContentFoldersInAnyCase)
{
    QTemporaryDir dir;
    const auto touch = [&dir](const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
        // returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    const QString skin = touch(QStringLiteral("poser/Runtime/Textures/Skin.jpg"));
    touch(QStringLiteral("content/runtime/textures/Skin.jpg")); // behind the Poser folder
    const QString mine = touch(QStringLiteral("content/runtime/textures/mine.jpg"));
    // Gives the "runtime/../../outside.jpg" case a real target: from either folder that path leads
    // here, so an empty result shows that climbing out is refused and not just that a file is
    // missing.
    touch(QStringLiteral("outside.jpg"));
    OxContentMgr* content = oxApp->getContentMgr();
    // The lambda is called at once and copies the current Poser folders before they are replaced
    // below.
    const QStringList poserFolders = [content] {
        QStringList folders;
        for (int i = 0; i < content->getNumPoserDirectories(); ++i)
            folders << content->getPoserDirectoryPath(i);
        return folders;
    }();
    content->setPoserDirectories({dir.filePath(QStringLiteral("poser"))});
    content->setContentDirectories({dir.filePath(QStringLiteral("content"))});
    struct Case {
        const char* contentPath;
        bool mustExist;
        QString expected;
    };
    // A match is returned with the spelling found on disk, so "SKIN.JPG" gives "Skin.jpg". When
    // nothing matches, mustExist decides: true gives an empty path, false gives the path below the
    // first folder searched, the Poser one, spelled as it was asked for.
    const Case cases[] = {
        {"Runtime/Textures/Skin.jpg", true, skin},
        {"runtime/textures/skin.jpg", true, skin},
        {"\\Runtime\\Textures\\SKIN.JPG", true, skin},
        {"/runtime/textures/mine.jpg", true, mine},
        {"runtime/textures/missing.jpg", true, QString()},
        {"runtime/textures/missing.jpg", false, dir.filePath(QStringLiteral("poser/runtime/textures/missing.jpg"))},
        {"runtime/../../outside.jpg", true, QString()},
        {"", true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentPath);
        EXPECT_EQ(content->getAbsolutePath(QString::fromLatin1(c.contentPath), c.mustExist), c.expected);
    }
    content->setPoserDirectories(poserFolders);
}

TEST_F(ContentDirectoriesTest, relativePathsStartBelowTheFirstFolderThatHoldsThem)
{
    OxContentMgr* content = oxApp->getContentMgr();
    QStringList poserFolders;
    for (int i = 0; i < content->getNumPoserDirectories(); ++i)
        poserFolders << content->getPoserDirectoryPath(i);
    // The second content folder lies inside the first. The Poser entries add a trailing slash and
    // a Windows path with backslashes.
    content->setContentDirectories({QStringLiteral("/data/Content"), QStringLiteral("/data/Content/Nested")});
    content->setPoserDirectories({QStringLiteral("/poser/"), QStringLiteral("C:\\Poser 6")});
    struct Case {
        const char* path;
        bool ignoreCase;
        const char* expected;
    };
    // The first matching folder wins even if a later one matches more of the path, so a file in
    // Nested keeps "/Nested" in its result. A match must end at a separator, which rules out
    // "/data/ContentOther", and must leave something behind it, which rules out "/data/Content"
    // itself. Paths that match no folder or contain ".." come back unchanged. Matched results
    // start with one slash and use forward slashes.
    const Case cases[] = {
        {"/data/Content/Runtime/Geometries/arm.wmap", false, "/Runtime/Geometries/arm.wmap"},
        {"/data/Content/Nested/maps/arm.wmap", false, "/Nested/maps/arm.wmap"},
        {"/poser/Runtime/Libraries/fig.cr2", false, "/Runtime/Libraries/fig.cr2"},
        {"C:\\Poser 6\\Runtime\\skin.jpg", false, "/Runtime/skin.jpg"},
        {"/DATA/content/maps/arm.wmap", true, "/maps/arm.wmap"},
        {"/DATA/content/maps/arm.wmap", false, "/DATA/content/maps/arm.wmap"},
        {"/data/ContentOther/arm.wmap", false, "/data/ContentOther/arm.wmap"},
        {"/data/Content", false, "/data/Content"},
        {"/data/Content/../outside.wmap", false, "/data/Content/../outside.wmap"},
        {"/elsewhere/arm.wmap", true, "/elsewhere/arm.wmap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(content->getRelativePath(QString::fromLatin1(c.path), c.ignoreCase), QString::fromLatin1(c.expected));
    }
    // Needed because the fixture resets only the content folders; otherwise later tests would
    // search the made-up Poser folders.
    content->setPoserDirectories(poserFolders);
}
