/*
 * Stores the source ids of a morph's inputs through references to the FASMorpher's strings, which
 * must outlive this handler. When a semantic occurs twice, the last input wins.
 */
#include "fasmorphtargets.h"

#include <cstring>

#include "fascodes.h"
#include "fasskinjoints.h"
#include "fuerror.h"

bool FASMorphTargets::ChildElement(const char* name, const char** attributes)
{
    const char* semantic = nullptr;
    const char* source = nullptr;
    if (std::strcmp(name, "input") != 0 || !FASSkinJoints::ReadInput(attributes, semantic, source, nullptr, GetLineNumber()))
        return true;
    // Each role is accepted under two semantic names, with and without the "MORPH_" prefix.
    if (std::strcmp(semantic, "MORPH_TARGET") == 0 || std::strcmp(semantic, "TARGET") == 0)
        m_targetsSourceId = source;
    else if (std::strcmp(semantic, "MORPH_WEIGHT") == 0 || std::strcmp(semantic, "WEIGHT") == 0)
        m_weightsSourceId = source;
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_MORPH_INPUT, GetLineNumber());
    return true;
}
