#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDTransform;

// Reads a transform element's values into the node's new transform; its sid
// makes the values a target of animation channels.
class OXACOLLADA_EXPORT FASTransform : public FASDocObject {
public:
    FASTransform(FASImportDocument& importDocument, FCDTransform* transform);

    bool BeginElement(const char* name, const char** attributes) override;
    bool CharacterData(const char* text, int length) override;
    bool EndElement() override;

    // The numbers of the text, missing ones as zeros, in the order the
    // element writes them; extra numbers are ignored.
    static void SetValues(FCDTransform* transform, const std::string& text);
    // The transform's values in that order: the inverse of SetValues.
    static std::vector<float> GetValues(const FCDTransform* transform);

private:
    FCDTransform* m_transform;
};
