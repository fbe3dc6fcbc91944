#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FASObject;
class FCDEffectProfile;

// What every profile element may hold: parameters, images and an extra.
// Other children are skipped quietly.
class OXACOLLADA_EXPORT FASEffectProfile : public FASDocObject {
public:
    FASEffectProfile(FASImportDocument& importDocument, FCDEffectProfile* profile)
        : FASDocObject(importDocument), m_profile(profile)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

    // The reader of an "image" inside an effect, profile or technique: it
    // fills a new image of the document's image library.
    static FASObject* MakeImageReader(FASImportDocument& importDocument);

private:
    FCDEffectProfile* m_profile;
};
