#include "fasphysicsreference.h"

#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"

std::string FASPhysicsReference::IdOf(const std::string& reference)
{
    return !reference.empty() && reference[0] == '#' ? reference.substr(1) : reference;
}

FCDPhysicsModel* FASPhysicsReference::ModelOf(FCDPhysicsModelInstance* instance)
{
    return instance != nullptr ? dynamic_cast<FCDPhysicsModel*>(instance->GetEntity()) : nullptr;
}
