/*
 * Reads the input children of joints and stores the two source ids in strings owned by the caller.
 * ReadInput also serves FASSkinWeights, which passes an offset pointer.
 */
#include "fasskinjoints.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fuerror.h"

bool FASSkinJoints::ReadInput(const char** attributes, const char*& semantic, const char*& source, int32_t* offset, uint32_t line)
{
    // Cleared first, so an absent attribute shows up in the check below as null, or as -1 for the
    // offset.
    semantic = nullptr;
    source = nullptr;
    if (offset != nullptr)
        *offset = -1;
    ReadInputAttributes(attributes, &semantic, &source, offset, nullptr);
    if (semantic == nullptr || source == nullptr || (offset != nullptr && *offset < 0)) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, line);
        return false;
    }
    // Moves the pointer within the attribute text without a copy: #weights becomes weights, and an
    // id without the sign stays whole. Callers copy the result into a std::string to keep it.
    if (source[0] == '#')
        ++source;
    return true;
}

bool FASSkinJoints::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "input") == 0) {
        const char* semantic = nullptr;
        const char* source = nullptr;
        if (!ReadInput(attributes, semantic, source, nullptr, GetLineNumber()))
            return true;
        if (std::strcmp(semantic, "JOINT") == 0)
            m_jointSourceId = source;
        else if (std::strcmp(semantic, "INV_BIND_MATRIX") == 0)
            m_bindPoseSourceId = source;
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
    } else if (std::strcmp(name, "extra") != 0) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}
