/*
 * Resolves reference texts and model instances, and walks the models reachable from one model with
 * a list of its own instead of recursion.
 */
#include "fasphysicsreference.h"

#include <set>
#include <vector>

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

bool FASPhysicsReference::IsMadeOf(FCDPhysicsModel* model, const FCDPhysicsModel* part)
{
    std::set<const FCDPhysicsModel*> seen;
    std::vector<FCDPhysicsModel*> waiting{model};
    while (!waiting.empty()) {
        FCDPhysicsModel* next = waiting.back();
        waiting.pop_back();
        // Compared before the null test, so a null part matches a null model.
        if (next == part)
            return true;
        // The insert fails for a model met before, so its instances are listed only once and a
        // ring runs dry.
        if (next == nullptr || !seen.insert(next).second)
            continue;
        for (size_t i = 0; i < next->GetInstanceCount(); ++i)
            waiting.push_back(ModelOf(next->GetInstance(i)));
    }
    return false;
}
