/*
 * Sorts the attributes of an image initialiser into three lists and adds the image ids found in
 * its text to a list shared with the surface reader. Both steps append, so what the lists already
 * hold stays in place.
 */
#include "fasinitfrom.h"

#include <cstring>

#include "fascodes.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fuerror.h"
#include "fustringconversion.h"

bool FASInitFrom::BeginElement(const char*, const char** attributes)
{
    for (const char** attribute = attributes; attribute[0] != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], "mip") == 0)
            m_initialiser->mip.emplace_back(attribute[1]);
        else if (std::strcmp(attribute[0], "slice") == 0)
            m_initialiser->slice.emplace_back(attribute[1]);
        else if (std::strcmp(attribute[0], "face") == 0)
            m_initialiser->face.emplace_back(attribute[1]);
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ATTRIBUTE, GetLineNumber());
    }
    return true;
}

bool FASInitFrom::CharacterData(const char* text, int length)
{
    // The text is copied by its length, so no terminating zero is relied on. An empty list and an
    // empty first entry both count as having no id: they raise a warning and leave the shared list
    // untouched.
    const std::vector<std::string> ids = FUStringConversion::ToStringList(std::string(text, size_t(length)));
    if (ids.empty() || ids.front().empty())
        FUError::Error(FUError::WARNING_LEVEL, FASCode::EMPTY_INIT_FROM, GetLineNumber());
    else
        m_imageIds.insert(m_imageIds.end(), ids.begin(), ids.end());
    return true;
}
