/*
 * Writes one transform as an element chosen by its type. Plain kinds and the quaternion hold their
 * numbers as text, while aim and path constraints hold child elements for their targets and their
 * one animatable value. That split also decides where an animation is registered: on the element
 * itself or on the constraint's child. Attributes are all added before the content, as the start
 * tag closes with the first text or child.
 */
#include "faswtransform.h"

#include <memory>
#include <string>

#include "fasexportdocument.h"
#include "fastransform.h"
#include "faswanimatablevalue.h"
#include "fcdscenenode.h"
#include "fcdtaim.h"
#include "fcdtpath.h"
#include "fcdtransform.h"

namespace {

struct TransformNames {
    // Both point to string literals, so the struct can be copied and returned freely.
    const char* element;
    // Used only for an animated transform without a sid of its own, since an animation needs a
    // name to target.
    const char* defaultSid;
};

TransformNames NamesOf(FCDTransform::Type type)
{
    switch (type) {
    case FCDTransform::TRANSLATION:
        return {"translate", "translation"};
    case FCDTransform::ROTATION:
        return {"rotate", "rotation"};
    case FCDTransform::QUATERNION:
        return {"quaternion", "quaternion"};
    case FCDTransform::SCALE:
        return {"scale", "scale"};
    case FCDTransform::MATRIX:
        return {"matrix", "transform"};
    case FCDTransform::LOOKAT:
        return {"lookat", "lookAt"};
    case FCDTransform::SKEW:
        return {"skew", "skew"};
    case FCDTransform::AIM:
        return {"aim_constraint", "roll"};
    case FCDTransform::PATH:
        return {"path_constraint", "traveled"};
    default:
        return {"transform", "transform"};
    }
}

std::string NodeReference(const FCDSceneNode* node)
{
    return "#" + node->GetDaeId();
}

} // namespace

FASWTransform::FASWTransform(FASExportDocument& exportDocument, FCDTransform* transform, int insertIndex)
    : FASWDocObject(exportDocument), m_transform(transform), m_insertIndex(insertIndex)
{
}

// Gives other code the element name without a writer object, from the same table that Write uses.
const char* FASWTransform::ElementOf(const FCDTransform* transform)
{
    return NamesOf(transform->GetType()).element;
}

void FASWTransform::Write()
{
    // A transient transform leaves no trace in the output, not even an empty element.
    if (m_transform->IsTransient())
        return;
    const FCDTransform::Type type = m_transform->GetType();
    const TransformNames names = NamesOf(type);
    OpenElement(names.element);
    const std::string& sid = m_transform->GetSubId();
    const bool constraint = type == FCDTransform::AIM || type == FCDTransform::PATH;
    // A constraint's animated value is its child element's, registered there.
    if (!constraint && m_transform->IsAnimated())
        GetExportDocument().RegisterAnimated(&m_transform->GetAnimatedParameter(), sid.empty() ? names.defaultSid : sid.c_str());
    else if (!sid.empty())
        AddAttribute("sid", sid);
    // These are the kinds the scene node writes into an extra, away from their place among the
    // other transforms, so they carry their index along. The cast expects an index that is not
    // negative.
    if (type == FCDTransform::QUATERNION || constraint)
        AddUIntAttribute("transform_insert", uint32_t(m_insertIndex));
    if (type == FCDTransform::AIM)
        WriteAim();
    else if (type == FCDTransform::PATH)
        WritePath();
    else
        AddNumbers(FASTransform::GetValues(m_transform));
    CloseElement();
}

void FASWTransform::WriteAim()
{
    auto* aim = static_cast<FCDTAim*>(m_transform);
    // The value below is written within the constraint's sid scope, so the push and the pop must
    // enclose it.
    GetExportDocument().PushSid(aim->GetSubId());
    if (const FCDSceneNode* target = aim->GetTargetNode())
        OpenElement("target", NodeReference(target));
    WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), "roll", aim->GetRoll(), "roll"));
    GetExportDocument().PopSid();
}

void FASWTransform::WritePath()
{
    auto* path = static_cast<FCDTPath*>(m_transform);
    GetExportDocument().PushSid(path->GetSubId());
    for (size_t i = 0; i < path->GetTargetCount(); ++i) {
        const FCDSceneNode* target = path->GetTargetNode(i);
        // A missing node drops its weight as well, so the weights written always pair with a
        // target.
        if (target == nullptr)
            continue;
        // Opened without a text because the weight attribute has to go in before the reference.
        OpenElement("target");
        AddFloatAttribute("weight", path->GetWeight(i));
        AddText(NodeReference(target));
        CloseElement();
    }
    WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), "percent_along", path->GetPercentAlong(), "traveled"));
    GetExportDocument().PopSid();
}
