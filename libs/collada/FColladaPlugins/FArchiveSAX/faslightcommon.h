#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDLight;

// Reads the common technique of a light: the light type element sets the
// type and holds the light's parameters.
class OXACOLLADA_EXPORT FASLightCommon : public FASDocObject {
public:
    FASLightCommon(FASImportDocument& importDocument, FCDLight* light) : FASDocObject(importDocument), m_light(light) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDLight* m_light;
};
