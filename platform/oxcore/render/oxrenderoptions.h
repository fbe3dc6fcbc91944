#pragma once

#include "oxcore_export.h"

// The user's render options: image filtering, sampling, exposure and the
// ray-tracing and motion-blur settings every renderer reads.
class OXCORE_EXPORT OxRenderOptions {
public:
    // Pixel filters by index, as the renderers map them to filter functions.
    enum PixelFilter { BoxFilter = 0, TriangleFilter = 1, CatmullRomFilter = 2, GaussianFilter = 3, SincFilter = 4 };

    int getPixelFilter() const { return m_pixelFilter; }
    void setPixelFilter(int filter) { m_pixelFilter = filter; }
    float getXFilterWidth() const { return m_xFilterWidth; }
    float getYFilterWidth() const { return m_yFilterWidth; }
    void setFilterWidths(float x, float y)
    {
        m_xFilterWidth = x;
        m_yFilterWidth = y;
    }
    float getGain() const { return m_gain; }
    void setGain(float gain) { m_gain = gain; }
    float getGamma() const { return m_gamma; }
    void setGamma(float gamma) { m_gamma = gamma; }
    float getShadingRate() const { return m_shadingRate; }
    void setShadingRate(float rate) { m_shadingRate = rate; }
    float getXPixelSamples() const { return m_xPixelSamples; }
    float getYPixelSamples() const { return m_yPixelSamples; }
    void setPixelSamples(float x, float y)
    {
        m_xPixelSamples = x;
        m_yPixelSamples = y;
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
    int getRayTraceDepth() const { return m_rayTraceDepth; }
    void setRayTraceDepth(int depth) { m_rayTraceDepth = depth; }
    int getShadowSamples() const { return m_shadowSamples; }
    void setShadowSamples(int samples) { m_shadowSamples = samples; }

private:
    int m_pixelFilter = GaussianFilter;
    float m_xFilterWidth = 2.0f;
    float m_yFilterWidth = 2.0f;
    float m_gain = 1.0f;
    float m_gamma = 1.0f;
    float m_shadingRate = 1.0f;
    float m_xPixelSamples = 3.0f;
    float m_yPixelSamples = 3.0f;
    bool m_doubleSided = true;
    bool m_motionBlur = false;
    float m_motionBlurPct = 50.0f;
    mutable float m_motionBlurOffset = 0.0f;
    int m_rayTraceDepth = 2;
    int m_shadowSamples = 16;
};
