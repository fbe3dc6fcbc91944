/*
 * Reads a rigid body's shape by giving child elements handlers that write into the
 * FCDPhysicsShape. Two things wait: the geometry instance is held back until EndElement, and the
 * material URL until PostProcess. Names that match no branch are skipped without a message.
 */
#include "fasshape.h"

#include <cstring>

#include "fasanalytical.h"
#include "fasattributes.h"
#include "fasgeometryinstance.h"
#include "fasimportdocument.h"
#include "fasphysicsmaterial.h"
#include "fasphysicsmaterialurl.h"
#include "fasplacement.h"
#include "fasprimitivemutator.h"
#include "fcdgeometryinstance.h"
#include "fcdphysicsshape.h"

FASShape::FASShape(FASImportDocument& importDocument, FCDPhysicsShape* shape) : FASPostProcessed(importDocument), m_shape(shape)
{
}

// Defined here, where FCDGeometryInstance is a complete type; the header only forward-declares it,
// which is not enough for the unique_ptr to delete it.
FASShape::~FASShape() = default;

bool FASShape::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    // Both are filled by the KindOf calls and read only in the branch where the call returned
    // true.
    FCDGeometryAnalytical::Type kind;
    int placementType;
    if (std::strcmp(name, "hollow") == 0) {
        PushChild(new FASPrimitiveMutator<FCDPhysicsShape, bool, bool>(document, m_shape, &FCDPhysicsShape::SetHollow));
    } else if (std::strcmp(name, "mass") == 0) {
        m_massSeen = true;
        m_shape->SetDensityMoreAccurate(false);
        PushChild(new FASPrimitiveMutator<FCDPhysicsShape, float, float>(document, m_shape, &FCDPhysicsShape::SetMass));
    } else if (std::strcmp(name, "density") == 0) {
        // Mass wins in either order: after a mass this yields false, and a mass that follows a
        // density sets false itself.
        m_shape->SetDensityMoreAccurate(!m_massSeen);
        PushChild(new FASPrimitiveMutator<FCDPhysicsShape, float, float>(document, m_shape, &FCDPhysicsShape::SetDensity));
    } else if (std::strcmp(name, "physics_material") == 0) {
        PushChild(new FASPhysicsMaterial(document, m_shape->GetMaterialBinding().AddOwnPhysicsMaterial()));
    } else if (std::strcmp(name, "instance_physics_material") == 0) {
        m_materialUrl = FindAttributeText(attributes, "url");
    } else if (std::strcmp(name, "instance_geometry") == 0) {
        // A second instance_geometry replaces and frees the first.
        m_geometryInstance = std::make_unique<FCDGeometryInstance>(GetDocument(), nullptr);
        PushChild(new FASGeometryInstance(document, m_geometryInstance.get()));
    } else if (FASPlacement::KindOf(name, placementType)) {
        PushChild(FASPlacement::MakeHandler(document, m_shape->AddTransform(placementType)));
    } else if (FASAnalytical::KindOf(name, kind)) {
        PushChild(FASAnalytical::MakeHandler(document, m_shape->CreateAnalyticalGeometry(kind)));
    }
    return true;
}

bool FASShape::EndElement()
{
    // Ownership leaves the unique_ptr here, so the destructor frees the instance only if the
    // element never reached its end.
    if (m_geometryInstance)
        m_shape->SetGeometryInstance(m_geometryInstance.release());
    return true;
}

bool FASShape::PostProcess()
{
    FASPhysicsMaterialUrl::Bind(*GetDocument(), m_materialUrl, m_shape->GetMaterialBinding(), GetLineNumber());
    return true;
}
