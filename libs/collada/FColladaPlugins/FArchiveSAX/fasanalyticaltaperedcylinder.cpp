/*
 * Adds radius2 to what the cylinder handler reads; passing "radius1" to the base constructor makes
 * the base look for that name in place of its default "radius".
 */
#include "fasanalyticaltaperedcylinder.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrytaperedcylinder.h"

FASAnalyticalTaperedCylinder::FASAnalyticalTaperedCylinder(FASImportDocument& importDocument,
                                                           FCDGeometryTaperedCylinder* cylinder)
    : FASAnalyticalCylinder(importDocument, cylinder, "radius1"), m_cylinder(cylinder)
{
}

bool FASAnalyticalTaperedCylinder::ChildElement(const char* name, const char** attributes)
{
    // height and radius1 are left to the base, so radius2 is the one name handled here.
    if (std::strcmp(name, "radius2") != 0)
        return FASAnalyticalCylinder::ChildElement(name, attributes);
    PushChild(new FASPrimitiveMutator<FCDGeometryTaperedCylinder, FMVector2>(GetImportDocument(), m_cylinder,
                                                                             &FCDGeometryTaperedCylinder::SetRadius2));
    return true;
}
