#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEmitterInstance;

// Reads an emitter instance's flake_geometry: the geometry and controller
// instances it emits, a sprite being a geometry instance without entity.
class OXACOLLADA_EXPORT FASEmitterInstanceFlake : public FASDocObject {
public:
    FASEmitterInstanceFlake(FASImportDocument& importDocument, FCDEmitterInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEmitterInstance* m_instance;
};
