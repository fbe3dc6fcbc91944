/*
 * Fills a path transform from its element, keeping two parallel lists, target texts and weights,
 * while the children are parsed. PostProcess then resolves each text through the aim handler's
 * FindTargetNode and adds it with its weight.
 */
#include "fastransformpath.h"

#include <cstring>

#include "fasattributes.h"
#include "fasimportdocument.h"
#include "fasprimitiveanimatable.h"
#include "fasprimitivedirect.h"
#include "fastransformaim.h"
#include "fcdtpath.h"
#include "fustringconversion.h"

FASTransformPath::FASTransformPath(FASImportDocument& importDocument, FCDTPath* path)
    : FASPostProcessed(importDocument), m_path(path)
{
}

bool FASTransformPath::BeginElement(const char*, const char** attributes)
{
    const char* sid = FindAttribute(attributes, "sid");
    m_path->SetSubId(sid != nullptr ? sid : "");
    GetImportDocument().PushSid(sid);
    return true;
}

bool FASTransformPath::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "target") == 0) {
        const char* weight = FindAttribute(attributes, "weight");
        m_weights.push_back(weight != nullptr ? FUStringConversion::ToFloat(std::string(weight)) : 1.0f);
        // The child handler keeps writing to this string, and a later emplace_back may move it;
        // that is harmless because a sibling target starts only after this one has ended.
        m_targets.emplace_back();
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_targets.back()));
    } else if (std::strcmp(name, "percent_along") == 0) {
        PushChild(new FASPrimitiveAnimatable<float, 0>(GetImportDocument(), m_path->GetPercentAlong()));
    }
    return true;
}

bool FASTransformPath::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}

bool FASTransformPath::PostProcess()
{
    // Both lists grow together in ChildElement, so index i is valid in each.
    for (size_t i = 0; i < m_targets.size(); ++i)
        m_path->AddTarget(FASTransformAim::FindTargetNode(GetDocument(), m_targets[i]), m_weights[i]);
    return true;
}
