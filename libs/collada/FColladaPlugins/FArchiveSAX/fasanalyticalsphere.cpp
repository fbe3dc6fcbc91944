/*
 * Reads a sphere by pushing, for a radius child, a handler tied to FCDGeometrySphere::SetRadius
 * that takes one float; a child of another name gets no handler but is not reported as a failure.
 */
#include "fasanalyticalsphere.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrysphere.h"

FASAnalyticalSphere::FASAnalyticalSphere(FASImportDocument& importDocument, FCDGeometrySphere* sphere)
    : FASAnalytical(importDocument, sphere), m_sphere(sphere)
{
}

bool FASAnalyticalSphere::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "radius") == 0)
        PushChild(new FASPrimitiveMutator<FCDGeometrySphere, float, float>(GetImportDocument(), m_sphere,
                                                                           &FCDGeometrySphere::SetRadius));
    return true;
}
