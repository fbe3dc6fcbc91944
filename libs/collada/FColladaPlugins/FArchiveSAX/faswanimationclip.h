#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDAnimationClip;

// Writes an "animation_clip": its time span and one instance of each
// animation that holds curves of the clip.
class OXACOLLADA_EXPORT FASWAnimationClip : public FASWEntity {
public:
    FASWAnimationClip(FASExportDocument& exportDocument, FCDAnimationClip* clip);
    ~FASWAnimationClip() override;

    void Write() override;

private:
    FCDAnimationClip* m_clip;
};
