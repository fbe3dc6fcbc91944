#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fcdeffectparameter.h"
#include "fcdeffectparametersurfaceinit.h"
#include "fcdformathint.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "futrackedptr.h"

class FCDImage;

// A surface parameter: the images it is made from, how it is initialised
// and its format. A new surface is of type "2D" with no initialiser; the
// size, viewport ratio and mip levels are written only when they differ from
// (0, 0, 0), 1 and 0.
class FCOLLADA_EXPORT FCDEffectParameterSurface : public FCDEffectParameter {
    FU_DECLARE_OBJECT_TYPE(FCDEffectParameterSurface)
public:
    explicit FCDEffectParameterSurface(FCDocument* document);
    ~FCDEffectParameterSurface() override;

    Type GetType() const override { return SURFACE; }

    const std::string& GetSurfaceType() const { return m_surfaceType; }
    void SetSurfaceType(const std::string& type) { SetField(m_surfaceType, type); }
    // The images that still exist, in order.
    std::vector<FCDImage*> GetImages() const { return FULiveObjects(m_images); }
    void AddImage(FCDImage* image);

    // The initialiser, null before one is set; the surface owns it.
    FCDEffectParameterSurfaceInit* GetInitialization() const { return m_initializer.get(); }
    void SetInitialization(FCDEffectParameterSurfaceInit* initializer);
    const std::string& GetFormat() const { return m_format; }
    void SetFormat(const std::string& format) { SetField(m_format, format); }
    // Null until AddFormatHint makes it.
    FCDFormatHint* GetFormatHint() const { return m_formatHint.get(); }
    FCDFormatHint* AddFormatHint();
    const FMVector3& GetSize() const { return m_size; }
    void SetSize(const FMVector3& size) { SetField(m_size, size); }
    float GetViewportRatio() const { return m_viewportRatio; }
    void SetViewportRatio(const float& ratio) { SetField(m_viewportRatio, ratio); }
    uint32_t GetMipLevelCount() const { return m_mipLevels; }
    void SetMipLevelCount(const uint32_t& levels) { SetField(m_mipLevels, levels); }
    bool IsGenerateMipMaps() const { return m_generateMipMaps; }
    void SetGenerateMipMaps(const bool& generate) { SetField(m_generateMipMaps, generate); }

private:
    std::string m_surfaceType = "2D";
    std::vector<FUTrackedPtr<FCDImage>> m_images;
    std::unique_ptr<FCDEffectParameterSurfaceInit> m_initializer;
    std::string m_format;
    std::unique_ptr<FCDFormatHint> m_formatHint;
    FMVector3 m_size;
    float m_viewportRatio = 1.0f;
    uint32_t m_mipLevels = 0;
    bool m_generateMipMaps = false;
};
