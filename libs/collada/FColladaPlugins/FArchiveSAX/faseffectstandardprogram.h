#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectStandard;

// Reads a shading model ("constant", "lambert", "phong", "blinn") or an
// extra technique that adds channels to it. At the end of a shading model,
// transparency and reflection that were not given take their defaults.
class OXACOLLADA_EXPORT FASEffectStandardProgram : public FASDocObject {
public:
    FASEffectStandardProgram(FASImportDocument& importDocument, FCDEffectStandard* profile, bool common)
        : FASDocObject(importDocument), m_profile(profile), m_common(common)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDEffectStandard* m_profile;
    bool m_common;
    bool m_transparencySeen = false;
    bool m_reflectionSeen = false;
    bool m_refractionSeen = false;
    std::string m_faceted, m_doubleSided, m_wireframe, m_faceMap;
};
