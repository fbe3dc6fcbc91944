#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasgeometryinstance.h"

class FCDControllerInstance;
class FCDSceneNode;

// Reads a controller instance: a geometry instance with its skeleton roots.
// Once the file is read, the skin's joints are bound to the nodes found at
// or below those roots (the visual scene without roots), by sub-id when the
// skin named its joints, else by id.
class OXACOLLADA_EXPORT FASControllerInstance : public FASGeometryInstance {
public:
    FASControllerInstance(FASImportDocument& importDocument, FCDControllerInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    std::vector<FCDSceneNode*> FindSkeletonRoots() const;

    FCDControllerInstance* m_controllerInstance;
    std::vector<std::string> m_skeletons;
};
