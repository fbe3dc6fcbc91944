/*
 * Collects a plane's equation in m_equation while its child is read and splits it into normal and
 * distance at the end tag.
 */
#include "fasanalyticalplane.h"

#include <cstring>

#include "fasprimitivedirect.h"
#include "fcdgeometryplane.h"

FASAnalyticalPlane::FASAnalyticalPlane(FASImportDocument& importDocument, FCDGeometryPlane* plane)
    : FASAnalytical(importDocument, plane), m_plane(plane)
{
}

bool FASAnalyticalPlane::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "equation") == 0)
        PushChild(new FASPrimitiveDirect<FMVector4>(GetImportDocument(), m_equation));
    return true;
}

bool FASAnalyticalPlane::EndElement()
{
    // An equation of 0 1 0 5 gives the normal (0, 1, 0) and d 5.
    m_plane->SetNormal(FMVector3(m_equation.x, m_equation.y, m_equation.z));
    m_plane->SetD(m_equation.w);
    return true;
}
