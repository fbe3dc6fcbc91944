// The editor's seven image filters on tiny generated pictures, their kernels
// and their options widgets.
#include "luconvolvematrix.h"
#include "luimagefilter.h"
#include "luimagefiltercolorgray.h"
#include "luimagefilterconvolveranged.h"
#include "luimagefilterset.h"
#include "oxfloatslider.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "renderalbumtest.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

using Filters = std::vector<std::unique_ptr<LuImageFilter>>;

// The pointer is borrowed from `filters`, so it stays valid only as long as the set lives. The
// search compares the names exactly, including case and spaces.
LuImageFilter* filterNamed(const Filters& filters, const QString& name)
{
    for (const auto& filter : filters)
        if (filter->getName() == name)
            return filter.get();
    // ADD_FAILURE records the miss without leaving the function. The ASSERT macros can't be used
    // here because they return void.
    ADD_FAILURE() << "no filter " << name.toStdString();
    return nullptr;
}

// `pixel` is called once per position, row by row. ARGB32 keeps colour and alpha unmultiplied, so
// a half transparent pixel reads back exactly as it was set.
QImage generated(int w, int h, const std::function<QRgb(int, int)>& pixel)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

QImage uniform(int w, int h, QRgb colour)
{
    return generated(w, h, [colour](int, int) { return colour; });
}

// The target starts as a null picture, so the filter itself has to give it a size and a format. A
// filter that leaves its target alone therefore yields a null result here.
QImage applied(LuImageFilter* filter, const QImage& source)
{
    QImage target;
    filter->apply(&source, &target, nullptr);
    return target;
}

// Every channel of `actual` is `expected` or one level below (truncation
// after single-precision arithmetic).
void expectLevelOrOneBelow(QRgb actual, int r, int g, int b, const std::string& where)
{
    const int got[] = {qRed(actual), qGreen(actual), qBlue(actual)};
    const int want[] = {r, g, b};
    // The tolerance is one-sided: for an expected 100, both 100 and 99 pass, but 101 fails. A
    // filter that rounded up would be noticed.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(got[i] == want[i] || got[i] == want[i] - 1)
            << where << " channel " << i << ": " << got[i] << " for " << want[i];
    EXPECT_EQ(qAlpha(actual), 255) << where;
}

// The cast is unchecked, so pass only one of the convolution filters, the first five of the set.
// Calling the handler directly changes the mode without building an options widget.
void setStrength(LuImageFilter* filter, int mode)
{
    static_cast<LuImageFilterConvolveRanged*>(filter)->radioChanged(mode);
}

} // namespace

TEST(ImageFilters, SetHoldsTheSevenFiltersInListOrder)
{
    const Filters filters = luMakeImageFilterSet();
    QStringList names;
    for (const auto& filter : filters)
        names << filter->getName();
    // The loop and the cast below pick filters by position, so they depend on this order: 0 to 4
    // are the convolutions and 5 is the gray conversion.
    EXPECT_EQ(names, (QStringList{"Blur", "Soften", "Sharpen", "Edge Detect", "Emboss", "Convert To Gray", "Invert Colors"}));
    for (int i = 0; i < 5; ++i) {
        auto* ranged = qobject_cast<LuImageFilterConvolveRanged*>(filters[i].get());
        // ASSERT rather than EXPECT, because the lines below dereference the pointer and a failed
        // cast would crash the test program.
        ASSERT_TRUE(ranged) << i;
        EXPECT_EQ(ranged->getStrengthMode(), LuImageFilterConvolveRanged::Custom);
        EXPECT_EQ(ranged->getStrength(), 1.0f);
        ASSERT_TRUE(ranged->getMatrix());
        EXPECT_EQ(ranged->getMatrix()->name, names[i]);
        EXPECT_TRUE(ranged->getMatrix()->description.isEmpty());
    }
    auto* gray = qobject_cast<LuImageFilterColorGray*>(filters[5].get());
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->getGrayMode(), LuImageFilterColorGray::Gamma);
}

