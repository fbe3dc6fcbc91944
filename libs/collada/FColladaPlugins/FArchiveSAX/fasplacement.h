#pragma once

#include <functional>

class FASObject;
class FASImportDocument;
class FCDTransform;

// Reads the translations and rotations that place a physics shape or a side
// of a rigid constraint.
namespace FASPlacement {
// A new transform of the element's kind, made by the callback, with the
// handler that reads its value; null, and no transform made, for an element
// that is neither "translate" nor "rotate".
FASObject* MakeHandler(FASImportDocument& importDocument, const char* element,
                       const std::function<FCDTransform*(int type)>& addTransform);
} // namespace FASPlacement
