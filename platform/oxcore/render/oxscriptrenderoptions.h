#pragma once

#include "oxcore_export.h"

#include <QObject>

class OxRenderOptions;

// The render options as scripts see them: the getters and setters of an
// OxRenderOptions it does not own. Render scripts get the render manager's
// as "RenderOptions" and hand it back to the renderer's slots.
class OXCORE_EXPORT OxScriptRenderOptions : public QObject {
    Q_OBJECT
public:
    explicit OxScriptRenderOptions(OxRenderOptions* options, QObject* parent = nullptr);

    OxRenderOptions* getOptions() const { return m_options; }

    Q_INVOKABLE int getImageWidth() const;
    Q_INVOKABLE int getImageHeight() const;
    Q_INVOKABLE void setImageSize(int width, int height);
    Q_INVOKABLE int getPixelFilter() const;
    Q_INVOKABLE void setPixelFilter(int filter);
    Q_INVOKABLE float getXFilterWidth() const;
    Q_INVOKABLE float getYFilterWidth() const;
    Q_INVOKABLE void setFilterWidths(float x, float y);
    Q_INVOKABLE float getGain() const;
    Q_INVOKABLE void setGain(float gain);
    Q_INVOKABLE float getGamma() const;
    Q_INVOKABLE void setGamma(float gamma);
    Q_INVOKABLE float getShadingRate() const;
    Q_INVOKABLE void setShadingRate(float rate);
    Q_INVOKABLE float getXPixelSamples() const;
    Q_INVOKABLE float getYPixelSamples() const;
    Q_INVOKABLE void setPixelSamples(float x, float y);
    Q_INVOKABLE bool getDoubleSided() const;
    Q_INVOKABLE void setDoubleSided(bool on);
    Q_INVOKABLE bool getMotionBlur() const;
    Q_INVOKABLE void setMotionBlur(bool on);
    Q_INVOKABLE float getMotionBlurPct() const;
    Q_INVOKABLE void setMotionBlurPct(float pct);
    Q_INVOKABLE int getRayTraceDepth() const;
    Q_INVOKABLE void setRayTraceDepth(int depth);
    Q_INVOKABLE int getShadowSamples() const;
    Q_INVOKABLE void setShadowSamples(int samples);

private:
    OxRenderOptions* m_options;
};
