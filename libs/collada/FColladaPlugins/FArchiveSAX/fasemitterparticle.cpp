/*
 * Reads the children of a particle system in three steps: variances and birth flags are taken from
 * the name and attributes, then the name is tried as an animatable field, then as a plain value or
 * nested element. Three booleans wait in members until EndElement turns them into flags.
 */
#include "fasemitterparticle.h"

#include <cstring>

#include "fasattributes.h"
#include "fasemitterorientation.h"
#include "fasemitterposition.h"
#include "fasparticlemodifier.h"
#include "fasprimitivedirect.h"
#include "fasprimitivemutator.h"
#include "fcdemitterparticle.h"
#include "fustringconversion.h"

namespace {
using SpawnSetter = FASPrimitiveMutator<FCDEmitterParticle, long, long>;
} // namespace

FASEmitterParticle::FASEmitterParticle(FASImportDocument& importDocument, FCDEmitterParticle* particle)
    : FASAnimatableChildren(importDocument), m_particle(particle)
{
}

// Pairs element names with the animatable parameters they fill. A child whose value cannot be
// animated belongs in PushValueChild instead.
std::vector<FASAnimatableChildren::Field> FASEmitterParticle::Fields()
{
    FCDEmitterParticle& p = *m_particle;
    return {{"life", p.GetPartLife()},
            {"size", p.GetPartSize()},
            {"speed", p.GetPartSpeed()},
            {"color", p.GetInitColor()},
            {"color_var", p.GetInitColorVariation()},
            {"tot_particles", p.GetBirthTotal()},
            {"birth_rate", p.GetBirthRate()},
            {"spawn_percent", p.GetSpawnPercent()},
            {"speed_chaos", p.GetSpeedChaos()},
            {"direction_chaos", p.GetDirectionChaos()}};
}

bool FASEmitterParticle::ChildElement(const char* name, const char** attributes)
{
    // These two run for each child because one element can matter twice: "life" gives its variance
    // here and its value as a field, and "tot_particles" sets a flag and is a field too.
    ReadVariance(name, attributes);
    ReadBirthFlags(name, attributes);
    if (!PushField(name))
        PushValueChild(name);
    return true;
}

void FASEmitterParticle::ReadVariance(const char* name, const char** attributes)
{
    using Setter = void (FCDEmitterParticle::*)(float);
    const struct {
        const char* name;
        Setter setter;
    } variances[] = {{"life", &FCDEmitterParticle::SetLifeVariation},
                     {"size", &FCDEmitterParticle::SetSizeVariation},
                     {"speed", &FCDEmitterParticle::SetSpeedVariation},
                     {"spawn_multiplier", &FCDEmitterParticle::SetSpawnMultVariation}};
    const char* variance = FindAttribute(attributes, "variance");
    if (variance == nullptr)
        return;
    // A "size" element with variance="0.5" calls SetSizeVariation with 0.5. A variance on a name
    // outside the table is ignored.
    for (const auto& entry : variances)
        if (std::strcmp(entry.name, name) == 0)
            (m_particle->*entry.setter)(FUStringConversion::ToFloat(variance));
}

void FASEmitterParticle::ReadBirthFlags(const char* name, const char** attributes)
{
    // The element's presence sets the flag whatever its value, so a total written as 0 still
    // counts as given.
    if (std::strcmp(name, "tot_particles") == 0) {
        AddFlags(FCDEmitterParticle::HAS_BIRTH_TOTAL);
        if (FUStringConversion::ToBoolean(FindAttribute(attributes, "constant")))
            AddFlags(FCDEmitterParticle::BIRTH_TOTAL_CONSTANT);
    } else if (std::strcmp(name, "birth_rate") == 0) {
        AddFlags(FCDEmitterParticle::HAS_BIRTH_RATE);
    }
}

// The children that are not animatable values; others are skipped.
void FASEmitterParticle::PushValueChild(const char* name)
{
    FASImportDocument& document = GetImportDocument();
    // The boolean is not known yet when the reader is pushed, so the reader is handed a member to
    // fill and the flag has to wait for EndElement.
    if (std::strcmp(name, "rnd_instance") == 0)
        PushChild(new FASPrimitiveDirect<bool>(document, m_randomInstance));
    else if (std::strcmp(name, "spawn_on_collision") == 0)
        PushChild(new FASPrimitiveDirect<bool>(document, m_spawnOnCollision));
    else if (std::strcmp(name, "spawn_on_death") == 0)
        PushChild(new FASPrimitiveDirect<bool>(document, m_spawnOnDeath));
    else if (std::strcmp(name, "spawn_count") == 0)
        PushChild(new SpawnSetter(document, m_particle, &FCDEmitterParticle::SetSpawnCount));
    else if (std::strcmp(name, "spawn_multiplier") == 0)
        PushChild(new SpawnSetter(document, m_particle, &FCDEmitterParticle::SetSpawnMultiplier));
    else if (std::strcmp(name, "emit_pos") == 0)
        PushChild(new FASEmitterPosition(document, m_particle));
    else if (std::strcmp(name, "emit_orient") == 0)
        PushChild(new FASEmitterOrientation(document, m_particle));
    else if (std::strcmp(name, "modifier_list") == 0)
        PushChild(new FASParticleModifier(document, m_particle));
}

bool FASEmitterParticle::EndElement()
{
    // A false member leaves its flag as it is and does not clear it; this relies on FASEmitter
    // clearing the element's flags before it pushes this reader.
    if (m_randomInstance)
        AddFlags(FCDEmitterParticle::RANDOM_INSTANCE);
    if (m_spawnOnDeath)
        AddFlags(FCDEmitterParticle::SPAWN_ON_DEATH);
    if (m_spawnOnCollision)
        AddFlags(FCDEmitterParticle::SPAWN_ON_COLLISION);
    return true;
}

// Adds to the flag word and keeps what is there: HAS_BIRTH_TOTAL followed by HAS_BIRTH_RATE leaves
// both set.
void FASEmitterParticle::AddFlags(uint32_t flags)
{
    m_particle->SetParticleFlags(m_particle->GetParticleFlags() | flags);
}
