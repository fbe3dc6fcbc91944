/*
 * Collects the image ids that an initialiser's children name. The shared ChildElement asks the
 * concrete kind, through AcceptChild, whether it knows the child, and then appends the child's
 * reference to the surface reader's list. For cubes and volumes, accepting a child also records
 * which layout the initialiser uses.
 */
#include "fasinitreferences.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametersurfaceinitvolume.h"
#include "fuerror.h"

bool FASInitReferences::ChildElement(const char* name, const char** attributes)
{
    // Accepting comes before the reference is looked up, so a known child without "ref" still sets
    // the kind and only its id is missing.
    if (!AcceptChild(name)) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
        return true;
    }
    if (const char* ref = FindAttribute(attributes, "ref"))
        m_imageIds.emplace_back(ref);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::EMPTY_IMAGE_NAME, GetLineNumber());
    return true;
}

// Six "face" children set FACE six times and add six ids in document order; if the names are
// mixed, the last accepted one decides the kind.
bool FASInitCube::AcceptChild(const char* name)
{
    using Cube = FCDEffectParameterSurfaceInitCube;
    if (std::strcmp(name, "all") == 0)
        m_initialiser->cubeKind = Cube::ALL;
    else if (std::strcmp(name, "primary") == 0)
        m_initialiser->cubeKind = Cube::PRIMARY;
    else if (std::strcmp(name, "face") == 0)
        m_initialiser->cubeKind = Cube::FACE;
    else
        return false;
    return true;
}

bool FASInitVolume::AcceptChild(const char* name)
{
    using Volume = FCDEffectParameterSurfaceInitVolume;
    if (std::strcmp(name, "all") == 0)
        m_initialiser->volumeKind = Volume::ALL;
    else if (std::strcmp(name, "primary") == 0)
        m_initialiser->volumeKind = Volume::PRIMARY;
    else
        return false;
    return true;
}

// There is no kind to record here, so the name check is all that is needed.
bool FASInitPlanar::AcceptChild(const char* name)
{
    return std::strcmp(name, "all") == 0;
}
