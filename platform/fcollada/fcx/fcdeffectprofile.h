#pragma once

#include "fcdeffectparametercontainer.h"
#include "fcdobject.h"
#include "fcollada_export.h"

class FCDEffect;
class FCDExtra;

// One profile of an effect: its type, parameters and extra.
class FCOLLADA_EXPORT FCDEffectProfile : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectProfile)
public:
    // The shader-language profiles (0 to 3) and the common profile (4).
    enum ProfileType { CG = 0, HLSL, GLSL, GLES, COMMON };

    FCDEffectProfile(FCDocument* document, FCDEffect* parent);
    ~FCDEffectProfile() override;

    virtual ProfileType GetType() const = 0;
    FCDEffect* GetParent() const { return m_parent; }
    FCDEffectParameterContainer& GetParameters() { return m_parameters; }
    FCDExtra* GetExtra() const { return m_extra; }

private:
    FCDEffect* m_parent;
    FCDEffectParameterContainer m_parameters;
    FCDExtra* m_extra;
};
