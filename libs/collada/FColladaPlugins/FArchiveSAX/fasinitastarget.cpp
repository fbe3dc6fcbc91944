/*
 * Fills the surface initialiser handed to the handler: the buffer attribute becomes an enum value
 * when the element begins, and the text is collected as it arrives.
 */
#include "fasinitastarget.h"

#include <cstring>

#include "fascodes.h"
#include "fcdeffectparametersurfaceinitastarget.h"
#include "fuerror.h"

bool FASInitAsTarget::BeginElement(const char*, const char** attributes)
{
    using Target = FCDEffectParameterSurfaceInitAsTarget;
    // The array holds name and value pairs ended by a null name, hence the step of 2; it must not
    // be null itself. Without a buffer attribute the initialiser keeps the value it had.
    for (const char** attribute = attributes; attribute[0] != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], "buffer") != 0) {
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ATTRIBUTE, GetLineNumber());
            continue;
        }
        const char* buffer = attribute[1];
        // The match is case-sensitive, so "color" gives UNKNOWN, and no warning is raised for it.
        m_initialiser->buffer = std::strcmp(buffer, "COLOR") == 0     ? Target::COLOR
                                : std::strcmp(buffer, "DEPTH") == 0   ? Target::DEPTH
                                : std::strcmp(buffer, "STENCIL") == 0 ? Target::STENCIL
                                                                      : Target::UNKNOWN;
    }
    return true;
}

bool FASInitAsTarget::CharacterData(const char* text, int length)
{
    // Appended rather than assigned, since a SAX parser may deliver one text in several chunks: "0
    // 0" and " 1" end up as "0 0 1".
    if (length > 0)
        m_initialiser->text.append(text, size_t(length));
    return true;
}
