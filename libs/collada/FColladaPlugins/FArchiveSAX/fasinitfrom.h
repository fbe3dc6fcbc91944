#pragma once

#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FCDEffectParameterSurfaceInitFrom;

// Reads an "init_from": its mip, slice and face attributes into the
// initialiser and the image ids of its text into the surface reader's list.
class OXACOLLADA_EXPORT FASInitFrom : public FASObject {
public:
    FASInitFrom(FCDEffectParameterSurfaceInitFrom* initialiser, std::vector<std::string>& imageIds)
        : m_initialiser(initialiser), m_imageIds(imageIds)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool CharacterData(const char* text, int length) override;

private:
    FCDEffectParameterSurfaceInitFrom* m_initialiser;
    std::vector<std::string>& m_imageIds;
};
