// The render editor's colour adjustment and levels on small generated
// pictures, alone and as steps of a layer's processing.
#include "lucoloradjust.h"
#include "luhistogram.h"
#include "luimagelayer.h"
#include "lulevels.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QRgb greyLevel(int level, int alpha = 255)
{
    return qRgba(level, level, level, alpha);
}

// The format keeps colour and alpha apart without premultiplying, so a pixel such as red with
// alpha 7 reads back exactly as it was set.
QImage row(const QList<QRgb>& pixels)
{
    QImage image(pixels.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < pixels.size(); ++x)
        image.setPixel(x, 0, pixels[x]);
    return image;
}

// Source and target are the same image, so this also exercises the adjustment in place. Type 0
// scales red, green and blue, type 1 hue, saturation and value.
QRgb adjusted(QRgb pixel, int type, float f1, float f2, float f3)
{
    QImage image = row({pixel});
    adjustColors(&image, &image, type, f1, f2, f3);
    return image.pixel(0, 0);
}

// `picture` through the levels with the histogram of its own channel.
QImage levelled(const QImage& picture, int type, float lo, float mid, float hi)
{
    // The histogram has to be filled with the same `type` that is passed to `applyLevels`, because
    // the used range it reports belongs to that channel.
    LuHistogram first;
    fillHistogram(&picture, type, &first);
    LuHistogram remapped;
    // The levels work in place on this copy. QImage shares its data until one side is written to,
    // so `picture` stays as it was for the caller.
    QImage result = picture;
    applyLevels(&result, &result, first, remapped, type, lo, mid, hi);
    return result;
}

// QColor reports a hue of -1 for greys, so this is useful for coloured pixels.
int hueOf(QRgb pixel)
{
    return QColor(pixel).hsvHue();
}

} // namespace

TEST(EditorColour, factorsScaleTheEightBitChannels)
{
    EXPECT_EQ(adjusted(qRgb(100, 150, 200), 0, 0.0f, 1.0f, 1.0f), qRgb(0, 150, 200));
    // 171 * 1.5 is 256.5 and is cut to 255 instead of wrapping round; 170 * 1.5 in the next line
    // reaches 255 exactly.
    EXPECT_EQ(adjusted(qRgb(171, 0, 0), 0, 1.5f, 1.0f, 1.0f), qRgb(255, 0, 0));
    EXPECT_EQ(adjusted(qRgb(170, 0, 0), 0, 1.5f, 1.0f, 1.0f), qRgb(255, 0, 0));
    EXPECT_EQ(adjusted(qRgb(100, 50, 0), 0, 3.0f, 3.0f, 1.0f), qRgb(255, 150, 0));
    EXPECT_EQ(adjusted(qRgba(1, 2, 3, 0), 0, 1.0f, 1.0f, 1.0f), qRgb(1, 2, 3)) << "the step writes opaque pixels";

    // A hue is an angle: 200 * 2 is 400, which wraps to 40, while 100 * 2 stays below 360 and
    // remains 200.
    EXPECT_EQ(hueOf(adjusted(QColor::fromHsv(200, 255, 255).rgb(), 1, 2.0f, 1.0f, 1.0f)), 40);
    EXPECT_EQ(hueOf(adjusted(QColor::fromHsv(100, 255, 255).rgb(), 1, 2.0f, 1.0f, 1.0f)), 200);
    // A grey's hue of -1 becomes 0; only the value factor changes it.
    EXPECT_EQ(adjusted(greyLevel(100), 1, 2.0f, 3.0f, 1.5f), greyLevel(150));
}

