#pragma once

#include "fcollada_export.h"

// How a surface is initialised: one of COLLADA's six initialiser elements.
// The images it names are the surface's; the kinds with more to say
// (from, as target, cube, volume) derive from it.
class FCOLLADA_EXPORT FCDEffectParameterSurfaceInit {
public:
    enum Kind { FROM = 0, AS_NULL, AS_TARGET, CUBE, VOLUME, PLANAR };

    explicit FCDEffectParameterSurfaceInit(Kind kind) : m_kind(kind) {}
    virtual ~FCDEffectParameterSurfaceInit() = default;
    FCDEffectParameterSurfaceInit(const FCDEffectParameterSurfaceInit&) = delete;
    FCDEffectParameterSurfaceInit& operator=(const FCDEffectParameterSurfaceInit&) = delete;

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};
