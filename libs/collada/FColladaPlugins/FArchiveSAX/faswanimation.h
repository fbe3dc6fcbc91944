#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDAnimation;
class FCDAnimationChannel;
class FCDAnimationCurve;
class FCDAnimationMultiCurve;

// Writes an "animation": for each channel its sources, samplers and
// channel elements, then its nested animations. A channel targets what the
// value it drives was registered as while the libraries were written.
class OXACOLLADA_EXPORT FASWAnimation : public FASWEntity {
public:
    FASWAnimation(FASExportDocument& exportDocument, FCDAnimation* animation);
    ~FASWAnimation() override;

    void Write() override;

private:
    // One sampler for all components when the curves share their keys'
    // inputs and kinds; otherwise one per curve.
    // The schema wants every source of the animation before its samplers and
    // those before its channels: each channel is written once per part.
    enum class ChannelPart { Sources, Samplers, Channels };
    void WriteAnimationChannel(const FCDAnimationChannel* channel, ChannelPart part);
    void WriteCurveSources(const FCDAnimationCurve* curve, const std::string& qualifier, const std::string& id);
    void WriteMultiCurveSources(const FCDAnimationMultiCurve& curve, const std::vector<std::string>& qualifiers,
                                const std::string& id);
    // The input source with the "MAYA" technique of the infinities.
    void WriteInputSource(const std::string& id, const std::vector<float>& inputs, const char* preInfinity,
                          const char* postInfinity);
    void WriteCurveSampler(const std::string& id, bool withTangents, bool withTcb);
    void WriteChannelElement(const std::string& id, const std::string& target);

    FCDAnimation* m_animation;
};
