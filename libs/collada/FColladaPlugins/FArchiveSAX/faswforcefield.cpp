/*
 * Writes a force field as one element: entity data first, then the force, then the information
 * extra. The concrete force class is chosen by the force type, and its parameters go out one by
 * one, mostly as animatable child writers. The force sits in a technique of the kit's profile, and
 * the extra's techniques follow as siblings in the same parent.
 */
#include "faswforcefield.h"

#include <memory>

#include "fascodes.h"
#include "fasparticlenames.h"
#include "faswanimatablevalue.h"
#include "faswextra.h"
#include "fcdforcedeflector.h"
#include "fcdforcedrag.h"
#include "fcdforcefield.h"
#include "fcdforcegravity.h"
#include "fcdforcepbomb.h"
#include "fcdforcewind.h"
#include "fustringconversion.h"

namespace {
// These values index the table of form names, so they must keep to its order.
constexpr int PLANAR = 0;
constexpr int SPHERICAL = 1;
constexpr int CYLINDRICAL = 2;
} // namespace

FASWForceField::FASWForceField(FASExportDocument& exportDocument, FCDForceField* forceField)
    : FASWEntity(exportDocument, forceField), m_forceField(forceField)
{
}

FASWForceField::~FASWForceField() = default;

void FASWForceField::Write()
{
    OpenElement("force_field");
    WriteEntityStart();
    // Without a force the kit's technique is left out altogether rather than written empty.
    if (FCDForceTyped* force = m_forceField->GetForce()) {
        OpenTechnique(FASKitExtra::PROFILE);
        WriteForce(*force);
        CloseElement();
    }
    // The last argument asks for bare techniques, since the element they belong in is already open
    // here.
    WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), m_forceField->GetInformation(), true));
    WriteEntityEnd();
    CloseElement();
}

// The type picks both the element name and the cast below, so a force must really be of the class
// its type states.
void FASWForceField::WriteForce(FCDForceTyped& force)
{
    OpenElement(FASParticleNames::NameOf(FASParticleNames::FORCES, force.GetForceType()));
    switch (force.GetForceType()) {
    case FCDForceTyped::DRAG: {
        auto& drag = static_cast<FCDForceDrag&>(force);
        WriteFloat("start_time", drag.GetStartTime());
        WriteFloat("end_time", drag.GetEndTime());
        // Given text, OpenElement writes the complete element, which is why no CloseElement
        // follows. The flag goes out as 1 or 0.
        OpenElement("unlimited_range", FUStringConversion::ToString(uint32_t(drag.IsUnlimitedRange() ? 1 : 0)));
        WriteVector("damping_percent", drag.GetDampingFactor());
        WriteVector("damping_range", drag.GetDampingRange());
        WriteVector("damping_falloff", drag.GetDampingFalloff());
        break;
    }
    case FCDForceTyped::GRAVITY: {
        auto& gravity = static_cast<FCDForceGravity&>(force);
        WriteForm(force);
        WriteFloat("strength", gravity.GetStrength());
        WriteFloat("decay", gravity.GetDecay());
        break;
    }
    case FCDForceTyped::PBOMB: {
        auto& bomb = static_cast<FCDForcePBomb&>(force);
        WriteForm(force);
        WriteFloat("strength", bomb.GetStrength());
        WriteFloat("decay", bomb.GetDecay());
        // The sid differs from the element name here, unlike the other floats, which pass none.
        WriteFloat("start_time", bomb.GetStartTime(), "startTime");
        WriteFloat("duration", bomb.GetDuration());
        break;
    }
    case FCDForceTyped::WIND: {
        auto& wind = static_cast<FCDForceWind&>(force);
        WriteForm(force);
        WriteFloat("strength", wind.GetStrength());
        WriteFloat("decay", wind.GetDecay());
        WriteFloat("turbulence", wind.GetTurbulence());
        WriteFloat("frequency", wind.GetFrequency());
        break;
    }
    case FCDForceTyped::DEFLECTOR: {
        auto& deflector = static_cast<FCDForceDeflector&>(force);
        WriteForm(force);
        WriteFloat("bounce", deflector.GetBounce());
        if (force.GetForm() == SPHERICAL) {
            WriteFloat("diameter", deflector.GetDiameter());
        } else if (force.GetForm() == PLANAR) {
            WriteFloat("width", deflector.GetWidth());
            WriteFloat("length", deflector.GetLength());
        }
        break;
    }
    }
    CloseElement();
}

// Forces the form into the range of the name table before it is used as an index. A stored form of
// 2 stays cylindrical for a particle bomb but becomes planar for gravity, and an unknown value
// such as 7 becomes cylindrical for a bomb and planar for the rest.
void FASWForceField::WriteForm(const FCDForceTyped& force)
{
    int form = force.GetForm();
    if (force.GetForceType() == FCDForceTyped::PBOMB)
        form = form == SPHERICAL || form == PLANAR ? form : CYLINDRICAL;
    else
        form = form == SPHERICAL ? SPHERICAL : PLANAR;
    OpenElement("form", FASParticleNames::FORMS[form]);
}

void FASWForceField::WriteFloat(const char* element, FCDParameterAnimatableFloat& value, const char* sid)
{
    WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), element, value, sid));
}

void FASWForceField::WriteVector(const char* element, FCDParameterAnimatableVector3& value)
{
    WriteChild(std::make_unique<FASWAnimatableVector>(GetExportDocument(), element, value));
}
