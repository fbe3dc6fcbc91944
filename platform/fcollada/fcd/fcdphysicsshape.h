#pragma once

#include <cstddef>

#include "fcdgeometryanalytical.h"
#include "fcdobject.h"
#include "fcdphysicsmaterialbinding.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDGeometry;
class FCDGeometryInstance;
class FCDTransform;

// A shape of a rigid body: its geometry (an instance of a library geometry or
// an analytical shape of its own), its placement by translations and
// rotations, whether it is hollow, and its mass, density and material.
//
// The mass is the given one, unless the density is marked as the more
// accurate value or no mass was given: then it is density × volume.
class FCOLLADA_EXPORT FCDPhysicsShape : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsShape)
public:
    explicit FCDPhysicsShape(FCDocument* document);
    ~FCDPhysicsShape() override;

    bool IsHollow() const { return m_hollow; }
    void SetHollow(bool hollow) { SetField(m_hollow, hollow); }
    float GetMass() const;
    void SetMass(float mass) { SetField(m_mass, mass); }
    float GetDensity() const { return m_density; }
    void SetDensity(float density) { SetField(m_density, density); }
    bool IsDensityMoreAccurate() const { return m_densityMoreAccurate; }
    void SetDensityMoreAccurate(bool moreAccurate) { SetField(m_densityMoreAccurate, moreAccurate); }

    FCDPhysicsMaterialBinding& GetMaterialBinding() { return m_material; }
    const FCDPhysicsMaterialBinding& GetMaterialBinding() const { return m_material; }

    // Null when the shape has no instanced geometry.
    FCDGeometryInstance* GetGeometryInstance() const { return m_geometryInstance.at(0); }
    // A new instance of the geometry, which replaces any geometry of the shape.
    FCDGeometryInstance* CreateGeometryInstance(FCDGeometry* geometry);
    // Takes ownership of an instance made elsewhere, in place of any geometry.
    void SetGeometryInstance(FCDGeometryInstance* instance);
    // Null when the shape has no analytical geometry.
    FCDGeometryAnalytical* GetAnalyticalGeometry() const { return m_analytical.at(0); }
    // A new analytical shape of the kind, in place of any geometry; null for an unknown kind.
    FCDGeometryAnalytical* CreateAnalyticalGeometry(FCDGeometryAnalytical::Type type);

    size_t GetTransformCount() const { return m_transforms.size(); }
    FCDTransform* GetTransform(size_t index) const { return m_transforms.at(index); }
    // A new translation or rotation appended to the placement; null for other kinds.
    FCDTransform* AddTransform(int type);

    // The volume of the analytical shape, or of the bounding box of the
    // instanced mesh's positions; 0 without geometry.
    float CalculateVolume() const;
    // Box 8·x·y·z of its half extents; sphere 4/3·π·r³; cylinder π·rx·rz·h;
    // capsule the cylinder plus the ellipsoid of its two caps, whose vertical
    // semi-axis is the mean of rx and rz; tapered cylinder the elliptic
    // frustum whose radii run linearly from the first to the second;
    // tapered capsule that frustum plus a half ellipsoid cap at each end;
    // plane 0.
    static float CalculateAnalyticalVolume(const FCDGeometryAnalytical& shape);

private:
    void ClearGeometry();

    bool m_hollow = false;
    float m_mass = 0.0f;
    float m_density = 0.0f;
    bool m_densityMoreAccurate = false;
    FCDPhysicsMaterialBinding m_material;
    FUObjectContainer<FCDGeometryInstance> m_geometryInstance;
    FUObjectContainer<FCDGeometryAnalytical> m_analytical;
    FUObjectContainer<FCDTransform> m_transforms;
};
