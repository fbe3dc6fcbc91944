#pragma once

#include "OxaCollada_export.h"
#include "faseffectprofile.h"

class FCDEffectStandard;

// Reads "profile_COMMON": its technique, and what every profile holds.
class OXACOLLADA_EXPORT FASEffectStandard : public FASEffectProfile {
public:
    FASEffectStandard(FASImportDocument& importDocument, FCDEffectStandard* profile);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffectStandard* m_profile;
};
