/*
 * Joins single-component curves into one curve whose keys hold a value and tangent pair per
 * component. The first non-null curve supplies the key inputs, interpolations and infinity modes;
 * the others contribute only outputs and tangents, matched by key index.
 */
#include "fcdanimationmulticurve.h"

#include "fcdanimationcurve.h"

FCDAnimationMultiKey& FCDAnimationMultiCurve::AddKey(FUDaeInterpolation::Interpolation interpolation)
{
    m_keys.emplace_back();
    FCDAnimationMultiKey& key = m_keys.back();
    key.interpolation = interpolation;
    key.outputs.assign(m_dimension, 0.0f);
    key.inTangents.assign(m_dimension, FMVector2());
    key.outTangents.assign(m_dimension, FMVector2());
    // The reference lasts only until the next AddKey, which may move the keys.
    return key;
}

std::unique_ptr<FCDAnimationMultiCurve> FCDAnimationMultiCurve::MergeCurves(const std::vector<const FCDAnimationCurve*>& curves,
                                                                            const std::vector<float>& defaultValues)
{
    const FCDAnimationCurve* shape = nullptr;
    // Equal key counts are what allow GetKey(i) to be dereferenced for every curve below.
    for (const FCDAnimationCurve* curve : curves) {
        if (curve == nullptr)
            continue;
        if (shape == nullptr)
            shape = curve;
        else if (curve->GetKeyCount() != shape->GetKeyCount())
            return nullptr;
    }
    if (shape == nullptr)
        return nullptr;

    // Null curves count towards the dimension, so component c stays at position c.
    auto merged = std::make_unique<FCDAnimationMultiCurve>(curves.size());
    merged->SetPreInfinity(shape->GetPreInfinity());
    merged->SetPostInfinity(shape->GetPostInfinity());
    const size_t keyCount = shape->GetKeyCount();
    for (size_t i = 0; i < keyCount; ++i) {
        const FCDAnimationKey& pattern = *shape->GetKey(i);
        FCDAnimationMultiKey& key = merged->AddKey(pattern.interpolation);
        key.input = pattern.input;
        // Flat tangents of a still component reach a third of the way to the neighbours.
        const float before = i > 0 ? shape->GetKey(i - 1)->input : pattern.input - 1.0f;
        // An end key pretends to have a neighbour one input unit away.
        const float after = i + 1 < keyCount ? shape->GetKey(i + 1)->input : pattern.input + 1.0f;
        for (size_t c = 0; c < curves.size(); ++c) {
            if (curves[c] != nullptr) {
                const FCDAnimationKey& source = *curves[c]->GetKey(i);
                key.outputs[c] = source.output;
                key.inTangents[c] = source.inTangent;
                key.outTangents[c] = source.outTangent;
            } else {
                // A component beyond the given defaults rests at 0.
                const float value = c < defaultValues.size() ? defaultValues[c] : 0.0f;
                key.outputs[c] = value;
                // For a key at 6 with neighbours at 3 and 12, the tangents lie at (12 + 3) / 3 = 5
                // and (12 + 12) / 3 = 8.
                key.inTangents[c] = {(2.0f * pattern.input + before) / 3.0f, value};
                key.outTangents[c] = {(2.0f * pattern.input + after) / 3.0f, value};
            }
        }
    }
    return merged;
}
