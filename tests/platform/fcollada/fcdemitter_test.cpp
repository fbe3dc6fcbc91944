/*
 * Checks the objects that hang on emitters and force fields: particle systems, emission shapes,
 * orientations, modifiers and forces. They are made through factory calls that take a kind number
 * and return null for a number they don't know. A particle system has one slot for its shape and
 * one for its orientation, and a force field has one for its force, so creating another replaces
 * the old; modifiers instead collect in a list. Values are mostly set by assigning through the
 * reference a getter returns.
 */
#include "fcdemitter.h"

#include <gtest/gtest.h>
#include <vector>

#include "fcdareaposition.h"
#include "fcdbasicrotationmodifier.h"
#include "fcdboxposition.h"
#include "fcdcolourtintmodifier.h"
#include "fcdemitteroriented.h"
#include "fcdemitterparticle.h"
#include "fcdextra.h"
#include "fcdforcedeflector.h"
#include "fcdforcedrag.h"
#include "fcdforcefield.h"
#include "fcdforcegravity.h"
#include "fcdforcepbomb.h"
#include "fcdforcewind.h"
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

namespace {

// Each call adds another emitter to the document. The particle system belongs to that emitter, so
// the document must outlive the returned pointer.
FCDEmitterParticle* emitterTestParticles(FCDocument& document)
{
    return document.GetEmitterLibrary()->AddEntity()->GetOrCreateParticleSystem();
}

TEST(FCDEmitterTest, ParticleSystemValuesAndItsOwnFlagWord)
{
    FCDocument document;
    FCDEmitter* emitter = document.GetEmitterLibrary()->AddEntity();
    // The plain getter never creates anything; only GetOrCreateParticleSystem does, and calling it
    // twice gives the same object.
    EXPECT_EQ(emitter->GetParticleSystem(), nullptr);
    FCDEmitterParticle* particles = emitter->GetOrCreateParticleSystem();
    EXPECT_EQ(emitter->GetOrCreateParticleSystem(), particles);
    EXPECT_EQ(particles->GetSpawnMultiplier(), 1);
    EXPECT_EQ(particles->GetParticleFlags(), 0u);

    // The main values are assigned through the returned reference, while the scalar variations are
    // plain numbers with setters. Using a different number for each makes a mixed-up pair visible
    // in the checks below.
    particles->GetPartLife() = 2.0f;
    particles->SetLifeVariation(0.5f);
    particles->GetPartSize() = 3.0f;
    particles->SetSizeVariation(0.25f);
    particles->GetPartSpeed() = 4.0f;
    particles->SetSpeedVariation(0.125f);
    particles->GetInitColor() = FMVector4(1, 0, 0, 1);
    particles->GetInitColorVariation() = FMVector4(0.1f, 0.2f, 0.3f, 0.4f);
    particles->GetBirthTotal() = 100.0f;
    particles->GetBirthRate() = 5.0f;
    particles->GetSpawnPercent() = 50.0f;
    particles->SetSpawnCount(3);
    particles->SetSpawnMultiplier(2);
    particles->SetSpawnMultVariation(0.5f);
    particles->GetSpeedChaos() = 0.75f;
    particles->GetDirectionChaos() = 0.5f;
    EXPECT_EQ(particles->GetPartLife().Get(), 2.0f);
    EXPECT_EQ(particles->GetLifeVariation(), 0.5f);
    EXPECT_EQ(particles->GetSizeVariation(), 0.25f);
    EXPECT_EQ(particles->GetSpeedVariation(), 0.125f);
    EXPECT_EQ(particles->GetInitColorVariation().Get(), FMVector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(particles->GetBirthTotal().Get(), 100.0f);
    EXPECT_EQ(particles->GetSpawnCount(), 3);
    EXPECT_EQ(particles->GetSpawnMultiplier(), 2);
    EXPECT_EQ(particles->GetSpawnMultVariation(), 0.5f);
    EXPECT_EQ(particles->GetDirectionChaos().Get(), 0.5f);
    EXPECT_EQ(particles->GetInitColor().GetComponentCount(), 4u);

    // Spawn-on-collision and spawn-on-death share no bits with the transient and changed marks.
    particles->ResetDirtyFlag();
    // The dirty mark was cleared just before, so the IsDirty check below can only be satisfied by
    // this call.
    particles->SetParticleFlags(FCDEmitterParticle::SPAWN_ON_COLLISION | FCDEmitterParticle::SPAWN_ON_DEATH |
                                FCDEmitterParticle::BIRTH_TOTAL_CONSTANT | FCDEmitterParticle::HAS_BIRTH_RATE |
                                FCDEmitterParticle::HAS_BIRTH_TOTAL | FCDEmitterParticle::RANDOM_INSTANCE);
    // Six flags give six set bits, 1111 0011 in binary, so none of them overlaps another; bits 2
    // and 3 stay clear.
    EXPECT_EQ(particles->GetParticleFlags(), 0xF3u);
    EXPECT_FALSE(particles->IsTransient());
    EXPECT_TRUE(particles->IsDirty());
    EXPECT_TRUE(particles->HasParticleFlag(FCDEmitterParticle::RANDOM_INSTANCE));
    // Clears the low eight bits, which hold all the flags set above, and leaves any higher bits as
    // they were.
    particles->SetParticleFlags(particles->GetParticleFlags() & ~0xFFu);
    EXPECT_FALSE(particles->HasParticleFlag(FCDEmitterParticle::SPAWN_ON_DEATH));
}

TEST(FCDEmitterTest, EachEmissionShape)
{
    FCDocument document;
    FCDEmitterParticle* particles = emitterTestParticles(document);
    EXPECT_EQ(particles->GetEmissionShape(), nullptr);

    // The dynamic cast checks the class that was really created, which the type number alone would
    // not prove.
    auto* area = dynamic_cast<FCDAreaPosition*>(particles->CreateEmissionShape(FCDPositionObject::AREA));
    ASSERT_NE(area, nullptr);
    area->GetWidth() = 2.0f;
    area->GetLength() = 3.0f;
    EXPECT_EQ(area->GetPositionType(), FCDPositionObject::AREA);

    // From here on area must not be used, since the slot now holds the box. The same goes for box
    // and sphere as the later shapes are created.
    auto* box = dynamic_cast<FCDBoxPosition*>(particles->CreateEmissionShape(FCDPositionObject::BOX));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(particles->GetEmissionShape(), box); // the area is replaced
    box->GetWidth() = 1.0f;
    box->GetLength() = 2.0f;
    box->GetHeight() = 3.0f;
    EXPECT_EQ(box->GetPositionType(), FCDPositionObject::BOX);
    EXPECT_EQ(box->GetHeight().Get(), 3.0f);

    auto* sphere = dynamic_cast<FCDSpherePosition*>(particles->CreateEmissionShape(FCDPositionObject::SPHERE));
    ASSERT_NE(sphere, nullptr);
    sphere->GetMinRadius() = 1.0f;
    sphere->GetMaxRadius() = 2.0f;
    EXPECT_EQ(sphere->GetPositionType(), FCDPositionObject::SPHERE);

    auto* mesh = dynamic_cast<FCDMeshPosition*>(particles->CreateEmissionShape(FCDPositionObject::MESH));
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->IsRegular());
    // No geometry named cloud exists in this document. The shape just keeps the URI, and its
    // fragment can be read without resolving it.
    mesh->SetGeometry(FUUri("#cloud"));
    mesh->SetRegular(true);
    EXPECT_TRUE(mesh->IsRegular());
    // The setting is stored as a bit in the object's flag word, so both ways of asking must agree.
    EXPECT_EQ(mesh->GetFlags() & FCDMeshPosition::FLAG_REGULAR, FCDMeshPosition::FLAG_REGULAR);
    EXPECT_EQ(mesh->GetGeometry().GetFragment(), "cloud");
    mesh->SetRegular(false);
    EXPECT_FALSE(mesh->IsRegular());

    EXPECT_EQ(particles->CreateEmissionShape(3), nullptr); // no kind 3: the mesh stays
    EXPECT_EQ(particles->GetEmissionShape(), mesh);
}

TEST(FCDEmitterTest, EachOrientation)
{
    FCDocument document;
    FCDEmitterParticle* particles = emitterTestParticles(document);
    auto* sphere = dynamic_cast<FCDSphereOriented*>(particles->CreateOrientation(FCDEmitterObject::SPHERE));
    ASSERT_NE(sphere, nullptr);
    sphere->GetRollMin() = 10.0f;
    sphere->GetRollMax() = 20.0f;
    sphere->GetYawMin() = 30.0f;
    sphere->GetYawMax() = 40.0f;
    EXPECT_EQ(sphere->GetYawMax().Get(), 40.0f);
    EXPECT_EQ(sphere->GetOrientationType(), FCDEmitterObject::SPHERE);
    // Kept as a base pointer because it is compared with GetOrientation below; the cast on the
    // next line only proves the class.
    FCDEmitterObject* match = particles->CreateOrientation(FCDEmitterObject::MATCH_EMITTER);
    ASSERT_NE(dynamic_cast<FCDEmitterOriented*>(match), nullptr);
    EXPECT_EQ(particles->GetOrientation(), match);
    // Unlike the modifiers, orientations have no kind 0. The refused call must leave the current
    // orientation in place.
    EXPECT_EQ(particles->CreateOrientation(0), nullptr);
    EXPECT_EQ(particles->GetOrientation(), match);
}

TEST(FCDEmitterTest, EachModifierKindInOrder)
{
    FCDocument document;
    FCDEmitterParticle* particles = emitterTestParticles(document);
    // Adds every kind in ascending order, so that a modifier's position equals its kind number.
    // The casts by position further down depend on this.
    for (int kind = 0; kind <= 8; ++kind) {
        FCDParticleModifier* modifier = particles->AddModifier(kind);
        ASSERT_NE(modifier, nullptr) << kind;
        EXPECT_EQ(modifier->GetModifierType(), kind);
    }
    EXPECT_EQ(particles->AddModifier(9), nullptr);
    // A negative number checks the lower bound as well as the upper one.
    EXPECT_EQ(particles->AddModifier(-1), nullptr);
    // The two refused kinds must not leave null entries in the list.
    ASSERT_EQ(particles->GetModifierCount(), 9u);

    auto* basic = dynamic_cast<FCDBasicRotationModifier*>(particles->GetModifier(0));
    ASSERT_NE(basic, nullptr);
    basic->GetRotSpeed() = 90.0f;
    basic->GetRotAxis() = FMVector3::XAxis();

    auto* rotation = dynamic_cast<FCDRotationModifier*>(particles->GetModifier(1));
    ASSERT_NE(rotation, nullptr);
    rotation->GetRotInitial() = 1.0f;
    rotation->GetRotInitialVariation() = 2.0f;
    rotation->GetRotSpeed() = 3.0f;
    rotation->GetRotSpeedVariation() = 4.0f;
    rotation->GetRotAxisVariation() = 5.0f;
    rotation->GetRotAxis() = FMVector3(0, 0, 1);
    // Without this reset the IsDirty check below would already pass because of the assignments
    // above.
    rotation->ResetDirtyFlag();
    rotation->SetModifierFlags(0x02); // its own word, apart from the changed mark
    EXPECT_EQ(rotation->GetModifierFlags(), 0x02u);
    EXPECT_TRUE(rotation->IsDirty());
    EXPECT_FALSE(rotation->IsTransient());

    ASSERT_NE(dynamic_cast<FCDVelocityAlignModifier*>(particles->GetModifier(2)), nullptr);
    // Nothing has been assigned to this modifier, so the Y axis is its default. The static cast is
    // covered by the assertion on the line before.
    EXPECT_EQ(static_cast<FCDVelocityAlignModifier*>(particles->GetModifier(2))->GetUpAxis().Get(), FMVector3::YAxis());
    ASSERT_NE(dynamic_cast<FCDTranslationModifier*>(particles->GetModifier(3)), nullptr);
    auto* accel = dynamic_cast<FCDRandomAccelModifier*>(particles->GetModifier(4));
    ASSERT_NE(accel, nullptr);
    accel->GetAccelScale() = 2.0f;
    accel->GetAccelFreq() = 3.0f;
    auto* offset = dynamic_cast<FCDRandomOffsetModifier*>(particles->GetModifier(5));
    ASSERT_NE(offset, nullptr);
    offset->GetOffsetMin() = -1.0f;
    offset->GetOffsetMax() = 1.0f;
    offset->GetOffsetFreq() = 2.0f;
    auto* tint = dynamic_cast<FCDColourTintModifier*>(particles->GetModifier(6));
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->GetBlendMode(), FCDColourTintModifier::MULTIPLY);
    // Multiplying by ones changes nothing, so a new tint modifier is neutral until it is given a
    // colour.
    EXPECT_EQ(tint->GetColor().Get(), FMVector4(1, 1, 1, 1));
    tint->SetBlendMode(FCDColourTintModifier::ADD);
    // Compares with the number itself, which pins the value of ADD.
    EXPECT_EQ(tint->GetBlendMode(), 1);
    ASSERT_NE(dynamic_cast<FCDWorldAgeSizeModifier*>(particles->GetModifier(7)), nullptr);
    auto* ageSize = dynamic_cast<FCDParticleAgeSizeModifier*>(particles->GetModifier(8));
    ASSERT_NE(ageSize, nullptr);
    ageSize->GetSize() = 0.5f;
    EXPECT_EQ(ageSize->GetSize().Get(), 0.5f);
}

