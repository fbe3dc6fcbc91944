/*
 * Checks the plugin's file and text helpers against real folders, files and child processes: paths
 * of sources, blocks and presets, file time comparison, pattern walks, marker replacement, program
 * runs and whole-file writes. Tests that need files build them in a temporary folder or on a small
 * mounted disk, while the preset test changes the directory list of the application's shared
 * content manager. Walks mostly go through one helper that pairs the start of a search with its
 * close and hands back the code that ended it, so a test can compare both the names and the reason
 * for stopping.
 */
#include "oxapp.h"
#include "oxcontentmgr.h"
#include "oxtestfiles.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "smalldisk.h"
#include "tsearchrec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The names a walk over `pattern` settles on, with the result that ended it.
QStringList utilsWalk(const QString& pattern, int mask, int& endResult)
{
    QStringList names;
    TSearchRec record;
    int result = findFirstFile(pattern, mask, record);
    // A search that fails at its start must leave no handle in the record; findClose below still
    // runs on that record.
    if (result != 0)
        EXPECT_FALSE(record.findHandle);
    for (; result == 0; result = findNextFile(record))
        names.append(record.name);
    findClose(record);
    endResult = result;
    return names;
}

TEST(ShaderBuilderFolders, aLongPathIsMadeWholeAndTheSourceFoldersFollowTheTypeTable)
{
    QTemporaryDir root;
    QString path = root.path();
    // Grows the path by short folder names until it has at least 3000 characters, so the total is
    // long while no single name is. With a root of 20 characters the first level is "/level_20",
    // which makes 29.
    while (path.size() < 3000)
        path += QStringLiteral("/level_%1").arg(path.size());
    forceDirectories(path + QLatin1Char('/'));
    EXPECT_TRUE(QDir(path).exists());

    const QString sources = getShaderBuilderDataPath() + QStringLiteral("/Shaders/Src/");
    // Types 0 and 5 have no folder name of their own and give the bare Src folder with its
    // trailing slash; types 1 and 7 append a name.
    EXPECT_EQ(getShaderSourcePath(0), sources);
    EXPECT_EQ(getShaderSourcePath(5), sources);
    EXPECT_EQ(getShaderSourcePath(1), sources + QStringLiteral("Surface"));
    EXPECT_EQ(getShaderSourcePath(7), sources + QStringLiteral("Imager"));
    EXPECT_TRUE(getMacroBlocksPath().endsWith(QStringLiteral("/ShaderBuilder/Blocks/Macros")));
    EXPECT_TRUE(getFunctionBlocksPath().endsWith(QStringLiteral("/ShaderBuilder/Blocks/Functions")));
}

TEST(ShaderBuilderFolders, presetsGoToTheDocumentsContentFolderOnlyWhenItIsRegistered)
{
    OxContentMgr* content = oxApp->getContentMgr();
    const QString documentsContent = oxApp->getDocumentsPath() + QStringLiteral("/content");
    const QString first = QStringLiteral("/srv/first");
    // The documents folder wins wherever it stands in the list, here third of three. Otherwise the
    // first entry is taken, and a trailing slash is enough to make the texts differ.
    const struct {
        QStringList registered;
        QString expected;
    } cases[] = {
        {{first, QStringLiteral("/srv/second"), documentsContent}, documentsContent},
        {{first, documentsContent + QLatin1Char('/')}, first}, // equal texts only
        {{first, QStringLiteral("/srv/second")}, first},
    };
    for (const auto& c : cases) {
        content->setContentDirectories(c.registered);
        EXPECT_EQ(getPresetContentDirectory(), c.expected) << c.registered.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(getShaderPresetPath(QStringLiteral("Surface/Plastic")),
                  c.expected + QStringLiteral("/Shader Presets/ShaderBuilder/Surface/Plastic"));
    }
    // An empty list has no first entry, so the documents folder serves as the fallback. This also
    // takes the made-up /srv folders out of the shared manager.
    content->setContentDirectories({});
    EXPECT_EQ(getPresetContentDirectory(), documentsContent);
}

