/*
 * Routes a cylinder's child elements to setters on m_cylinder, taking the height as a single float
 * and the radius as a pair; unknown names return true with nothing pushed.
 */
#include "fasanalyticalcylinder.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrycylinder.h"

// The characters of radiusElement are not copied: the caller's string must stay alive as long as
// the handler.
FASAnalyticalCylinder::FASAnalyticalCylinder(FASImportDocument& importDocument, FCDGeometryCylinder* cylinder,
                                             const char* radiusElement)
    : FASAnalytical(importDocument, cylinder), m_cylinder(cylinder), m_radiusElement(radiusElement)
{
}

bool FASAnalyticalCylinder::ChildElement(const char* name, const char**)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "height") == 0)
        PushChild(
            new FASPrimitiveMutator<FCDGeometryCylinder, float, float>(document, m_cylinder, &FCDGeometryCylinder::SetHeight));
    else if (std::strcmp(name, m_radiusElement) == 0)
        PushChild(new FASPrimitiveMutator<FCDGeometryCylinder, FMVector2>(document, m_cylinder, &FCDGeometryCylinder::SetRadius));
    return true;
}
