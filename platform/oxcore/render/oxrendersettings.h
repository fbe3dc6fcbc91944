#pragma once

#include "oxbox3.h"
#include "oxcore_export.h"

#include <QColor>
#include <QList>

class OxNode;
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
    // The nodes the pass renders; their world boxes make the scene's bounds.
    void setSceneNodes(const QList<OxNode*>& nodes);
    // The union of the scene nodes' world boxes, worked out when first asked
    // for; empty when the pass named no nodes or none has geometry.
    const OxBox3& getSceneBounds() const;

private:
    OxRenderer* m_renderer;
    const OxRenderOptions* m_options;
    bool m_shadowPass = false;
    QColor m_background = Qt::black;
    QList<OxNode*> m_sceneNodes;
    mutable OxBox3 m_sceneBounds;
    mutable bool m_sceneBoundsKnown = true;
};
