#include "fcdeffectparametersurface.h"

#include "fcdimage.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameterSurface, FCDEffectParameter)

void FCDEffectParameterSurface::SetSurfaceType(const std::string& type)
{
    m_surfaceType = type;
    SetDirtyFlag();
}

std::vector<FCDImage*> FCDEffectParameterSurface::GetImages() const
{
    std::vector<FCDImage*> images;
    for (FCDImage* image : m_images)
        if (image != nullptr)
            images.push_back(image);
    return images;
}

void FCDEffectParameterSurface::AddImage(FCDImage* image)
{
    if (image == nullptr)
        return;
    m_images.emplace_back(image);
    SetDirtyFlag();
}

FCDEffectParameterSurface::FCDEffectParameterSurface(FCDocument* document) : FCDEffectParameter(document) {}

FCDEffectParameterSurface::~FCDEffectParameterSurface() = default;

void FCDEffectParameterSurface::SetInitialization(FCDEffectParameterSurfaceInit* initializer)
{
    m_initializer.reset(initializer);
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetFormat(const std::string& format)
{
    m_format = format;
    SetDirtyFlag();
}

FCDFormatHint* FCDEffectParameterSurface::AddFormatHint()
{
    if (m_formatHint == nullptr)
        m_formatHint = std::make_unique<FCDFormatHint>();
    SetDirtyFlag();
    return m_formatHint.get();
}

void FCDEffectParameterSurface::SetSize(const FMVector3& size)
{
    m_size = size;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetViewportRatio(const float& ratio)
{
    m_viewportRatio = ratio;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetMipLevelCount(const uint32_t& levels)
{
    m_mipLevels = levels;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetGenerateMipMaps(const bool& generate)
{
    m_generateMipMaps = generate;
    SetDirtyFlag();
}
