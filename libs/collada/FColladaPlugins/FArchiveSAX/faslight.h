#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"
#include "faspostprocessed.h"
#include "futrackedptr.h"

class FCDENode;
class FCDLight;

// Reads a light element. Light values that other tools keep in the leaf
// nodes of the extra's techniques move into the light at its end (they
// override the common technique's values); a penumbra angle there is
// converted once every animation is linked, in PostProcess. The handler
// lives on the post-process list until then.
class OXACOLLADA_EXPORT FASLight : public FASPostProcessed<FASEntity> {
public:
    FASLight(FASImportDocument& importDocument, FCDLight* light);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    void TakeExtraValues();

    FCDLight* m_light;
    FUTrackedPtr<FCDENode> m_penumbra;
};
