/*
 * Keeps a camera's lens and clipping values as clamped properties and derives field of view, view
 * direction and focal point from them and the world transform. The constructor creates the
 * properties, and the accessors use them through pointers without testing for null. aimAt and
 * frame work the other way, turning a target or a box into rotation, position and focal distance.
 * The camera looks down its local -Z axis throughout.
 */
#include "oxcamera.h"
#include "oxreaderror.h"

#include "oxboolproperty.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxlight.h"
#include "oxoutfile.h"
#include "oxscenekeys.h"

#include <QtMath>

using namespace OxSceneKeys;

OxCamera::OxCamera(const QString& name, int type) : OxNode(name), m_type(type)
{
    auto add = [this](const QString& key, float value, float min, float max) {
        auto* property = new OxFloatProperty(key, true, false, value);
        property->setMinMax(min, max);
        property->setIsClamped(true);
        property->setPath(kCameraGroup);
        addProperty(property);
        return property;
    };
    // The minimum of 1 keeps the division in getFieldOfView away from zero.
    m_focalLength = add(kFocalLength, 50.0f, 1.0f, 10000.0f);
    m_focalDistance = add(kFocalDistance, 100.0f, 0.0f, 1e9f);
    m_nearPlane = add(kNearPlane, 1.0f, 1e-4f, 1e9f);
    m_farPlane = add(kFarPlane, 10000.0f, 1e-3f, 1e9f);
    m_orthoZoom = add(kOrthoZoom, 100.0f, 1e-4f, 1e9f);
    m_headlight = new OxBoolProperty(kHeadlight, false, false, false);
    m_headlight->setPath(kCameraGroup);
    addProperty(m_headlight);
}

namespace {

// The types a scene camera may have: perspective, orthographic, and 8 for a
// camera whose own shaders and scripts set up its projection.
bool isSceneCameraType(int type)
{
    return type == OxCamera::Perspective || type == OxCamera::Orthographic || type == 8;
}

} // namespace

// Other types are ignored and the old one stays, whereas loadSection throws on them.
void OxCamera::setType(int type)
{
    if (isSceneCameraType(type))
        m_type = type;
}

float OxCamera::getFocalLength() const
{
    return m_focalLength->getValue();
}

float OxCamera::getFocalDistance() const
{
    return m_focalDistance->getValue();
}

void OxCamera::setFocalDistance(float distance)
{
    m_focalDistance->setValue(distance);
}

float OxCamera::getNearPlane() const
{
    return m_nearPlane->getValue();
}

float OxCamera::getFarPlane() const
{
    return m_farPlane->getValue();
}

// Each plane is limited to its own range only; keeping near below far is up to the caller.
void OxCamera::setClippingPlanes(float nearPlane, float farPlane)
{
    m_nearPlane->setValue(nearPlane);
    m_farPlane->setValue(farPlane);
}

float OxCamera::getOrthoZoom() const
{
    return m_orthoZoom->getValue();
}

OxCamera::~OxCamera() = default;

bool OxCamera::isHeadlightOn() const
{
    return m_headlight->getBoolValue();
}

void OxCamera::setHeadlight(bool on)
{
    m_headlight->setBoolValue(on);
}

// In radians, and taken by frame() as the vertical angle: a focal length of 50 gives 2 *
// atan(0.24), about 0.471 or 27 degrees.
float OxCamera::getFieldOfView() const
{
    return 2.0f * std::atan(12.0f / getFocalLength());
}

OxVec3 OxCamera::getWSViewDirection() const
{
    OxVec3 direction = getWSTransform().transformVector(OxVec3(0, 0, -1));
    direction.normalize();
    return direction;
}

OxVec3 OxCamera::getFocalPoint() const
{
    return getWSPos() + getWSViewDirection() * getFocalDistance();
}

void OxCamera::aimAt(const OxVec3& target)
{
    // Points from the target to the camera, because the local Z axis faces away from the view. A
    // camera at (0, 0, 10) aimed at the origin gets back (0, 0, 1), right (1, 0, 0) and up (0, 1,
    // 0), which is no rotation.
    OxVec3 back = getWSPos() - target;
    if (back.normalize() == 0.0f)
        return;
    OxVec3 up(0, 1, 0);
    // Within about 2.6 degrees of straight up or down, the cross product with Y would be close to
    // zero, so Z serves as up.
    if (std::abs(up.dot(back)) > 0.999f)
        up = OxVec3(0, 0, 1);
    OxVec3 right = up.cross(back);
    right.normalize();
    const OxVec3 trueUp = back.cross(right);
    OxMatrix3 rotation;
    rotation.setRow(0, right);
    rotation.setRow(1, trueUp);
    rotation.setRow(2, back);
    OxQuat quat;
    quat.setValue(rotation);
    setWSRot(quat);
}

void OxCamera::frame(const OxBox3& box, float aspect)
{
    if (box.isEmpty())
        return;
    // Half the box's diagonal, the radius of a sphere around it; the floor keeps a box of no size
    // from giving distance 0.
    const float radius = qMax(box.getSize().length() * 0.5f, 1e-3f);
    const float vertical = getFieldOfView();
    const float horizontal = 2.0f * std::atan(std::tan(vertical * 0.5f) * qMax(aspect, 1e-3f));
    // The sphere must touch the sides of the narrower angle, hence the sine, not the tangent.
    // Radius 10 at focal length 50 and aspect 1 gives 10 / 0.2334, about 42.8.
    const float distance = isPerspective() ? radius / std::sin(qMin(vertical, horizontal) * 0.5f) : radius * 2.0f;
    // Moves the camera without turning it; with the same distance as focal distance, the focal
    // point falls on the box's centre.
    setWSPos(box.getCenter() - getWSViewDirection() * distance);
    setFocalDistance(distance);
    if (!isPerspective())
        m_orthoZoom->setValue(radius);
}

void OxCamera::save(OxOutFile* file)
{
    OxNode::save(file);
    file->writeIntSection(SectionCamera, m_type);
}

bool OxCamera::loadSection(OxInFile* file, short id)
{
    if (id != SectionCamera)
        return OxNode::loadSection(file, id);
    const int type = file->readInt();
    // Returning false would mean an unknown id and let the loader skip the section, so a bad type
    // throws, before m_type is changed.
    if (!isSceneCameraType(type))
        throw OxReadError(QStringLiteral("Camera %1 has the unknown type %2").arg(getName()).arg(type));
    m_type = type;
    return true;
}
