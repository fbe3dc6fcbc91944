/*
 * Writes an emitter element: the shared entity data, then a type_spray block when there is a
 * particle system, then the closing entity data. WriteParticle fixes the order inside type_spray
 * and leaves spawn, birth, modifiers, shape and orientation to their own methods. Modifiers and
 * shapes are chosen by a type code and then cast without a check, so the code and the real class
 * must agree. Values go out through WriteWithVariance, which builds its element in place, or
 * through child writers that receive the animatable itself. An element opened by name alone needs
 * a CloseElement; one opened with a text gets none.
 */
#include "faswemitter.h"

#include <memory>

#include "fasexportdocument.h"
#include "fasparticlenames.h"
#include "faswanimatablevalue.h"
#include "fcdbasicrotationmodifier.h"
#include "fcdboxposition.h"
#include "fcdcolourtintmodifier.h"
#include "fcdemitter.h"
#include "fcdemitterparticle.h"
#include "fcdmeshposition.h"
#include "fcdocument.h"
#include "fcdparticleagesizemodifier.h"
#include "fcdrandomaccelmodifier.h"
#include "fcdrandomoffsetmodifier.h"
#include "fcdrotationmodifier.h"
#include "fcdsphereoriented.h"
#include "fcdsphereposition.h"
#include "fcdtranslationmodifier.h"
#include "fcdvelocityalignmodifier.h"
#include "fcdworldagesizemodifier.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {
// Tested against the flags of a rotation modifier. Flags of 3 give 3 & 2 = 2, so the axis is
// written; flags of 1 give 0 and it is left out.
constexpr uint32_t AXIS_GIVEN = 0x02;
// Names for the modifier kinds the format does not read, so their values
// are not lost from the file.
constexpr const char* TRANSLATION_ELEMENT = "translation";
constexpr const char* WORLD_AGE_SIZE_ELEMENT = "world_age_size";

// The two kinds named above are answered before the table is asked; the other kinds depend on the
// MODIFIERS table. WriteModifier tests the result for null before it opens anything.
const char* ModifierElement(const FCDParticleModifier& modifier)
{
    switch (modifier.GetModifierType()) {
    case FCDParticleModifier::TRANSLATION:
        return TRANSLATION_ELEMENT;
    case FCDParticleModifier::WORLD_AGE_SIZE:
        return WORLD_AGE_SIZE_ELEMENT;
    default:
        return FASParticleNames::NameOf(FASParticleNames::MODIFIERS, modifier.GetModifierType());
    }
}

const char* Flag(bool on)
{
    return on ? "1" : "0";
}
} // namespace

// The emitter is kept a second time under its own type because the base hands it back as a plain
// FCDEntity. The pointer is not owned: the defaulted destructor does not delete it.
FASWEmitter::FASWEmitter(FASExportDocument& exportDocument, FCDEmitter* emitter)
    : FASWEntity(exportDocument, emitter), m_emitter(emitter)
{
}

FASWEmitter::~FASWEmitter() = default;

// The particle system has to be written between the start and end steps, while the emitter's id is
// on the target path. Without a particle system the element holds the entity data alone.
void FASWEmitter::Write()
{
    OpenElement("emitter");
    WriteEntityStart();
    if (FCDEmitterParticle* particle = m_emitter->GetParticleSystem())
        WriteParticle(*particle);
    WriteEntityEnd();
    CloseElement();
}

void FASWEmitter::WriteParticle(FCDEmitterParticle& particle)
{
    OpenElement("type_spray");
    WriteWithVariance("life", particle.GetPartLife().Get(), particle.GetLifeVariation(), &particle.GetPartLife());
    WriteWithVariance("size", particle.GetPartSize().Get(), particle.GetSizeVariation(), &particle.GetPartSize());
    WriteWithVariance("speed", particle.GetPartSpeed().Get(), particle.GetSpeedVariation(), &particle.GetPartSpeed());
    WriteColor("color", particle.GetInitColor());
    WriteColor("color_var", particle.GetInitColorVariation());
    // The multiplier is a plain number, not an animatable, so null is passed where life, size and
    // speed pass their parameter.
    WriteWithVariance("spawn_multiplier", float(particle.GetSpawnMultiplier()), particle.GetSpawnMultVariation(), nullptr);
    WriteSpawn(particle);
    WriteBirth(particle);
    // A transient system keeps its containers but not their content. With three modifiers the loop
    // already stops at i = 0 and modifier_list stays empty; emit_pos and emit_orient are likewise
    // opened and closed with nothing inside.
    const bool transient = particle.IsTransient();
    OpenElement("modifier_list");
    for (size_t i = 0; i < particle.GetModifierCount() && !transient; ++i)
        WriteModifier(*particle.GetModifier(i));
    CloseElement();
    // A missing shape leaves out emit_pos altogether, unlike the empty element of a transient
    // system. The orientation below follows the same rule.
    if (FCDPositionObject* shape = particle.GetEmissionShape()) {
        OpenElement("emit_pos");
        if (!transient)
            WriteEmissionShape(*shape);
        CloseElement();
    }
    if (FCDEmitterObject* orientation = particle.GetOrientation()) {
        OpenElement("emit_orient");
        if (!transient)
            WriteOrientation(*orientation);
        CloseElement();
    }
    CloseElement();
}