TEST(EditorColour, factorsOfOneLeaveTheLayerUntouchedAndAlphaSurvives)
{
    const QImage source = row({greyLevel(0), greyLevel(255, 40), greyLevel(90, 100), qRgba(255, 0, 0, 7)});
    for (int type = 0; type < 2; ++type) {
        LuImageLayer layer(&source);
        layer.setColor(type, 1.0f, 1.0f, 1.0f);
        // `adjustColors` alone writes opaque pixels, yet the layer's result must equal the source
        // with its alphas of 40, 100 and 7.
        EXPECT_EQ(*layer.process(), source) << "type " << type;
    }
    LuImageLayer layer(&source);
    layer.setColor(0, 0.5f, 1.0f, 1.0f);
    const QImage result = *layer.process();
    for (int x = 0; x < source.width(); ++x)
        EXPECT_EQ(qAlpha(result.pixel(x, 0)), qAlpha(source.pixel(x, 0))) << x;
    // 255 * 0.5 is 127.5, and the fraction is dropped.
    EXPECT_EQ(qRed(result.pixel(3, 0)), 127);
}

TEST(EditorLevels, aFullRangeAtTheDefaultsStaysAndShowsItsOwnHistogram)
{
    // Levels 0 and 255 are both present, so the used range is already the full one and stretching
    // it changes nothing.
    const QImage source = row({greyLevel(0), greyLevel(30), greyLevel(128, 90), greyLevel(200), greyLevel(255)});
    EXPECT_EQ(levelled(source, 8, 0.0f, 0.5f, 1.0f), source);
    LuImageLayer layer(&source);
    layer.setLevelMin(0.0f);
    EXPECT_EQ(*layer.process(), source);
    LuHistogram first;
    fillHistogram(&source, 8, &first);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(layer.getHistogram()->bin(i), first.bin(i)) << i;
    // Bounds are fractions of 255: level 0 is 0.0 and level 255 is 1.0.
    EXPECT_FLOAT_EQ(first.lowBound(), 0.0f);
    EXPECT_FLOAT_EQ(first.highBound(), 1.0f);
}

TEST(EditorLevels, theUsedRangeIsStretchedAtTheDefaults)
{
    const QImage result = levelled(row({greyLevel(51), greyLevel(102), greyLevel(204)}), 8, 0.0f, 0.5f, 1.0f);
    // A straight line from 51..204 to 0..255 would put 102 at 85; the expected 112 shows that the
    // mapping is a curve.
    EXPECT_EQ(result.pixel(1, 0), greyLevel(112));
    // Red alone: green and blue stay.
    const QImage red = levelled(row({qRgb(51, 10, 20), qRgb(102, 77, 88), qRgb(204, 30, 40)}), 1, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(red.pixel(1, 0), qRgb(112, 77, 88));
}

TEST(EditorLevels, aMinimumOfHalfDarkensTheLowHalfByType)
{
    // A minimum of 0.5 lies at 127.5. The highest channel, 100, the average, 80, and the lowest,
    // 60, are all below it, so those types give black. Types 1 to 3 clear their own channel. For
    // type 7 the saturation is (100 - 60) / 100 = 0.4, which drops to 0 and leaves a grey of the
    // unchanged value 100.
    const QRgb low = qRgb(100, 80, 60);
    const struct {
        int type;
        QRgb expected;
    } cases[] = {
        {8, qRgb(0, 0, 0)},   {0, qRgb(0, 0, 0)},    {4, qRgb(0, 0, 0)},    {5, qRgb(0, 0, 0)},
        {1, qRgb(0, 80, 60)}, {2, qRgb(100, 0, 60)}, {3, qRgb(100, 80, 0)}, {7, qRgb(100, 100, 100)},
    };
    for (const auto& c : cases) {
        const QImage result = levelled(row({low, greyLevel(0), greyLevel(255)}), c.type, 0.5f, 0.5f, 1.0f);
        EXPECT_EQ(result.pixel(0, 0), c.expected) << "type " << c.type;
    }
}

TEST(EditorLevels, maximumAndCrossedSettings)
{
    const QImage source = row({greyLevel(0), greyLevel(100), greyLevel(200), greyLevel(230), greyLevel(255)});
    const QImage halfMaximum = levelled(source, 8, 0.0f, 0.25f, 0.5f);
    // A maximum of 0.5 lies at 127.5, so 200 and 230 are both beyond it and become white.
    EXPECT_EQ(halfMaximum.pixel(2, 0), greyLevel(255));
    EXPECT_EQ(halfMaximum.pixel(3, 0), greyLevel(255));
    // A minimum above the maximum: below it black, the rest white.
    const QImage crossed = levelled(source, 8, 0.8f, 0.5f, 0.2f);
    EXPECT_EQ(crossed.pixel(1, 0), greyLevel(0));
    // The minimum of 0.8 lies at 204: 200 is still below it and turns black, 230 is above it and
    // turns white.
    EXPECT_EQ(crossed.pixel(2, 0), greyLevel(0));
    EXPECT_EQ(crossed.pixel(3, 0), greyLevel(255));
}

TEST(EditorLevels, alphaIsKept)
{
    const QImage result = levelled(row({greyLevel(0, 10), greyLevel(120, 77), greyLevel(255, 200)}), 8, 0.3f, 0.5f, 0.9f);
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 10);
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 77);
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 200);
}

