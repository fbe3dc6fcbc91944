/*
 * Serves callers in two steps: an element name gives a transform kind, and a transform of that
 * kind gives the handler that sets its value.
 */
#include "fasplacement.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdtrotation.h"
#include "fcdttranslation.h"

bool FASPlacement::KindOf(const char* element, int& type)
{
    if (std::strcmp(element, "translate") == 0)
        type = FCDTransform::TRANSLATION;
    else if (std::strcmp(element, "rotate") == 0)
        type = FCDTransform::ROTATION;
    else
        return false;
    return true;
}

FASObject* FASPlacement::MakeHandler(FASImportDocument& importDocument, FCDTransform* transform)
{
    if (auto* translation = dynamic_cast<FCDTTranslation*>(transform))
        return new FASPrimitiveMutator<FCDTTranslation, FMVector3>(importDocument, translation, &FCDTTranslation::SetTranslation);
    // This cast is unchecked, so a caller may pass only a translation or a rotation, the two kinds
    // KindOf accepts.
    auto* rotation = static_cast<FCDTRotation*>(transform);
    return new FASPrimitiveMutator<FCDTRotation, FMAngleAxis>(importDocument, rotation, &FCDTRotation::SetAngleAxis);
}
