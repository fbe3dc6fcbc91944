/*
 * Adds an instance to the node for each known child element and pushes a handler that fills it.
 * Other elements get no handler and are skipped without a message.
 */
#include "fasnodetechniqueinstances.h"

#include <cstring>

#include "fasemitterinstance.h"
#include "fasentityinstance.h"
#include "fcdemitterinstance.h"
#include "fcdscenenode.h"

FASNodeTechniqueInstances::FASNodeTechniqueInstances(FASImportDocument& importDocument, FCDSceneNode* node)
    : FASDocObject(importDocument), m_node(node)
{
}

bool FASNodeTechniqueInstances::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "instance_force_field") == 0)
        PushChild(new FASEntityInstance(GetImportDocument(), m_node->AddInstance(FCDEntity::FORCE_FIELD)));
    else if (std::strcmp(name, "instance_emitter") == 0)
        PushChild(new FASEmitterInstance(GetImportDocument(),
                                         static_cast<FCDEmitterInstance*>(m_node->AddInstance(FCDEntity::EMITTER))));
    return true;
}
