#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"
#include "futrackedptr.h"

class FASDataSource;
#include "fcdskincontroller.h"

// Reads a controller's "skin": bind-shape matrix, joints with their inverse
// bind matrices and per-vertex influences, built when the element ends. The
// target geometry may come later in the file, so it is linked in the
// post-process pass.
class OXACOLLADA_EXPORT FASSkin : public FASPostProcessed<FASDocObject> {
public:
    FASSkin(FASImportDocument& importDocument, FCDSkinController* skin);
    ~FASSkin() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    const FASDataSource* FindSource(const std::string& id) const;
    void BuildInfluences(const FASDataSource& joints, const FASDataSource& weights);

    // A later skin or morph of the same controller releases this one.
    FUTrackedPtr<FCDSkinController> m_skin;
    std::string m_target;
    std::vector<std::unique_ptr<FASDataSource>> m_sources;
    std::string m_jointSourceId;
    std::string m_bindPoseSourceId;
    std::string m_weightSourceId;
    std::vector<int32_t> m_weightIndices;
    std::vector<int32_t> m_jointIndices;
    std::vector<uint32_t> m_vertexCounts;
};
