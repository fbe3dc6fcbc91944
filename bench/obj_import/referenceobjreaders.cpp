#include "referenceobjreaders.h"

// The anchors folder's one-call wrappers, with both readers' implementations.
#include "objanchors.h"

std::size_t readWithRapidobj(const char* file)
{
    return anchorRapidobj(file);
}

std::size_t readWithFastObj(const char* file)
{
    return anchorFastobj(file);
}
