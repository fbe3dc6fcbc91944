#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdeffectparameter.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "futrackedptr.h"

class FCDImage;

// A surface parameter: the images it is made from, how it is initialised
// and its format. A new surface is of type "2D" with no initialiser.
class FCOLLADA_EXPORT FCDEffectParameterSurface : public FCDEffectParameter {
    FU_DECLARE_OBJECT_TYPE(FCDEffectParameterSurface)
public:
    // The six initialisers COLLADA knows; NONE before one is chosen.
    enum Initializer { NONE = -1, FROM = 0, AS_NULL, AS_TARGET, CUBE, VOLUME, PLANAR };

    explicit FCDEffectParameterSurface(FCDocument* document) : FCDEffectParameter(document) {}

    Type GetType() const override { return SURFACE; }

    const std::string& GetSurfaceType() const { return m_surfaceType; }
    void SetSurfaceType(const std::string& type);
    // The images that still exist, in order.
    std::vector<FCDImage*> GetImages() const;
    void AddImage(FCDImage* image);

    Initializer GetInitializer() const { return m_initializer; }
    void SetInitializer(Initializer initializer);
    const std::string& GetFormat() const { return m_format; }
    void SetFormat(const std::string& format);
    const std::string& GetFormatHint() const { return m_formatHint; }
    void SetFormatHint(const std::string& hint);
    const FMVector3& GetSize() const { return m_size; }
    void SetSize(const FMVector3& size);
    float GetViewportRatio() const { return m_viewportRatio; }
    void SetViewportRatio(float ratio);
    uint32_t GetMipLevelCount() const { return m_mipLevels; }
    void SetMipLevelCount(uint32_t levels);
    bool IsGenerateMipMaps() const { return m_generateMipMaps; }
    void SetGenerateMipMaps(bool generate);

private:
    std::string m_surfaceType = "2D";
    std::vector<FUTrackedPtr<FCDImage>> m_images;
    Initializer m_initializer = NONE;
    std::string m_format, m_formatHint;
    FMVector3 m_size;
    float m_viewportRatio = 1.0f;
    uint32_t m_mipLevels = 0;
    bool m_generateMipMaps = false;
};
