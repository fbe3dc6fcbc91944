#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDLight;

// Reads a light type element: colour, attenuations and fall-off, whichever
// the type. At its end each attenuation factor below 1 is replaced by its
// reciprocal (0 becomes infinity), as the kit keeps them.
class OXACOLLADA_EXPORT FASLightParameters : public FASDocObject {
public:
    FASLightParameters(FASImportDocument& importDocument, FCDLight* light) : FASDocObject(importDocument), m_light(light) {}

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDLight* m_light;
};
