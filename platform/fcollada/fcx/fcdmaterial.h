/*
 * Describes a material as an effect plus its own settings. The effect is held through an entity
 * reference, so GetEffect resolves it on each call instead of keeping a direct pointer, while the
 * parameters and hints are stored in the material itself.
 */
#pragma once

#include <string>
#include <vector>

#include "fcdeffectparametercontainer.h"
#include "fcdentity.h"
#include "fcollada_export.h"

class FCDEffect;
class FCDEntityReference;

// A material: the effect it instantiates (by reference), parameter values
// for it and technique hints.
class FCOLLADA_EXPORT FCDMaterial : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDMaterial)
public:
    struct TechniqueHint {
        std::string platform;
        std::string profile;
        std::string technique;
        // Two hints are equal only when all three strings match exactly, including case.
        bool operator==(const TechniqueHint& o) const
        {
            return platform == o.platform && profile == o.profile && technique == o.technique;
        }
    };

    explicit FCDMaterial(FCDocument* document);
    ~FCDMaterial() override;

    Type GetType() const override { return MATERIAL; }

    FCDEntityReference* GetEffectReference() const { return m_effect; }
    FCDEffect* GetEffect() const;
    void SetEffect(FCDEffect* effect);

    FCDEffectParameterContainer& GetParameters() { return m_parameters; }
    const std::vector<TechniqueHint>& GetTechniqueHints() const { return m_hints; }
    void AddTechniqueHint(const TechniqueHint& hint);

private:
    // Created in the constructor and released in the destructor; SetEffect changes its target, not
    // this pointer.
    FCDEntityReference* m_effect;
    FCDEffectParameterContainer m_parameters;
    std::vector<TechniqueHint> m_hints;
};
