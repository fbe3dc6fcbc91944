#include "tnodeparts.h"

#include "tlibrarynodeparts.h"

namespace {

TLibraryNodeParts g_libraryNodeParts;

} // namespace

// Constant-initialised, so it is in place before any other file's static
// initialisation could install a maker of its own.
template <> TNodeParts* TInstalledParts<TNodeParts>::s_installed = &g_libraryNodeParts;
