/*
 * Maps analytical shape element names to kinds, and kinds to the handlers that read them. For a
 * geometry, MakeGeometryShape looks up the name, has the geometry create the shape, then lets
 * MakeHandler choose the subclass; a caller that already holds a shape can go straight to
 * MakeHandler. The name table serves both directions, its index being the numeric value of the
 * kind.
 */
#include "fasanalytical.h"

#include <cstring>

#include "fasanalyticalbox.h"
#include "fasanalyticalcapsule.h"
#include "fasanalyticalcylinder.h"
#include "fasanalyticalplane.h"
#include "fasanalyticalsphere.h"
#include "fasanalyticaltaperedcapsule.h"
#include "fasanalyticaltaperedcylinder.h"
#include "fasattributes.h"
#include "fcdgeometry.h"
#include "fcdgeometrybox.h"
#include "fcdgeometrycapsule.h"
#include "fcdgeometrycylinder.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"

namespace {

// Element names in the order of the kinds.
const char* const ANALYTICAL_ELEMENTS[] = {
    "box", "plane", "sphere", "cylinder", "capsule", "tapered_cylinder", "tapered_capsule"};
constexpr size_t ANALYTICAL_KIND_COUNT = sizeof(ANALYTICAL_ELEMENTS) / sizeof(ANALYTICAL_ELEMENTS[0]);

} // namespace

// An absent or empty material attribute leaves the shape's semantic untouched, and the element is
// accepted either way.
bool FASAnalytical::BeginElement(const char*, const char** attributes)
{
    const char* material = FindAttribute(attributes, "material");
    if (material != nullptr && *material != 0)
        m_analytical->SetMaterialSemantic(material);
    return true;
}

// On false, kind is left unassigned, so callers must test the result before using it.
bool FASAnalytical::KindOf(const char* element, FCDGeometryAnalytical::Type& kind)
{
    for (size_t i = 0; i < ANALYTICAL_KIND_COUNT; ++i) {
        if (std::strcmp(element, ANALYTICAL_ELEMENTS[i]) == 0) {
            // The table index is cast to the enum: "sphere" sits at index 2 and gives Type(2), so
            // table and enum must keep the same order.
            kind = FCDGeometryAnalytical::Type(i);
            return true;
        }
    }
    return false;
}

const char* FASAnalytical::ElementOf(FCDGeometryAnalytical::Type kind)
{
    const auto index = size_t(kind);
    // With 7 names, indices 0 to 6 are valid; a negative kind turns into a huge size_t and also
    // yields null.
    return index < ANALYTICAL_KIND_COUNT ? ANALYTICAL_ELEMENTS[index] : nullptr;
}

FASAnalytical* FASAnalytical::MakeGeometryShape(FASImportDocument& importDocument, FCDGeometry* geometry, const char* element,
                                                size_t level)
{
    FCDGeometryAnalytical::Type kind;
    // Checked before anything is created, so an unknown name leaves the geometry as it was.
    if (!KindOf(element, kind))
        return nullptr;
    FCDGeometryAnalytical* shape = geometry->CreateAnalytical(kind, level);
    return shape != nullptr ? MakeHandler(importDocument, shape) : nullptr;
}

// Each static_cast relies on GetAnalyticalType matching the object's real class; a new kind needs
// a case here as well as a table entry.
FASAnalytical* FASAnalytical::MakeHandler(FASImportDocument& importDocument, FCDGeometryAnalytical* analytical)
{
    switch (analytical->GetAnalyticalType()) {
    case FCDGeometryAnalytical::BOX:
        return new FASAnalyticalBox(importDocument, static_cast<FCDGeometryBox*>(analytical));
    case FCDGeometryAnalytical::PLANE:
        return new FASAnalyticalPlane(importDocument, static_cast<FCDGeometryPlane*>(analytical));
    case FCDGeometryAnalytical::SPHERE:
        return new FASAnalyticalSphere(importDocument, static_cast<FCDGeometrySphere*>(analytical));
    case FCDGeometryAnalytical::CYLINDER:
        return new FASAnalyticalCylinder(importDocument, static_cast<FCDGeometryCylinder*>(analytical));
    case FCDGeometryAnalytical::CAPSULE:
        return new FASAnalyticalCapsule(importDocument, static_cast<FCDGeometryCapsule*>(analytical));
    case FCDGeometryAnalytical::TAPERED_CYLINDER:
        return new FASAnalyticalTaperedCylinder(importDocument, static_cast<FCDGeometryTaperedCylinder*>(analytical));
    case FCDGeometryAnalytical::TAPERED_CAPSULE:
        return new FASAnalyticalTaperedCapsule(importDocument, static_cast<FCDGeometryTaperedCapsule*>(analytical));
    }
    return nullptr;
}
