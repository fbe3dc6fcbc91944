/*
 * Runs the tdlmake program as a child process on small pictures and bake files, then judges it by
 * its exit code, its error output and the image it wrote. A test puts its inputs in the fixture's
 * temporary folder, passes full paths to runTool, and reads the result back with TiffImageFile,
 * once for the header and, where pixels matter, once for the image. Expected pixels are computed
 * from testPicture instead of being stored. The exit code is asserted before an output is opened,
 * so a failed run reports the tool's own message.
 */
#include "bakefilewriter.h"
#include "tiffimagefile.h"
#include "toolrunner.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// TDLMAKE_PATH must expand to a string literal, because QStringLiteral builds its data at compile
// time.
const QString tdlmake = QStringLiteral(TDLMAKE_PATH);

// An 8 x 4 picture with a different colour in every pixel.
QImage testPicture(bool alpha)
{
    QImage image(8, 4, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Red tells the column and green the row, so a shifted or flipped pixel shows up. Pixel (7, 3)
    // is (210, 180, 115) with alpha 180; the steps keep the values within 0 to 255 only for a
    // picture this small.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, QColor(x * 30, y * 60, 255 - x * 20, alpha ? 40 + x * 20 : 255));
    return image;
}

// QImage's comparison also looks at the format, so expected pictures are brought to the one
// readTiff's result is compared in. An opaque picture gets alpha 255 and keeps its colours.
QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QImage readTiff(const QString& path)
{
    QImage image;
    std::string error;
    // EXPECT, not ASSERT: a fatal assertion returns without a value and so cannot stand in a
    // function that returns an image.
    EXPECT_TRUE(TiffImageFile::read(path.toStdString(), image, error)) << error;
    return image;
}

TiffImageFile::Info tiffInfo(const QString& path)
{
    TiffImageFile::Info info;
    std::string error;
    EXPECT_TRUE(TiffImageFile::readInfo(path.toStdString(), info, error)) << error;
    return info;
}

class TdlmakeTool : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The assertions leave only this helper, not the test that called it; a bake file that could
    // not be written is recorded as a failure and the test goes on.
    void writeBake(const QString& name, const std::vector<BakeSample>& samples)
    {
        BakeFileWriter writer;
        ASSERT_TRUE(writer.open(path(name).toStdString())) << writer.error();
        for (const BakeSample& s : samples)
            writer.add(s);
        ASSERT_TRUE(writer.close()) << writer.error();
    }
    // Removed with its contents when the fixture is destroyed. Each test has its own fixture, so
    // names such as out.tif do not clash between tests.
    QTemporaryDir dir;
};

