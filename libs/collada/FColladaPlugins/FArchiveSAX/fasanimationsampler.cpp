/*
 * Turns a sampler element into the curves and keys of an animation channel, in two phases. While
 * the element is parsed, ReadInput resolves each input against the animation's sources and files
 * it in the slot its semantic names. Later BuildCurves reads those slots: it adds one curve per
 * output dimension, creates keys with default tangents, then lets the tangent, TCB and ease
 * sources overwrite the defaults. The slots hold bare pointers, so the animation's sources must
 * still exist when BuildCurves runs. Gaps in the optional sources leave the defaults in place, so
 * a partly filled sampler still gives usable keys.
 */
#include "fasanimationsampler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fasanimation.h"
#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasparsercontext.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fudaeinfinity.h"
#include "fuerror.h"

namespace {

// Ties an input's semantic to the slot it fills and to the kind of data that slot's consumers
// read: the interpolation slot is read through stringValues, the others through floatValues.
struct SamplerSlotSemantic {
    const char* semantic;
    FASAnimationSampler::Slot slot;
    FASDataSource::Kind kind;
};

// DRIVER has no row because ReadInput handles it first: its source is kept as text and is not
// looked up among the animation's sources.
const SamplerSlotSemantic SAMPLER_SLOT_SEMANTICS[] = {
    {"INPUT", FASAnimationSampler::INPUT, FASDataSource::FLOATS},
    {"OUTPUT", FASAnimationSampler::OUTPUT, FASDataSource::FLOATS},
    {"IN_TANGENT", FASAnimationSampler::IN_TANGENT, FASDataSource::FLOATS},
    {"OUT_TANGENT", FASAnimationSampler::OUT_TANGENT, FASDataSource::FLOATS},
    {"INTERPOLATION", FASAnimationSampler::INTERPOLATION, FASDataSource::NAMES},
    {"TCB", FASAnimationSampler::TCB, FASDataSource::FLOATS},
    {"EASE_IN_OUT", FASAnimationSampler::EASE_IN_OUT, FASDataSource::FLOATS},
};

// The values of one channel's sources, as the curves' keys need them.
struct SamplerChannelData {
    // The inputs are only referenced, so the source must outlive this struct; the outputs are a
    // copy because BuildCurves resizes them and the source is const.
    const std::vector<float>& inputs;
    std::vector<float> outputs;
    size_t dimension;
};

// Default Bezier tangents a third of the way to the neighbouring inputs
// (one unit beyond the ends); TCB keys start as the Catmull-Rom curve.
void AddKeys(const SamplerChannelData& data, const std::vector<FUDaeInterpolation::Interpolation>& interpolations,
             FCDAnimationChannel* channel)
{
    const std::vector<float>& inputs = data.inputs;
    const size_t keys = inputs.size();
    for (size_t i = 0; i < keys; ++i) {
        const float t = inputs[i];
        const float previous = i > 0 ? inputs[i - 1] : t - 1.0f;
        const float next = i + 1 < keys ? inputs[i + 1] : t + 1.0f;
        for (size_t k = 0; k < data.dimension; ++k) {
            FCDAnimationKey* key = channel->GetCurve(k)->AddKey(interpolations[i]);
            key->input = t;
            // Outputs are interleaved by key: with dimension 3, key 2 of curve 1 takes value 2 * 3
            // + 1 = 7. BuildCurves has sized the outputs to keys * dimension, so the index stays
            // in range.
            key->output = data.outputs[i * data.dimension + k];
            if (key->interpolation == FUDaeInterpolation::BEZIER) {
                // With inputs 0, 3 and 6, the middle key gets tangent x values (6 + 0) / 3 = 2 and
                // (6 + 6) / 3 = 4. Both tangents take y from the key's output, so they are flat
                // until ApplyTangents changes them.
                key->inTangent = FMVector2((2.0f * t + previous) / 3.0f, key->output);
                key->outTangent = FMVector2((2.0f * t + next) / 3.0f, key->output);
            } else if (key->interpolation == FUDaeInterpolation::TCB) {
                key->tension = key->continuity = key->bias = 0.5f;
            }
        }
    }
}

std::vector<FUDaeInterpolation::Interpolation> ReadInterpolations(const FASDataSource* source, size_t keys)
{
    // Starts with Bezier for every key, so an absent source or one with fewer names than keys
    // leaves the remaining keys Bezier; surplus names are ignored.
    std::vector<FUDaeInterpolation::Interpolation> interpolations(keys, FUDaeInterpolation::BEZIER);
    if (source == nullptr)
        return interpolations;
    const size_t named = std::min(keys, source->stringValues.size());
    for (size_t i = 0; i < named; ++i)
        interpolations[i] = FUDaeInterpolation::FromString(source->stringValues[i].c_str());
    return interpolations;
}

// Keys of that kind among the first ones the source holds `perKey` values
// for (per key and curve), each given its values.
template <class Apply>
void ForKeysOfSource(const FASDataSource& source, size_t perKey, FUDaeInterpolation::Interpolation kind,
                     FCDAnimationChannel* channel, size_t dimension, Apply apply)
{
    const std::vector<float>& values = source.floatValues;
    const size_t perKeyAll = perKey * dimension;
    // Whole keys only: 7 values at 2 per key and one curve serve 3 keys, and the last value is
    // unused. The dimension must be at least 1, both for this division and for curve 0 to exist.
    const size_t keys = std::min(channel->GetCurve(0)->GetKeyCount(), values.size() / perKeyAll);
    for (size_t i = 0; i < keys; ++i)
        for (size_t k = 0; k < dimension; ++k) {
            FCDAnimationKey* key = channel->GetCurve(k)->GetKey(i);
            // Keys of another kind are skipped, but their values still take up room in the source,
            // so the index below depends on the key's position and not on how many matched.
            if (key->interpolation == kind)
                apply(*key, &values[perKey * (i * dimension + k)]);
        }
}

// A tangent source holds per key and curve either the output offset (its
// x stays the default) or the whole (x, y) point; other shapes are unusable.
void ApplyTangents(const FASDataSource* source, bool inTangent, FCDAnimationChannel* channel, size_t dimension)
{
    if (source == nullptr)
        return;
    // A stride of zero or less counts as 1, as it does for the output dimension in BuildCurves, so
    // the two can be compared.
    const size_t stride = size_t(std::max(source->stride, 1));
    const float sign = inTangent ? -1.0f : 1.0f;
    // The stride picks the layout: for three curves, 3 means one offset per curve and 6 means an
    // (x, y) pair per curve. Any other stride leaves the default tangents.
    if (stride == dimension) {
        ForKeysOfSource(*source, 1, FUDaeInterpolation::BEZIER, channel, dimension,
                        [inTangent, sign](FCDAnimationKey& key, const float* v) {
                            FMVector2& tangent = inTangent ? key.inTangent : key.outTangent;
                            // Offsets point away from the key, hence the sign: with output 5 and
                            // offset 2, the in-tangent gets y = 3 and the out-tangent y = 7.
                            tangent.y = key.output + sign * v[0];
                        });
    } else if (stride == 2 * dimension) {
        ForKeysOfSource(*source, 2, FUDaeInterpolation::BEZIER, channel, dimension,
                        [inTangent](FCDAnimationKey& key, const float* v) {
                            (inTangent ? key.inTangent : key.outTangent) = FMVector2(v[0], v[1]);
                        });
    }
}

void ApplyTcb(const FASDataSource* tcb, const FASDataSource* eases, FCDAnimationChannel* channel, size_t dimension)
{
    // The stride is not consulted here; values are taken as packed, three per key and curve, so a
    // channel of three curves uses nine per key. Keys beyond the data keep the 0.5 set by AddKeys.
    if (tcb != nullptr)
        ForKeysOfSource(*tcb, 3, FUDaeInterpolation::TCB, channel, dimension, [](FCDAnimationKey& key, const float* v) {
            key.tension = v[0];
            key.continuity = v[1];
            key.bias = v[2];
        });
    if (eases != nullptr)
        ForKeysOfSource(*eases, 2, FUDaeInterpolation::TCB, channel, dimension, [](FCDAnimationKey& key, const float* v) {
            key.easeIn = v[0];
            key.easeOut = v[1];
        });
}

// The input source's "MAYA" technique says what the curves do beyond their keys.
void ApplyInfinities(const FASDataSource& input, FCDAnimationChannel* channel)
{
    const FCDETechnique* technique = input.extra ? input.extra->GetDefaultType()->FindTechnique("MAYA") : nullptr;
    if (technique == nullptr)
        return;
    const FCDENode* pre = technique->FindChildNode("pre_infinity");
    const FCDENode* post = technique->FindChildNode("post_infinity");
    // The infinities apply to the whole channel, so each curve gets the same ones. The two sides
    // are independent: a missing node leaves that side of the curve as it was.
    for (size_t k = 0; k < channel->GetCurveCount(); ++k) {
        FCDAnimationCurve* curve = channel->GetCurve(k);
        if (pre != nullptr)
            curve->SetPreInfinity(FUDaeInfinity::FromString(pre->GetContent().c_str()));
        if (post != nullptr)
            curve->SetPostInfinity(FUDaeInfinity::FromString(post->GetContent().c_str()));
    }
}

} // namespace

