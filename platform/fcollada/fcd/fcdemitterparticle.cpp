/*
 * Sets a particle system's starting state and replaces or appends its parts. The emission shape
 * and the orientation are single objects swapped through replaceSingle, while modifiers collect in
 * the order they are added. The static Create of each part's class turns a kind code into an
 * object, and its null for an unknown code is passed back to the caller.
 */
#include "fcdemitterparticle.h"

#include "fcdemitterobject.h"
#include "fcdparticlemodifier.h"
#include "fcdpositionobject.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitterParticle, FCDObject)

namespace {

// Replaces the single object of a holder by a new one; keeps the old one when none was made.
template <class T> T* replaceSingle(FUObjectContainer<T>& holder, T* made)
{
    if (made == nullptr)
        return nullptr;
    // The getters read index 0, so the holder must be emptied first or they would go on returning
    // the old part.
    holder.clear();
    return holder.add(made);
}

} // namespace

FCDEmitterParticle::FCDEmitterParticle(FCDocument* document)
    : FCDObject(document), m_partLife(this, 1.0f), m_partSize(this, 1.0f), m_partSpeed(this, 1.0f),
      m_initColor(this, FMVector4(1, 1, 1, 1)), m_initColorVariation(this, FMVector4()), m_birthTotal(this, 0.0f),
      m_birthRate(this, 0.0f), m_spawnPercent(this, 0.0f), m_speedChaos(this, 0.0f), m_directionChaos(this, 0.0f)
{
}

FCDEmitterParticle::~FCDEmitterParticle() = default;

FCDPositionObject* FCDEmitterParticle::CreateEmissionShape(int type)
{
    SetDirtyFlag();
    return replaceSingle(m_emissionShape, FCDPositionObject::Create(GetDocument(), type));
}

FCDEmitterObject* FCDEmitterParticle::CreateOrientation(int type)
{
    SetDirtyFlag();
    return replaceSingle(m_orientation, FCDEmitterObject::Create(GetDocument(), type));
}

FCDParticleModifier* FCDEmitterParticle::AddModifier(int type)
{
    FCDParticleModifier* modifier = FCDParticleModifier::Create(GetDocument(), type);
    // This test comes before the dirty flag and the list, so an unknown code leaves both as they
    // were.
    if (modifier == nullptr)
        return nullptr;
    SetDirtyFlag();
    return m_modifiers.add(modifier);
}
