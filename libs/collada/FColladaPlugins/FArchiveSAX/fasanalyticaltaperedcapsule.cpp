/*
 * Extends the capsule handler with a second radius: the base reads height and, through the name
 * given to it here, radius1.
 */
#include "fasanalyticaltaperedcapsule.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrytaperedcapsule.h"

FASAnalyticalTaperedCapsule::FASAnalyticalTaperedCapsule(FASImportDocument& importDocument, FCDGeometryTaperedCapsule* capsule)
    : FASAnalyticalCapsule(importDocument, capsule, "radius1"), m_capsule(capsule)
{
}

bool FASAnalyticalTaperedCapsule::ChildElement(const char* name, const char** attributes)
{
    // Every name but radius2 goes to the base, which matches height and radius1 and accepts the
    // rest.
    if (std::strcmp(name, "radius2") != 0)
        return FASAnalyticalCapsule::ChildElement(name, attributes);
    PushChild(new FASPrimitiveMutator<FCDGeometryTaperedCapsule, FMVector2>(GetImportDocument(), m_capsule,
                                                                            &FCDGeometryTaperedCapsule::SetRadius2));
    return true;
}