void FASWEmitter::WriteSpawn(FCDEmitterParticle& particle)
{
    const bool onDeath = particle.HasParticleFlag(FCDEmitterParticle::SPAWN_ON_DEATH);
    const bool onCollision = particle.HasParticleFlag(FCDEmitterParticle::SPAWN_ON_COLLISION);
    // One trigger is enough to write both flags, so spawning on death alone gives spawn_on_death 1
    // and spawn_on_collision 0. With neither set, the count and the values below it are left out
    // too.
    if (onDeath || onCollision) {
        OpenElement("spawn_on_death", Flag(onDeath));
        OpenElement("spawn_on_collision", Flag(onCollision));
        OpenElement("spawn_count", FUStringConversion::ToString(uint32_t(particle.GetSpawnCount())));
        // A count of 0 is still written, but the percentage and the chaos values are dropped
        // because nothing would be spawned for them to act on.
        if (particle.GetSpawnCount() > 0) {
            OpenElement("spawn_percent", FUStringConversion::ToString(particle.GetSpawnPercent().Get()));
            OpenElement("direction_chaos", FUStringConversion::ToString(particle.GetDirectionChaos().Get()));
            OpenElement("speed_chaos", FUStringConversion::ToString(particle.GetSpeedChaos().Get()));
        }
    }
    // Independent of the two spawn triggers, and written only when set: absence stands for off,
    // there is no 0 form.
    if (particle.HasParticleFlag(FCDEmitterParticle::RANDOM_INSTANCE))
        OpenElement("rnd_instance", "1");
}

void FASWEmitter::WriteBirth(FCDEmitterParticle& particle)
{
    // Total and rate have separate flags, so both, one or neither can appear. The total is written
    // by hand instead of through WriteFloat because it may carry the constant attribute, which
    // must be added while tot_particles is open.
    if (particle.HasParticleFlag(FCDEmitterParticle::HAS_BIRTH_TOTAL)) {
        OpenElement("tot_particles");
        if (particle.HasParticleFlag(FCDEmitterParticle::BIRTH_TOTAL_CONSTANT))
            AddAttribute("constant", "1");
        GetExportDocument().RegisterAnimated(&particle.GetBirthTotal(), "tot_particles");
        AddText(FUStringConversion::ToString(particle.GetBirthTotal().Get()));
        CloseElement();
    }
    if (particle.HasParticleFlag(FCDEmitterParticle::HAS_BIRTH_RATE))
        WriteFloat("birth_rate", particle.GetBirthRate());
}

void FASWEmitter::WriteModifier(FCDParticleModifier& modifier)
{
    const char* element = ModifierElement(modifier);
    // Leaving here, before OpenElement, keeps the elements balanced; a return after it would skip
    // the CloseElement at the end.
    FUAssert(element != nullptr, return );
    OpenElement(element);
    // There is no default case: a kind that has a name but no case here produces an empty element.
    switch (modifier.GetModifierType()) {
    case FCDParticleModifier::BASIC_ROTATION: {
        auto& basic = static_cast<FCDBasicRotationModifier&>(modifier);
        WriteFloat("speed", basic.GetRotSpeed());
        WriteVector("axis", basic.GetRotAxis());
        break;
    }
    case FCDParticleModifier::ROTATION: {
        auto& rotation = static_cast<FCDRotationModifier&>(modifier);
        // The whole flag word is written, so a reader can see from the same bit whether axis_var
        // and axis follow.
        OpenElement("flags", FUStringConversion::ToString(int32_t(rotation.GetModifierFlags())));
        WriteFloat("initial", rotation.GetRotInitial());
        WriteFloat("initial_var", rotation.GetRotInitialVariation());
        WriteFloat("speed", rotation.GetRotSpeed());
        WriteFloat("speed_var", rotation.GetRotSpeedVariation());
        if ((rotation.GetModifierFlags() & AXIS_GIVEN) != 0) {
            WriteFloat("axis_var", rotation.GetRotAxisVariation());
            WriteVector("axis", rotation.GetRotAxis());
        }
        break;
    }
    case FCDParticleModifier::VELOCITY_ALIGN:
        WriteVector("up_axis", static_cast<FCDVelocityAlignModifier&>(modifier).GetUpAxis());
        break;
    case FCDParticleModifier::RANDOM_ACCEL: {
        auto& accel = static_cast<FCDRandomAccelModifier&>(modifier);
        WriteFloat("accel_scale", accel.GetAccelScale());
        WriteFloat("accel_freq", accel.GetAccelFreq());
        break;
    }
    case FCDParticleModifier::RANDOM_OFFSET: {
        auto& offset = static_cast<FCDRandomOffsetModifier&>(modifier);
        WriteFloat("min", offset.GetOffsetMin());
        WriteFloat("max", offset.GetOffsetMax());
        WriteFloat("freq", offset.GetOffsetFreq());
        break;
    }
    case FCDParticleModifier::PARTICLE_AGE_SIZE:
        WriteFloat("size", static_cast<FCDParticleAgeSizeModifier&>(modifier).GetSize());
        break;
    case FCDParticleModifier::COLOUR_TINT: {
        auto& tint = static_cast<FCDColourTintModifier&>(modifier);
        // A blend mode that the table does not know gives null, which must not be passed on as
        // text; the element is then written with an empty text.
        const char* mode = FASParticleNames::NameOf(FASParticleNames::BLEND_MODES, tint.GetBlendMode());
        OpenElement("blend_mode", mode != nullptr ? mode : "");
        WriteColor("color", tint.GetColor());
        break;
    }
    case FCDParticleModifier::TRANSLATION:
        WriteVector("up_axis", static_cast<FCDTranslationModifier&>(modifier).GetOffset());
        break;
    // Uses the same child name as PARTICLE_AGE_SIZE, so the two kinds differ in the file only by
    // their enclosing element.
    case FCDParticleModifier::WORLD_AGE_SIZE:
        WriteFloat("size", static_cast<FCDWorldAgeSizeModifier&>(modifier).GetSize());
        break;
    }
    CloseElement();
}

