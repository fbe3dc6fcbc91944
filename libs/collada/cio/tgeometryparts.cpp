#include "tgeometryparts.h"

namespace {

TGeometryParts* g_installedGeometryParts = nullptr;

} // namespace

TGeometryParts* TGeometryParts::Installed()
{
    return g_installedGeometryParts;
}

TGeometryParts* TGeometryParts::Install(TGeometryParts* parts)
{
    TGeometryParts* before = g_installedGeometryParts;
    g_installedGeometryParts = parts;
    return before;
}
