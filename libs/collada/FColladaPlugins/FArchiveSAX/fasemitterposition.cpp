/*
 * Looks up the emission shape by the child's name, has the particle system create it and pushes
 * the reader for that kind of shape. An unknown name returns before the create call, so the
 * present shape is kept.
 */
#include "fasemitterposition.h"

#include "fasareaposition.h"
#include "fasboxposition.h"
#include "fasmeshposition.h"
#include "fasparticlenames.h"
#include "fassphereposition.h"
#include "fcdboxposition.h"
#include "fcdemitterparticle.h"
#include "fcdmeshposition.h"
#include "fcdsphereposition.h"

bool FASEmitterPosition::ChildElement(const char* name, const char**)
{
    const int kind = FASParticleNames::KindOf(FASParticleNames::EMISSION_SHAPES, name);
    if (kind < 0)
        return true;
    FCDPositionObject* shape = m_particle->CreateEmissionShape(kind);
    FASImportDocument& document = GetImportDocument();
    // Chosen by the type of the shape that was made, so each cast matches its object. A shape of
    // another type would get no reader.
    switch (shape->GetPositionType()) {
    case FCDPositionObject::AREA:
        PushChild(new FASAreaPosition(document, static_cast<FCDAreaPosition*>(shape)));
        break;
    case FCDPositionObject::BOX:
        PushChild(new FASBoxPosition(document, static_cast<FCDBoxPosition*>(shape)));
        break;
    case FCDPositionObject::SPHERE:
        PushChild(new FASSpherePosition(document, static_cast<FCDSpherePosition*>(shape)));
        break;
    case FCDPositionObject::MESH:
        PushChild(new FASMeshPosition(document, static_cast<FCDMeshPosition*>(shape)));
        break;
    }
    return true;
}
