#include "oxapp.h"
#include "oxcontentmgr.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Leaves the settings as it found them: without a list of content folders.
class ContentDirectoriesTest : public ::testing::Test {
protected:
    void TearDown() override { oxApp->getContentMgr()->setContentDirectories({}); }
};

} // namespace

TEST_F(ContentDirectoriesTest, withoutAListTheDocumentsContentFolderIsTheOnlyOne)
{
    OxContentMgr* content = oxApp->getContentMgr();
    content->setContentDirectories({});
    ASSERT_EQ(content->getNumContentDirectories(), 1);
    EXPECT_EQ(content->getContentDirectoryPath(0), oxApp->getDocumentsPath() + QStringLiteral("/content"));
    EXPECT_TRUE(content->getContentDirectoryPath(1).isNull());
    EXPECT_TRUE(content->getContentDirectoryPath(-1).isNull());
}

TEST_F(ContentDirectoriesTest, aListKeepsItsOrderAndIsKeptInTheSettings)
{
    const QStringList folders{QStringLiteral("/srv/content b"), QStringLiteral("/srv/content a")};
    oxApp->getContentMgr()->setContentDirectories(folders);

    const OxContentMgr fresh; // reads the settings anew
    ASSERT_EQ(fresh.getNumContentDirectories(), 2);
    EXPECT_EQ(fresh.getContentDirectoryPath(0), folders[0]);
    EXPECT_EQ(fresh.getContentDirectoryPath(1), folders[1]);
    EXPECT_TRUE(fresh.getContentDirectoryPath(2).isNull());
}
