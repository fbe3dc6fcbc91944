#pragma once

class FASObject;
class FASImportDocument;
class FCDTransform;

// Reads the translations and rotations that place a physics shape or a side
// of a rigid constraint.
namespace FASPlacement {
// The transform kind of the element; false for an element that is neither
// "translate" nor "rotate".
bool KindOf(const char* element, int& type);
// The handler that reads the value of a new translation or rotation.
FASObject* MakeHandler(FASImportDocument& importDocument, FCDTransform* transform);
} // namespace FASPlacement