bool FASAnimationSampler::BeginElement(const char*, const char** attributes)
{
    const char* id = FindAttribute(attributes, "id");
    // An empty id is treated like a missing one: it gives a warning, and m_id stays empty.
    if (id == nullptr || *id == 0)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
    else
        m_id = id;
    return true;
}

bool FASAnimationSampler::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") == 0)
        ReadInput(attributes);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
    return true;
}

// A sampler that lacks inputs or outputs cannot make keys.
bool FASAnimationSampler::EndElement()
{
    // A source that ReadInput could not find has already been reported, and the flag keeps the
    // same sampler from raising a second error here.
    if ((m_sources[INPUT] == nullptr || m_sources[OUTPUT] == nullptr) && !m_missingSourceReported)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
    return true;
}

void FASAnimationSampler::ReadInput(const char** attributes)
{
    const char* semantic = nullptr;
    const char* sourceId = nullptr;
    if (!ReadSemanticAndSource(attributes, &semantic, &sourceId, GetLineNumber()))
        return;
    if (std::strcmp(semantic, "DRIVER") == 0) {
        m_driver = sourceId;
        return;
    }
    const auto known = std::find_if(std::begin(SAMPLER_SLOT_SEMANTICS), std::end(SAMPLER_SLOT_SEMANTICS),
                                    [semantic](const SamplerSlotSemantic& s) { return std::strcmp(s.semantic, semantic) == 0; });
    if (known == std::end(SAMPLER_SLOT_SEMANTICS)) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
        return;
    }
    // The first source for a slot stays; a repeated semantic is an error and does not replace it.
    if (m_sources[known->slot] != nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::GENERIC, GetLineNumber());
        return;
    }
    // The lookup happens as the input is read, so the source must already be known to the
    // animation by then.
    const FASDataSource* source = m_animation.FindSource(sourceId);
    if (source == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_INPUT, GetLineNumber());
        m_missingSourceReported = true;
        return;
    }
    // The source is kept even if its kind is wrong. The error is reported, and BuildCurves then
    // works with whatever the expected value list holds.
    m_sources[known->slot] = source;
    if (source->kind != known->kind)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber());
}

