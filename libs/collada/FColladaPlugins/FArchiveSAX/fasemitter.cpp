/*
 * Reads an emitter on top of what FASEntity reads for every entity. A type_spray child goes to a
 * particle system reader, other children to the base class.
 */
#include "fasemitter.h"

#include <cstring>

#include "fascodes.h"
#include "fasemitterparticle.h"
#include "fasimportdocument.h"
#include "fcdemitter.h"
#include "fcdemitterparticle.h"
#include "fuerror.h"

namespace {
// The flags a particle system's element states again.
constexpr uint32_t ELEMENT_FLAGS = 0xFF;
} // namespace

FASEmitter::FASEmitter(FASImportDocument& importDocument, FCDEmitter* emitter)
    : FASEntity(importDocument, emitter), m_emitter(emitter)
{
}

bool FASEmitter::BeginElement(const char* name, const char** attributes)
{
    return BeginExpectedElement(name, attributes, "emitter", FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT);
}

bool FASEmitter::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "type_spray") != 0)
        return FASEntity::ChildElement(name, attributes);
    FCDEmitterParticle* particle = m_emitter->GetOrCreateParticleSystem();
    // Clears the low eight bits, so 0x1A5 becomes 0x100. The reader pushed next sets flags but
    // clears none, so bits from an earlier type_spray would stay.
    particle->SetParticleFlags(particle->GetParticleFlags() & ~ELEMENT_FLAGS);
    PushChild(new FASEmitterParticle(GetImportDocument(), particle));
    return true;
}