TEST(ImageFilters, DefaultKernelIsTheIdentityAndTheFullOneTruncates)
{
    const LuConvolveMatrix identity;
    EXPECT_EQ(identity.name, "unnamed");
    EXPECT_EQ(identity.description, "no description");
    EXPECT_EQ(identity.divisor, 1);
    EXPECT_EQ(identity.offset, 0);
    // The 25 weights form a 5x5 kernel, so the centre is index 2 * 5 + 2 = 12. A single 1 there,
    // with divisor 1 and offset 0, reproduces each pixel.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(identity.weights[i], i == 12 ? 1.0f : 0.0f) << i;

    const float weights[25] = {};
    // Divisor and offset are passed as floats but read back as whole numbers, cut toward zero: 9.9
    // becomes 9 and -3.7 becomes -3. Rounding down would give -4.
    const LuConvolveMatrix truncated(QStringLiteral("k"), QStringLiteral("d"), weights, 9.9f, -3.7f);
    EXPECT_EQ(truncated.divisor, 9);
    EXPECT_EQ(truncated.offset, -3);
}

// 1x1 and uniform pictures: every tap reads the same colour.
TEST(ImageFilters, UniformPictures)
{
    const Filters filters = luMakeImageFilterSet();
    const int r = 200, g = 100, b = 37;
    struct Case {
        const char* filter;
        int expected; // -1: the picture's own level or one below
    };
    // With equal taps only the sum of the weights matters. The first three kernels give back the
    // level they read, Edge Detect leaves nothing above 0, and Emboss leaves only its offset of
    // 128.
    const Case cases[] = {{"Blur", -1}, {"Soften", -1}, {"Sharpen", -1}, {"Edge Detect", 0}, {"Emboss", 128}};
    // Both sizes are smaller than the 5x5 kernel, so every pixel has taps outside the picture. At
    // 1x1 all taps but the centre are outside, which tests the border handling at its extreme.
    for (const QSize size : {QSize(1, 1), QSize(4, 3)}) {
        // The source alpha of 90 is there to be lost: both branches below expect opaque results,
        // so a filter that copied the alpha through would fail.
        const QImage source = uniform(size.width(), size.height(), qRgba(r, g, b, 90));
        for (const Case& c : cases) {
            const QImage result = applied(filterNamed(filters, c.filter), source);
            ASSERT_EQ(result.size(), size) << c.filter;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const std::string where =
                        std::string(c.filter) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height());
                    // A negative `expected` selects the comparison with one level of tolerance.
                    // The constant results 0 and 128 have to match exactly.
                    if (c.expected < 0)
                        expectLevelOrOneBelow(result.pixel(x, y), r, g, b, where);
                    else
                        EXPECT_EQ(result.pixel(x, y), qRgb(c.expected, c.expected, c.expected)) << where;
                }
        }
    }
}

