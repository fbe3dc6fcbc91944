/*
 * Manages the geometry of a physics shape and derives its volume and mass from it. A shape holds
 * at most one geometry, instanced or analytical: the functions that set one go through
 * ClearGeometry, which empties both containers and marks the shape changed. GetMass falls back on
 * CalculateVolume, which uses a closed formula for an analytical shape and the bounding box of the
 * positions for an instanced mesh. Nothing is cached, so a change of geometry or density shows in
 * the next call.
 */
#include "fcdphysicsshape.h"

#include <algorithm>
#include <limits>

#include "fcdgeometry.h"
#include "fcdgeometrybox.h"
#include "fcdgeometryinstance.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"
#include "fcdtransform.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsShape, FCDObject)

namespace {

constexpr double pi = 3.14159265358979323846;

// A solid ellipsoid of semi-axes a and b across and c along the axis.
double ellipsoidVolume(double a, double b, double c)
{
    return 4.0 / 3.0 * pi * a * b * c;
}

// The cap of a capsule end: vertical semi-axis the mean of its two radii.
double capsuleCapsVolume(const FMVector2& radius)
{
    // One full ellipsoid stands for the two half caps together. Radii 1 and 3 give a vertical
    // semi-axis of 2 and a volume of 8π.
    return ellipsoidVolume(radius.x, radius.y, (double(radius.x) + radius.y) / 2.0);
}

// An elliptic frustum whose radii run linearly from r1 to r2 over the height.
double frustumVolume(double height, const FMVector2& r1, const FMVector2& r2)
{
    // With equal radii this reduces to the cylinder, π·x·y·height. Height 3 with radii (1, 1) and
    // (2, 2) gives π·3/6·(2 + 2 + 2 + 8) = 7π.
    return pi * height / 6.0 * (2.0 * r1.x * r1.y + double(r1.x) * r2.y + double(r2.x) * r1.y + 2.0 * r2.x * r2.y);
}

double boundingBoxVolume(const FCDGeometrySource& positions)
{
    const size_t stride = positions.GetStride();
    const size_t count = positions.GetValueCount();
    // Three coordinates per value are needed; further components are stepped over by the stride.
    if (stride < 3 || count == 0)
        return 0.0;
    const std::vector<float>& data = positions.GetData();
    double volume = 1.0;
    for (size_t axis = 0; axis < 3; ++axis) {
        // The bounds start reversed so that the first value sets both. It has to be lowest(),
        // since min() is the smallest positive float and would be wrong for an axis with only
        // negative coordinates.
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < count; ++i) {
            low = std::min(low, data[i * stride + axis]);
            high = std::max(high, data[i * stride + axis]);
        }
        // Corners (0, 0, 0) and (2, 3, 4) give 24; a mesh flat along an axis gives 0.
        volume *= double(high) - low;
    }
    return volume;
}

} // namespace

FCDPhysicsShape::FCDPhysicsShape(FCDocument* document) : FCDObject(document), m_material(document) {}

FCDPhysicsShape::~FCDPhysicsShape() = default;

float FCDPhysicsShape::GetMass() const
{
    // A mass of exactly 0 counts as not given. With density 2 and volume 8 the result is 16; a
    // given mass of 5 is returned as it is unless the density is marked more accurate.
    if (m_densityMoreAccurate || m_mass == 0.0f)
        return m_density * CalculateVolume();
    return m_mass;
}

FCDGeometryInstance* FCDPhysicsShape::CreateGeometryInstance(FCDGeometry* geometry)
{
    auto* instance = new FCDGeometryInstance(GetDocument(), nullptr);
    instance->SetEntity(geometry);
    SetGeometryInstance(instance);
    return instance;
}

void FCDPhysicsShape::SetGeometryInstance(FCDGeometryInstance* instance)
{
    // A null instance just leaves the shape without geometry.
    ClearGeometry();
    if (instance != nullptr)
        m_geometryInstance.add(instance);
}

