/*
 * Writes one shape element whose name and child values both depend on the analytical type. The
 * type is read once, gives the element name, and then selects the cast and the leaves to write.
 * Tapered kinds share a case with their plain kind, since they differ only in the radii.
 */
#include "faswanalytical.h"

#include "fasanalytical.h"
#include "fcdgeometrybox.h"
#include "fcdgeometrycapsule.h"
#include "fcdgeometrycylinder.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"
#include "fuerror.h"
#include "fustringconversion.h"

void FASWAnalytical::Write()
{
    const FCDGeometryAnalytical::Type kind = m_analytical->GetAnalyticalType();
    const char* element = FASAnalytical::ElementOf(kind);
    // This check comes before OpenElement, so a kind without an element name writes nothing and
    // leaves no element open.
    FUAssert(element != nullptr, return );
    OpenElement(element);
    if (!m_analytical->GetMaterialSemantic().empty())
        AddAttribute("material", m_analytical->GetMaterialSemantic());
    // OpenElement with a text writes a complete leaf, so the single CloseElement at the end
    // belongs to the shape element.
    const auto leaf = [this](const char* name, const auto& value) { OpenElement(name, FUStringConversion::ToString(value)); };
    switch (kind) {
    case FCDGeometryAnalytical::BOX:
        leaf("half_extents", static_cast<const FCDGeometryBox*>(m_analytical)->GetHalfExtents());
        break;
    case FCDGeometryAnalytical::PLANE: {
        const auto* plane = static_cast<const FCDGeometryPlane*>(m_analytical);
        const FMVector3& normal = plane->GetNormal();
        // The plane is written as four numbers: a normal of (0, 1, 0) with a D of 5 gives 0, 1, 0,
        // 5.
        leaf("equation", FMVector4(normal.x, normal.y, normal.z, plane->GetD()));
        break;
    }
    case FCDGeometryAnalytical::SPHERE:
        leaf("radius", static_cast<const FCDGeometrySphere*>(m_analytical)->GetRadius());
        break;
    case FCDGeometryAnalytical::CYLINDER:
    case FCDGeometryAnalytical::TAPERED_CYLINDER: {
        const auto* cylinder = static_cast<const FCDGeometryCylinder*>(m_analytical);
        leaf("height", cylinder->GetHeight());
        // The tapered kind writes the inherited radius as radius1 and adds its own radius2.
        if (kind == FCDGeometryAnalytical::CYLINDER) {
            leaf("radius", cylinder->GetRadius());
        } else {
            leaf("radius1", cylinder->GetRadius());
            leaf("radius2", static_cast<const FCDGeometryTaperedCylinder*>(cylinder)->GetRadius2());
        }
        break;
    }
    case FCDGeometryAnalytical::CAPSULE:
    case FCDGeometryAnalytical::TAPERED_CAPSULE: {
        const auto* capsule = static_cast<const FCDGeometryCapsule*>(m_analytical);
        leaf("height", capsule->GetHeight());
        if (kind == FCDGeometryAnalytical::CAPSULE) {
            leaf("radius", capsule->GetRadius());
        } else {
            leaf("radius1", capsule->GetRadius());
            leaf("radius2", static_cast<const FCDGeometryTaperedCapsule*>(capsule)->GetRadius2());
        }
        break;
    }
    }
    CloseElement();
}
