// The render editor's layer record, which turns a source picture into a
// processed one on demand, and its histograms.
#include "luhistogram.h"
#include "luimagefilter.h"
#include "luimagefilterset.h"
#include "luimagelayer.h"
#include "lulevels.h"
#include "renderalbumtest.h"

#include <cmath>

namespace {

// A small picture with a different colour and alpha in every pixel.
QImage layerPicture()
{
    // At the last pixel (4, 3) the channels are 160, 180 and 175 and the alpha is 245, so nothing
    // overflows. The smallest alpha is 30, so no pixel is fully transparent and alpha and opaque
    // results can be told apart.
    QImage image(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 25 * (x + y), 30 + 50 * x + 5 * y));
    return image;
}

// `picture` through the levels at the default settings, on the histogram of
// `histogramSource`: what every recomputation of a layer does.
QImage levelled(const QImage& picture, const QImage& histogramSource)
{
    // The histogram may come from another picture than the one being changed: a filtered picture
    // is still levelled on the histogram of its source.
    LuHistogram first;
    fillHistogram(&histogramSource, 8, &first);
    LuHistogram remapped;
    // The levels run in place, with `result` as both input and output, so the conversion to ARGB32
    // has to come first. The caller's picture is not touched.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    applyLevels(&result, &result, first, remapped, 8, 0.0f, 0.5f, 1.0f);
    return result;
}

} // namespace

TEST(ImageLayer, StartsWithDefaultSettingsAndNullPictures)
{
    LuImageLayer layer;
    EXPECT_EQ(layer.getChangeCount(), 0);
    EXPECT_EQ(layer.getLevelType(), 8);
    EXPECT_EQ(layer.getLevelMin(), 0.0f);
    EXPECT_EQ(layer.getLevelMid(), 0.5f);
    EXPECT_EQ(layer.getLevelMax(), 1.0f);
    EXPECT_EQ(layer.getColorType(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer.getColorValue(i), 1.0f);
        EXPECT_EQ(layer.getBrightValue(i), 1.0f);
    }
    EXPECT_EQ(layer.getFlipDir(), 0);
    EXPECT_EQ(layer.getRotStep(), 0);
    EXPECT_EQ(layer.getFilter(), nullptr);
    // -1 stands for no filter, since 0 is already the position of the first filter in the set.
    EXPECT_EQ(layer.getFilterPos(), -1);
    EXPECT_TRUE(layer.getSourceImage()->isNull());
    EXPECT_TRUE(layer.getResultImage()->isNull());
    // The histogram has its full 256 bins even before any picture is set.
    EXPECT_EQ(layer.getHistogram()->binCount(), 256);
}

