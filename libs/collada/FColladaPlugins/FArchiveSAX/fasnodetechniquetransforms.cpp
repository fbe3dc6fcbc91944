/*
 * Puts quaternion, aim and path transforms back among a node's transforms. The node's plain
 * transforms must be there already, because each insert position counts them, and the elements
 * must be handled in file order, because the position is shifted by the number added so far.
 */
#include "fasnodetechniquetransforms.h"

#include <cstring>

#include "fasattributes.h"
#include "fastransform.h"
#include "fastransformaim.h"
#include "fastransformpath.h"
#include "fcdscenenode.h"
#include "fcdtaim.h"
#include "fcdtpath.h"
#include "fustringconversion.h"

FASNodeTechniqueTransforms::FASNodeTechniqueTransforms(FASImportDocument& importDocument, FCDSceneNode* node)
    : FASDocObject(importDocument), m_node(node)
{
}

bool FASNodeTechniqueTransforms::ChildElement(const char* name, const char** attributes)
{
    int type = -1;
    if (std::strcmp(name, "quaternion") == 0)
        type = FCDTransform::QUATERNION;
    else if (std::strcmp(name, "aim_constraint") == 0)
        type = FCDTransform::AIM;
    else if (std::strcmp(name, "path_constraint") == 0)
        type = FCDTransform::PATH;
    // Other elements are skipped and don't count as added.
    if (type < 0)
        return true;

    const char* insert = FindAttribute(attributes, "transform_insert");
    int position = -1;
    if (insert != nullptr) {
        // With three plain transforms, an insert of 0 goes to 0; a following insert of 2 goes to 2
        // + 1 = 3, between the second and third plain ones, the node then holding four.
        const size_t index = size_t(FUStringConversion::ToUInt32(std::string(insert))) + m_added;
        // An index past the transforms appends.
        if (index <= m_node->GetTransformCount())
            position = int(index);
    }
    ++m_added;
    FCDTransform* transform = m_node->AddTransform(type, position);
    if (type == FCDTransform::AIM)
        PushChild(new FASTransformAim(GetImportDocument(), static_cast<FCDTAim*>(transform)));
    else if (type == FCDTransform::PATH)
        PushChild(new FASTransformPath(GetImportDocument(), static_cast<FCDTPath*>(transform)));
    else
        PushChild(new FASTransform(GetImportDocument(), transform));
    return true;
}
