/*
 * Measures a pass's nodes up front, keeping each world box and their union; every call starts
 * afresh, so nothing remains of an earlier node list.
 */
#include "oxrendersettings.h"

#include "oxnode.h"

OxRenderSettings::OxRenderSettings(OxRenderer* renderer, const OxRenderOptions* options)
    : m_renderer(renderer), m_options(options)
{
}

OxRenderSettings::~OxRenderSettings() = default;

void OxRenderSettings::setSceneNodes(const QList<OxNode*>& nodes)
{
    m_sceneBounds.makeEmpty();
    m_nodeBounds.clear();
    for (const OxNode* node : nodes) {
        const OxBox3 box = node->getWSBoundingBox();
        m_nodeBounds.insert(node, box);
        m_sceneBounds.extend(box);
    }
}
