// Lights: the light type that turns a light into a spot light.
#include "oxpz3importer.h"

#include "oxlight.h"
#include "oxscene.h"
#include "oxspotlight.h"

#include <cstdlib>

// Type 1 swaps the current light for a spot light of the same name; any other type leaves the node
// as it is.
bool OxPZ3Importer::parseLightType(char** tokens, int count)
{
    if (!m_curNode)
        reportWarning(QStringLiteral("NULL light for lightType"));
    if (count < 2) {
        reportError(tr("No light type identifier was specified"));
        return false;
    }
    if (std::atoi(tokens[1]) != 1 || !m_curNode || !m_curNode->inherits("OxLight"))
        return true;
    OxNode* old = m_curNode;
    auto* spot = new OxSpotLight(old->objectName());
    oxScene->addNode(spot);
    const int index = m_lights.indexOf(old);
    // The list slot and the current node move to the new light before the old one leaves the
    // scene.
    if (index >= 0)
        m_lights[index] = spot;
    setCurrentNode(spot);
    oxScene->removeNode(old);
    return true;
}
