#include "fasgeometryanalyticaltechnique.h"

#include <cstring>

#include "fasattributes.h"

bool FASGeometryAnalyticalTechnique::ChildElement(const char* name, const char** attributes)
{
    const char* profile = std::strcmp(name, "technique") == 0 ? FindAttribute(attributes, "profile") : nullptr;
    if (profile != nullptr && std::strcmp(profile, "FCOLLADA") == 0)
        PushChild(new FASGeometryAnalyticalTechnique(GetImportDocument(), m_geometry));
    return true;
}
