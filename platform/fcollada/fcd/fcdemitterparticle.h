#pragma once

#include <cstddef>
#include <cstdint>

#include "fcdobject.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEmitterObject;
class FCDParticleModifier;
class FCDPositionObject;

// The particle system of an emitter: the life, size and speed of its
// particles with their variations, their colour, how many are born and
// spawned, the shape they come from, their orientation and the modifiers
// that change them.
//
// Its particle flags are a word of their own, apart from the object's flags
// (whose bits 0x01 and 0x02 mean transient and changed).
class FCOLLADA_EXPORT FCDEmitterParticle : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEmitterParticle)
public:
    enum ParticleFlag : uint32_t {
        SPAWN_ON_COLLISION = 0x01,
        SPAWN_ON_DEATH = 0x02,
        BIRTH_TOTAL_CONSTANT = 0x10,
        HAS_BIRTH_RATE = 0x20,
        HAS_BIRTH_TOTAL = 0x40,
        RANDOM_INSTANCE = 0x80
    };

    explicit FCDEmitterParticle(FCDocument* document);
    ~FCDEmitterParticle() override;

    FCDParameterAnimatableFloat& GetPartLife() { return m_partLife; }
    float GetLifeVariation() const { return m_lifeVariation; }
    void SetLifeVariation(float variation) { SetField(m_lifeVariation, variation); }
    FCDParameterAnimatableFloat& GetPartSize() { return m_partSize; }
    float GetSizeVariation() const { return m_sizeVariation; }
    void SetSizeVariation(float variation) { SetField(m_sizeVariation, variation); }
    FCDParameterAnimatableFloat& GetPartSpeed() { return m_partSpeed; }
    float GetSpeedVariation() const { return m_speedVariation; }
    void SetSpeedVariation(float variation) { SetField(m_speedVariation, variation); }
    FCDParameterAnimatableColor4& GetInitColor() { return m_initColor; }
    FCDParameterAnimatableColor4& GetInitColorVariation() { return m_initColorVariation; }

    FCDParameterAnimatableFloat& GetBirthTotal() { return m_birthTotal; }
    FCDParameterAnimatableFloat& GetBirthRate() { return m_birthRate; }
    FCDParameterAnimatableFloat& GetSpawnPercent() { return m_spawnPercent; }
    long GetSpawnCount() const { return m_spawnCount; }
    void SetSpawnCount(long count) { SetField(m_spawnCount, count); }
    long GetSpawnMultiplier() const { return m_spawnMultiplier; }
    void SetSpawnMultiplier(long multiplier) { SetField(m_spawnMultiplier, multiplier); }
    float GetSpawnMultVariation() const { return m_spawnMultVariation; }
    void SetSpawnMultVariation(float variation) { SetField(m_spawnMultVariation, variation); }
    FCDParameterAnimatableFloat& GetSpeedChaos() { return m_speedChaos; }
    FCDParameterAnimatableFloat& GetDirectionChaos() { return m_directionChaos; }

    uint32_t GetParticleFlags() const { return m_particleFlags; }
    void SetParticleFlags(uint32_t flags) { SetField(m_particleFlags, flags); }
    bool HasParticleFlag(ParticleFlag flag) const { return (m_particleFlags & flag) != 0; }

    // Null when none.
    FCDPositionObject* GetEmissionShape() const { return m_emissionShape.at(0); }
    // A new emission shape of the kind in place of any other; null for an unknown kind.
    FCDPositionObject* CreateEmissionShape(int type);
    // Null when none.
    FCDEmitterObject* GetOrientation() const { return m_orientation.at(0); }
    // A new orientation of the kind in place of any other; null for an unknown kind.
    FCDEmitterObject* CreateOrientation(int type);

    size_t GetModifierCount() const { return m_modifiers.size(); }
    FCDParticleModifier* GetModifier(size_t index) const { return m_modifiers.at(index); }
    // A new modifier of the kind appended to the list; null for an unknown kind.
    FCDParticleModifier* AddModifier(int type);

private:
    FCDParameterAnimatableFloat m_partLife, m_partSize, m_partSpeed;
    float m_lifeVariation = 0.0f, m_sizeVariation = 0.0f, m_speedVariation = 0.0f;
    FCDParameterAnimatableColor4 m_initColor, m_initColorVariation;
    FCDParameterAnimatableFloat m_birthTotal, m_birthRate, m_spawnPercent, m_speedChaos, m_directionChaos;
    long m_spawnCount = 0;
    long m_spawnMultiplier = 1;
    float m_spawnMultVariation = 0.0f;
    uint32_t m_particleFlags = 0;
    FUObjectContainer<FCDPositionObject> m_emissionShape;
    FUObjectContainer<FCDEmitterObject> m_orientation;
    FUObjectContainer<FCDParticleModifier> m_modifiers;
};
