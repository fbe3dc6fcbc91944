/*
 * Finds the point at a share of the polyline's length by walking its segments, then moves the node
 * there without turning it.
 */
#include "fcdtpath.h"

#include <algorithm>

#include "fcdscenenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTPath, FCDTransform)

void FCDTPath::AddTarget(FCDSceneNode* target, float weight)
{
    m_targets.emplace_back(target);
    m_weights.push_back(weight);
    SetDirtyFlag();
}

FMMatrix44 FCDTPath::ToMatrix() const
{
    const FMMatrix44 toFrame = GetFrameBefore().Inverted();
    std::vector<FMVector3> points;
    for (FCDSceneNode* target : m_targets)
        if (target != nullptr)
            points.push_back(toFrame.TransformCoordinate(target->CalculateWorldTransform().GetTranslation()));
    if (points.empty())
        return FMMatrix44();
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Length();
    // Points at x = 0, 3 and 10 with percent 0.5: the length is 10 and 5 remain; the first segment
    // takes 3, and 2 of the next 7 leads to x = 5.
    float remaining = std::clamp(m_percent.Get(), 0.0f, 1.0f) * length;
    for (size_t i = 1; i < points.size(); ++i) {
        const float segment = (points[i] - points[i - 1]).Length();
        // Segments of zero length are passed over, which avoids dividing by zero.
        if (remaining <= segment && segment > 0.0f)
            return FMMatrix44::TranslationMatrix(points[i - 1] + (points[i] - points[i - 1]) * (remaining / segment));
        remaining -= segment;
    }
    // Reached with a single point, with coinciding points, or when rounding leaves a rest.
    return FMMatrix44::TranslationMatrix(points.back());
}
