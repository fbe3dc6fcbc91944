#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDSceneNode;
class FCDTAim;

// Reads an aim constraint. Its target node may come later in the file, so
// the handler finds it in PostProcess and lives on the post-process list.
class OXACOLLADA_EXPORT FASTransformAim : public FASPostProcessed<FASDocObject> {
public:
    FASTransformAim(FASImportDocument& importDocument, FCDTAim* aim);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

    // The node a "#id" target names; warning 195 when there is none.
    static FCDSceneNode* FindTargetNode(FCDocument* document, const std::string& target);

private:
    FCDTAim* m_aim;
    std::string m_target;
};