TEST(FCDForceFieldTest, EachForceKind)
{
    FCDocument document;
    FCDForceField* field = document.GetForceFieldLibrary()->AddEntity();
    // A new field has no force until one is created, but its information object is there from the
    // start.
    EXPECT_EQ(field->GetForce(), nullptr);
    ASSERT_NE(field->GetInformation(), nullptr);

    // Each CreateForce below replaces the force before it, so a pointer is used only until the
    // next call.
    auto* deflector = dynamic_cast<FCDForceDeflector*>(field->CreateForce(FCDForceTyped::DEFLECTOR));
    ASSERT_NE(deflector, nullptr);
    deflector->SetForm(1);
    deflector->GetBounce() = 0.5f;
    deflector->GetDiameter() = 2.0f;
    deflector->GetWidth() = 3.0f;
    deflector->GetLength() = 4.0f;
    EXPECT_EQ(deflector->GetForm(), 1);

    auto* drag = dynamic_cast<FCDForceDrag*>(field->CreateForce(FCDForceTyped::DRAG));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(field->GetForce(), drag); // the deflector is replaced
    // The range is limited by default. The switch is a bit in the flag word, and it is turned on
    // and off again to show that both directions work.
    EXPECT_FALSE(drag->IsUnlimitedRange());
    drag->SetUnlimitedRange(true);
    EXPECT_TRUE(drag->IsUnlimitedRange());
    EXPECT_EQ(drag->GetFlags() & FCDForceDrag::FLAG_UNLIMITED_RANGE, FCDForceDrag::FLAG_UNLIMITED_RANGE);
    drag->GetStartTime() = 1.0f;
    drag->GetEndTime() = 2.0f;
    drag->GetDampingFactor() = FMVector3(0.1f, 0.2f, 0.3f);
    drag->GetDampingRange() = FMVector3(1, 2, 3);
    drag->GetDampingFalloff() = FMVector3(4, 5, 6);
    // Damping factor, range and fall-off are three separate vectors with different numbers, so
    // reading back (4, 5, 6) shows that they are not confused.
    EXPECT_EQ(drag->GetDampingFalloff().Get(), FMVector3(4, 5, 6));
    drag->SetUnlimitedRange(false);
    EXPECT_FALSE(drag->IsUnlimitedRange());

    auto* gravity = dynamic_cast<FCDForceGravity*>(field->CreateForce(FCDForceTyped::GRAVITY));
    ASSERT_NE(gravity, nullptr);
    gravity->GetStrength() = 9.8f;
    gravity->GetDecay() = 2.0f;

    auto* bomb = dynamic_cast<FCDForcePBomb*>(field->CreateForce(FCDForceTyped::PBOMB));
    ASSERT_NE(bomb, nullptr);
    bomb->SetForm(2);
    bomb->GetStrength() = 1.0f;
    bomb->GetDecay() = 2.0f;
    bomb->GetStartTime() = 3.0f;
    bomb->GetDuration() = 4.0f;
    // The bomb's four values are all different, so a start time of 3 cannot have come from its
    // strength, decay or duration.
    EXPECT_EQ(bomb->GetStartTime().Get(), 3.0f);

    auto* wind = dynamic_cast<FCDForceWind*>(field->CreateForce(FCDForceTyped::WIND));
    ASSERT_NE(wind, nullptr);
    wind->GetStrength() = 1.0f;
    wind->GetDecay() = 2.0f;
    wind->GetTurbulence() = 3.0f;
    wind->GetFrequency() = 4.0f;
    EXPECT_EQ(wind->GetForceType(), FCDForceTyped::WIND);

    EXPECT_EQ(field->CreateForce(5), nullptr); // an unknown kind keeps the wind
    EXPECT_EQ(field->GetForce(), wind);
}

} // namespace
