#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDEmitter;
class FCDEmitterObject;
class FCDEmitterParticle;
class FCDParticleModifier;
class FCDPositionObject;

// Writes a particle emitter: the entity data and its particle system with
// spawn settings, modifiers, emission shape and orientation. Animated
// values carry their element name as sid.
class OXACOLLADA_EXPORT FASWEmitter : public FASWEntity {
public:
    FASWEmitter(FASExportDocument& exportDocument, FCDEmitter* emitter);
    ~FASWEmitter() override;

    void Write() override;

private:
    void WriteParticle(FCDEmitterParticle& particle);
    void WriteSpawn(FCDEmitterParticle& particle);
    void WriteBirth(FCDEmitterParticle& particle);
    void WriteModifier(FCDParticleModifier& modifier);
    void WriteEmissionShape(FCDPositionObject& shape);
    void WriteOrientation(FCDEmitterObject& orientation);
    // An element with a "variance" attribute and the value as its text.
    void WriteWithVariance(const char* element, float value, float variance, FCDParameterAnimatableFloat* animatable);
    void WriteFloat(const char* element, FCDParameterAnimatableFloat& value);
    void WriteVector(const char* element, FCDParameterAnimatableVector3& value);
    void WriteColor(const char* element, FCDParameterAnimatableColor4& value);

    FCDEmitter* m_emitter;
};
