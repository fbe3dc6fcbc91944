/*
 * Writes an animation element with its channels and, recursively, its child animations. The
 * channels are gone through once for the sources, once for the samplers and once for the channel
 * elements. Nothing is kept between these passes: WriteAnimationChannel works out the merge
 * decision, ids and targets anew in each, so they must come out the same every time for the
 * references to match. A channel's curves are either merged into one curve with several outputs or
 * written one by one.
 */
#include "faswanimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "fasexportdocument.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdanimationmulticurve.h"
#include "fcdobjectwithid.h"
#include "fcdparameteranimatablefloatlist.h"
#include "fudaeinfinity.h"
#include "fustringconversion.h"

namespace {

// Keys of other kinds get tangents this close around them, so a reader
// that wants tangents for every key finds them.
constexpr float FLAT_TANGENT_REACH = 0.0001f;
// Curves whose key inputs differ by this much are not written as one.
constexpr float MERGE_INPUT_TOLERANCE = 0.0001f;

// The per-key lists of a curve's sources.
struct AnimationKeyLists {
    // These three lists hold one entry per key, in key order.
    std::vector<float> inputs, outputs;
    std::vector<FUDaeInterpolation::Interpolation> interpolations;
    std::vector<FMVector2> inTangents, outTangents;
    // A TCB curve has three numbers per key in tcbs and two in eases; otherwise both lists stay
    // empty.
    std::vector<float> tcbs, eases;
    // Each flag is set when at least one key is of that kind, and decides whether the matching
    // lists are filled for the whole curve.
    bool bezier = false, tcb = false;
};

bool HasKeyOf(const FCDAnimationCurve& curve, FUDaeInterpolation::Interpolation kind)
{
    for (size_t i = 0; i < curve.GetKeyCount(); ++i)
        if (curve.GetKey(i)->interpolation == kind)
            return true;
    return false;
}

bool HasBezierKey(const FCDAnimationMultiCurve& curve)
{
    for (size_t i = 0; i < curve.GetKeyCount(); ++i)
        if (curve.GetKey(i).interpolation == FUDaeInterpolation::BEZIER)
            return true;
    return false;
}

AnimationKeyLists GatherKeys(const FCDAnimationCurve& curve)
{
    // The flags must be known before the loop, because a source needs an entry for every key, even
    // those before the first Bezier or TCB key. With a linear key at input 0, output 2 and a
    // Bezier key after it, the linear key gets the tangents (-0.0001, 2) and (0.0001, 2).
    AnimationKeyLists lists;
    lists.bezier = HasKeyOf(curve, FUDaeInterpolation::BEZIER);
    lists.tcb = HasKeyOf(curve, FUDaeInterpolation::TCB);
    for (size_t i = 0; i < curve.GetKeyCount(); ++i) {
        const FCDAnimationKey& key = *curve.GetKey(i);
        lists.inputs.push_back(key.input);
        lists.outputs.push_back(key.output);
        lists.interpolations.push_back(key.interpolation);
        const bool ownTangents = key.interpolation == FUDaeInterpolation::BEZIER;
        if (lists.bezier) {
            lists.inTangents.push_back(ownTangents ? key.inTangent : FMVector2(key.input - FLAT_TANGENT_REACH, key.output));
            lists.outTangents.push_back(ownTangents ? key.outTangent : FMVector2(key.input + FLAT_TANGENT_REACH, key.output));
        }
        if (lists.tcb) {
            const bool own = key.interpolation == FUDaeInterpolation::TCB;
            // Keys of other kinds are padded with constants, which keeps the lists aligned at
            // three and two numbers per key.
            lists.tcbs.insert(lists.tcbs.end(), {own ? key.tension : 0.5f, own ? key.continuity : 0.5f, own ? key.bias : 0.5f});
            lists.eases.insert(lists.eases.end(), {own ? key.easeIn : 0.0f, own ? key.easeOut : 0.0f});
        }
    }
    return lists;
}

// The component of the value each curve of the channel drives; -1 for none.
std::vector<int> MatchComponents(const FCDAnimationChannel& channel, const FCDAnimated* animated)
{
    std::vector<int> components(channel.GetCurveCount(), -1);
    // Without an animated value the loop does not run and every entry stays -1. The inner loop
    // stops at the first match, so a curve found under several components takes the lowest.
    for (size_t c = 0; animated != nullptr && c < channel.GetCurveCount(); ++c)
        for (size_t i = 0; i < animated->GetValueCount() && components[c] < 0; ++i) {
            const std::vector<FCDAnimationCurve*> curves = animated->GetCurves(i);
            if (std::find(curves.begin(), curves.end(), channel.GetCurve(c)) != curves.end())
                components[c] = int(i);
        }
    return components;
}

// Curves are written as one when each drives a component of its own, none
// is driven, and their keys agree in count, inputs and kind (never TCB), as
// do their infinities.
bool CanMergeCurves(const FCDAnimationChannel& channel, const std::vector<int>& components)
{
    // The channel must have at least one curve here; the caller checks for more than one before
    // calling.
    const FCDAnimationCurve* first = channel.GetCurve(0);
    for (size_t c = 0; c < channel.GetCurveCount(); ++c) {
        const FCDAnimationCurve* curve = channel.GetCurve(c);
        // With components 0, 1, 1 the last two curves compete for one output, so the channel is
        // not merged.
        const bool sharedComponent = std::count(components.begin(), components.end(), components[c]) > 1;
        if (components[c] < 0 || sharedComponent || curve->HasDriver() || curve->GetKeyCount() != first->GetKeyCount() ||
            curve->GetPreInfinity() != first->GetPreInfinity() || curve->GetPostInfinity() != first->GetPostInfinity())
            return false;
        for (size_t i = 0; i < curve->GetKeyCount(); ++i) {
            const FCDAnimationKey* key = curve->GetKey(i);
            const FCDAnimationKey* pattern = first->GetKey(i);
            // Keys are compared with the first curve's and not with the previous curve's, so small
            // differences cannot add up across curves. Inputs 1.0 and 1.00005 agree, 1.0 and 1.001
            // do not.
            if (std::fabs(key->input - pattern->input) >= MERGE_INPUT_TOLERANCE || key->interpolation != pattern->interpolation ||
                key->interpolation == FUDaeInterpolation::TCB)
                return false;
        }
    }
    return true;
}

std::string WithoutLeadingDot(const std::string& qualifier)
{
    // Turns ".X" into "X" for use as a parameter name; an empty qualifier stays empty.
    return !qualifier.empty() && qualifier[0] == '.' ? qualifier.substr(1) : qualifier;
}

} // namespace

