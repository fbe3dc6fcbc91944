#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"
#include "fcdmorphcontroller.h"
#include "futrackedptr.h"

class FASDataSource;

// Reads a controller's "morph": its method, base target and weighted
// targets. The targets get their weights when the element ends; their
// geometries and the base target, which may come later in the file, in the
// post-process pass.
class OXACOLLADA_EXPORT FASMorpher : public FASPostProcessed<FASDocObject> {
public:
    FASMorpher(FASImportDocument& importDocument, FCDMorphController* morph);
    ~FASMorpher() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    // A later skin or morph of the same controller releases this one.
    FUTrackedPtr<FCDMorphController> m_morph;
    std::vector<std::unique_ptr<FASDataSource>> m_sources;
    std::string m_baseTarget;
    std::string m_weightsSourceId;
    std::string m_targetsSourceId;
    const FASDataSource* m_targetsSource = nullptr;
};
