/*
 * Reads a material by handing its effect instance to a separate handler and the rest to the entity
 * base. Whether the effect can be found is asked only after the whole document has been read.
 */
#include "fasmaterial.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasinstanceeffect.h"
#include "fcdentityreference.h"
#include "fcdmaterial.h"
#include "fuerror.h"

FASMaterial::FASMaterial(FASImportDocument& importDocument, FCDMaterial* material)
    : FASPostProcessed(importDocument, material), m_material(material)
{
}

bool FASMaterial::BeginElement(const char* name, const char** attributes)
{
    // The library reader creates this handler for children of other names too, so the name has to
    // be checked here.
    CheckElementName(name, "material", FASCode::UNKNOWN_MATERIAL_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

bool FASMaterial::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "instance_effect") != 0)
        return FASEntity::ChildElement(name, attributes);
    PushChild(new FASInstanceEffect(GetImportDocument(), m_material));
    return true;
}

bool FASMaterial::PostProcess()
{
    // A missing effect is only reported; the material stays in the document without one.
    if (m_material->GetEffect() == nullptr)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_MATERIAL_EFFECT, GetLineNumber());
    return true;
}
