/*
 * Reads a material by passing its common technique to a separate handler and its other children to
 * the base class. A flag records that the technique came, and the end of the element checks it.
 */
#include "fasphysicsmaterial.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasphysicsmaterialcommon.h"
#include "fcdphysicsmaterial.h"
#include "fuerror.h"

FASPhysicsMaterial::FASPhysicsMaterial(FASImportDocument& importDocument, FCDPhysicsMaterial* material)
    : FASEntity(importDocument, material), m_material(material)
{
}

bool FASPhysicsMaterial::BeginElement(const char* name, const char** attributes)
{
    // Another element is reported but does not fail the import.
    BeginExpectedElement(name, attributes, "physics_material", FUError::WARNING_LEVEL, FASCode::UNKNOWN_PHYSICS_MATERIAL_ELEMENT);
    return true;
}

bool FASPhysicsMaterial::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique_common") != 0)
        return FASEntity::ChildElement(name, attributes);
    m_commonSeen = true;
    PushChild(new FASPhysicsMaterialCommon(GetImportDocument(), m_material));
    return true;
}

bool FASPhysicsMaterial::EndElement()
{
    // This can only be judged at the end, as the technique may come after other children. The base
    // class still closes the element.
    if (!m_commonSeen)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PHYSICS_COMMON_TECHNIQUE, GetLineNumber());
    return FASEntity::EndElement();
}
