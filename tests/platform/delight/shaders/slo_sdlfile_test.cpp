/*
 * Checks that SdlFile turns a shader description into text and back without loss, in memory and
 * through a file, and that failures return false with an exact message. Errors in the text begin
 * with a line number, while file errors name the path. One description full of awkward values
 * serves the round trip and the failing writes, and a table of malformed texts covers the parser.
 */
#include "sdlfile.h"

#include "sdltestshaders.h"
#include "smalldisk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds values that a careless writer would damage: very small and very large floats, 0.1f, which
// has no exact binary form, an empty string, and quotes, a backslash and a line break in a format
// that is read line by line.
ShaderDescription everyKindOfParameter()
{
    ShaderParameter c = shaderParameter("c", SLO_TYPE_COLOR, {1e-7f, -2.5f, 3e8f});
    c.uniform = false;
    c.output = true;
    c.space = "hsv";
    ShaderParameter m = shaderParameter("m", SLO_TYPE_MATRIX, std::vector<float>(16, 0.25f));
    m.space = "current";
    ShaderParameter s = shaderParameter("s", SLO_TYPE_STRING);
    // The length matches the two strings below; the first is empty and must still come back as an
    // element.
    s.arrayLength = 2;
    s.strings = {"", "two words"};
    return shaderDescription(SLO_KIND_LIGHT, "odd \"name\"",
                             {{"key", "text with \"quotes\" and \\ slash"}, {"multi", "line one\nline two"}},
                             {shaderParameter("f", SLO_TYPE_SCALAR, {0.1f}), c, m, s});
}

TEST(SloSdlFile, RoundTripsEveryFieldExactly)
{
    const ShaderDescription original = everyKindOfParameter();
    ShaderDescription read;
    std::string error;
    ASSERT_TRUE(SdlFile::fromText(SdlFile::toText(original), read, error)) << error;
    // Equality is exact, floats included, so the text must carry enough digits to restore the same
    // value.
    EXPECT_EQ(read, original);

    QTemporaryDir dir;
    const std::string path = dir.filePath("x.sdl").toStdString();
    ASSERT_TRUE(SdlFile::write(original, path, error)) << error;
    ShaderDescription fromDisk;
    ASSERT_TRUE(SdlFile::read(path, fromDisk, error)) << error;
    EXPECT_EQ(fromDisk, original);
}

TEST(SloSdlFile, UnreadableOrUnwritablePathsReportThePath)
{
    ShaderDescription d;
    std::string error;
    EXPECT_FALSE(SdlFile::read("/nonexistent/x.sdl", d, error));
    // rfind with position 0 matches only at the start, so the path prefix is fixed while the
    // reason after it may vary.
    EXPECT_EQ(error.rfind("/nonexistent/x.sdl: ", 0), 0u) << error;
    EXPECT_FALSE(SdlFile::write(everyKindOfParameter(), "/nonexistent/x.sdl", error));
    EXPECT_EQ(error.rfind("/nonexistent/x.sdl: ", 0), 0u) << error;
}

TEST(SloSdlFile, AWriteOntoAFullDiskFailsAndKeepsTheOldFile)
{
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    // These bytes serve as the earlier file, compared unchanged after each failed write.
    const QByteArray old = SdlFile::toText(ShaderDescription()).c_str();
    const QString path = disk.put(QStringLiteral("x.sdl"), old);
    ShaderDescription large = everyKindOfParameter();
    // 64 KiB of annotation cannot fit in the 8 KiB left free in the first round, let alone in the
    // second with none.
    large.annotations.emplace_back("long", std::string(64 * 1024, 'x'));
    // Nearly full, the system takes part of the file without an error; full, it refuses with one.
    for (qint64 freeBytes : {8 * 1024, 0}) {
        disk.fill(freeBytes);
        std::string error;
        EXPECT_FALSE(SdlFile::write(large, path.toStdString(), error));
        EXPECT_EQ(error, "Not enough space to write " + path.toStdString()) << freeBytes << " bytes free";
        // The old contents must survive both failures, so a write may not destroy the target
        // before the new text is known to be stored.
        EXPECT_EQ(SmallDisk::contents(path), old);
    }
}

// One malformed text and the whole message it must produce; the comparison is exact, so rewording
// a parser message means editing the table.
struct BadSdl {
    const char* text;
    const char* error;
};
// GoogleTest finds this overload through the argument's namespace and labels a case by its
// expected message instead of dumping the struct's bytes.
void PrintTo(const BadSdl& c, std::ostream* os)
{
    *os << c.error;
}

class SloSdlFileErrors : public testing::TestWithParam<BadSdl> {};

TEST_P(SloSdlFileErrors, RejectsMalformedDescriptions)
{
    ShaderDescription d;
    std::string error;
    EXPECT_FALSE(SdlFile::fromText(GetParam().text, d, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SloSdlFileErrors,
    testing::Values(BadSdl{"", "line 0: empty file"}, BadSdl{"\x89PNG\r\n", "line 1: not a compiled shader description"},
                    BadSdl{"sdl 2\nshader surface \"s\"\nend\n", "line 1: unsupported version 2"},
                    BadSdl{"sdl 1\nshader surface \"s\"\n", "line 2: missing \"end\""},
                    BadSdl{"sdl 1\nend\n", "line 2: no shader line"},
                    BadSdl{"sdl 1\nshader texture \"s\"\nend\n", "line 2: unknown shader kind \"texture\""},
                    BadSdl{"sdl 1\nshader surface \"s\nend\n", "line 2: unterminated string"},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" bool uniform input \"\" 0 1\nend\n",
                           "line 3: unknown parameter type \"bool\""},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" color uniform input \"rgb\" 0 1 1\nend\n",
                           "line 3: expected 3 default values for \"p\""},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" float uniform input \"\" 2 1\nend\n",
                           "line 3: expected 2 default values for \"p\""},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" float uniform input \"\" -1\nend\n",
                           "line 3: bad array length \"-1\""},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" float uniform input \"\" 0 nan\nend\n",
                           "line 3: bad number \"nan\""},
                    BadSdl{"sdl 1\nshader surface \"s\"\nparameter \"p\" float sometimes input \"\" 0 1\nend\n",
                           "line 3: bad parameter storage"},
                    BadSdl{"sdl 1\nshader surface \"s\"\nbogus\nend\n", "line 3: unexpected \"bogus\""}));

} // namespace
