#pragma once

#include <cstdint>
#include <string>

#include "OxaCollada_export.h"
#include "fasobject.h"

// Reads a skin's "joints" element: which sources hold the joint names and
// their inverse bind matrices.
class OXACOLLADA_EXPORT FASSkinJoints : public FASObject {
public:
    FASSkinJoints(std::string& jointSourceId, std::string& bindPoseSourceId)
        : m_jointSourceId(jointSourceId), m_bindPoseSourceId(bindPoseSourceId)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

    // The input's semantic, its source without the leading "#" and, when
    // asked for, its offset; error 9 and false when one is missing.
    static bool ReadInput(const char** attributes, const char*& semantic, const char*& source, int32_t* offset, uint32_t line);

private:
    std::string& m_jointSourceId;
    std::string& m_bindPoseSourceId;
};
