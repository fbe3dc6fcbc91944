#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasgeometryinstance.h"

class FCDControllerInstance;

// Reads a controller instance: a geometry instance with its skeleton roots.
class OXACOLLADA_EXPORT FASControllerInstance : public FASGeometryInstance {
public:
    FASControllerInstance(FASImportDocument& importDocument, FCDControllerInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDControllerInstance* m_controllerInstance;
    std::vector<std::string> m_skeletons;
};
