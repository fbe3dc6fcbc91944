#include "fasplacement.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdtrotation.h"
#include "fcdttranslation.h"

FASObject* FASPlacement::MakeHandler(FASImportDocument& importDocument, const char* element,
                                     const std::function<FCDTransform*(int type)>& addTransform)
{
    if (std::strcmp(element, "translate") == 0) {
        auto* translation = static_cast<FCDTTranslation*>(addTransform(FCDTransform::TRANSLATION));
        return new FASPrimitiveMutator<FCDTTranslation, FMVector3>(importDocument, translation, &FCDTTranslation::SetTranslation);
    }
    if (std::strcmp(element, "rotate") == 0) {
        auto* rotation = static_cast<FCDTRotation*>(addTransform(FCDTransform::ROTATION));
        return new FASPrimitiveMutator<FCDTRotation, FMAngleAxis>(importDocument, rotation, &FCDTRotation::SetAngleAxis);
    }
    return nullptr;
}
