#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasobject.h"

// Reads a morph's "targets" element: which sources hold the target
// geometries and their weights.
class OXACOLLADA_EXPORT FASMorphTargets : public FASObject {
public:
    FASMorphTargets(std::string& weightsSourceId, std::string& targetsSourceId)
        : m_weightsSourceId(weightsSourceId), m_targetsSourceId(targetsSourceId)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    std::string& m_weightsSourceId;
    std::string& m_targetsSourceId;
};
