/*
 * Reads a light in two stages. While parsing, the common technique goes to its own handler and
 * other children to the entity base; at the element's end, recognised leaves of the extra replace
 * the light's values, along with the animation targets registered for them. A penumbra angle needs
 * its finished animation curve, so it is only remembered then and converted in PostProcess, which
 * the import document runs after linking the channels.
 */
#include "faslight.h"

#include <cstring>
#include <utility>
#include <vector>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "faslightcommon.h"
#include "fcdanimated.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlight.h"
#include "fcdlighttools.h"
#include "fustringconversion.h"

namespace {

const char* const PENUMBRA_ANGLE_NODE = "penumbra_angle";

// The light member an extra leaf of that name stands for, or null.
FCDParameterAnimatableFloat* LightMemberForNode(FCDLight& light, const std::string& name)
{
    // Built anew for each call, as the addresses belong to the given light. The last three names
    // are accepted only from extras; the common technique's reader does not know them.
    const std::pair<const char*, FCDParameterAnimatableFloat*> members[] = {
        {"falloff_exponent", &light.GetFallOffExponent()},
        {"falloff_angle", &light.GetFallOffAngle()},
        {"constant_attenuation", &light.GetConstantAttenuationFactor()},
        {"linear_attenuation", &light.GetLinearAttenuationFactor()},
        {"quadratic_attenuation", &light.GetQuadraticAttenuationFactor()},
        {"intensity", &light.GetIntensity()},
        {"outer_cone", &light.GetOuterAngle()},
        {"dropoff", &light.GetDropoff()},
    };
    for (const auto& member : members)
        if (name == member.first)
            return member.second;
    // Null tells the caller to leave the leaf in the extra.
    return nullptr;
}

} // namespace

FASLight::FASLight(FASImportDocument& importDocument, FCDLight* light) : FASPostProcessed(importDocument, light), m_light(light)
{
}

bool FASLight::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "light", FASCode::UNKNOWN_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

bool FASLight::ChildElement(const char* name, const char** attributes)
{
    // A "technique" directly below the light gets neither a handler nor the base's treatment; it
    // is simply passed over.
    if (std::strcmp(name, "technique_common") == 0)
        PushChild(new FASLightCommon(GetImportDocument(), m_light));
    else if (std::strcmp(name, "technique") != 0)
        return FASEntity::ChildElement(name, attributes);
    return true;
}

bool FASLight::EndElement()
{
    // By now all children have been read, so an extra value wins wherever it stood in the element:
    // a common falloff_angle of 45 and an extra one of 30 leave 30.
    TakeExtraValues();
    return FASEntity::EndElement();
}

void FASLight::TakeExtraValues()
{
    FCDEType* type = m_light->GetExtra()->FindType(std::string());
    if (type == nullptr)
        return;
    // Leaves are gathered before one is taken, so the walk does not depend on what taking a node
    // does to the child lists. Only direct children of a technique count; a node with children of
    // its own is skipped, and so are the nodes inside it.
    std::vector<FCDENode*> leaves;
    for (size_t i = 0; i < type->GetTechniqueCount(); ++i) {
        FCDETechnique* technique = type->GetTechnique(i);
        for (size_t j = 0; j < technique->GetChildNodeCount(); ++j)
            if (technique->GetChildNode(j)->GetChildNodeCount() == 0)
                leaves.push_back(technique->GetChildNode(j));
    }
    for (FCDENode* leaf : leaves) {
        // Left in the extra for now, since its animation is not linked yet. If several leaves have
        // this name, the last one is used.
        if (leaf->GetName() == PENUMBRA_ANGLE_NODE) {
            m_penumbra = leaf;
            continue;
        }
        FCDParameterAnimatableFloat* member = LightMemberForNode(*m_light, leaf->GetName());
        if (member == nullptr)
            continue;
        // The value is copied and the animation redirected before the leaf is given up, because
        // both steps read from the leaf.
        member->Set(FUStringConversion::ToFloat(leaf->GetContent()));
        // An animation that targets the extra value drives the light member.
        GetImportDocument().ReplaceAnimated(&leaf->GetAnimated(), member);
        ReleaseTakenNode(leaf);
    }
}

bool FASLight::PostProcess()
{
    FCDENode* penumbra = m_penumbra;
    if (penumbra == nullptr)
        return true;
    // The channels are linked by now, so an animated angle has its curve; an unanimated one passes
    // a null curve and only its value is converted.
    FCDAnimated* animated = penumbra->GetAnimated().GetAnimated();
    FCDLightTools::LoadPenumbra(m_light, FUStringConversion::ToFloat(penumbra->GetContent()),
                                animated != nullptr ? animated->GetCurve(0) : nullptr);
    ReleaseTakenNode(penumbra);
    // Cleared so that a further call would find nothing to convert.
    m_penumbra = nullptr;
    return true;
}
