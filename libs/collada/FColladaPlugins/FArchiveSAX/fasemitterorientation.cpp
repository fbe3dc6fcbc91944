/*
 * Looks up the orientation kind by the child's name and has the particle system create it. A
 * negative kind is an unknown name; returning before the create call leaves the present
 * orientation in place.
 */
#include "fasemitterorientation.h"

#include "fasparticlenames.h"
#include "fassphereoriented.h"
#include "fcdemitterparticle.h"
#include "fcdsphereoriented.h"

bool FASEmitterOrientation::ChildElement(const char* name, const char**)
{
    const int kind = FASParticleNames::KindOf(FASParticleNames::ORIENTATIONS, name);
    if (kind < 0)
        return true;
    FCDEmitterObject* orientation = m_particle->CreateOrientation(kind);
    // Matching the emitter has nothing to read: its children are skipped.
    if (orientation->GetOrientationType() == FCDEmitterObject::SPHERE)
        PushChild(new FASSphereOriented(GetImportDocument(), static_cast<FCDSphereOriented*>(orientation)));
    return true;
}
