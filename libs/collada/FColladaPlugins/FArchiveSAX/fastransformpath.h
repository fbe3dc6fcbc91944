#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDTPath;

// Reads a path constraint: weighted target nodes, found in PostProcess
// like an aim's, and the percent travelled along the path.
class OXACOLLADA_EXPORT FASTransformPath : public FASPostProcessed<FASDocObject> {
public:
    FASTransformPath(FASImportDocument& importDocument, FCDTPath* path);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    FCDTPath* m_path;
    std::vector<std::string> m_targets;
    std::vector<float> m_weights;
};