FASWAnimation::FASWAnimation(FASExportDocument& exportDocument, FCDAnimation* animation)
    : FASWEntity(exportDocument, animation), m_animation(animation)
{
}

FASWAnimation::~FASWAnimation() = default;

void FASWAnimation::Write()
{
    OpenElement("animation");
    WriteEntityStart();
    // The COLLADA schema wants an animation's sources first, then its samplers, then its channels,
    // so each pass covers all channels before the next part starts.
    for (ChannelPart part : {ChannelPart::Sources, ChannelPart::Samplers, ChannelPart::Channels}) {
        for (size_t i = 0; i < m_animation->GetChannelCount(); ++i)
            WriteAnimationChannel(m_animation->GetChannel(i), part);
    }
    for (size_t i = 0; i < m_animation->GetChildrenCount(); ++i)
        WriteChild(std::make_unique<FASWAnimation>(GetExportDocument(), m_animation->GetChild(i)));
    WriteEntityEnd();
    CloseElement();
}

void FASWAnimation::WriteAnimationChannel(const FCDAnimationChannel* channel, ChannelPart part)
{
    // A channel with no registered target has no animated value either, so its components are all
    // -1 and its curves are written separately.
    const FASExportDocument::ChannelTarget* registered = GetExportDocument().FindChannelTarget(channel);
    const std::string target = registered != nullptr ? registered->target : std::string();
    const FCDAnimated* animated = registered != nullptr ? registered->animated : nullptr;
    // Source, sampler and channel ids all grow from this base, which is how the three passes refer
    // to each other's elements.
    const std::string base = FCDObjectWithId::CleanId(m_animation->GetDaeId() + "_" + target);
    const std::vector<int> components = MatchComponents(*channel, animated);

    // The order of the tests matters: the null check guards the calls on animated, and the curve
    // count guards CanMergeCurves, which reads the first curve.
    if (animated != nullptr && animated->GetValueCount() > 1 && channel->GetCurveCount() > 1 &&
        CanMergeCurves(*channel, components)) {
        // The merged curve drives the whole value, so the target carries no component qualifier.
        if (part == ChannelPart::Channels) {
            WriteChannelElement(base, target);
            return;
        }
        // A component that no curve drives keeps a null slot, with its number in defaults beside
        // it. For a value of three components with curves on 0 and 2, slot 1 is null and
        // defaults[1] holds the value's own number.
        std::vector<const FCDAnimationCurve*> curves(animated->GetValueCount(), nullptr);
        std::vector<float> defaults;
        std::vector<std::string> qualifiers;
        // CanMergeCurves has made sure that the components are distinct and not negative, so each
        // index is valid and no slot is filled twice.
        for (size_t c = channel->GetCurveCount(); c-- > 0;)
            curves[size_t(components[c])] = channel->GetCurve(c);
        for (size_t i = 0; i < animated->GetValueCount(); ++i) {
            defaults.push_back(animated->GetValue(i));
            qualifiers.push_back(animated->GetQualifier(i));
        }
        const std::unique_ptr<FCDAnimationMultiCurve> merged = FCDAnimationMultiCurve::MergeCurves(curves, defaults);
        if (part == ChannelPart::Sources)
            WriteMultiCurveSources(*merged, qualifiers, base);
        else
            WriteCurveSampler(base, HasBezierKey(*merged), false);
        return;
    }

    // An array element's number goes into the ids below, so that curves for different elements of
    // one array do not share an id.
    const bool arrayElement = animated != nullptr && animated->GetArrayElement() != -1;
    const bool floatList = animated != nullptr && dynamic_cast<FCDParameterAnimatableFloatList*>(animated->GetParameter());
    std::vector<std::string> ids, targets, qualifiers;
    for (size_t c = 0; c < channel->GetCurveCount(); ++c) {
        const int component = components[c];
        const std::string qualifier = component >= 0 ? animated->GetQualifier(size_t(component)) : std::string();
        qualifiers.push_back(qualifier);
        // Before cleaning, an unmatched curve at index 2 gets base + "_2", qualifier ".X" in array
        // element 4 gets base + "_4_.X", and any other ".X" gets base + ".X".
        if (component < 0)
            ids.push_back(FCDObjectWithId::CleanId(base + "_" + FUStringConversion::ToString(uint32_t(c))));
        else if (arrayElement)
            ids.push_back(FCDObjectWithId::CleanId(base + "_" + FUStringConversion::ToString(animated->GetArrayElement()) + "_" +
                                                   qualifier));
        else
            ids.push_back(FCDObjectWithId::CleanId(base + qualifier));
        // Float lists are addressed by index, so component 3 gives target + "[3]"; other values
        // append their qualifier, as in target + ".X".
        if (component < 0)
            targets.push_back(target);
        else
            targets.push_back(target + (floatList ? "[" + FUStringConversion::ToString(int32_t(component)) + "]" : qualifier));
    }
    for (size_t c = 0; c < channel->GetCurveCount(); ++c) {
        const FCDAnimationCurve* curve = channel->GetCurve(c);
        // The sampler is told about tangents and TCB values by the same HasKeyOf tests that
        // GatherKeys uses, so it names just the sources that were written.
        if (part == ChannelPart::Sources)
            WriteCurveSources(curve, qualifiers[c], ids[c]);
        else if (part == ChannelPart::Samplers)
            WriteCurveSampler(ids[c], HasKeyOf(*curve, FUDaeInterpolation::BEZIER), HasKeyOf(*curve, FUDaeInterpolation::TCB));
        else
            WriteChannelElement(ids[c], targets[c]);
    }
}

