/*
 * Child handlers write the values into members of this object, and PostProcess hands them to the
 * node together.
 */
#include "fasnodetechniquelodinfo.h"

#include <cstring>

#include "fasimportdocument.h"
#include "fasprimitivedirect.h"
#include "fcdscenenodelod.h"

// The node passed in must already be an FCDSceneNodeLOD, as the cast is not checked.
FASNodeTechniqueLODInfo::FASNodeTechniqueLODInfo(FASImportDocument& importDocument, FCDSceneNode* node)
    : FASPostProcessed(importDocument), m_node(static_cast<FCDSceneNodeLOD*>(node))
{
}

bool FASNodeTechniqueLODInfo::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "min_lod_pixels") == 0)
        PushChild(new FASPrimitiveDirect<float>(GetImportDocument(), m_minPixels));
    else if (std::strcmp(name, "max_lod_pixels") == 0)
        PushChild(new FASPrimitiveDirect<float>(GetImportDocument(), m_maxPixels));
    else if (std::strcmp(name, "lod_bounding_box") == 0)
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_boundingBox));
    return true;
}

bool FASNodeTechniqueLODInfo::PostProcess()
{
    // All three are set even if their elements were absent: a missing pixel limit arrives as -1
    // and a missing box as an empty string.
    m_node->SetMinPixels(m_minPixels);
    m_node->SetMaxPixels(m_maxPixels);
    m_node->SetBoundingBox(m_boundingBox);
    return true;
}
