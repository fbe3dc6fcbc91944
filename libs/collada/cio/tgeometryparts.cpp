#include "tgeometryparts.h"

#include "tlibrarygeometryparts.h"

namespace {

TLibraryGeometryParts g_libraryGeometryParts;

} // namespace

// Constant-initialised, so it is in place before any other file's static
// initialisation could install a maker of its own.
template <> TGeometryParts* TInstalledParts<TGeometryParts>::s_installed = &g_libraryGeometryParts;
