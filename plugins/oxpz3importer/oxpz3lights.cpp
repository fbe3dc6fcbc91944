// Lights: the light type that makes a spot light, and the colour and
// intensity channels of a light.
#include "oxpz3importer.h"

#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxlight.h"
#include "oxscene.h"
#include "oxspotlight.h"

#include <cstdlib>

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
    if (index >= 0)
        m_lights[index] = spot;
    setCurrentNode(spot);
    oxScene->removeNode(old);
    return true;
}

void OxPZ3Importer::lightColorChannel(int component)
{
    m_curProperty = m_curNode ? qobject_cast<OxColorProperty*>(m_curNode->findProperty(QStringLiteral("Color")))
                              : nullptr;
    if (!m_curProperty)
        reportWarning(tr("Color channel not found"));
    m_colorComponent = component;
    m_colorLabelLocked = true;
    m_parseMode = ChannelBodyMode;
}

void OxPZ3Importer::lightIntensityChannel()
{
    m_curProperty = m_curNode
                        ? qobject_cast<OxFloatProperty*>(m_curNode->findProperty(QStringLiteral("Intensity")))
                        : nullptr;
    if (!m_curProperty)
        reportWarning(tr("Intensity channel not found"));
    m_colorComponent = 3;
    m_parseMode = ChannelBodyMode;
}
