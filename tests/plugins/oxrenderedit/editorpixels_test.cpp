// The render editor's pixel operations on small generated pictures: flip and
// rotation, the seven blend modes with their placement, and brightness.
#include "lublendoptions.h"
#include "lubrightness.h"
#include "luimagelayer.h"
#include "luimageorientation.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The colour is written as a raw pixel value, so alpha is kept in the default ARGB32 format, which
// the blend tests with half transparent pictures depend on.
QImage filled(int width, int height, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

// Every pixel different: red is the column, green the row.
QImage numbered(int width, int height)
{
    // Red and green hold eight bits each, so the pixels differ only up to 256 columns and rows.
    // The widest picture used here has 250 columns.
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

QImage blended(const QImage& primary, const QImage& secondary, float strength, int mode,
               const LuBlendOptions& options = LuBlendOptions())
{
    // The result starts as a deep copy of the Primary with its size and format. A mode that
    // blendPictures() does not handle therefore gives back the Primary itself.
    QImage result = primary.copy();
    blendPictures(primary, secondary, result, strength, mode, options);
    return result;
}

QImage brightened(const QImage& source, float contrast, float gain, float offset)
{
    // The target needs the source's size and format before the call, and a deep copy gives it both
    // without letting the step write into the source.
    QImage target = source.copy();
    applyBrightness(&source, &target, contrast, gain, offset);
    return target;
}

QRgb grey(int level)
{
    return qRgb(level, level, level);
}

} // namespace

TEST(EditorOrientation, flipsExchangeColumnsOrRowsAndOtherModesLeaveTheTarget)
{
    const QImage source = numbered(3, 2);
    QImage target;
    // The target is still a null image here, so flipRotate() has to give it its size. Flip mode 1
    // exchanges columns: with three of them, column 0 takes column 2 and column 1 stays.
    flipRotate(&source, &target, 1, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.pixel(x, y), source.pixel(2 - x, y)) << x << "," << y;
    // Flip mode 2 exchanges rows. The picture has two, so row 0 must now hold row 1.
    flipRotate(&source, &target, 2, 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(target.pixel(x, 0), source.pixel(x, 1));
    flipRotate(&source, &target, 0, 0);
    EXPECT_EQ(target, source);
    // This target differs from the 3 x 2 source in size as well as colour, so both a resize and a
    // written pixel would show in the comparison.
    const QImage before = filled(4, 4, qRgb(1, 2, 3), QImage::Format_RGB32);
    target = before;
    flipRotate(&source, &target, 9, 0);
    EXPECT_EQ(target, before) << "an unknown flip mode changes nothing";
}

TEST(EditorOrientation, verticalFlipWithAHalfTurnMirrorsLeftToRight)
{
    const QImage source = numbered(5, 4);
    QImage target;
    // The vertical flip takes row y to 3 - y. The half turn then takes the row back to y and
    // column x to 4 - x, which leaves a plain left to right mirror.
    flipRotate(&source, &target, 2, 2);
    EXPECT_EQ(target, source.mirrored(true, false));
}

TEST(EditorOrientation, aQuarterTurnIsClockwiseAndExchangesTheSides)
{
    const QImage source = numbered(200, 100);
    QImage target = source;
    // Source and target are the same object, so the turn also has to work in place. `source` keeps
    // the old pixels for the comparison.
    flipRotate(&target, &target, 0, 1);
    ASSERT_EQ(target.size(), QSize(100, 200));
    // The top row is the source's left column read from the bottom up.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(target.pixel(x, 0), source.pixel(0, 99 - x)) << x;
}

TEST(EditorOrientation, theLayersLastStepTurnsItsPicture)
{
    // Greys over the full range, which the levels leave as they are.
    QImage source(20, 10, QImage::Format_ARGB32);
    // The columns run 0, 13, 26 up to 234 at x = 18, and the last is set to 255, so that black and
    // white both occur.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            source.setPixel(x, y, grey(x == 19 ? 255 : 13 * x));
    LuImageLayer layer(&source);
    // Three quarter turns exchange the sides just as one does, so 20 x 10 becomes 10 x 20.
    layer.setRotStep(3);
    EXPECT_EQ(layer.process()->size(), QSize(10, 20));
    // With flip 1 and no rotation the top left pixel comes from column 19, which is white.
    // Unflipped it would be the black of column 0.
    layer.setOrientation(1, 0);
    EXPECT_EQ(layer.process()->pixel(0, 0), source.pixel(19, 0));
}

TEST(EditorBlend, strengthZeroShowsTheOpaquePrimaryInEveryMode)
{
    // The Primary's alpha of 60 must come out as 255: blending drops the Primary's transparency
    // even when the Secondary has no share in the result.
    const QImage primary = filled(4, 3, qRgba(40, 80, 120, 60));
    const QImage secondary = filled(4, 3, qRgba(200, 10, 250, 255));
    for (int mode = 1; mode <= 7; ++mode) {
        const QImage result = blended(primary, secondary, 0.0f, mode);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                ASSERT_EQ(result.pixel(x, y), qRgba(40, 80, 120, 255)) << "mode " << mode;
    }
}

TEST(EditorBlend, modesAtFullStrength)
{
    // Modes 0 and 8 lie just outside the range of seven, so they keep the copy of the Primary that
    // blended() starts from. In the Subtract row 100 - 200 gives -100, which is cut to 0.
    const struct {
        int mode;
        QRgb primary;
        QRgb secondary;
        QRgb expected;
    } cases[] = {
        {3, grey(128), grey(255), grey(255)},             // Multiply: 0.5 + 0.5 x 1.0
        {3, qRgb(128, 64, 9), grey(0), qRgb(128, 64, 9)}, // Multiply by black keeps the Primary
        {5, grey(100), grey(200), grey(0)},               // Subtract clamps at 0
        {4, grey(0), qRgb(200, 100, 50), qRgb(200, 100, 50)},
        {7, grey(0), qRgb(200, 100, 50), qRgb(200, 100, 50)},
        {6, grey(0), qRgba(255, 255, 255, 0), grey(0)}, // a transparent Secondary adds nothing
        {0, grey(10), grey(250), grey(10)},
        {8, grey(10), grey(250), grey(10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blended(filled(2, 2, c.primary), filled(2, 2, c.secondary), 1.0f, c.mode).pixel(1, 1), c.expected)
            << "mode " << c.mode;
}

TEST(EditorBlend, theHorizontalGradientRunsFromStartToEnd)
{
    // With 101 columns, x is also the position in percent. The default options keep pure Primary
    // up to 25 and pure Secondary from 75.
    const QImage primary = filled(101, 3, qRgb(255, 0, 0));
    const QImage secondary = filled(101, 3, qRgb(0, 0, 255));
    const QImage result = blended(primary, secondary, 1.0f, 1);
    for (int x = 0; x <= 25; ++x)
        EXPECT_EQ(result.pixel(x, 1), qRgb(255, 0, 0)) << x;
    // Halfway between 25 and 75 each picture has a share of 0.5, and 255 x 0.5 = 127.5 is cut to
    // 127.
    EXPECT_EQ(result.pixel(50, 1), qRgb(127, 0, 127));
    for (int x = 75; x <= 100; ++x)
        EXPECT_EQ(result.pixel(x, 1), qRgb(0, 0, 255)) << x;

    LuBlendOptions step;
    // Equal limits leave a ramp without width, so the colour has to switch between two
    // neighbouring columns with no mixed pixel.
    step.rangeMin = step.rangeMax = 0.5f;
    const QImage stepped = blended(primary, secondary, 1.0f, 1, step);
    EXPECT_EQ(stepped.pixel(50, 0), qRgb(255, 0, 0)) << "up to and including the position";
    EXPECT_EQ(stepped.pixel(51, 0), qRgb(0, 0, 255));
    // Mode 2 runs the same gradient from top to bottom. Rows 10 and 90 lie well inside the two
    // flat ends.
    const QImage vertical = blended(filled(3, 101, qRgb(255, 0, 0)), filled(3, 101, qRgb(0, 0, 255)), 1.0f, 2);
    EXPECT_EQ(vertical.pixel(1, 10), qRgb(255, 0, 0));
    EXPECT_EQ(vertical.pixel(1, 90), qRgb(0, 0, 255));
}

TEST(EditorBlend, theSecondaryIsPlacedByItsAlignment)
{
    // Centring leaves (200 - 50) / 2 = 75 columns and (100 - 50) / 2 = 25 rows before the
    // Secondary. A QRect made of two points includes both corners, so 75 to 124 covers 50 columns.
    const QImage primary = filled(200, 100, qRgb(255, 0, 0));
    const QImage secondary = filled(50, 50, qRgb(0, 255, 0));
    const struct {
        int alignH;
        int alignV;
        QRect covered;
    } cases[] = {
        {Qt::AlignHCenter, Qt::AlignVCenter, QRect(QPoint(75, 25), QPoint(124, 74))},
        {Qt::AlignRight, Qt::AlignBottom, QRect(QPoint(150, 50), QPoint(199, 99))},
        {Qt::AlignLeft, Qt::AlignTop, QRect(0, 0, 50, 50)},
    };
    for (const auto& c : cases) {
        LuBlendOptions options;
        options.alignH = c.alignH;
        options.alignV = c.alignV;
        const QImage result = blended(primary, secondary, 1.0f, 4, options);
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 100; ++y)
                ASSERT_EQ(result.pixel(x, y), c.covered.contains(x, y) ? qRgb(0, 255, 0) : qRgb(255, 0, 0))
                    << c.alignH << "/" << c.alignV << " at " << x << "," << y;
    }
    // A Secondary wider than the Primary is never placed left of it.
    LuBlendOptions centred;
    // Plain centring would start at (200 - 250) / 2 = -25 and show column 25 in the corner. Red
    // holds the column number, so such a shift would be seen.
    centred.alignH = Qt::AlignHCenter;
    const QImage wide = numbered(250, 100);
    EXPECT_EQ(blended(primary, wide, 1.0f, 4, centred).pixel(0, 0), wide.pixel(0, 0));
}

TEST(EditorBrightness, contrastGainAndGammaTable)
{
    // Contrast 0 splits the levels between 127 and 128 into black and white. Gain multiplies: 60 x
    // 3 = 180, while 100 x 3 = 300 is cut to 255.
    const struct {
        float contrast;
        float gain;
        float offset;
        QRgb in;
        QRgb out;
    } cases[] = {
        {3.0f, 1.0f, 0.0f, grey(64), grey(101)},        {3.0f, 1.0f, 0.0f, grey(128), grey(127)},
        {3.0f, 1.0f, 0.0f, grey(200), grey(150)},       {3.0f, 1.0f, 0.0f, grey(255), grey(255)},
        {0.0f, 1.0f, 0.0f, grey(127), grey(0)},         {0.0f, 1.0f, 0.0f, grey(1), grey(0)},
        {0.0f, 1.0f, 0.0f, grey(128), grey(255)},       {0.0f, 1.0f, 0.0f, grey(250), grey(255)},
        {1.0f, 0.0f, 0.0f, qRgb(200, 90, 30), grey(0)}, {1.0f, 3.0f, 0.0f, grey(60), grey(180)},
        {1.0f, 3.0f, 0.0f, grey(100), grey(255)},       {1.0f, 1.0f, 1.0f, grey(0), qRgb(178, 105, 225)},
        {1.0f, 1.0f, -0.5f, grey(10), grey(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brightened(filled(1, 1, c.in, QImage::Format_RGB32), c.contrast, c.gain, c.offset).pixel(0, 0), c.out)
            << c.contrast << " " << c.gain << " " << c.offset << " on " << qRed(c.in);
}

TEST(EditorBrightness, neutralContrastAndGainKeepEveryValue)
{
    // Row 0 holds the greys and row 1 one hue at each brightness, so coloured pixels are covered
    // too. QColor's value() is the largest of the three channels; hue and saturation are not
    // compared.
    QImage levels(256, 2, QImage::Format_RGB32);
    for (int v = 0; v < 256; ++v) {
        levels.setPixel(v, 0, grey(v));
        levels.setPixel(v, 1, QColor::fromHsv(200, 180, v).rgb());
    }
    const QImage result = brightened(levels, 1.0f, 1.0f, 0.0f);
    for (int v = 0; v < 256; ++v)
        for (int y = 0; y < 2; ++y)
            ASSERT_EQ(QColor(result.pixel(v, y)).value(), v) << v;
}

TEST(EditorBrightness, allSlidersAtOneHundredPercentLeaveThePictureBitForBit)
{
    // Greys over the full range, which the levels leave as they are.
    QImage source(3, 2, QImage::Format_ARGB32);
    // The table is indexed by row first, hence pixels[y][x] below. The alphas differ even among
    // equal greys, so a lost or mixed up alpha shows.
    const QRgb pixels[2][3] = {{qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 120), qRgba(60, 60, 60, 200)},
                               {qRgba(30, 30, 30, 20), qRgba(30, 30, 30, 70), qRgba(30, 30, 30, 120)}};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            source.setPixel(x, y, pixels[y][x]);
    LuImageLayer layer(&source);
    // The third slider is neutral at 1, whereas applyBrightness() has its neutral offset at 0.
    layer.setBrightValues(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(*layer.process(), source);
    // A gain of 3 takes 60 to 180, and the pixel's alpha of 200 must stay as it was.
    layer.setBrightValues(1.0f, 3.0f, 1.0f);
    const QImage bright = *layer.process();
    EXPECT_EQ(bright.pixel(2, 0), qRgba(180, 180, 180, 200)) << "the source alpha comes back after the step";
}
