#pragma once

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdocobject.h"

class FCDSceneNode;

// Reads a node extra of one of the kit's own types ("instances",
// "transforms", "lod_info"): only its kit technique, read by a handler of class T; other
// techniques are skipped without a message.
template <class T> class FASNodeExtra : public FASDocObject {
public:
    FASNodeExtra(FASImportDocument& importDocument, FCDSceneNode* node) : FASDocObject(importDocument), m_node(node) {}

    bool ChildElement(const char* name, const char** attributes) override
    {
        const char* profile = FindAttribute(attributes, "profile");
        if (std::strcmp(name, "technique") == 0 && profile != nullptr && std::strcmp(profile, FASKitExtra::PROFILE) == 0)
            PushChild(new T(GetImportDocument(), m_node));
        return true;
    }

private:
    FCDSceneNode* m_node;
};
