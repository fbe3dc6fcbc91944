/*
 * Matches a capsule's child elements to setters: height is read as one float, the radius as an
 * FMVector2, and other names push no handler.
 */
#include "fasanalyticalcapsule.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrycapsule.h"

// radiusElement is stored as a bare pointer, so the text must outlive the handler, as string
// literals do.
FASAnalyticalCapsule::FASAnalyticalCapsule(FASImportDocument& importDocument, FCDGeometryCapsule* capsule,
                                           const char* radiusElement)
    : FASAnalytical(importDocument, capsule), m_capsule(capsule), m_radiusElement(radiusElement)
{
}

bool FASAnalyticalCapsule::ChildElement(const char* name, const char**)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "height") == 0)
        PushChild(new FASPrimitiveMutator<FCDGeometryCapsule, float, float>(document, m_capsule, &FCDGeometryCapsule::SetHeight));
    else if (std::strcmp(name, m_radiusElement) == 0)
        PushChild(new FASPrimitiveMutator<FCDGeometryCapsule, FMVector2>(document, m_capsule, &FCDGeometryCapsule::SetRadius));
    return true;
}
