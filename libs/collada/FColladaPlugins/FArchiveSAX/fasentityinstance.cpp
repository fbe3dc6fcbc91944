/*
 * Reads an instance element in two stages. While the element is open, its url, sid, name and extra
 * are stored and a sid scope is held. PostProcess then resolves the entity and, if its extra names
 * a target, adds an aim transform to the instancing node.
 */
#include "fasentityinstance.h"

#include <cstring>

#include "fascodes.h"
#include "fasextra.h"
#include "fasimportdocument.h"
#include "fastransformaim.h"
#include "fcdenode.h"
#include "fcdentityinstance.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdscenenode.h"
#include "fcdtaim.h"
#include "fuerror.h"
#include "fuuri.h"

namespace {

// Searches the techniques of the extra's unnamed type in order and returns the first "target"
// node, or null when there is none.
FCDENode* FindTargetNode(FCDEntity* entity)
{
    FCDEType* type = entity->GetExtra()->FindType(std::string());
    if (type == nullptr)
        return nullptr;
    for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
        if (FCDENode* node = type->GetTechnique(i)->FindChildNode("target"))
            return node;
    return nullptr;
}

} // namespace

FASEntityInstance::FASEntityInstance(FASImportDocument& importDocument, FCDEntityInstance* instance)
    : FASPostProcessed(importDocument), m_instance(instance)
{
}

bool FASEntityInstance::BeginElement(const char*, const char** attributes)
{
    const char* sid = nullptr;
    // Attributes come as name and value pairs ended by a null name, hence the step of two. A null
    // array is treated as empty.
    for (const char** attribute = attributes; attribute != nullptr && attribute[0] != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], "url") == 0)
            m_instance->GetEntityReference()->SetUri(FUUri(attribute[1]));
        else if (std::strcmp(attribute[0], "sid") == 0)
            sid = attribute[1];
        else if (std::strcmp(attribute[0], "name") == 0)
            m_instance->SetName(attribute[1]);
    }
    if (sid != nullptr)
        m_instance->SetWantedSubId(sid);
    // A missing sid is pushed as null, because EndElement pops one entry for each element.
    GetImportDocument().PushSid(sid);
    return true;
}

bool FASEntityInstance::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "extra") == 0)
        PushChild(new FASExtra(GetImportDocument(), m_instance->GetExtra()));
    return true;
}

bool FASEntityInstance::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}

bool FASEntityInstance::PostProcess()
{
    // The entity of an external reference is not asked for, so its target, if it has one, adds no
    // aim here.
    if (m_instance->IsExternalReference())
        return true;
    // Material and emitted instances belong to no node that could aim.
    FCDSceneNode* node = m_instance->GetParent();
    FCDEntity* entity = m_instance->GetEntity();
    FCDENode* target = entity != nullptr && node != nullptr ? FindTargetNode(entity) : nullptr;
    if (target == nullptr)
        return true;
    auto* aim = static_cast<FCDTAim*>(node->AddTransform(FCDTransform::AIM));
    const FUUri uri(target->GetContent());
    // The target must lie in this document: "#cam" is local with the fragment "cam" and is looked
    // up as "#cam". Another file's url, or an empty fragment, gives a warning and no lookup.
    if (uri.IsLocalReference() && !uri.GetFragment().empty())
        aim->SetTargetNode(FASTransformAim::FindTargetNode(GetDocument(), "#" + uri.GetFragment()));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::EXTERNAL_REFERENCE_UNSUPPORTED, 0);
    // Every instance of the entity aims at the target; the node goes after all of them.
    GetImportDocument().ReleaseAfterPostProcess(target);
    return true;
}
