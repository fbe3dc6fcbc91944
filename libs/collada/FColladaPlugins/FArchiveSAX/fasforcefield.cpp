/*
 * Sorts the children of a force field: techniques go by their profile to one of two handlers, and
 * everything else goes to the base entity handler.
 */
#include "fasforcefield.h"

#include <cstring>
#include <string>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasextratechnique.h"
#include "fasforcetechnique.h"
#include "fasimportdocument.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fuerror.h"

FASForceField::FASForceField(FASImportDocument& importDocument, FCDForceField* forceField)
    : FASEntity(importDocument, forceField), m_forceField(forceField)
{
}

bool FASForceField::BeginElement(const char* name, const char** attributes)
{
    // A wrong element name is reported at warning level with this entity's own code.
    return BeginExpectedElement(name, attributes, "force_field", FUError::WARNING_LEVEL, FASCode::UNKNOWN_FORCE_FIELD_ELEMENT);
}

bool FASForceField::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique") != 0)
        return FASEntity::ChildElement(name, attributes);
    const std::string profile = FindAttributeText(attributes, "profile");
    // Only this profile fills the force itself; techniques of other profiles are added to the
    // default type of the information extra under their own profile name.
    if (profile == FASKitExtra::PROFILE)
        PushChild(new FASForceTechnique(GetImportDocument(), m_forceField));
    else
        PushChild(
            new FASExtraTechnique(GetImportDocument(), m_forceField->GetInformation()->GetDefaultType()->AddTechnique(profile)));
    return true;
}