struct SourceFormat {
    const char* extension;
    bool alpha;
    bool lossless;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SourceFormat; without it a failing case would be shown as raw bytes.
void PrintTo(const SourceFormat& f, std::ostream* os)
{
    *os << f.extension << (f.alpha ? " with alpha" : "");
}

class TdlmakeConversion : public TdlmakeTool, public testing::WithParamInterface<SourceFormat> {};

TEST_P(TdlmakeConversion, MakesAMipMappedTiledTexture)
{
    const SourceFormat& format = GetParam();
    const QImage picture = testPicture(format.alpha);
    const QString source = path(QString("source.") + format.extension);
    if (QString(format.extension) == "tif") {
        std::string error;
        TiffImageFile::WriteOptions options;
        options.alpha = format.alpha;
        ASSERT_TRUE(TiffImageFile::write(source.toStdString(), {picture}, options, error)) << error;
    } else {
        // With no format given, Qt chooses it from the file's extension. Even at quality 100 a
        // JPEG changes pixels, hence the lossless flag.
        ASSERT_TRUE(picture.save(source, nullptr, 100));
    }
    ToolResult run = runTool(tdlmake, {"-mode", "periodic", source, path("out.tdl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    TiffImageFile::Info info = tiffInfo(path("out.tdl"));
    EXPECT_EQ(info.width, 8);
    EXPECT_EQ(info.height, 4);
    EXPECT_TRUE(info.tiled);
    EXPECT_EQ(info.levels, 4) << "8x4, 4x2, 2x1, 1x1";
    EXPECT_EQ(info.bitsPerSample, 8);
    EXPECT_EQ(info.samplesPerPixel, format.alpha ? 4 : 3);
    // The description records the wrap mode along with the texture, so it has to follow the -mode
    // argument above.
    EXPECT_EQ(info.description, "tdl 1 mode=periodic");
    QImage texture = readTiff(path("out.tdl"));
    ASSERT_EQ(texture.size(), picture.size());
    if (format.lossless) {
        EXPECT_EQ(texture, premultiplied(picture));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TdlmakeConversion,
                         testing::Values(SourceFormat{"png", true, true}, SourceFormat{"png", false, true},
                                         SourceFormat{"bmp", false, true}, SourceFormat{"jpg", false, false},
                                         SourceFormat{"tif", true, true}),
                         [](const testing::TestParamInfo<SourceFormat>& info) {
                             // The suffix is needed because test names must be unique and "png"
                             // occurs twice: the names become png_alpha and png.
                             return std::string(info.param.extension) + (info.param.alpha ? "_alpha" : "");
                         });

TEST_F(TdlmakeTool, SixteenBitSingleLevelAndLatLongOptions)
{
    ASSERT_TRUE(testPicture(false).save(path("in.png")));
    ToolResult run = runTool(tdlmake, {"-ushort", "-nomipmap", "-envlatl", path("in.png"), path("env.tdl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    TiffImageFile::Info info = tiffInfo(path("env.tdl"));
    EXPECT_EQ(info.levels, 1);
    EXPECT_FALSE(info.tiled);
    EXPECT_EQ(info.bitsPerSample, 16);
    // No -mode was passed here, so this also fixes periodic as the default.
    EXPECT_EQ(info.description, "tdl 1 mode=periodic envlatl");
    // The samples come back from 16 bits to exactly the 8-bit values they started from.
    EXPECT_EQ(readTiff(path("env.tdl")), premultiplied(testPicture(false)));
}

TEST_F(TdlmakeTool, BakeResolutionAveragesSamplesAndFillsGapsFromTheNearest)
{
    writeBake("in.bake", {
                             {0.0f, 0.0f, 1, 0, 0}, // top-left pixel, averaged with the next
                             {0.1f, 0.1f, 0.6f, 0, 0},
                             {1.0f, 1.0f, 0, 0, 1}, // u = v = 1 lands on the last pixel
                             {1.5f, 0.5f, 0, 1, 0}, // outside the texture: ignored
                         });
    ToolResult run = runTool(tdlmake, {"-ushort", "-bakeres", "4", "-nomipmap", path("in.bake"), path("out.tif")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Neither the gaps nor the sample outside the texture is worth a warning.
    EXPECT_TRUE(run.err.isEmpty());
    TiffImageFile::Info info = tiffInfo(path("out.tif"));
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.height, 4);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.levels, 1);
    QImage image = readTiff(path("out.tif"));
    // Both samples fall in pixel 0, since 0.1 × 4 is 0.4, and their mean (1 + 0.6) / 2 = 0.8 gives
    // 204 of 255. The colour compared has alpha 255, so the pixel must be opaque too.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(204, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(204, 0, 0)) << "gap takes the nearest covered pixel";
    // Two pixels from the red corner but about 3.2 from the blue one. Pixels equally far from
    // both, such as (3, 0), are not checked.
    EXPECT_EQ(image.pixelColor(0, 2), QColor(204, 0, 0));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(3, 2), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(2, 3), QColor(0, 0, 255));
}

TEST_F(TdlmakeTool, EmptyBakeFileGivesABlackImageWithAWarning)
{
    writeBake("empty.bake", {});
    ToolResult run = runTool(tdlmake, {"-bakeres", "2", path("empty.bake"), path("out.tif")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A bake without samples is still a success, so the warning is the only sign of it.
    EXPECT_TRUE(run.err.startsWith("tdlmake: warning: ")) << run.err.toStdString();
    EXPECT_EQ(readTiff(path("out.tif")).pixelColor(1, 1), QColor(0, 0, 0));
}

TEST_F(TdlmakeTool, UnreadableInputsAndBadCommandLinesFailWithoutOutput)
{
    ASSERT_TRUE(writeFixture(path("junk.png"), "this is no picture"));
    // The length is given because the contents hold zero bytes, at the first of which a plain C
    // string would end.
    ASSERT_TRUE(writeFixture(path("cut.bake"), QByteArray("NBAK\x01\0\0\0\x05\0\0\0\0\0\0\0", 16)));
    ASSERT_TRUE(writeFixture(path("fake.tif"), QByteArray("II*\0garbage", 11)));
    ASSERT_TRUE(testPicture(false).save(path("good.png")));

    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const QString out = path("out.tdl");
    // Exit code 1 stands for a file that cannot be read or written, 2 for a wrong command line.
    // The size 0 case names the same cut.bake that gives 1 with size 8, so the arguments must be
    // checked before the input is opened.
    const std::vector<Case> cases = {
        {{path("missing.png"), out}, 1, "missing.png"},
        {{path("junk.png"), out}, 1, "junk.png"},
        {{path("fake.tif"), out}, 1, "fake.tif"},
        {{"-bakeres", "8", path("cut.bake"), out}, 1, "truncated bake file"},
        {{"-bakeres", "8", path("good.png"), out}, 1, "not a bake file"},
        {{"-bakeres", "0", path("cut.bake"), out}, 2, "-bakeres needs a size"},
        {{"-mode", "mirror", path("good.png"), out}, 2, "unknown mode"},
        {{"-bogus", path("good.png"), out}, 2, "unknown option -bogus"},
        {{path("good.png")}, 2, "expected an input and an output file"},
        {{path("good.png"), path("no/such/folder/out.tdl")}, 1, "out.tdl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ToolResult run = runTool(tdlmake, c.args);
        // If the tool cannot be started or times out, runTool leaves -1, which matches neither
        // expected code.
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith("tdlmake: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // The cases share this path, so a file left behind by one would fail the later ones as
        // well.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

} // namespace
