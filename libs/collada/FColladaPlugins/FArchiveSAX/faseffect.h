#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDEffect;

// Reads an "effect": its parameters, images (into the image library) and
// profiles; an unknown profile is reported and skipped.
class OXACOLLADA_EXPORT FASEffect : public FASEntity {
public:
    FASEffect(FASImportDocument& importDocument, FCDEffect* effect);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffect* m_effect;
};
