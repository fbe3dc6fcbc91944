/*
 * Adds the trim group when the element begins, because each spline child needs the group's number
 * in m_group to add its own trim.
 */
#include "faspsurfacetrimgroup.h"

#include <cstring>

#include "fasspline.h"
#include "fcdgeometrynurbssurface.h"

bool FASPSurfaceTrimGroup::BeginElement(const char*, const char**)
{
    m_group = m_surface->AddTrimGroup();
    return true;
}

bool FASPSurfaceTrimGroup::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "spline") == 0)
        PushChild(new FASSpline(GetImportDocument(), nullptr, m_surface->AddTrim(m_group)));
    return true;
}
