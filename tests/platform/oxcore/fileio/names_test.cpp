/*
 * Checks how OxFileIO splits a path into folder, short name, base name and extension, how it swaps
 * the extension, and how it makes a text usable as one part of a path. The splitting test runs
 * once for each FileNameCase row, and a row holds the expected result of all five functions for
 * one path.
 */
#include "oxfileio.h"

#include <gtest/gtest.h>

struct FileNameCase {
    const char* path;
    const char* extension;
    const char* shortName;
    const char* folder;
    const char* baseName;
    const char* asObz; // changeFileExtension(path, "obz")
};

// GoogleTest finds this overload by the argument's type, so it must stay in the namespace of
// FileNameCase. It makes a failing row show its path instead of raw bytes.
void PrintTo(const FileNameCase& c, std::ostream* os)
{
    *os << c.path;
}

class OxFileIONamesTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(OxFileIONamesTest, SplitsThePath)
{
    const FileNameCase c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(OxFileIO::getFileExtension(path), QString::fromUtf8(c.extension));
    EXPECT_EQ(OxFileIO::getShortFileName(path), QString::fromUtf8(c.shortName));
    EXPECT_EQ(OxFileIO::getFilePath(path), QString::fromUtf8(c.folder));
    EXPECT_EQ(OxFileIO::getBaseFileName(path), QString::fromUtf8(c.baseName));
    EXPECT_EQ(OxFileIO::changeFileExtension(path, QStringLiteral("obz")), QString::fromUtf8(c.asObz));
}

// Both separators count on every platform, even mixed in one path. Only a dot in the last part
// starts an extension, so "/data/v1.2/readme" has none, and neither has ".profile", where the dot
// leads the name. A trailing dot gives an empty extension and is replaced rather than doubled:
// "trailing." becomes "trailing.obz". A root folder keeps its separator, as "/" or "C:\", while
// other folders lose theirs.
INSTANTIATE_TEST_SUITE_P(
    Paths, OxFileIONamesTest,
    ::testing::Values(
        FileNameCase{"/home/u/models/ball.obj", "obj", "ball.obj", "/home/u/models", "ball", "/home/u/models/ball.obz"},
        FileNameCase{"C:\\Runtime\\Geometries\\ball.OBJ", "OBJ", "ball.OBJ", "C:\\Runtime\\Geometries", "ball",
                     "C:\\Runtime\\Geometries\\ball.obz"},
        FileNameCase{"C:/mixed\\sep/Tower.obj", "obj", "Tower.obj", "C:/mixed\\sep", "Tower", "C:/mixed\\sep/Tower.obz"},
        FileNameCase{"/data/v1.2/readme", "", "readme", "/data/v1.2", "readme", "/data/v1.2/readme.obz"},
        FileNameCase{"D:\\my.files\\noext", "", "noext", "D:\\my.files", "noext", "D:\\my.files\\noext.obz"},
        FileNameCase{"archive.tar.gz", "gz", "archive.tar.gz", "", "archive.tar", "archive.tar.obz"},
        FileNameCase{"/tmp/trailing.", "", "trailing.", "/tmp", "trailing", "/tmp/trailing.obz"},
        FileNameCase{"/home/u/.profile", "", ".profile", "/home/u", ".profile", "/home/u/.profile.obz"},
        FileNameCase{"/shader.sl", "sl", "shader.sl", "/", "shader", "/shader.obz"},
        FileNameCase{"C:\\shader.sl", "sl", "shader.sl", "C:\\", "shader", "C:\\shader.obz"},
        FileNameCase{"/models/", "", "", "/models", "", "/models/.obz"}, FileNameCase{"", "", "", "", "", ".obz"}));

TEST(OxFileIO, EmptyExtensionRemovesIt)
{
    EXPECT_EQ(OxFileIO::changeFileExtension(QStringLiteral("/a.b/c.sl"), QString()), QStringLiteral("/a.b/c"));
    // The dot in the folder "/a.b" must not be taken for the start of an extension.
    EXPECT_EQ(OxFileIO::changeFileExtension(QStringLiteral("/a.b/c"), QString()), QStringLiteral("/a.b/c"));
}

TEST(OxFileIO, SanitizedPathPartsStayOnePartOfAPath)
{
    // Separators and control characters each become an underscore, and so does a pair of dots:
    // "../../x" has two pairs and two slashes, which makes four underscores before the x. A single
    // dot, as in "v1.2", and spaces are kept.
    const struct {
        const char* part;
        const char* safe;
    } cases[] = {{"Render 1", "Render 1"},
                 {"../../x", "____x"},
                 {"a/b\\c", "a_b_c"},
                 {"..", "_"},
                 {"tab\there", "tab_here"},
                 {"v1.2", "v1.2"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OxFileIO::sanitizedPathPart(QString::fromUtf8(c.part)), QString::fromUtf8(c.safe)) << c.part;
}
