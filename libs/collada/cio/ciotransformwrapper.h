#pragma once

#include "icio.h"

class FCDTransform;

// The view of a node's kit transform, by its kind: translation, rotation,
// scale or matrix, with a count of 0 (the node takes the first reference).
// Null for a null transform and for every other kind (quaternion, look-at,
// skew, aim, path). The node keeps one per kit transform, in document order.
ICioTransform* CreateTransformWrapper(FCDTransform* transform);
