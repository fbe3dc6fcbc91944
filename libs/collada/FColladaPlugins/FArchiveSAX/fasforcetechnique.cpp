/*
 * Turns a child element's name into a new force on the force field, then pushes the handler that
 * reads that kind of force.
 */
#include "fasforcetechnique.h"

#include "fascodes.h"
#include "fasforcedeflector.h"
#include "fasforcedrag.h"
#include "fasforcegravity.h"
#include "fasforcepbomb.h"
#include "fasforcewind.h"
#include "fasparticlenames.h"
#include "fcdforcedeflector.h"
#include "fcdforcedrag.h"
#include "fcdforcefield.h"
#include "fcdforcegravity.h"
#include "fcdforcepbomb.h"
#include "fcdforcewind.h"
#include "fuerror.h"

bool FASForceTechnique::ChildElement(const char* name, const char**)
{
    const int kind = FASParticleNames::KindOf(FASParticleNames::FORCES, name);
    // A name the table doesn't know costs only a warning: no force is created, so the field keeps
    // the one it has.
    if (kind < 0) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
        return true;
    }
    // The switch asks the created force for its own type, not the table's kind, so each
    // static_cast matches the object. A new kind needs a case here, or its children get no
    // handler.
    FCDForceTyped* force = m_forceField->CreateForce(kind);
    FASImportDocument& document = GetImportDocument();
    switch (force->GetForceType()) {
    case FCDForceTyped::DEFLECTOR:
        PushChild(new FASForceDeflector(document, static_cast<FCDForceDeflector*>(force)));
        break;
    case FCDForceTyped::DRAG:
        PushChild(new FASForceDrag(document, static_cast<FCDForceDrag*>(force)));
        break;
    case FCDForceTyped::GRAVITY:
        PushChild(new FASForceGravity(document, static_cast<FCDForceGravity*>(force)));
        break;
    case FCDForceTyped::PBOMB:
        PushChild(new FASForcePBomb(document, static_cast<FCDForcePBomb*>(force)));
        break;
    case FCDForceTyped::WIND:
        PushChild(new FASForceWind(document, static_cast<FCDForceWind*>(force)));
        break;
    }
    return true;
}
