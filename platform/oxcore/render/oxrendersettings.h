#pragma once

#include "oxbox3.h"
#include "oxcore_export.h"

#include <QColor>
#include <QHash>
#include <QList>

class OxMaterial;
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
    // The material whose shaders are being emitted, null between materials;
    // set by the material through the settings it is given, hence const.
    OxMaterial* getCurrentMaterial() const { return m_currentMaterial; }
    void setCurrentMaterial(OxMaterial* material) const { m_currentMaterial = material; }
    // The nodes the pass renders. Their world boxes are worked out here, before
    // any of them issues its geometry: working out a box evaluates the node's
    // geometry again, which replaces what its object holds.
    void setSceneNodes(const QList<OxNode*>& nodes);
    // The union of the scene nodes' world boxes; empty when none has geometry.
    const OxBox3& getSceneBounds() const { return m_sceneBounds; }
    // The world box of one of the scene nodes; empty for any other node.
    OxBox3 getNodeBounds(const OxNode* node) const { return m_nodeBounds.value(node); }

private:
    OxRenderer* m_renderer;
    const OxRenderOptions* m_options;
    bool m_shadowPass = false;
    QColor m_background = Qt::black;
    mutable OxMaterial* m_currentMaterial = nullptr;
    OxBox3 m_sceneBounds;
    QHash<const OxNode*, OxBox3> m_nodeBounds;
};
