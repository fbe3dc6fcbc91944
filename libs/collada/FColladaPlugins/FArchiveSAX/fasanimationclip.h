#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"
#include "faspostprocessed.h"

class FCDAnimationClip;

// Reads an "animation_clip": its time span and the animations it plays.
// Once the whole file was read, every curve of those animations and of the
// animations nested in them joins the clip.
class OXACOLLADA_EXPORT FASAnimationClip : public FASPostProcessed<FASEntity> {
public:
    FASAnimationClip(FASImportDocument& importDocument, FCDAnimationClip* clip);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDAnimationClip* m_clip;
};
