#include "tnodeparts.h"

#include "tlibrarynodeparts.h"

namespace {

TLibraryNodeParts g_libraryNodeParts;
// Constant-initialised, so it is in place before any other file's static
// initialisation could install a maker of its own.
TNodeParts* g_installedNodeParts = &g_libraryNodeParts;

} // namespace

TNodeParts* TNodeParts::Installed()
{
    return g_installedNodeParts;
}

TNodeParts* TNodeParts::Install(TNodeParts* parts)
{
    TNodeParts* before = g_installedNodeParts;
    g_installedNodeParts = parts;
    return before;
}