// "Low (25%)": the unfiltered value plus a quarter of the difference to the
// 5x5 average with repeated borders.
TEST(ImageFilters, BlurLowBlendsAQuarterOfTheAverage)
{
    const Filters filters = luMakeImageFilterSet();
    LuImageFilter* blur = filterNamed(filters, "Blur");
    setStrength(blur, LuImageFilterConvolveRanged::Low);
    // Each channel follows a different pattern, so swapped axes or channels show up. Red and green
    // reach at most 40 * 5 = 200 and 50 * 4 = 200, while blue wraps at 256.
    const QImage source = generated(6, 5, [](int x, int y) { return qRgb(40 * x, 50 * y, (x * y * 17) % 256); });
    const QImage result = applied(blur, source);
    // Clamping the coordinates repeats the border pixels: x = -2 reads column 0 and x = 7 reads
    // column 5. The level is returned on a scale of 0 to 1.
    auto channel = [&](int x, int y, int i) {
        const QRgb p = source.pixel(std::clamp(x, 0, 5), std::clamp(y, 0, 4));
        return (i == 0 ? qRed(p) : i == 1 ? qGreen(p) : qBlue(p)) / 255.0;
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            int want[3];
            for (int i = 0; i < 3; ++i) {
                double average = 0.0;
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        average += channel(x + dx, y + dy, i) / 25.0;
                const double p = channel(x, y, i);
                // With p = 0.4 and an average of 0.6 the blend is 0.4 + 0.25 * 0.2 = 0.45, times
                // 255 is 114.75, cut to 114. The tiny addend keeps a product that lands just under
                // a whole number from losing a level.
                want[i] = int((p + 0.25 * (average - p)) * 255.0 + 1e-9);
            }
            expectLevelOrOneBelow(result.pixel(x, y), want[0], want[1], want[2],
                                  "(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
}

// The offset of Emboss is added after the blend, so a uniform area keeps
// three quarters of its level plus 128 at "Low (25%)".
TEST(ImageFilters, EmbossLowAddsTheOffsetAfterTheBlend)
{
    const Filters filters = luMakeImageFilterSet();
    LuImageFilter* emboss = filterNamed(filters, "Emboss");
    setStrength(emboss, LuImageFilterConvolveRanged::Low);
    const QRgb result = applied(emboss, uniform(3, 3, qRgb(100, 200, 0))).pixel(1, 1);
    // Red is 75 + 128 = 203. Green would be 150 + 128 = 278 and is clamped to 255. Blue starts at
    // 0 and keeps just the offset, so the three channels cover the normal, the clamped and the
    // empty case.
    expectLevelOrOneBelow(result, int(0.75 * 100 + 128), 255, 128, "Emboss Low");
}

// The row index of the kernel runs along x: 128 + 255 x (P(x+1, y+1) - P(x-1, y)).
TEST(ImageFilters, AsymmetricKernelRunsItsRowsAlongX)
{
    const Filters filters = luMakeImageFilterSet();
    // The picture is linear, so every inner pixel gives the same result: red 128 + 2 * 10 + 3 =
    // 151, green 128 - 14 + 1 = 115, blue 128 + 2 = 130. With the axes swapped red would be 128 +
    // 10 + 6 = 144, so a transposed kernel fails.
    const QImage source = generated(5, 5, [](int x, int y) { return qRgb(60 + 10 * x + 3 * y, 120 - 7 * x + y, 80 + 2 * y); });
    const QImage result = applied(filterNamed(filters, "Emboss"), source);
    // Only inner pixels are visited, because there both neighbours lie inside the picture and no
    // repeated border enters the sum.
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x) {
            const QRgb ahead = source.pixel(x + 1, y + 1), behind = source.pixel(x - 1, y);
            expectLevelOrOneBelow(result.pixel(x, y), 128 + qRed(ahead) - qRed(behind), 128 + qGreen(ahead) - qGreen(behind),
                                  128 + qBlue(ahead) - qBlue(behind), "(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
}

// Sharpen beside an edge goes below 0 on the dark side and above 255 on the
// light side; both are clamped per channel.
TEST(ImageFilters, SharpenClampsAtAnEdge)
{
    const Filters filters = luMakeImageFilterSet();
    // Columns 0 and 1 are black, 2 and 3 white, so the edge runs between columns 1 and 2. Just
    // those two are compared, and exactly, because clamping lands on 0 and 255 themselves.
    const QImage source = generated(4, 3, [](int x, int) { return x < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
    const QImage result = applied(filterNamed(filters, "Sharpen"), source);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(result.pixel(1, y), qRgb(0, 0, 0)) << y;
        EXPECT_EQ(result.pixel(2, y), qRgb(255, 255, 255)) << y;
    }
}

TEST(ImageFilters, GrayModes)
{
    const Filters filters = luMakeImageFilterSet();
    auto* gray = static_cast<LuImageFilterColorGray*>(filterNamed(filters, "Convert To Gray"));
    struct Case {
        int mode;
        QRgb pixel;
        int level;
    };
    // Greys have no hue and must give 0. Blue has hue 240, which is scaled from 0..359 to 0..255
    // as 240 * 255 / 359 = 170. The pixel (30, 90, 60) has average 60, maximum 90 and minimum 30,
    // so mixing up those three modes gives a wrong level.
    const Case cases[] = {
        {LuImageFilterColorGray::Hue, qRgb(255, 255, 255), 0},
        {LuImageFilterColorGray::Hue, qRgb(0, 0, 0), 0},
        {LuImageFilterColorGray::Hue, qRgb(128, 128, 128), 0},
        {LuImageFilterColorGray::Hue, qRgb(0, 0, 255), 240 * 255 / 359},
        {LuImageFilterColorGray::Saturation, qRgb(255, 0, 0), 255},
        {LuImageFilterColorGray::Value, qRgb(30, 90, 60), 90},
        {LuImageFilterColorGray::Gamma, qRgb(0, 255, 0), 149},
        {LuImageFilterColorGray::RgbAverage, qRgb(30, 90, 60), 60},
        {LuImageFilterColorGray::RgbHigh, qRgb(30, 90, 60), 90},
        {LuImageFilterColorGray::RgbLow, qRgb(30, 90, 60), 30},
        {17, qRgb(0, 255, 0), 149}, // unknown ids measure like Gamma
    };
    for (const Case& c : cases) {
        // One filter object serves all cases and keeps its mode between them, so the mode has to
        // be set before each picture is filtered.
        gray->radioChanged(c.mode);
        const QRgb result = applied(gray, uniform(2, 1, c.pixel)).pixel(1, 0);
        EXPECT_TRUE(qRed(result) == c.level || qRed(result) == c.level - 1)
            << "mode " << c.mode << ": " << qRed(result) << " for " << c.level;
        EXPECT_EQ(qGray(result), qRed(result));
        // The result has to be a true grey, with the same level in all three channels, whichever
        // single measure the mode takes.
        EXPECT_EQ(qRed(result), qGreen(result));
        EXPECT_EQ(qRed(result), qBlue(result));
    }
}

TEST(ImageFilters, OnlyTheInversionKeepsAlpha)
{
    const Filters filters = luMakeImageFilterSet();
    const QImage source = uniform(3, 2, qRgba(10, 20, 30, 77));
    for (const auto& filter : filters) {
        const QRgb result = applied(filter.get(), source).pixel(0, 0);
        // Inversion gives 255 - 10 = 245, 255 - 20 = 235 and 255 - 30 = 225, and leaves the alpha
        // at 77. For the others only the alpha is compared, since their colours are covered
        // elsewhere.
        if (filter->getName() == "Invert Colors")
            EXPECT_EQ(result, qRgba(245, 235, 225, 77));
        else
            EXPECT_EQ(qAlpha(result), 255) << filter->getName().toStdString();
    }
}

TEST(ImageFilters, NullAndMissingPictures)
{
    const Filters filters = luMakeImageFilterSet();
    const QImage null;
    const QImage kept = uniform(1, 1, qRgb(1, 2, 3));
    for (const auto& filter : filters) {
        // The target starts with a real picture, so that a filter which leaves it alone can be
        // told from one which overwrites it with the null source.
        QImage target = kept;
        filter->apply(&null, &target, nullptr);
        const bool colour = filter->getName() == "Convert To Gray";
        // The gray conversion leaves its target alone; the others copy the null source.
        EXPECT_EQ(target.isNull(), !colour) << filter->getName().toStdString();
        // There is no expectation on this call: a missing target only has to be tolerated, and the
        // test passes if the call returns.
        filter->apply(&kept, nullptr, nullptr);
    }
}

TEST(ImageFilters, ConvolutionWithoutKernelTellsAndCopies)
{
    OxQuestions::reset();
    // The answer must be queued before the filter runs, because the filter asks its question from
    // within apply() and no user is there to press a button.
    OxQuestions::queueButton(QMessageBox::Ok);
    LuImageFilterConvolveRanged filter(QStringLiteral("Bare"));
    const QImage source = uniform(2, 2, qRgba(10, 20, 30, 40));
    const QImage result = applied(&filter, source);
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Image Filters: Filter convolution matrix not found...")));
    // The copy includes the alpha of 40. A convolution would have made the pixels opaque, so this
    // equality also shows that none took place.
    EXPECT_EQ(result, source);
    // The recorded questions outlive this test, so they are cleared again to keep them out of the
    // next test that looks at them.
    OxQuestions::reset();
}

// A zero divisor is a broken record; it filters as if it were 1 rather than
// dividing into infinity.
TEST(ImageFilters, ZeroDivisorFiltersAsOne)
{
    LuImageFilterConvolveRanged filter(QStringLiteral("Zero"));
    auto* identity = new LuConvolveMatrix;
    identity->divisor = 0;
    filter.setMatrix(identity);
    // The kernel is the identity, so with a divisor of 1 the picture comes back unchanged.
    // Dividing by the stored 0 could not give these levels.
    const QImage result = applied(&filter, uniform(2, 2, qRgb(51, 102, 204)));
    expectLevelOrOneBelow(result.pixel(1, 1), 51, 102, 204, "divisor 0");
}

namespace {

// The map is sorted by id, so the comparison doesn't depend on the order of the buttons in the
// layout. A widget without a button group gives an empty map, which is what Invert Colors expects.
QMap<int, QString> radioIds(QWidget* widget)
{
    QMap<int, QString> ids;
    auto* group = widget->findChild<QButtonGroup*>();
    if (!group)
        return ids;
    for (QAbstractButton* button : group->buttons())
        ids[group->id(button)] = button->text();
    return ids;
}

} // namespace

TEST(ImageFilters, OptionsWidgets)
{
    // The parent owns the options widgets and is declared before the filters. Locals are destroyed
    // in reverse order, so the filters go first and the widgets after them.
    QWidget parent;
    const Filters filters = luMakeImageFilterSet();
    struct Case {
        const char* filter;
        QMap<int, QString> radios;
        int emitted; // parmsChanged() while building, at least
    };
    const Case cases[] = {
        {"Blur", {{0, "Low (25%)"}, {1, "Medium (50%)"}, {2, "High (75%)"}, {3, "Custom"}}, 1},
        {"Convert To Gray",
         {{6, "Gamma"},
          {0, "RGB Average"},
          {2, "RGB Low/Black"},
          {1, "RGB High/White"},
          {3, "Hue"},
          {4, "Saturation"},
          {5, "Value"}},
         0},
        {"Invert Colors", {}, 0},
    };
    for (const Case& c : cases) {
        LuImageFilter* filter = filterNamed(filters, c.filter);
        // The spy has to exist before the widget is built, because the signals counted here are
        // emitted during the building.
        QSignalSpy changed(filter, &LuImageFilter::parmsChanged);
        QWidget* options = filter->getOptionsWidget(&parent);
        EXPECT_EQ(options->parent(), &parent);
        EXPECT_EQ(options->objectName(), QString(c.filter) + "OptsWgt");
        auto* box = options->findChild<QGroupBox*>();
        ASSERT_TRUE(box) << c.filter;
        EXPECT_EQ(box->title(), QString(c.filter) + " Options");
        EXPECT_EQ(radioIds(options), c.radios) << c.filter;
        // A positive `emitted` is a lower bound, so extra signals are accepted. Zero means that no
        // signal at all may be sent.
        if (c.emitted)
            EXPECT_GE(changed.count(), c.emitted) << c.filter;
        else
            EXPECT_EQ(changed.count(), 0) << c.filter;
    }
    auto* gray = filterNamed(filters, "Convert To Gray")->getOptionsWidget(&parent);
    EXPECT_EQ(gray->findChild<QButtonGroup*>()->checkedId(), LuImageFilterColorGray::Gamma);
}

// The slider is usable only for Custom, and the filter forgets it when the
// dialog deletes the options widget.
TEST(ImageFilters, StrengthRadiosDriveTheSlider)
{
    const Filters filters = luMakeImageFilterSet();
    auto* blur = static_cast<LuImageFilterConvolveRanged*>(filterNamed(filters, "Blur"));
    // Without a parent the widget belongs to the test, which deletes it below to imitate the
    // closing dialog.
    auto* options = blur->getOptionsWidget(nullptr);
    OxFloatSlider* slider = blur->getStrengthSlider();
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->getValue(), 1.0f);
    EXPECT_TRUE(slider->getDisplayAsPercent());
    EXPECT_EQ(options->findChild<QButtonGroup*>()->checkedId(), LuImageFilterConvolveRanged::Custom);

    // This spy is created after the widget, so signals sent while building are not in its count.
    // The totals 1, 2 and 3 below stand for the click, the slider and the last radio change.
    QSignalSpy changed(blur, &LuImageFilter::parmsChanged);
    // click() goes through the button group as a user's click would, so this also tests the
    // connection from the radios to the filter.
    options->findChild<QButtonGroup*>()->button(LuImageFilterConvolveRanged::Medium)->click();
    EXPECT_EQ(blur->getStrengthMode(), LuImageFilterConvolveRanged::Medium);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(changed.count(), 1);

    // The strength is stored even though the mode is Medium and the slider is disabled.
    blur->sliderChanged(0.4f);
    EXPECT_EQ(blur->getStrength(), 0.4f);
    EXPECT_EQ(changed.count(), 2);

    delete options;
    EXPECT_FALSE(blur->getStrengthSlider());
    // The slider no longer exists at this point. The mode change must do without it and still
    // announce itself once.
    blur->radioChanged(LuImageFilterConvolveRanged::Custom);
    EXPECT_EQ(changed.count(), 3);
}

// An independent reference: numpy convolves a generated 64 x 48 picture with
// the same kernels and clamped borders; ours agrees within one level.
TEST(ImageFilters, AgreeWithANumpyReference)
{
    const int w = 64, h = 48;
    // The formula makes the picture reproducible without a stored file, and the wrap at 256
    // produces many sharp steps where an error in the border or the kernel would show.
    const QImage source = generated(
        w, h, [](int x, int y) { return qRgb((x * 37 + y * 11) % 256, (x * x + 3 * y * y) % 256, ((x ^ y) * 19) % 256); });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The script gets bare pixels, three bytes each, row by row and without a header: 64 * 48 * 3
    // = 9216 bytes. That is why width and height are passed as arguments.
    QByteArray bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bytes.append(char(qRed(source.pixel(x, y))))
                .append(char(qGreen(source.pixel(x, y))))
                .append(char(qBlue(source.pixel(x, y))));
    QFile raw(folder.filePath("source.rgb"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(bytes);
    // Closing flushes the buffered bytes to disk. The script runs as another process and could
    // otherwise read a shorter file.
    raw.close();
    const oxtest::ProcessResult run = oxtest::runProgram(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(OXRENDEREDIT_TEST_DIR "/filter_oracle.py"), QString::number(w),
                                             QString::number(h), raw.fileName(), folder.path() + "/"});
    // This check has to come before the one on the exit code, or a machine without numpy would
    // report a failure instead of a skipped test.
    if (run.error.contains("No module named 'numpy'"))
        GTEST_SKIP() << "numpy is not installed";
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    const Filters filters = luMakeImageFilterSet();
    for (const char* name : {"Blur", "Sharpen", "Emboss"}) {
        QFile expectedFile(folder.filePath(QString::fromLatin1(name).toLower() + ".rgb"));
        ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << name;
        const QByteArray expected = expectedFile.readAll();
        // The size is asserted because the loops below index the bytes directly, and a shorter
        // file would be read past its end.
        ASSERT_EQ(expected.size(), w * h * 3) << name;
        const QImage result = applied(filterNamed(filters, name), source);
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = result.pixel(x, y);
                const int got[] = {qRed(p), qGreen(p), qBlue(p)};
                // Green of pixel (2, 1) is byte (1 * 64 + 2) * 3 + 1 = 199. The cast to uchar is
                // needed because char may be signed, and a level of 200 would then read as -56.
                for (int i = 0; i < 3; ++i)
                    worst = std::max(worst, std::abs(got[i] - int(uchar(expected[(y * w + x) * 3 + i]))));
            }
        EXPECT_LE(worst, 1) << name;
    }
}