// Every setter and reset counts one change.
TEST(ImageLayer, SettersAndResetsCountChanges)
{
    // The layer hands back the very pointer it was given, so the filter set is declared outside
    // the cases and outlives every layer that refers to it.
    const std::vector<std::unique_ptr<LuImageFilter>> filters = luMakeImageFilterSet();
    struct Case {
        const char* what;
        std::function<void(LuImageLayer&)> change;
        std::function<bool(const LuImageLayer&)> stored;
    };
    const Case cases[] = {
        {"setLevelType", [](LuImageLayer& l) { l.setLevelType(2); }, [](const LuImageLayer& l) { return l.getLevelType() == 2; }},
        {"setLevelMin", [](LuImageLayer& l) { l.setLevelMin(0.2f); },
         [](const LuImageLayer& l) { return l.getLevelMin() == 0.2f; }},
        {"setLevelMax", [](LuImageLayer& l) { l.setLevelMax(0.8f); },
         [](const LuImageLayer& l) { return l.getLevelMax() == 0.8f; }},
        {"setLevelMid", [](LuImageLayer& l) { l.setLevelMid(0.3f); },
         [](const LuImageLayer& l) { return l.getLevelMid() == 0.3f; }},
        {"setLevels", [](LuImageLayer& l) { l.setLevels(1, 0.1f, 0.4f, 0.9f); },
         [](const LuImageLayer& l) {
             // Exact comparison of floats is right here, because the values are only stored and
             // read back, with no arithmetic in between.
             return l.getLevelType() == 1 && l.getLevelMin() == 0.1f && l.getLevelMid() == 0.4f && l.getLevelMax() == 0.9f;
         }},
        {"setColor", [](LuImageLayer& l) { l.setColor(1, 0.5f, 2.0f, 3.0f); },
         [](const LuImageLayer& l) {
             return l.getColorType() == 1 && l.getColorValue(0) == 0.5f && l.getColorValue(1) == 2.0f &&
                    l.getColorValue(2) == 3.0f;
         }},
        {"setBrightValues", [](LuImageLayer& l) { l.setBrightValues(0.5f, 1.5f, 2.0f); },
         [](const LuImageLayer& l) { return l.getBrightValue(0) == 0.5f && l.getBrightValue(2) == 2.0f; }},
        {"setOrientation", [](LuImageLayer& l) { l.setOrientation(2, 3); },
         [](const LuImageLayer& l) { return l.getFlipDir() == 2 && l.getRotStep() == 3; }},
        {"setFilter", [&](LuImageLayer& l) { l.setFilter(filters[4].get(), 4); },
         [&](const LuImageLayer& l) { return l.getFilter() == filters[4].get() && l.getFilterPos() == 4; }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh layer, so the count must be exactly 1. That holds for the
        // combined setters too: setLevels stores four values and still counts once.
        LuImageLayer layer;
        c.change(layer);
        EXPECT_EQ(layer.getChangeCount(), 1) << c.what;
        EXPECT_TRUE(c.stored(layer)) << c.what;
    }
    LuImageLayer layer;
    layer.resetAll();
    // The layer is fresh and already holds the defaults, so the five changes show that a reset
    // counts even when it alters no value.
    EXPECT_EQ(layer.getChangeCount(), 5);
}

TEST(ImageLayer, NullPictureChangesNothing)
{
    const QImage picture = layerPicture();
    LuImageLayer layer(&picture);
    // A setting is changed first, so there is something to lose: a null picture must neither reset
    // the flip, nor touch the count, nor drop the source.
    layer.setFlipDir(1);
    layer.setImage(nullptr);
    EXPECT_EQ(layer.getChangeCount(), 1);
    EXPECT_EQ(layer.getFlipDir(), 1);
    EXPECT_EQ(*layer.getSourceImage(), picture);
}

// A new picture resets the settings, and its processed picture is the
// picture itself, handed back without recomputing.
TEST(ImageLayer, FreshPictureComesBackWithoutRecomputing)
{
    const QImage picture = layerPicture();
    LuImageLayer layer;
    layer.setColorValues(0.5f, 0.5f, 0.5f);
    layer.setImage(&picture);
    // The setter above had counted one change. Setting the picture clears that count along with
    // the colour, which is why the next process() has nothing to do.
    EXPECT_EQ(layer.getChangeCount(), 0);
    EXPECT_EQ(layer.getColorValue(0), 1.0f);
    EXPECT_EQ(*layer.getResultImage(), picture);

    layer.getResultImage()->setPixel(0, 0, qRgba(1, 2, 3, 4)); // would be overwritten by a recomputation
    // process() returns a pointer to the layer's own result picture, not a new one. The marker
    // pixel surviving the call proves that the shortcut was taken.
    EXPECT_EQ(layer.process(), layer.getResultImage());
    EXPECT_EQ(layer.getResultImage()->pixel(0, 0), qRgba(1, 2, 3, 4));
}

TEST(ImageLayer, ColourSetBackToOneStillRecomputes)
{
    const QImage picture = layerPicture();
    LuImageLayer layer(&picture);
    layer.setColorValues(0.5f, 1.0f, 1.0f);
    layer.setColorValues(1.0f, 1.0f, 1.0f);
    // The counter records calls, not differences, so going back to the original value does not
    // bring it back to 0.
    EXPECT_GT(layer.getChangeCount(), 0);
    // Painting the result black makes the recomputation visible: if process() took the shortcut,
    // the black picture would come back.
    layer.getResultImage()->fill(Qt::black);
    EXPECT_EQ(*layer.process(), levelled(picture, picture)) << "the colour step is skipped, the levels run";
    // Processing clears the counter, so a second call without a new change would have nothing to
    // recompute.
    EXPECT_EQ(layer.getChangeCount(), 0);
}

// Filters make pixels opaque; the layer gives them the source's alpha back
// and keeps the filtered colour.
TEST(ImageLayer, AlphaSurvivesAFilter)
{
    const std::vector<std::unique_ptr<LuImageFilter>> filters = luMakeImageFilterSet();
    const QImage picture = layerPicture();
    QImage filtered;
    // The expected colours are built in the layer's order: first the filter, then the levels.
    // Swapping the two steps could change the colours.
    filters[0]->apply(&picture, &filtered, nullptr);
    filtered = levelled(filtered, picture);
    LuImageLayer layer(&picture);
    layer.setFilter(filters[0].get(), 0);
    // The result is copied, because the pointer refers to the layer's own picture, which is
    // painted over further down.
    const QImage result = *layer.process();
    ASSERT_EQ(result.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            EXPECT_EQ(qAlpha(result.pixel(x, y)), qAlpha(picture.pixel(x, y))) << x << "," << y;
            // The two alphas differ by design, so both are forced to 255 and only the colours are
            // compared: qRgb() does it on the left, the mask on the right.
            EXPECT_EQ(qRgb(qRed(result.pixel(x, y)), qGreen(result.pixel(x, y)), qBlue(result.pixel(x, y))),
                      filtered.pixel(x, y) | 0xff000000u)
                << x << "," << y;
        }

    // A change inside the filter recomputes at once.
    layer.getResultImage()->fill(Qt::black);
    // Unlike the setters, which leave the work to process(), this call recomputes by itself. The
    // count is therefore already 0 on the next line.
    layer.markChanged();
    EXPECT_EQ(layer.getChangeCount(), 0);
    // The alpha here is 30 + 50 * 4 + 5 * 3 = 245. The black fill left 255, so the comparison
    // fails if nothing was recomputed.
    EXPECT_EQ(qAlpha(layer.getResultImage()->pixel(4, 3)), qAlpha(picture.pixel(4, 3)));
    EXPECT_NE(layer.getResultImage()->pixel(2, 2), QColor(Qt::black).rgba());
}

TEST(Histogram, IndicesAndValues)
{
    LuHistogram histogram(256, 0.0f);
    // Positions 0 to 1 are spread over bins 0 to 255. The middle falls at 127.5, between two bins,
    // and belongs to the upper one.
    EXPECT_EQ(histogram.indexOf(0.5f), 128);
    EXPECT_EQ(histogram.indexOf(0.0f), 0);
    EXPECT_EQ(histogram.indexOf(1.0f), 255);
    EXPECT_TRUE(histogram.isValidPos(1.0f));
    EXPECT_FALSE(histogram.isValidPos(1.01f));
    histogram.set(7, 12.9f);
    histogram.add(7, 0.05f);
    // Writing outside the bins, at 256 or -1, is ignored, and reading there gives 0. Bin 7 holds
    // 12.9 + 0.05 = 12.95 and reads as 12, cut and not rounded.
    histogram.set(256, 5.0f);
    histogram.add(-1, 5.0f);
    EXPECT_EQ(histogram.valueAt(7), 12);
    EXPECT_EQ(histogram.valueAt(-1), 0);
    EXPECT_EQ(histogram.valueAt(256), 0);
    EXPECT_EQ(histogram.valueAtPos(7.0f / 255.0f), 12);

    // A copy has bins of its own, so changing it must leave the original at 12.
    LuHistogram copy = histogram;
    copy.set(7, 1.0f);
    EXPECT_EQ(histogram.valueAt(7), 12);
}

TEST(Histogram, StatsOfBinsBelowOne)
{
    LuHistogram histogram(256, 0.5f);
    histogram.set(3, 0.25f);
    histogram.computeStats();
    EXPECT_EQ(histogram.minValue(), 0.25f);
    EXPECT_EQ(histogram.maxValue(), 0.5f);
    // No bin reaches 1, so the bounds lie one step outside either end, at bins 256 and -1. The
    // lower bound above the upper one marks a histogram without filled bins, while minimum and
    // maximum still see the fractions.
    EXPECT_EQ(histogram.lowBound(), 256.0f / 255.0f);
    EXPECT_EQ(histogram.highBound(), -1.0f / 255.0f);
    EXPECT_EQ(histogram.midpoint(), 0.5f);

    histogram.set(10, 3.0f);
    // Exactly 1 is enough for a bin to count as filled, so the upper bound moves to bin 200.
    histogram.set(200, 1.0f);
    histogram.computeStats();
    EXPECT_EQ(histogram.lowBound(), 10.0f / 255.0f);
    EXPECT_EQ(histogram.highBound(), 200.0f / 255.0f);
}

// Norm and log values of bins truncated first, finite whatever the largest
// bin holds.
TEST(Histogram, NormAndLogValues)
{
    struct Case {
        const char* what;
        float largest; // bin 0
        float other;   // bin 1; bins 2 and 3 are empty
        float norm1, log0, log1;
    };
    // In the first case 2.9 is cut to 2, giving 2 / 4 = 0.5 and log 2 / log 4 = 0.5. The other two
    // cases would divide by zero: log 1 is 0 when the largest bin is 1, and the maximum itself is
    // 0 when all are empty.
    const Case cases[] = {
        {"largest 4", 4.0f, 2.9f, 0.5f, 1.0f, 0.5f},
        {"largest 1", 1.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        {"empty", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        LuHistogram histogram(4, 0.0f);
        histogram.set(0, c.largest);
        histogram.set(1, c.other);
        // The statistics have to be computed after the bins are set, because the norm and log
        // values are relative to the largest bin.
        histogram.computeStats();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(std::isfinite(histogram.normValueAt(i))) << c.what << " " << i;
            EXPECT_TRUE(std::isfinite(histogram.logValueAt(i))) << c.what << " " << i;
        }
        EXPECT_FLOAT_EQ(histogram.normValueAt(0), c.largest > 0.0f ? 1.0f : 0.0f) << c.what;
        EXPECT_FLOAT_EQ(histogram.normValueAt(1), c.norm1) << c.what;
        EXPECT_FLOAT_EQ(histogram.logValueAt(0), c.log0) << c.what;
        EXPECT_FLOAT_EQ(histogram.logValueAt(1), c.log1) << c.what;
        EXPECT_EQ(histogram.logValueAt(2), 0.0f) << c.what;
        // Position 1 is the last bin, here index 3, which is empty in every case.
        EXPECT_EQ(histogram.normValueAtPos(1.0f), 0.0f) << c.what;
    }
}