FCDGeometryAnalytical* FCDPhysicsShape::CreateAnalyticalGeometry(FCDGeometryAnalytical::Type type)
{
    FCDGeometryAnalytical* shape = FCDGeometryAnalytical::Create(GetDocument(), type);
    // The new shape is made before the old geometry is cleared, so an unknown kind leaves the
    // shape as it was.
    if (shape == nullptr)
        return nullptr;
    ClearGeometry();
    return m_analytical.add(shape);
}

FCDTransform* FCDPhysicsShape::AddTransform(int type)
{
    // Other kinds are turned away before anything changes, so the dirty flag is not set for them.
    if (type != FCDTransform::TRANSLATION && type != FCDTransform::ROTATION)
        return nullptr;
    SetDirtyFlag();
    return m_transforms.add(FCDTransform::Create(GetDocument(), nullptr, type));
}

float FCDPhysicsShape::CalculateVolume() const
{
    if (const FCDGeometryAnalytical* analytical = GetAnalyticalGeometry())
        return CalculateAnalyticalVolume(*analytical);
    const FCDGeometryInstance* instance = GetGeometryInstance();
    // Each step passes null on, so a missing instance, an entity that is not a geometry, a
    // geometry without a mesh or a mesh without positions all end in a volume of 0.
    const auto* geometry = instance != nullptr ? dynamic_cast<const FCDGeometry*>(instance->GetEntity()) : nullptr;
    const FCDGeometryMesh* mesh = geometry != nullptr ? geometry->GetMesh() : nullptr;
    const FCDGeometrySource* positions = mesh != nullptr ? mesh->FindSourceByType(FUDaeGeometryInput::POSITION) : nullptr;
    return positions != nullptr ? float(boundingBoxVolume(*positions)) : 0.0f;
}

float FCDPhysicsShape::CalculateAnalyticalVolume(const FCDGeometryAnalytical& shape)
{
    // The type code decides the static casts below, so each class must report the code that
    // belongs to it.
    switch (shape.GetAnalyticalType()) {
    case FCDGeometryAnalytical::BOX: {
        const FMVector3& half = static_cast<const FCDGeometryBox&>(shape).GetHalfExtents();
        return float(8.0 * half.x * half.y * half.z);
    }
    case FCDGeometryAnalytical::SPHERE: {
        const double radius = static_cast<const FCDGeometrySphere&>(shape).GetRadius();
        return float(ellipsoidVolume(radius, radius, radius));
    }
    case FCDGeometryAnalytical::CYLINDER: {
        const auto& cylinder = static_cast<const FCDGeometryCylinder&>(shape);
        return float(frustumVolume(cylinder.GetHeight(), cylinder.GetRadius(), cylinder.GetRadius()));
    }
    case FCDGeometryAnalytical::TAPERED_CYLINDER: {
        const auto& cylinder = static_cast<const FCDGeometryTaperedCylinder&>(shape);
        return float(frustumVolume(cylinder.GetHeight(), cylinder.GetRadius(), cylinder.GetRadius2()));
    }
    case FCDGeometryAnalytical::CAPSULE: {
        const auto& capsule = static_cast<const FCDGeometryCapsule&>(shape);
        return float(frustumVolume(capsule.GetHeight(), capsule.GetRadius(), capsule.GetRadius()) +
                     capsuleCapsVolume(capsule.GetRadius()));
    }
    case FCDGeometryAnalytical::TAPERED_CAPSULE: {
        const auto& capsule = static_cast<const FCDGeometryTaperedCapsule&>(shape);
        // Each end has its own radii, so half of each end's full ellipsoid is added. With equal
        // ends this matches the plain capsule.
        return float(frustumVolume(capsule.GetHeight(), capsule.GetRadius(), capsule.GetRadius2()) +
                     (capsuleCapsVolume(capsule.GetRadius()) + capsuleCapsVolume(capsule.GetRadius2())) / 2.0);
    }
    case FCDGeometryAnalytical::PLANE:
        break;
    }
    return 0.0f;
}

void FCDPhysicsShape::ClearGeometry()
{
    m_geometryInstance.clear();
    m_analytical.clear();
    SetDirtyFlag();
}
