/*
 * Keeps a source picture, the adjustment settings and a result computed from both. Setters record
 * a setting, and process() rebuilds the result when the change count is above zero. Every rebuild
 * starts from a fresh copy of the source, so adjustments do not pile up. Of the three histograms,
 * the first counts the source, the second receives the remapped levels and the third is the one to
 * draw.
 */
#include "luimagelayer.h"

#include "lubrightness.h"
#include "lucoloradjust.h"
#include "luimagefilter.h"
#include "luimageorientation.h"
#include "lulevels.h"
#include "oxfloatcolor.h"

LuImageLayer::LuImageLayer(const QImage* image)
    : m_sourceImage(std::make_unique<QImage>()), m_resultImage(std::make_unique<QImage>())
{
    for (auto& histogram : m_histograms)
        histogram = std::make_unique<LuHistogram>(256, 0.0f);
    resetAll();
    // resetAll has raised the count. With a null image setImage returns at once, so the count is
    // cleared here to keep process() from working on an empty picture.
    m_changeCount = 0;
    setImage(image);
}

LuImageLayer::~LuImageLayer() = default;

// Null keeps the current picture and settings. Otherwise all settings return to neutral and both
// pictures become deep copies, independent of the caller's image.
void LuImageLayer::setImage(const QImage* image)
{
    if (!image)
        return;
    resetAll();
    *m_sourceImage = image->copy();
    *m_resultImage = image->copy();
    restoreAlpha();
    // Must follow resetAll, because the count uses the level type set there.
    refreshHistograms();
    m_changeCount = 0;
}

// The returned picture belongs to the layer and is overwritten in place by later runs and by
// setImage. With no pending change it is returned as it stands.
QImage* LuImageLayer::process()
{
    if (m_changeCount > 0) {
        *m_resultImage = m_sourceImage->copy();
        colorStep();
        brightnessStep();
        filterStep();
        levelsStep();
        // Has to come before the orientation step: alpha is copied by position, and a flip or turn
        // would pair colours with the alpha of other pixels.
        restoreAlpha();
        orientationStep();
        m_changeCount = 0;
    }
    return m_resultImage.get();
}

// For changes the setters do not see, such as new options inside the current filter. It forces a
// rebuild at once, after which the count is 0 again.
void LuImageLayer::markChanged()
{
    m_changeCount = 1;
    process();
}

// Counts the unprocessed source for the current level type and makes that the drawn histogram
// until levelsStep replaces it.
void LuImageLayer::refreshHistograms()
{
    fillHistogram(m_sourceImage.get(), m_levelType, m_histograms[0].get());
    *m_histograms[2] = *m_histograms[0];
}

void LuImageLayer::resetLevels()
{
    setLevels(8, 0.0f, 0.5f, 1.0f);
}

void LuImageLayer::resetColor()
{
    setColor(0, 1.0f, 1.0f, 1.0f);
}

void LuImageLayer::resetBrightness()
{
    setBrightValues(1.0f, 1.0f, 1.0f);
}

void LuImageLayer::resetOrientation()
{
    setOrientation(0, 0);
}

void LuImageLayer::resetFilter()
{
    setFilter(nullptr, -1);
}

// Raises the change count by five and does not process; the constructor and setImage clear the
// count afterwards.
void LuImageLayer::resetAll()
{
    resetLevels();
    resetColor();
    resetBrightness();
    resetOrientation();
    resetFilter();
}

void LuImageLayer::setLevelType(int type)
{
    change(m_levelType, type);
}

void LuImageLayer::setLevelMin(float minimum)
{
    change(m_levelMin, minimum);
}

void LuImageLayer::setLevelMax(float maximum)
{
    change(m_levelMax, maximum);
}

void LuImageLayer::setLevelMid(float midpoint)
{
    change(m_levelMid, midpoint);
}

void LuImageLayer::setLevels(int type, float minimum, float midpoint, float maximum)
{
    m_levelType = type;
    m_levelMin = minimum;
    m_levelMid = midpoint;
    m_levelMax = maximum;
    ++m_changeCount;
}

void LuImageLayer::setColorType(int type)
{
    change(m_colorType, type);
}

void LuImageLayer::setColorValues(float v0, float v1, float v2)
{
    changeValues(m_colorValue, v0, v1, v2);
}

