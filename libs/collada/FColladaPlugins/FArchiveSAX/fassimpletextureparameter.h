#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDEffectStandard;

// Reads a shading channel that holds only textures ("bump",
// "displacement", "filter_color"): each "texture" joins the channel's list.
class OXACOLLADA_EXPORT FASSimpleTextureParameter : public FASDocObject {
public:
    FASSimpleTextureParameter(FASImportDocument& importDocument, FCDEffectStandard* profile, int channel)
        : FASDocObject(importDocument), m_profile(profile), m_channel(channel)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

protected:
    FCDEffectStandard* GetProfile() const { return m_profile; }
    bool HasTextures() const;

private:
    FCDEffectStandard* m_profile;
    int m_channel;
};
