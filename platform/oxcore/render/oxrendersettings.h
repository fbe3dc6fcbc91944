#pragma once

#include "oxcore_export.h"

#include <QColor>

class OxRenderer;
class OxRenderOptions;

// What lights, nodes, cameras and the backdrop read while they issue their
// own renderer calls during one pass.
class OXCORE_EXPORT OxRenderSettings {
public:
    OxRenderSettings(OxRenderer* renderer, const OxRenderOptions* options);
    virtual ~OxRenderSettings();

    OxRenderer* getRenderer() const { return m_renderer; }
    // Null for passes that are not image renders.
    const OxRenderOptions* getRenderOptions() const { return m_options; }
    bool isShadowPass() const { return m_shadowPass; }
    void setShadowPass(bool on) { m_shadowPass = on; }
    QColor getBackgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { m_background = color; }

private:
    OxRenderer* m_renderer;
    const OxRenderOptions* m_options;
    bool m_shadowPass = false;
    QColor m_background = Qt::black;
};