// Stores the type without counting it, since setColorValues raises the count for both.
void LuImageLayer::setColor(int type, float v0, float v1, float v2)
{
    m_colorType = type;
    setColorValues(v0, v1, v2);
}

void LuImageLayer::setBrightValues(float v0, float v1, float v2)
{
    changeValues(m_brightValue, v0, v1, v2);
}

void LuImageLayer::setFlipDir(int flip)
{
    change(m_flipDir, flip);
}

void LuImageLayer::setRotStep(int step)
{
    change(m_rotStep, step);
}

void LuImageLayer::setOrientation(int flip, int step)
{
    m_flipDir = flip;
    m_rotStep = step;
    ++m_changeCount;
}

void LuImageLayer::changeValues(float (&setting)[3], float v0, float v1, float v2)
{
    setting[0] = v0;
    setting[1] = v1;
    setting[2] = v2;
    ++m_changeCount;
}

void LuImageLayer::setFilter(LuImageFilter* filter, int position)
{
    m_filter = filter;
    m_filterPos = position;
    ++m_changeCount;
}

void LuImageLayer::useArgbPixels()
{
    // The pixel steps write 32-bit pixels, with alpha for the levels.
    if (m_resultImage->format() != QImage::Format_ARGB32)
        *m_resultImage = m_resultImage->convertToFormat(QImage::Format_ARGB32);
}

void LuImageLayer::colorStep()
{
    // The exact comparison works because resetColor stores exactly 1. At these neutral values the
    // step is skipped whatever the colour type.
    if (m_colorValue[0] == 1.0f && m_colorValue[1] == 1.0f && m_colorValue[2] == 1.0f)
        return;
    useArgbPixels();
    adjustColors(m_resultImage.get(), m_resultImage.get(), m_colorType, m_colorValue[0], m_colorValue[1], m_colorValue[2]);
}

void LuImageLayer::brightnessStep()
{
    if (m_brightValue[0] == 1.0f && m_brightValue[1] == 1.0f && m_brightValue[2] == 1.0f)
        return;
    useArgbPixels();
    // Maps the third value to an offset around zero: 1 gives 0, 1.5 gives 0.25 and 0 gives -0.5.
    const float offset = (m_brightValue[2] - 1.0f) * 0.5f;
    applyBrightness(m_resultImage.get(), m_resultImage.get(), m_brightValue[0], m_brightValue[1], offset);
}

void LuImageLayer::orientationStep()
{
    if (m_flipDir == 0 && m_rotStep == 0)
        return;
    flipRotate(m_resultImage.get(), m_resultImage.get(), m_flipDir, m_rotStep);
}

void LuImageLayer::filterStep()
{
    if (!m_filter)
        return;
    // A separate copy, because the filter overwrites its target while it may still need the
    // source, such as the neighbours a kernel reads.
    const QImage source = m_resultImage->copy();
    m_filter->apply(&source, m_resultImage.get(), nullptr);
}

void LuImageLayer::levelsStep()
{
    // Runs on every recomputation; the remapped histogram becomes the drawn one.
    useArgbPixels();
    applyLevels(m_resultImage.get(), m_resultImage.get(), *m_histograms[0], *m_histograms[1], m_levelType, m_levelMin, m_levelMid,
                m_levelMax);
    *m_histograms[2] = *m_histograms[1];
}

// Puts the source's alpha back after the pixel steps, some of which write opaque pixels: the gray
// and convolution filters set alpha to 255.
void LuImageLayer::restoreAlpha()
{
    const QImage& source = *m_sourceImage;
    QImage& result = *m_resultImage;
    // Pixels are matched by position, which has no meaning when the sizes differ.
    if (result.size() != source.size())
        return;
    // Without an alpha channel the result could not hold the values written below.
    if (source.hasAlphaChannel() && !result.hasAlphaChannel())
        result = result.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            OxFloatColor colour(result.pixel(x, y));
            colour.a = OxFloatColor(source.pixel(x, y)).a;
            // Brings the 0..1 channels back to the 0..255 that qRgba takes.
            colour *= 255.0f;
            result.setPixel(x, y, qRgba(int(colour.red()), int(colour.green()), int(colour.blue()), int(colour.a)));
        }
    }
}