TEST(EditorLevels, factorsThatAreNoNumberSetTheirChannelsToZero)
{
    // Black has a type value of 0: 0 / 0.
    const QImage blacks = row({greyLevel(0), qRgb(0, 90, 200), greyLevel(255)});
    for (int type : {8, 0, 1, 4, 5, 7}) {
        const QImage result = levelled(blacks, type, 0.0f, 0.5f, 1.0f);
        EXPECT_EQ(result.pixel(0, 0), greyLevel(0)) << "type " << type;
    }
    // The lowest channel of this pixel is 0, so its one common factor is 0 / 0 and clears 90 and
    // 200 as well.
    EXPECT_EQ(levelled(blacks, 4, 0.0f, 0.5f, 1.0f).pixel(1, 0), greyLevel(0)) << "RGB Low of a pixel with no red";

    // The midpoint at the maximum: 0 / 0 on the curve where the value meets them.
    const float at = 102.0f * (1.0f / 255.0f);
    // `at` is level 102 as a fraction, 0.4. Value, midpoint and maximum coincide there, so the map
    // itself returns NaN and its callers have to cope with it.
    EXPECT_TRUE(std::isnan(levelMap(at, 0.0f, 0.5f, 1.0f, 0.0f, at, at)));
    const QImage source = row({greyLevel(0), greyLevel(102), greyLevel(255)});
    LuHistogram first;
    fillHistogram(&source, 8, &first);
    LuHistogram remapped;
    remapHistogram(first, remapped, 0.0f, at, at);
    EXPECT_EQ(remapped.bin(102), 0.0f) << "a position that is no number reads as an empty bin";
    EXPECT_FLOAT_EQ(remapped.lowBound(), 0.0f);
    EXPECT_FLOAT_EQ(remapped.highBound(), at);
}

TEST(EditorLevels, histogramsCountTheChannelOfTheirType)
{
    const QImage source = row({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), greyLevel(51)});
    // The three pure colours have a highest channel of 255, a lowest of 0 and an average of 255 /
    // 3 = 85, hence the counts of 3. Red is 255 once and 0 twice, since the grey falls into bin
    // 51. Only the grey has no saturation.
    const struct {
        int type;
        int bin;
        float count;
    } cases[] = {{8, 255, 3.0f}, {1, 255, 1.0f}, {1, 0, 2.0f}, {0, 85, 3.0f}, {4, 0, 3.0f}, {5, 255, 3.0f}, {7, 0, 1.0f}};
    for (const auto& c : cases) {
        LuHistogram histogram;
        fillHistogram(&source, c.type, &histogram);
        EXPECT_EQ(histogram.bin(c.bin), c.count) << "type " << c.type << " bin " << c.bin;
    }
}
