/*
 * Describes how a surface is sampled: its dimension, wrapping, filters and border colour, and a
 * link to the surface parameter it reads. The setters go through the field helpers of the base
 * object, with wraps and filters each set as a group of three. The surface is a separate parameter
 * that the sampler refers to and does not own.
 */
#pragma once

#include "fcdeffectparameter.h"
#include "fcollada_export.h"
#include "fmvector4.h"
#include "futrackedptr.h"

// A declaration is enough here because the header only handles pointers to the surface;
// SetSurface, which needs the whole class, is defined in the source file.
class FCDEffectParameterSurface;

// A sampler parameter: how a surface is read. A new sampler is a 2D one
// with WRAP in every direction, LINEAR minification and magnification and no
// mip filter (NONE), all values COLLADA 1.4.1 accepts.
class FCOLLADA_EXPORT FCDEffectParameterSampler : public FCDEffectParameter {
    FU_DECLARE_OBJECT_TYPE(FCDEffectParameterSampler)
public:
    enum SamplerType { SAMPLER1D = 0, SAMPLER2D, SAMPLER3D, SAMPLERCUBE };
    enum Wrap { WRAP_NONE = 0, WRAP, MIRROR, CLAMP, BORDER, WRAP_UNKNOWN };
    enum Filter {
        FILTER_NONE = 0,
        NEAREST,
        LINEAR,
        NEAREST_MIPMAP_NEAREST,
        LINEAR_MIPMAP_NEAREST,
        NEAREST_MIPMAP_LINEAR,
        LINEAR_MIPMAP_LINEAR,
        FILTER_UNKNOWN
    };

    explicit FCDEffectParameterSampler(FCDocument* document) : FCDEffectParameter(document) {}

    Type GetType() const override { return SAMPLER; }

    SamplerType GetSamplerType() const { return m_samplerType; }
    void SetSamplerType(SamplerType type) { SetField(m_samplerType, type); }
    // Null until a surface is set, so callers must check it.
    FCDEffectParameterSurface* GetSurface() const { return m_surface; }
    void SetSurface(FCDEffectParameterSurface* surface);

    Wrap GetWrapS() const { return m_wrap[0]; }
    Wrap GetWrapT() const { return m_wrap[1]; }
    Wrap GetWrapP() const { return m_wrap[2]; }
    // Takes all three directions together; to change one, pass the current values of the other
    // two.
    void SetWraps(Wrap s, Wrap t, Wrap p);
    Filter GetMinFilter() const { return m_minFilter; }
    Filter GetMagFilter() const { return m_magFilter; }
    Filter GetMipFilter() const { return m_mipFilter; }
    void SetFilters(Filter min, Filter mag, Filter mip);
    const FMVector4& GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(const FMVector4& color) { SetField(m_borderColor, color); }

private:
    SamplerType m_samplerType = SAMPLER2D;
    FUTrackedPtr<FCDEffectParameterSurface> m_surface;
    // Indexed in the order S, T, P, which the getters and SetWraps both rely on.
    Wrap m_wrap[3] = {WRAP, WRAP, WRAP};
    Filter m_minFilter = LINEAR, m_magFilter = LINEAR, m_mipFilter = FILTER_NONE;
    FMVector4 m_borderColor;
};
