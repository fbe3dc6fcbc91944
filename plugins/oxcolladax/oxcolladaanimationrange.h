#pragma once

#include "icio.h"

#include <QList>
#include <QSet>

class OxNumericProperty;
class OxProperty;

// Which numeric channels are animated and over which ticks: a channel's own
// keys (two or more) and, through ERC links, the keys of the properties that
// drive it.
class OxColladaAnimationRange {
public:
    // Scene times count ticks; the document counts seconds.
    static constexpr double kTicksPerSecond = 4800.0;

    // Sets [start, end] to the animated range, or to 2147483647..0 when there
    // is none; true when the property or one of its drivers is animated. A
    // chain of links that comes back on itself ends where it closes.
    static bool getAnimationRange(OxNumericProperty* property, int* start, int* end);
    // When `a` (or, failing it, `b`) is animated: widens [start, end] by their
    // ranges and returns the parameter's curve `curveIndex` through `out`;
    // otherwise `out` is null.
    static ICioAnimationCurve* getAnimationCurve(OxNumericProperty* a, OxNumericProperty* b, ICioAnimatedParameter* parameter,
                                                 int curveIndex, ICioAnimationCurve** out, int* start, int* end);
    // The angle curve of the rotation at `transformIndex` when `a` or `b` is
    // animated (and not `skipWhenSecond` with a `b`); sets `animated` then.
    static void getTransformAngleCurve(bool skipWhenSecond, OxNumericProperty* a, OxNumericProperty* b, ICioNode* node,
                                       int* start, int* end, int transformIndex, bool* animated, ICioAnimationCurve** out);
    // Whether a float property of the list is animated.
    static bool hasAnimatedProperty(const QList<OxProperty*>& properties);

private:
    static bool rangeOf(OxNumericProperty* property, int* start, int* end, QSet<const OxNumericProperty*>& visited);
};
