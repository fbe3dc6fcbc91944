/*
 * Checks the two ways the tutorials folder is read: OxStartupContentMgr compares its scripts with
 * the saved content file to find new ones, and OxStartupTutorialContent reads the catalogue
 * TutorialsDB.xml. The content list is tested with one manager after another over the same folder,
 * so that what one saves is what the next compares with. The catalogue is tested through
 * listedTutorials(), which turns a listing into plain strings.
 */
#include <gtest/gtest.h>

#include "oxstartupcontentmgr.h"
#include "oxstartuptutorialcontent.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "tutorialfolder.h"

#include <QFile>
#include <QStandardPaths>

namespace {
// Steps through the catalogue until nextTutorial() returns false, be it at the end or at a bad
// entry. An entry for walk.kya described as Walk becomes "walk.kya: Walk". A catalogue that does
// not load gives an empty list, the same as one whose first entry is bad.
QStringList listedTutorials()
{
    OxStartupTutorialContent tutorials;
    QStringList listed;
    if (!tutorials.loadTutorials())
        return listed;
    QString path, description;
    QPixmap icon;
    while (tutorials.nextTutorial(path, icon, description))
        listed << QFileInfo(path).fileName() + ": " + description;
    return listed;
}
} // namespace

TEST(StartupContentList, withoutAContentFileEveryScriptIsNewAndTheWrittenFileListsThem)
{
    TutorialContent content;
    content.write("walk.kya");
    content.write("pose.kya");
    // Lies beside the scripts to show that other files are not listed: the expected names below
    // are the two scripts alone.
    content.write("walk.png", "not a script");
    OxStartupContentMgr first;
    ASSERT_TRUE(first.checkForNewContent());
    first.saveCurrentContent();

    // xmllint is optional and its check is skipped where it is not installed; python3 is needed in
    // any case.
    if (!QStandardPaths::findExecutable("xmllint").isEmpty())
        EXPECT_EQ(oxtest::runProgram("xmllint", {"--noout", content.contentFile()}).exitCode, 0);
    // A second parser, independent of the application, reads the file back and prints the text of
    // each Filename directly under the root, joined by spaces.
    const auto python =
        oxtest::runProgram("python3", {"-c",
                                       "import sys, xml.etree.ElementTree as t; "
                                       "print(' '.join(e.text for e in t.parse(sys.argv[1]).getroot().findall('Filename')))",
                                       content.contentFile()});
    // The names come out sorted, although walk.kya was written to the folder first.
    EXPECT_EQ(python.output.trimmed(), "pose.kya walk.kya") << python.error.toStdString();

    // A complete list: no news, and nothing changes on disk.
    const QByteArray written = oxtest::fileBytes(content.contentFile());
    OxStartupContentMgr second;
    EXPECT_FALSE(second.checkForNewContent());
    second.saveCurrentContent();
    // Compared byte by byte, so even a rewrite that only changed the layout or the order would
    // fail.
    EXPECT_EQ(oxtest::fileBytes(content.contentFile()), written);

    content.write("run.kya");
    OxStartupContentMgr third;
    EXPECT_TRUE(third.checkForNewContent());
    third.saveCurrentContent();
    EXPECT_TRUE(oxtest::fileBytes(content.contentFile()).contains("<Filename>run.kya</Filename>"));
    // Two recorded scripts and the added one make three. Only opening tags are counted, since
    // "</Filename>" does not contain "<Filename>".
    EXPECT_EQ(oxtest::fileBytes(content.contentFile()).count("<Filename>"), 3);
}

TEST(StartupContentList, onlyAFolderNamedExactlyTutorialsCounts)
{
    TutorialContent content;
    // Differs from the expected folder name only in the case of its first letter, so the test
    // needs a file system that tells the two apart.
    content.write("walk.kya", "// tutorial\n", "tutorials");
    EXPECT_FALSE(OxStartupContentMgr().checkForNewContent());
    content.write("TutorialsDB.xml",
                  "<Tutorials><Tutorial><Filename>walk.kya</Filename><Description>Walk</Description>"
                  "</Tutorial></Tutorials>",
                  "tutorials");
    EXPECT_TRUE(listedTutorials().isEmpty());
}

TEST(StartupTutorialCatalogue, theListingEndsAtTheFirstBadEntry)
{
    // Both scripts are on disk in every case, so a listing is cut short by the catalogue's own
    // content. In the third case walk.kya is listed, the Note after pose.kya's Filename ends the
    // listing, and the valid third entry is never reached, which leaves one string. In the fourth
    // the missing gone.kya comes first, so nothing is listed.
    const struct {
        const char* name;
        QByteArray catalogue;
        QStringList listed;
    } cases[] = {
        {"two good entries",
         "<Tutorials><Tutorial><Filename>walk.kya</Filename><Description>Walk</Description></Tutorial>"
         "<Tutorial><Filename>pose.kya</Filename><Description>Pose</Description></Tutorial></Tutorials>",
         {"walk.kya: Walk", "pose.kya: Pose"}},
        {"a first child that is no Tutorial",
         "<Tutorials><Other/><Tutorial><Filename>walk.kya</Filename><Description>Walk</Description></Tutorial></Tutorials>",
         {}},
        {"a Description that is not the next sibling",
         "<Tutorials><Tutorial><Filename>walk.kya</Filename><Description>Walk</Description></Tutorial>"
         "<Tutorial><Filename>pose.kya</Filename><Note/><Description>Pose</Description></Tutorial>"
         "<Tutorial><Filename>walk.kya</Filename><Description>Again</Description></Tutorial></Tutorials>",
         {"walk.kya: Walk"}},
        {"a file not in the folder",
         "<Tutorials><Tutorial><Filename>gone.kya</Filename><Description>Gone</Description></Tutorial>"
         "<Tutorial><Filename>walk.kya</Filename><Description>Walk</Description></Tutorial></Tutorials>",
         {}},
        {"no document", "<Tutorials><Tutorial>", {}},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no catalogue is left over from the case before.
        TutorialContent content;
        content.write("walk.kya");
        content.write("pose.kya");
        content.write("TutorialsDB.xml", c.catalogue);
        EXPECT_EQ(listedTutorials(), c.listed) << c.name;
    }
}
