/*
 * Collects an emitter instance's force field urls while its element is read and binds them in
 * PostProcess, when the nodes they name can be looked up. Emitted geometry goes to a flake reader
 * at once. Each child is also passed to the base class, which reads the extra.
 */
#include "fasemitterinstance.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasemitterinstanceflake.h"
#include "fcdemitterinstance.h"
#include "fcdentity.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fuerror.h"

FASEmitterInstance::FASEmitterInstance(FASImportDocument& importDocument, FCDEmitterInstance* instance)
    : FASEntityInstance(importDocument, instance), m_emitterInstance(instance)
{
}

bool FASEmitterInstance::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "bind_force_field") == 0) {
        if (const char* url = FindAttribute(attributes, "url"))
            m_forceFieldBindings.emplace_back(url);
    } else if (std::strcmp(name, "flake_geometry") == 0) {
        PushChild(new FASEmitterInstanceFlake(GetImportDocument(), m_emitterInstance));
    }
    return FASEntityInstance::ChildElement(name, attributes);
}

bool FASEmitterInstance::PostProcess()
{
    bool result = FASEntityInstance::PostProcess();
    // The call stands before "&& result", so the remaining bindings are still tried after one has
    // failed.
    for (const std::string& binding : m_forceFieldBindings)
        result = BindForceField(binding) && result;
    return result;
}

// False, reported, only when the instance named is not of a force field.
bool FASEmitterInstance::BindForceField(const std::string& binding)
{
    const size_t slash = binding.find('/');
    if (slash == std::string::npos)
        return true;
    // For "#node1/wind" the slash is at 6 and idStart is 1, so the node id is the 5 characters
    // "node1" and the field id is "wind". Without the "#" the id starts at 0.
    const size_t idStart = binding[0] == '#' ? 1 : 0;
    const FCDSceneNode* node = GetDocument()->FindSceneNode(binding.substr(idStart, slash - idStart));
    if (node == nullptr)
        return true;
    const std::string fieldId = binding.substr(slash + 1);
    for (size_t i = 0; i < node->GetInstanceCount(); ++i) {
        FCDEntityInstance* instance = node->GetInstance(i);
        if (instance->IsExternalReference() || instance->GetEntity() == nullptr)
            continue;
        // The first instance whose entity has this id decides the result; later ones with the same
        // id are not looked at.
        if (instance->GetEntity()->GetDaeId() != fieldId)
            continue;
        if (instance->GetEntityType() == FCDEntity::FORCE_FIELD)
            return m_emitterInstance->AddForceFieldInstance(instance);
        FUError::Error(FUError::ERROR_LEVEL, FASCode::INVALID_URI, 0);
        return false;
    }
    return true;
}