void FASWAnimation::WriteInputSource(const std::string& id, const std::vector<float>& inputs, const char* preInfinity,
                                     const char* postInfinity)
{
    // The last argument leaves the source element open, so that the technique with the infinities
    // lands inside it. The two CloseElement calls below end the technique and then the source.
    WriteFloatSource(id + "-input", inputs, 1, {"TIME"}, std::string(), true);
    OpenTechnique("MAYA");
    OpenElement("pre_infinity", preInfinity);
    OpenElement("post_infinity", postInfinity);
    CloseElement();
    CloseElement();
}

void FASWAnimation::WriteCurveSources(const FCDAnimationCurve* curve, const std::string& qualifier, const std::string& id)
{
    const AnimationKeyLists lists = GatherKeys(*curve);
    WriteInputSource(id, lists.inputs, FUDaeInfinity::ToString(curve->GetPreInfinity()),
                     FUDaeInfinity::ToString(curve->GetPostInfinity()));
    WriteFloatSource(id + "-output", lists.outputs, 1, {WithoutLeadingDot(qualifier)});
    WriteInterpolationSource(id + "-interpolations", lists.interpolations);
    // Tangent sources exist only for curves with a Bezier key; WriteCurveSampler must get the same
    // answer or it would refer to ids that do not exist.
    if (lists.bezier) {
        WriteVector2Source(id + "-intangents", lists.inTangents);
        WriteVector2Source(id + "-outtangents", lists.outTangents);
    }
    if (lists.tcb) {
        WriteFloatSource(id + "-tcbs", lists.tcbs, 3, {});
        WriteFloatSource(id + "-eases", lists.eases, 2, {});
    }
}

