#include "oxrendersettings.h"

#include "oxnode.h"

OxRenderSettings::OxRenderSettings(OxRenderer* renderer, const OxRenderOptions* options)
    : m_renderer(renderer), m_options(options)
{
}

OxRenderSettings::~OxRenderSettings() = default;

void OxRenderSettings::setSceneNodes(const QList<OxNode*>& nodes)
{
    m_sceneNodes = nodes;
    m_sceneBounds.makeEmpty();
    m_sceneBoundsKnown = false;
}

const OxBox3& OxRenderSettings::getSceneBounds() const
{
    if (!m_sceneBoundsKnown) {
        for (const OxNode* node : m_sceneNodes)
            m_sceneBounds.extend(node->getWSBoundingBox());
        m_sceneBoundsKnown = true;
    }
    return m_sceneBounds;
}
