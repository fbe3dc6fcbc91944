#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDEmitterInstance;

// Reads an emitter instance: the force fields it is bound to and the
// geometry it emits. A binding names a node and a force field instanced
// there ("#node/field"); it is settled once the file is read.
class OXACOLLADA_EXPORT FASEmitterInstance : public FASEntityInstance {
public:
    FASEmitterInstance(FASImportDocument& importDocument, FCDEmitterInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    bool BindForceField(const std::string& binding);

    FCDEmitterInstance* m_emitterInstance;
    std::vector<std::string> m_forceFieldBindings;
};
