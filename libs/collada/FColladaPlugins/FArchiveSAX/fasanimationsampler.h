#pragma once

#include <array>
#include <string>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FASAnimation;
class FASDataSource;
class FCDAnimationChannel;

// Reads an animation's "sampler": which of the animation's sources play
// which part (inputs, outputs, interpolations, tangents, TCB values and
// eases) and the driver text. Its animation owns it and builds channels
// from it while the sources are alive.
class OXACOLLADA_EXPORT FASAnimationSampler : public FASObject {
public:
    enum Slot { INPUT = 0, OUTPUT, IN_TANGENT, OUT_TANGENT, INTERPOLATION, TCB, EASE_IN_OUT, SLOT_COUNT };

    explicit FASAnimationSampler(const FASAnimation& animation) : m_animation(animation) {}

    bool DeleteOnPop() override { return false; }
    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    const std::string& GetId() const { return m_id; }
    const FASDataSource* GetSource(Slot slot) const { return m_sources[slot]; }
    const std::string& GetDriver() const { return m_driver; }

    // Gives the channel one curve per output dimension and the keys of the
    // sources; a sampler without inputs or outputs gives curves without keys.
    void BuildCurves(FCDAnimationChannel* channel, uint32_t line) const;

private:
    void ReadInput(const char** attributes);

    const FASAnimation& m_animation;
    std::string m_id;
    std::array<const FASDataSource*, SLOT_COUNT> m_sources{};
    std::string m_driver;
    bool m_missingSourceReported = false;
};