TEST(ShaderBuilderFileTimes, compareLastWriteTimesAndMissingFiles)
{
    QTemporaryDir root;
    const QString older = root.filePath(QStringLiteral("older"));
    const QString newer = root.filePath(QStringLiteral("newer"));
    oxtest::writeFileBytes(older, "a");
    oxtest::writeFileBytes(newer, "b");
    QFile olderFile(older);
    ASSERT_TRUE(olderFile.open(QIODevice::ReadWrite));
    // The two files are written back to back and could carry the same time, so one is set a minute
    // into the past. Qt sets file times only on an open file.
    ASSERT_TRUE(olderFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    olderFile.close();
    const QString missing = root.filePath(QStringLiteral("missing"));
    // The result is -1 when the first file is older, 1 when it is newer and 0 for equal times. A
    // missing first file gives 1 even if the second is missing too; a missing second file gives -1
    // only beside an existing first.
    const struct {
        QString first, second;
        int result;
    } cases[] = {{older, newer, -1},  {newer, older, 1},    {older, older, 0},
                 {missing, older, 1}, {older, missing, -1}, {missing, missing, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(compareFileTimes(c.first, c.second), c.result) << c.first.toStdString() << " " << c.second.toStdString();
}

TEST(ShaderBuilderFolderWalk, masksChooseFoldersAndPlainFilesAndSkipDotNames)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("sub"));
    QDir(root.path()).mkpath(QStringLiteral(".dotfolder"));
    oxtest::writeFileBytes(root.filePath(QStringLiteral(".hidden.oxb")), "h");
    oxtest::writeFileBytes(root.filePath(QStringLiteral("block.oxb")), QByteArray(300, 'x'));
    oxtest::writeFileBytes(root.filePath(QStringLiteral("notes.txt")), "n");
    int end = 0;
    // Mask 16 adds folders to the plain files rather than choosing folders alone, and "*.*" also
    // fits "sub", which has no dot.
    EXPECT_EQ(utilsWalk(root.path() + QStringLiteral("/*.*"), 16, end), QStringList({"block.oxb", "notes.txt", "sub"}));
    EXPECT_EQ(end, SearchError::NoMoreFiles);
    EXPECT_EQ(utilsWalk(root.path() + QStringLiteral("/*.oxb"), 32, end), QStringList({"block.oxb"}));

    TSearchRec record;
    ASSERT_EQ(findFirstFile(root.path() + QStringLiteral("/*.oxb"), 32, record), 0);
    EXPECT_EQ(record.path, root.path());
    EXPECT_EQ(record.attributes, quint32(SearchAttribute::Archive));
    EXPECT_EQ(record.size, 300u);
    const QDateTime modified = QFileInfo(root.filePath(QStringLiteral("block.oxb"))).lastModified();
    // Date and time are packed the DOS way: the year since 1980 sits above bit 9 and the hour
    // above bit 11. A file changed in 2024 at 14:30 gives 44 and 14.
    EXPECT_EQ(record.date >> 9, modified.date().year() - 1980);
    EXPECT_EQ(record.time >> 11, modified.time().hour());
    findClose(record);

    // Folders only: a walk for plain files finds none and leaves no walk open.
    QTemporaryDir folders;
    QDir(folders.path()).mkpath(QStringLiteral("a"));
    // Three empty walks end in three different codes: the pattern fits a folder that the mask
    // rejects, the pattern fits no name, or the folder to search does not exist.
    EXPECT_TRUE(utilsWalk(folders.path() + QStringLiteral("/*.*"), 32, end).isEmpty());
    EXPECT_EQ(end, SearchError::NoMoreFiles);
    EXPECT_TRUE(utilsWalk(folders.path() + QStringLiteral("/*.oxb"), 32, end).isEmpty());
    EXPECT_EQ(end, SearchError::FileNotFound);
    EXPECT_TRUE(utilsWalk(folders.path() + QStringLiteral("/none/*.*"), 16, end).isEmpty());
    EXPECT_EQ(end, SearchError::PathNotFound);
}

TEST(ShaderBuilderMarkers, everyMarkerIsReplacedOnceLeftToRight)
{
    // The "<$N>" row shows that an inserted value is not searched again; otherwise the replacement
    // would never end. Matching respects case, and an empty marker leaves the text alone.
    const struct {
        QString text, marker, value, result;
    } cases[] = {
        {"a $N b $N", "$N", "x", "a x b x"}, {"$N$N", "$N", "<$N>", "<$N><$N>"},
        {"keep", "$N", "x", "keep"},         {"Aa", "a", "b", "Ab"},
        {"text", "", "x", "text"},           {"$N", "$N", "", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        replaceMarker(text, c.marker, c.value);
        EXPECT_EQ(text, c.result) << c.text.toStdString();
    }
}

TEST(ShaderBuilderCommandLine, passesEachArgumentWholeAndSendsTheOutputToAFreshFile)
{
    QTemporaryDir root;
    const QString output = root.filePath(QStringLiteral("out log.txt"));
    // The old content is longer than the new output, so leftover bytes would show if the file were
    // not truncated first.
    oxtest::writeFileBytes(output, QByteArray(1000, 'o'));
    // Standard output is flushed before the error line is written, because Python buffers it when
    // it goes to a file and the order of the lines would otherwise change.
    const QString script = QStringLiteral("import sys\nfor a in sys.argv[1:]: print('[' + a + ']')\nsys.stdout.flush()\n"
                                          "print('err', file=sys.stderr)\nsys.exit(3)\n");
    qint64 processId = -5;
    const QStringList arguments = {QStringLiteral("-c"), script, QStringLiteral("with blanks \"and quotes\""),
                                   QStringLiteral("x; rm y")};
    // The script exits with 3 and the call still gives 0, so the exit code is not what is
    // returned. The output is read straight afterwards, which needs the program to have ended by
    // then.
    EXPECT_EQ(runCommandLine(QStringLiteral("python3"), &processId, arguments, output), 0);
    EXPECT_GT(processId, 0);
    EXPECT_EQ(oxtest::fileBytes(output), QByteArray("[with blanks \"and quotes\"]\n[x; rm y]\nerr\n"));

    // A program that cannot be started gives -1 and leaves the caller's process id as it was.
    qint64 untouched = -5;
    EXPECT_EQ(runCommandLine(root.filePath(QStringLiteral("no such program")), &untouched, {}, output), -1);
    EXPECT_EQ(untouched, -5);
}

// Support scripts, library files and exports are written through this: whole or not at all.
TEST(ShaderBuilderFileWrite, aFileIsReplacedWholeOrKeptAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("written.txt"));
    ASSERT_TRUE(writeWholeFile(path, "first"));
    ASSERT_TRUE(writeWholeFile(path, "second"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("second"));
    // Below a plain file no folder can be made, not even by root.
    EXPECT_FALSE(writeWholeFile(path + QStringLiteral("/below.txt"), "x"));

    SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString old = disk.put(QStringLiteral("full.txt"), "old text");
    disk.fill(0);
    // Data this small can sit in the buffer until it is flushed, so the full disk may show only
    // then, after the write itself seemed to succeed.
    EXPECT_FALSE(writeWholeFile(old, QByteArray(8192, 'n'))); // less than a write buffer
    EXPECT_EQ(oxtest::fileBytes(old), QByteArray("old text"));
    // The exact listing also proves that a failed write leaves no temporary file behind.
    EXPECT_EQ(QDir(QFileInfo(old).path()).entryList(QDir::Files), (QStringList{"filler", "full.txt"}));
}

} // namespace
