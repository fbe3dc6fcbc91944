#pragma once

#include <cstddef>

#include "fcdeffectparametercontainer.h"
#include "fcdeffectprofile.h"
#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

// An effect: its profiles (at most one of each type) and parameters.
class FCOLLADA_EXPORT FCDEffect : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDEffect)
public:
    explicit FCDEffect(FCDocument* document);
    ~FCDEffect() override;

    Type GetType() const override { return EFFECT; }

    size_t GetProfileCount() const { return m_profiles.size(); }
    FCDEffectProfile* GetProfile(size_t index) const { return m_profiles.at(index); }
    FCDEffectProfile* FindProfile(FCDEffectProfile::ProfileType type) const;
    // The profile of the type, made when missing: an FCDEffectStandard for
    // COMMON, an FCDEffectProfileFX otherwise; null for an unknown type.
    FCDEffectProfile* AddProfile(int type);

    FCDEffectParameterContainer& GetParameters() { return m_parameters; }

private:
    FUObjectContainer<FCDEffectProfile> m_profiles;
    FCDEffectParameterContainer m_parameters;
};
