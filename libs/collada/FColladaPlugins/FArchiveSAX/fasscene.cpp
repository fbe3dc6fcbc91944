/*
 * Turns the instance children of a scene into URIs on the document's entity references: one visual
 * scene root and any number of physics scenes.
 */
#include "fasscene.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fcdentityreference.h"
#include "fcdocument.h"
#include "fuerror.h"
#include "fuuri.h"

bool FASScene::ChildElement(const char* name, const char** attributes)
{
    // Only the first visual scene matches; a second one ends in the unexpected-element warning.
    const bool visual = std::strcmp(name, "instance_visual_scene") == 0 && !m_hasVisualScene;
    const bool physics = std::strcmp(name, "instance_physics_scene") == 0;
    if (!visual && !physics) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
        return true;
    }
    // Set before the URL check, so a first instance with an empty URL still uses up the slot.
    m_hasVisualScene |= visual;
    const FUUri uri(FindAttributeText(attributes, "url"));
    if (uri.IsEmpty()) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::INVALID_URI, GetLineNumber());
        return true;
    }
    if (visual)
        GetDocument()->GetVisualSceneRootReference()->SetUri(uri);
    else
        GetDocument()->AddPhysicsSceneInstanceReference()->SetUri(uri);
    return true;
}
