/*
 * Accepts a bounding box text by its item count and keeps the earlier box when refused.
 */
#include "fcdscenenodelod.h"

#include "fustringconversion.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSceneNodeLOD, FCDSceneNode)

bool FCDSceneNodeLOD::SetBoundingBox(const std::string& text)
{
    if (FUStringConversion::ToStringList(text).size() != 32)
        return false;
    m_boundingBox = text;
    SetDirtyFlag();
    return true;
}
