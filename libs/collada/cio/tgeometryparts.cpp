#include "tgeometryparts.h"

#include "tlibrarygeometryparts.h"

namespace {

TLibraryGeometryParts g_libraryGeometryParts;
// Constant-initialised, so it is in place before any other file's static
// initialisation could install a maker of its own.
TGeometryParts* g_installedGeometryParts = &g_libraryGeometryParts;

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