// Merged curves never hold TCB keys, so they have no TCB sources.
void FASWAnimation::WriteMultiCurveSources(const FCDAnimationMultiCurve& curve, const std::vector<std::string>& qualifiers,
                                           const std::string& id)
{
    // The numbers are laid out key by key, with all components of one key together. With dimension
    // 3 and two keys there are 2 inputs, 6 outputs and 12 numbers in each tangent list.
    const size_t dimension = curve.GetDimension();
    std::vector<float> inputs, outputs, inTangents, outTangents;
    std::vector<FUDaeInterpolation::Interpolation> interpolations;
    const bool bezier = HasBezierKey(curve);
    for (size_t i = 0; i < curve.GetKeyCount(); ++i) {
        const FCDAnimationMultiKey& key = curve.GetKey(i);
        inputs.push_back(key.input);
        interpolations.push_back(key.interpolation);
        const bool ownTangents = key.interpolation == FUDaeInterpolation::BEZIER;
        for (size_t k = 0; k < dimension; ++k) {
            outputs.push_back(key.outputs[k]);
            if (!bezier)
                continue;
            const FMVector2 in = ownTangents ? key.inTangents[k] : FMVector2(key.input - FLAT_TANGENT_REACH, key.outputs[k]);
            const FMVector2 out = ownTangents ? key.outTangents[k] : FMVector2(key.input + FLAT_TANGENT_REACH, key.outputs[k]);
            inTangents.insert(inTangents.end(), {in.x, in.y});
            outTangents.insert(outTangents.end(), {out.x, out.y});
        }
    }
    NameList names;
    for (const std::string& qualifier : qualifiers)
        names.push_back(WithoutLeadingDot(qualifier));
    WriteInputSource(id, inputs, FUDaeInfinity::ToString(curve.GetPreInfinity()),
                     FUDaeInfinity::ToString(curve.GetPostInfinity()));
    WriteFloatSource(id + "-output", outputs, dimension, names);
    WriteInterpolationSource(id + "-interpolations", interpolations);
    if (bezier) {
        // The stride counts an x and a y for each component, so a dimension of 3 gives 6 numbers
        // per key.
        WriteFloatSource(id + "-intangents", inTangents, 2 * dimension, {"X", "Y"});
        WriteFloatSource(id + "-outtangents", outTangents, 2 * dimension, {"X", "Y"});
    }
}

// A curve's driver is not written: COLLADA has no input for it.
void FASWAnimation::WriteCurveSampler(const std::string& id, bool withTangents, bool withTcb)
{
    OpenElement("sampler");
    AddAttribute("id", id + "-sampler");
    // The suffixes here must stay equal to those used by WriteInputSource, WriteCurveSources and
    // WriteMultiCurveSources, since the ids are the only link between a sampler and its sources.
    WriteInput(id + "-input", "INPUT");
    WriteInput(id + "-output", "OUTPUT");
    WriteInput(id + "-interpolations", "INTERPOLATION");
    if (withTangents) {
        WriteInput(id + "-intangents", "IN_TANGENT");
        WriteInput(id + "-outtangents", "OUT_TANGENT");
    }
    if (withTcb) {
        WriteInput(id + "-tcbs", "TCB");
        WriteInput(id + "-eases", "EASE_IN_OUT");
    }
    CloseElement();
}

void FASWAnimation::WriteChannelElement(const std::string& id, const std::string& target)
{
    OpenElement("channel");
    // The source refers to the sampler written under the same id, hence the "#"; the target is a
    // path to the animated value and is written as it stands.
    AddAttribute("source", "#" + id + "-sampler");
    AddAttribute("target", target);
    CloseElement();
}
