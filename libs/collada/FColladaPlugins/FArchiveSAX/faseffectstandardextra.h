#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectStandard;

// Reads the "extra" of the common technique: techniques of the FCOLLADA,
// MAYA and MAX3D profiles add to the shading model; others are kept as
// generic extra techniques of the profile.
class OXACOLLADA_EXPORT FASEffectStandardExtra : public FASDocObject {
public:
    FASEffectStandardExtra(FASImportDocument& importDocument, FCDEffectStandard* profile)
        : FASDocObject(importDocument), m_profile(profile)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffectStandard* m_profile;
};
