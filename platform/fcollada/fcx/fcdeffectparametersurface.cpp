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

void FCDEffectParameterSurface::SetInitializer(Initializer initializer)
{
    m_initializer = initializer;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetFormat(const std::string& format)
{
    m_format = format;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetFormatHint(const std::string& hint)
{
    m_formatHint = hint;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetSize(const FMVector3& size)
{
    m_size = size;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetViewportRatio(float ratio)
{
    m_viewportRatio = ratio;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetMipLevelCount(uint32_t levels)
{
    m_mipLevels = levels;
    SetDirtyFlag();
}

void FCDEffectParameterSurface::SetGenerateMipMaps(bool generate)
{
    m_generateMipMaps = generate;
    SetDirtyFlag();
}
