/*
 * Fills an effect surface from its child elements. Plain values reach the surface through setter
 * handlers, while the init elements share one initialiser object, fetched or made by Initialiser.
 * Handlers for initialisers that name images write the ids into m_imageIds, which PostProcess
 * later turns into images on the surface, so this object and its list must outlive the element.
 */
#include "fassurface.h"

#include <cstring>

#include "fascodes.h"
#include "fasformathint.h"
#include "fasimportdocument.h"
#include "fasinitastarget.h"
#include "fasinitfrom.h"
#include "fasinitreferences.h"
#include "fasprimitivemutator.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitastarget.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fcdeffectparametersurfaceinitvolume.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fuerror.h"

namespace {

using Init = FCDEffectParameterSurfaceInit;

// Kinds with data of their own get a subclass, and the casts in ChildElement rely on this pairing
// of kind and class. AS_NULL and PLANAR carry nothing beyond the kind, so the base class serves
// for them.
Init* MakeSurfaceInitialiser(Init::Kind kind)
{
    switch (kind) {
    case Init::FROM:
        return new FCDEffectParameterSurfaceInitFrom();
    case Init::AS_TARGET:
        return new FCDEffectParameterSurfaceInitAsTarget();
    case Init::CUBE:
        return new FCDEffectParameterSurfaceInitCube();
    case Init::VOLUME:
        return new FCDEffectParameterSurfaceInitVolume();
    case Init::AS_NULL:
    case Init::PLANAR:
        break;
    }
    return new Init(kind);
}

} // namespace

FASSurface::FASSurface(FASImportDocument& importDocument, FCDEffectParameterSurface* surface)
    : FASPostProcessed(importDocument), m_surface(surface)
{
}

// The first init element decides the kind. A second "init_from" after an "init_from" gets the same
// object back, while an "init_cube" after an "init_from" is reported and yields null.
Init* FASSurface::Initialiser(Init::Kind kind)
{
    Init* current = m_surface->GetInitialization();
    if (current == nullptr) {
        current = MakeSurfaceInitialiser(kind);
        m_surface->SetInitialization(current);
    }
    if (current->GetKind() != kind) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
        return nullptr;
    }
    return current;
}

bool FASSurface::ChildElement(const char* name, const char**)
{
    using Surface = FCDEffectParameterSurface;
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "init_from") == 0) {
        // The cast holds because Initialiser returns either an initialiser of the requested kind
        // or null. On null no handler is pushed, so a clashing element adds no image ids.
        if (auto* from = static_cast<FCDEffectParameterSurfaceInitFrom*>(Initialiser(Init::FROM)))
            PushChild(new FASInitFrom(from, m_imageIds));
    } else if (std::strcmp(name, "init_as_null") == 0) {
        // The kind alone says everything here, so no handler is pushed and the returned pointer is
        // not needed.
        Initialiser(Init::AS_NULL);
    } else if (std::strcmp(name, "init_as_target") == 0) {
        if (auto* target = static_cast<FCDEffectParameterSurfaceInitAsTarget*>(Initialiser(Init::AS_TARGET)))
            PushChild(new FASInitAsTarget(target));
    } else if (std::strcmp(name, "init_cube") == 0) {
        if (auto* cube = static_cast<FCDEffectParameterSurfaceInitCube*>(Initialiser(Init::CUBE)))
            PushChild(new FASInitCube(cube, m_imageIds));
    } else if (std::strcmp(name, "init_volume") == 0) {
        if (auto* volume = static_cast<FCDEffectParameterSurfaceInitVolume*>(Initialiser(Init::VOLUME)))
            PushChild(new FASInitVolume(volume, m_imageIds));
    } else if (std::strcmp(name, "init_planar") == 0) {
        if (Initialiser(Init::PLANAR) != nullptr)
            PushChild(new FASInitPlanar(m_imageIds));
    } else if (std::strcmp(name, "size") == 0) {
        // Such a handler pairs the surface with one of its setters; the second template argument
        // is the type the element text is converted to and must suit that setter.
        PushChild(new FASPrimitiveMutator<Surface, FMVector3>(document, m_surface, &Surface::SetSize));
    } else if (std::strcmp(name, "viewport_ratio") == 0) {
        PushChild(new FASPrimitiveMutator<Surface, float>(document, m_surface, &Surface::SetViewportRatio));
    } else if (std::strcmp(name, "mip_levels") == 0) {
        PushChild(new FASPrimitiveMutator<Surface, uint32_t>(document, m_surface, &Surface::SetMipLevelCount));
    } else if (std::strcmp(name, "mipmap_generate") == 0) {
        PushChild(new FASPrimitiveMutator<Surface, bool>(document, m_surface, &Surface::SetGenerateMipMaps));
    } else if (std::strcmp(name, "format") == 0) {
        PushChild(new FASPrimitiveMutator<Surface, std::string>(document, m_surface, &Surface::SetFormat));
    } else if (std::strcmp(name, "format_hint") == 0) {
        // The hint is added to the surface as soon as the element is met, before its content has
        // been read.
        PushChild(new FASFormatHint(document, m_surface->AddFormatHint()));
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}

bool FASSurface::EndElement()
{
    // A surface without an initialiser draws a warning but is kept.
    if (m_surface->GetInitialization() == nullptr)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_ELEMENT, GetLineNumber());
    return true;
}

bool FASSurface::PostProcess()
{
    FCDLibrary<FCDImage>* images = GetDocument()->GetImageLibrary();
    for (const std::string& id : m_imageIds) {
        // An id without an image gets a warning and is passed over, so fewer images than ids may
        // be added; the rest keep the order in which the ids were collected.
        FCDImage* image = images->FindDaeId(id);
        if (image != nullptr)
            m_surface->AddImage(image);
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_URI_TARGET, 0);
    }
    return true;
}
