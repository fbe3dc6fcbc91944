/*
 * Passes every script call straight on to the wrapped options and keeps no copy of any value. A
 * change made by a script is therefore seen at once by all who read the same OxRenderOptions, and
 * the other way round.
 */
#include "oxscriptrenderoptions.h"

#include "oxrenderoptions.h"

// The options must outlive this object. OxRenderMgr ensures that by declaring its options before
// this wrapper, so they are destroyed after it.
OxScriptRenderOptions::OxScriptRenderOptions(OxRenderOptions* options, QObject* parent) : QObject(parent), m_options(options) {}

int OxScriptRenderOptions::getImageWidth() const
{
    return m_options->getImageSize().width();
}

int OxScriptRenderOptions::getImageHeight() const
{
    return m_options->getImageSize().height();
}

// Width and height are set together; to change one, pass the other back. From 640 x 480,
// setImageSize(1280, getImageHeight()) gives 1280 x 480. OxRenderMgr::renderToFile() takes its own
// size instead.
void OxScriptRenderOptions::setImageSize(int width, int height)
{
    m_options->setImageSize(QSize(width, height));
}

int OxScriptRenderOptions::getPixelFilter() const
{
    return m_options->getPixelFilter();
}

// Takes an index of OxRenderOptions::PixelFilter, from 0 for box to 4 for sinc; the default 3 is
// Gaussian. The filter widths stay as they were.
void OxScriptRenderOptions::setPixelFilter(int filter)
{
    m_options->setPixelFilter(filter);
}

float OxScriptRenderOptions::getXFilterWidth() const
{
    return m_options->getXFilterWidth();
}

float OxScriptRenderOptions::getYFilterWidth() const
{
    return m_options->getYFilterWidth();
}

void OxScriptRenderOptions::setFilterWidths(float x, float y)
{
    m_options->setFilterWidths(x, y);
}

float OxScriptRenderOptions::getGain() const
{
    return m_options->getGain();
}

void OxScriptRenderOptions::setGain(float gain)
{
    m_options->setGain(gain);
}

float OxScriptRenderOptions::getGamma() const
{
    return m_options->getGamma();
}

void OxScriptRenderOptions::setGamma(float gamma)
{
    m_options->setGamma(gamma);
}

float OxScriptRenderOptions::getShadingRate() const
{
    return m_options->getShadingRate();
}

void OxScriptRenderOptions::setShadingRate(float rate)
{
    m_options->setShadingRate(rate);
}

float OxScriptRenderOptions::getXPixelSamples() const
{
    return m_options->getXPixelSamples();
}

float OxScriptRenderOptions::getYPixelSamples() const
{
    return m_options->getYPixelSamples();
}

void OxScriptRenderOptions::setPixelSamples(float x, float y)
{
    m_options->setPixelSamples(x, y);
}

bool OxScriptRenderOptions::getDoubleSided() const
{
    return m_options->getDoubleSided();
}

void OxScriptRenderOptions::setDoubleSided(bool on)
{
    m_options->setDoubleSided(on);
}

bool OxScriptRenderOptions::getMotionBlur() const
{
    return m_options->getMotionBlur();
}

void OxScriptRenderOptions::setMotionBlur(bool on)
{
    m_options->setMotionBlur(on);
}

float OxScriptRenderOptions::getMotionBlurPct() const
{
    return m_options->getMotionBlurPct();
}

// Kept apart from the motion blur switch, so the percentage survives turning blur off and on.
void OxScriptRenderOptions::setMotionBlurPct(float pct)
{
    m_options->setMotionBlurPct(pct);
}

int OxScriptRenderOptions::getRayTraceDepth() const
{
    return m_options->getRayTraceDepth();
}

void OxScriptRenderOptions::setRayTraceDepth(int depth)
{
    m_options->setRayTraceDepth(depth);
}

int OxScriptRenderOptions::getShadowSamples() const
{
    return m_options->getShadowSamples();
}

void OxScriptRenderOptions::setShadowSamples(int samples)
{
    m_options->setShadowSamples(samples);
}
