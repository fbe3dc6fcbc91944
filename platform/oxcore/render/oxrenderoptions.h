#pragma once

#include "oxcore_export.h"
#include "oxrenderqualityoptions.h"

#include <QSize>

// The user's render options: image filtering, sampling, exposure and the
// ray-tracing and motion-blur settings every renderer reads.
class OXCORE_EXPORT OxRenderOptions {
public:
    // Pixel filters by index, as the renderers map them to filter functions.
    enum PixelFilter { BoxFilter = 0, TriangleFilter = 1, CatmullRomFilter = 2, GaussianFilter = 3, SincFilter = 4 };

    // The size of the picture "Render to Image" makes, in pixels.
    QSize getImageSize() const { return m_imageSize; }
    void setImageSize(const QSize& size) { m_imageSize = size; }

    int getPixelFilter() const { return m_quality.pixelFilter; }
    void setPixelFilter(int filter) { m_quality.pixelFilter = filter; }
    float getXFilterWidth() const { return m_quality.xFilterWidth; }
    float getYFilterWidth() const { return m_quality.yFilterWidth; }
    void setFilterWidths(float x, float y)
    {
        m_quality.xFilterWidth = x;
        m_quality.yFilterWidth = y;
    }
    float getGain() const { return m_quality.gain; }
    void setGain(float gain) { m_quality.gain = gain; }
    float getGamma() const { return m_quality.gamma; }
    void setGamma(float gamma) { m_quality.gamma = gamma; }
    float getShadingRate() const { return m_quality.shadingRate; }
    void setShadingRate(float rate) { m_quality.shadingRate = rate; }
    float getXPixelSamples() const { return m_quality.xPixelSamples; }
    float getYPixelSamples() const { return m_quality.yPixelSamples; }
    void setPixelSamples(float x, float y)
    {
        m_quality.xPixelSamples = x;
        m_quality.yPixelSamples = y;
    }
    bool getDoubleSided() const { return m_doubleSided; }
    void setDoubleSided(bool on) { m_doubleSided = on; }
    bool getMotionBlur() const { return m_motionBlur; }
    void setMotionBlur(bool on) { m_motionBlur = on; }
    float getMotionBlurPct() const { return m_motionBlurPct; }
    void setMotionBlurPct(float pct) { m_motionBlurPct = pct; }
    // The shutter offset of the node being emitted, in scene time; set while
    // a render runs, hence callable on the options a renderer was given.
    float getMotionBlurOffset() const { return m_motionBlurOffset; }
    void setMotionBlurOffset(float offset) const { m_motionBlurOffset = offset; }
    int getRayTraceDepth() const { return m_quality.rayTraceDepth; }
    void setRayTraceDepth(int depth) { m_quality.rayTraceDepth = depth; }
    int getShadowSamples() const { return m_shadowSamples; }
    void setShadowSamples(int samples) { m_shadowSamples = samples; }

private:
    // The settings shared with bakes and texture conversions, with the same defaults.
    OxRenderQualityOptions m_quality;
    QSize m_imageSize{640, 480};
    bool m_doubleSided = true;
    bool m_motionBlur = false;
    float m_motionBlurPct = 50.0f;
    mutable float m_motionBlurOffset = 0.0f;
    int m_shadowSamples = 16;
};
