#pragma once

#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasentity.h"

class FASAnimationSampler;
class FASDataSource;
class FCDAnimation;

// Reads an "animation": its sources and samplers, which live until its end
// tag, its channels, built at their start tags from a sampler, and its
// nested animations, which may use what this one declared before them.
class OXACOLLADA_EXPORT FASAnimation : public FASEntity {
public:
    FASAnimation(FASImportDocument& importDocument, FCDAnimation* animation, const FASAnimation* parent = nullptr);
    ~FASAnimation() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    // By id (a leading "#" ignored) here, then in the enclosing animations;
    // only what was read so far is found.
    const FASAnimationSampler* FindSampler(const char* id) const;
    const FASDataSource* FindSource(const char* id) const;

private:
    void ReadChannel(const char** attributes);

    FCDAnimation* m_animation;
    const FASAnimation* m_parent;
    std::vector<std::unique_ptr<FASAnimationSampler>> m_samplers;
    std::vector<std::unique_ptr<FASDataSource>> m_sources;
};
