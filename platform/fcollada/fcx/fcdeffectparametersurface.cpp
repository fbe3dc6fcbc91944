/*
 * Manages what a surface parameter holds beyond plain fields: tracked images, an owned initialiser
 * and an optional format hint.
 */
#include "fcdeffectparametersurface.h"

#include "fcdimage.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameterSurface, FCDEffectParameter)

void FCDEffectParameterSurface::AddImage(FCDImage* image)
{
    // A null image is dropped without marking the surface as changed.
    if (image == nullptr)
        return;
    m_images.emplace_back(image);
    SetDirtyFlag();
}

FCDEffectParameterSurface::FCDEffectParameterSurface(FCDocument* document) : FCDEffectParameter(document) {}

// Defined here, where the included header makes FCDImage a complete type for the tracked pointers.
FCDEffectParameterSurface::~FCDEffectParameterSurface() = default;

void FCDEffectParameterSurface::SetInitialization(FCDEffectParameterSurfaceInit* initializer)
{
    // Takes ownership and deletes the previous initialiser, so pointers to that one become
    // invalid. Null removes it.
    m_initializer.reset(initializer);
    SetDirtyFlag();
}

FCDFormatHint* FCDEffectParameterSurface::AddFormatHint()
{
    // Later calls return the same hint with its settings intact.
    if (m_formatHint == nullptr)
        m_formatHint = std::make_unique<FCDFormatHint>();
    SetDirtyFlag();
    return m_formatHint.get();
}
