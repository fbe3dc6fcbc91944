/*
 * Puts an analytical shape found in the extra on level 0 of the geometry.
 */
#include "fasgeometryanalyticaltechnique.h"

#include <cstring>

#include "fasanalytical.h"
#include "fasattributes.h"

bool FASGeometryAnalyticalTechnique::ChildElement(const char* name, const char** attributes)
{
    // The "FCOLLADA" technique gets a second handler of this same class, so shapes directly in the
    // extra and shapes inside the technique take the same path.
    const char* profile = std::strcmp(name, "technique") == 0 ? FindAttribute(attributes, "profile") : nullptr;
    if (profile != nullptr && std::strcmp(profile, "FCOLLADA") == 0)
        PushChild(new FASGeometryAnalyticalTechnique(GetImportDocument(), m_geometry));
    else if (FASAnalytical* shape = FASAnalytical::MakeGeometryShape(GetImportDocument(), m_geometry, name, 0))
        PushChild(shape);
    return true;
}