void FASWEmitter::WriteEmissionShape(FCDPositionObject& shape)
{
    const char* element = FASParticleNames::NameOf(FASParticleNames::EMISSION_SHAPES, shape.GetPositionType());
    // As in WriteModifier, an unnamed shape is given up before any element is opened.
    FUAssert(element != nullptr, return );
    OpenElement(element);
    switch (shape.GetPositionType()) {
    case FCDPositionObject::AREA:
    case FCDPositionObject::BOX: {
        // A box is handled as an area with a height, which relies on the box class deriving from
        // the area class. A box of 4 by 6 by 2 gives width 4, length 6 and height 2; an area stops
        // after length.
        auto& area = static_cast<FCDAreaPosition&>(shape);
        WriteFloat("width", area.GetWidth());
        WriteFloat("length", area.GetLength());
        if (shape.GetPositionType() == FCDPositionObject::BOX)
            WriteFloat("height", static_cast<FCDBoxPosition&>(shape).GetHeight());
        break;
    }
    case FCDPositionObject::SPHERE: {
        auto& sphere = static_cast<FCDSpherePosition&>(shape);
        WriteFloat("min_radius", sphere.GetMinRadius());
        WriteFloat("max_radius", sphere.GetMaxRadius());
        break;
    }
    case FCDPositionObject::MESH: {
        auto& mesh = static_cast<FCDMeshPosition&>(shape);
        // A geometry URI without a fragment names no target, so the inner mesh element is left
        // out. The regular flag below does not depend on it.
        if (!mesh.GetGeometry().GetFragment().empty()) {
            OpenElement("mesh");
            AddAttribute("url", mesh.GetGeometry().ToRelativeString(GetExportDocument().GetDocument()->GetFileUrl()));
            CloseElement();
        }
        if (mesh.IsRegular())
            OpenElement("regular", "1");
        break;
    }
    }
    CloseElement();
}

void FASWEmitter::WriteOrientation(FCDEmitterObject& orientation)
{
    OpenElement(FASParticleNames::NameOf(FASParticleNames::ORIENTATIONS, orientation.GetOrientationType()));
    if (orientation.GetOrientationType() == FCDEmitterObject::SPHERE) {
        // Roll and yaw are ranges, with each limit written as a float of its own so that it can be
        // animated separately.
        auto& sphere = static_cast<FCDSphereOriented&>(orientation);
        WriteFloat("roll_min", sphere.GetRollMin());
        WriteFloat("roll_max", sphere.GetRollMax());
        WriteFloat("yaw_min", sphere.GetYawMin());
        WriteFloat("yaw_max", sphere.GetYawMax());
    } else {
        // Matching the emitter has nothing of its own to write.
        FUFail();
    }
    CloseElement();
}

// Value and animatable are separate arguments so that a number without an animatable can be
// written too; a caller passing both must take them from the same parameter. A life of 2 with a
// variation of 0.5 becomes a life element with the text 2 and variance 0.5.
void FASWEmitter::WriteWithVariance(const char* element, float value, float variance, FCDParameterAnimatableFloat* animatable)
{
    OpenElement(element);
    AddFloatAttribute("variance", variance);
    GetExportDocument().RegisterAnimated(animatable, element);
    AddText(FUStringConversion::ToString(value));
    CloseElement();
}

// Passes on the parameter by reference rather than its current number, so the child writer can
// reach its animation as well. WriteVector and WriteColor work the same way for their types.
void FASWEmitter::WriteFloat(const char* element, FCDParameterAnimatableFloat& value)
{
    WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), element, value));
}

void FASWEmitter::WriteVector(const char* element, FCDParameterAnimatableVector3& value)
{
    WriteChild(std::make_unique<FASWAnimatableVector>(GetExportDocument(), element, value));
}

void FASWEmitter::WriteColor(const char* element, FCDParameterAnimatableColor4& value)
{
    WriteChild(std::make_unique<FASWAnimatableColor>(GetExportDocument(), element, value));
}
