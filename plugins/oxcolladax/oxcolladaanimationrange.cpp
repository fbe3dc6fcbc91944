/*
 * Finds the ticks over which a channel moves by walking from a property through its ERC links to
 * its drivers and merging their key ranges on the way back. The curve getters use that walk to
 * decide whether a curve is wanted, then widen the caller's range. They read that range before
 * writing it, so the caller must give it starting values.
 */
#include "oxcolladaanimationrange.h"

#include "oxerclink.h"
#include "oxfloatproperty.h"

#include <algorithm>
#include <climits>

bool OxColladaAnimationRange::getAnimationRange(OxNumericProperty* property, int* start, int* end)
{
    // One set serves the whole walk, so a driver reached over two links is walked once; its range
    // still reaches the top through the first of them.
    QSet<const OxNumericProperty*> visited;
    return rangeOf(property, start, end, visited);
}

bool OxColladaAnimationRange::rangeOf(OxNumericProperty* property, int* start, int* end, QSet<const OxNumericProperty*>& visited)
{
    *start = INT_MAX;
    *end = 0;
    if (!property)
        return false;
    visited.insert(property);
    bool animated = false;
    for (OxPropertyController* controller : property->controllerList()) {
        auto* link = qobject_cast<OxERCLink*>(controller);
        OxNumericProperty* driver = link ? link->getProperty() : nullptr;
        // A driver already on the walk closes a cycle: its range is being found already.
        if (!driver || visited.contains(driver))
            continue;
        int driverStart = 0, driverEnd = 0;
        if (rangeOf(driver, &driverStart, &driverEnd, visited)) {
            animated = true;
            *start = std::min(*start, driverStart);
            *end = std::max(*end, driverEnd);
        }
    }
    // Fewer than two keys cannot make a change over time, so the drivers' result stands alone. Own
    // keys from 0 to 9600 and a driver's from 4800 to 14400 give 0 to 14400.
    if (property->getNumKeys() < 2)
        return animated;
    const OxTimeRange keys = property->getKeyRange();
    *start = std::min(*start, int(keys.start));
    *end = std::max(*end, int(keys.end));
    return true;
}

ICioAnimationCurve* OxColladaAnimationRange::getAnimationCurve(OxNumericProperty* a, OxNumericProperty* b,
                                                               ICioAnimatedParameter* parameter, int curveIndex,
                                                               ICioAnimationCurve** out, int* start, int* end)
{
    // When `a` is animated, `b` is not examined, and its starting values of INT_MAX and 0 leave
    // the minimum and maximum below unchanged.
    int aStart = 0, aEnd = 0, bStart = INT_MAX, bEnd = 0;
    const bool animated = getAnimationRange(a, &aStart, &aEnd) || getAnimationRange(b, &bStart, &bEnd);
    if (!animated || !parameter) {
        *out = nullptr;
        return nullptr;
    }
    *start = std::min({*start, aStart, bStart});
    *end = std::max({*end, aEnd, bEnd});
    *out = parameter->GetCurve(curveIndex);
    return *out;
}

void OxColladaAnimationRange::getTransformAngleCurve(bool skipWhenSecond, OxNumericProperty* a, OxNumericProperty* b,
                                                     ICioNode* node, int* start, int* end, int transformIndex, bool* animated,
                                                     ICioAnimationCurve** out)
{
    *out = nullptr;
    if (skipWhenSecond && b)
        return;
    // Only the yes or no counts here; getAnimationCurve finds the ranges again for `start` and
    // `end`.
    int ignoredStart = 0, ignoredEnd = 0;
    if (!getAnimationRange(a, &ignoredStart, &ignoredEnd) && !getAnimationRange(b, &ignoredStart, &ignoredEnd))
        return;
    ICioTransform* transform = node ? node->GetTransform(transformIndex) : nullptr;
    ICioAnimatedParameter* parameter = transform ? transform->GetAnimatedParameter() : nullptr;
    // Curve 3 of a rotation is its angle.
    getAnimationCurve(a, b, parameter, 3, out, start, end);
    *animated = true;
}

bool OxColladaAnimationRange::hasAnimatedProperty(const QList<OxProperty*>& properties)
{
    for (OxProperty* property : properties) {
        int start = 0, end = 0;
        // A property of another type casts to null, which counts as not animated.
        if (getAnimationRange(qobject_cast<OxFloatProperty*>(property), &start, &end))
            return true;
    }
    return false;
}