void FASAnimationSampler::BuildCurves(FCDAnimationChannel* channel, uint32_t line) const
{
    const FASDataSource* input = m_sources[INPUT];
    const FASDataSource* output = m_sources[OUTPUT];
    const size_t dimension = output != nullptr ? size_t(std::max(output->stride, 1)) : 1;
    const size_t keys = input != nullptr && output != nullptr ? input->floatValues.size() : 0;
    // Padding the outputs must stay within what a file of this size can claim.
    const uint64_t padded = uint64_t(keys) * dimension;
    // Room is the larger of the outputs really present and the input's length. Both the curve
    // count and the padded size are checked against it before anything is allocated, so a huge
    // stride ends in an error with no curves added.
    const uint64_t room = std::max<uint64_t>(output != nullptr ? output->floatValues.size() : 0,
                                             GetParserContext() != nullptr ? GetParserContext()->GetInputLength() : 0);
    if (dimension > room || padded > room) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::SIZE_MISMATCH, line);
        return;
    }
    // Curves come before the test for keys, so a sampler without keys still gives the channel its
    // curves.
    for (size_t k = 0; k < dimension; ++k)
        channel->AddCurve();
    if (keys == 0)
        return;
    SamplerChannelData data{input->floatValues, output->floatValues, dimension};
    // Missing outputs become 0 and surplus ones are cut: 4 keys of dimension 3 always give 12
    // values.
    data.outputs.resize(size_t(padded), 0.0f);
    // Keys must exist first, since the steps after this one only edit keys found on the curves and
    // would have nothing to change.
    AddKeys(data, ReadInterpolations(m_sources[INTERPOLATION], keys), channel);
    ApplyTangents(m_sources[IN_TANGENT], true, channel, dimension);
    ApplyTangents(m_sources[OUT_TANGENT], false, channel, dimension);
    ApplyTcb(m_sources[TCB], m_sources[EASE_IN_OUT], channel, dimension);
    ApplyInfinities(*input, channel);
}
