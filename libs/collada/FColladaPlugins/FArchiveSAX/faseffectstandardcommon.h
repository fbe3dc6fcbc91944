#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectStandard;

// Reads the technique of "profile_COMMON": its shading model, parameters
// and extra. A technique without a shading model is reported and read as
// Lambert.
class OXACOLLADA_EXPORT FASEffectStandardCommon : public FASDocObject {
public:
    FASEffectStandardCommon(FASImportDocument& importDocument, FCDEffectStandard* profile);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDEffectStandard* m_profile;
    bool m_sidPushed = false;
    bool m_idPushed = false;
};
