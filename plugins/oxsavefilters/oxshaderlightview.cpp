// Looking through a distant or spot shader light in the viewport.
#include "oxrotationorder.h"
#include "oxscene.h"
#include "oxshaderlight.h"
#include "oxshaderlightprivate.h"

#include <QApplication>
#include <QPixmap>
#include <QRect>
#include <QStyle>
#include <QtMath>
#include <cmath>
#include <qopengl.h>

namespace {

// The sub-pixel offsets of the accumulation passes; passes beyond the table
// start it again.
const float kJitter[16][2] = {{0.375f, 0.4375f}, {0.625f, 0.0625f}, {0.875f, 0.1875f}, {0.125f, 0.0625f},
                              {0.375f, 0.6875f}, {0.875f, 0.4375f}, {0.625f, 0.5625f}, {0.375f, 0.9375f},
                              {0.625f, 0.3125f}, {0.125f, 0.5625f}, {0.125f, 0.8125f}, {0.375f, 0.1875f},
                              {0.875f, 0.9375f}, {0.875f, 0.6875f}, {0.125f, 0.3125f}, {0.625f, 0.8125f}};

// In degrees. It serves a spot light without a spread property, and frame() also uses it for
// distant lights.
const float kDefaultSpread = 60.0f;
// The smallest half angle a light frames with, in radians.
const float kMinimumFrameAngle = 0.001f;

// Every node counts here, whether or not it casts a shadow. setGL() and the clipping planes
// measure the scene with it.
OxBox3 wholeSceneBox(const OxScene* scene)
{
    OxBox3 box;
    if (scene)
        for (const OxNode* node : scene->getNodeList())
            box.extend(node->getWSBoundingBox());
    return box;
}

void rotateBy(const OxQuat& rotation)
{
    OxVec3 axis;
    float radians = 0.0f;
    rotation.getValue(axis, radians);
    glRotatef(qRadiansToDegrees(radians), axis.x, axis.y, axis.z);
}

// `fov` is the full vertical angle in degrees, and the width follows from `aspect`. A fov of 60
// with the near plane at 5 gives a top of 5 * tan(30), about 2.89.
void perspective(double fov, double aspect, double zNear, double zFar)
{
    const double top = zNear * std::tan(qDegreesToRadians(fov) * 0.5);
    glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

} // namespace

float OxShaderLight::getSpreadAngle() const
{
    if (d->type != SpotLight)
        return 0.0f;
    return d->spreadAngle ? d->spreadAngle->getValue() : kDefaultSpread;
}

void OxShaderLight::setGL(int width, int height, QRect, int pass, int, bool)
{
    if (!canViewThrough())
        return;
    // Pass 17 uses entry 1; qAbs keeps a negative pass inside the table.
    const float* jitter = kJitter[qAbs(pass) % 16];
    const OxQuat rotation = getWSRot();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (d->type == DistantLight) {
        const OxBox3 box = wholeSceneBox(getScene());
        const float r = box.isEmpty() ? 1.0f : qMax(box.getSize().length() * 0.5f, 0.001f);
        // The scene fits a sphere of radius r. Its centre is pushed back by r below, so it spans
        // depths 0 to 2r, within the range of -2r to 2r.
        glOrtho(-r, r, -r, r, -2.0 * r, 2.0 * r);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.0f, 0.0f, -r);
        rotateBy(rotation);
        // For a distant light the jitter is a turn in degrees, always below 1, so each pass sees
        // the scene from a slightly different direction.
        glRotatef(jitter[0], 1.0f, 0.0f, 0.0f);
        glRotatef(jitter[1], 0.0f, 1.0f, 0.0f);
        const OxVec3 centre = box.isEmpty() ? OxVec3() : box.getCenter();
        glTranslatef(-centre.x, -centre.y, -centre.z);
        return;
    }
    float fov = getSpreadAngle();
    // Above 160 degrees the angle grows at nine tenths of the rate, so 170 becomes 169 and 180
    // becomes 178. The tangent in perspective() would blow up at 180.
    if (fov > 160.0f)
        fov = 160.0f + (fov - 160.0f) * 0.9f;
    perspective(fov, height > 0 ? double(width) / height : 1.0, 5.0, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    rotateBy(rotation);
    // A spot light is shifted rather than turned, by less than 1.5 units on either axis.
    glTranslatef(1.5f * jitter[0], 1.5f * jitter[1], 0.0f);
    const OxVec3 position = getWSTransform().getTrans();
    glTranslatef(-position.x, -position.y, -position.z);
}

double OxShaderLight::getNearClippingPlane() const
{
    const OxBox3 box = wholeSceneBox(getScene());
    // The planes lie symmetrically around the light: a scene with a diagonal of 10 gives -10 and
    // 10, an empty one 0 for both.
    return box.isEmpty() ? 0.0 : -double(box.getSize().length());
}

double OxShaderLight::getFarClippingPlane() const
{
    return -getNearClippingPlane();
}

void OxShaderLight::aimAt(OxVec3 pos)
{
    if (!canViewThrough())
        return;
    const OxVec3 v = pos - getWSPos();
    // The sign of h and the correction below belong together. For a target at (0, 1, 1), behind
    // the light, pitch starts at -135 degrees, is negated to 135 and drops by 180 to -45. That is
    // what (0, 1, -1) gives directly, and yaw alone makes the half turn.
    float h = std::sqrt(v.x * v.x + v.z * v.z);
    if (v.z > 0.0f)
        h = -h;
    float pitch = std::atan2(-v.y, h);
    const float yaw = std::atan2(v.x, -v.z);
    if (std::fabs(yaw) > 1.5707963268f) {
        pitch = -pitch;
        pitch += pitch > 0.0f ? -3.1415927f : 3.1415927f;
    }
    OxQuat rotation;
    rotation.setValue(OxRotationOrder::XYZ, OxVec3(-pitch, -yaw, 0.0f));
    setWSRot(rotation);
    setFocalDistance(v.length());
}

void OxShaderLight::frame(OxBox3 box, float aspect)
{
    if (!canViewThrough() || box.isEmpty())
        return;
    const OxVec3 half = (box.getMax() - box.getMin()) * 0.5f;
    const OxVec3 centre = box.getMin() + half;
    float m = qMax(half.x, qMax(half.y, half.z));
    float a = qDegreesToRadians(kDefaultSpread) * 0.5f;
    if (d->type == DistantLight)
        m *= 1.25f;
    else if (d->spreadAngle)
        a = d->spreadAngle->getValue() * 0.5f * 0.01745329f;
    // In a view taller than wide the width is the limit, so the angle shrinks: an aspect of 0.5
    // turns 30 degrees into 15 and moves the light further back.
    if (aspect < 1.0f)
        a *= aspect;
    // A spread or aspect of 0 would put the light infinitely far away.
    a = qMax(a, kMinimumFrameAngle);
    // With a largest half extent of 10 and a spread of 60 the distance is 10 / sin(30) = 20.
    float distance = m / std::sin(a);
    // Keeps a distant light at least 5 units clear of a small box: m = 1.25 gives 2.5 at first,
    // the sum 3.75 is below 5, and the distance becomes 6.25.
    if (d->type == DistantLight && distance + m < 5.0f)
        distance = m + 5.0f;
    OxMatrix3 rotation;
    getWSRot().getValue(rotation);
    // The light looks along its own -z, so it is backed off along its +z from the centre. Its
    // rotation does not change.
    setWSPos(centre + rotation.transformVector(OxVec3(0.0f, 0.0f, distance)));
    setFocalDistance(distance);
}

QPixmap OxShaderLight::getIcon() const
{
    // Null and ambient lights share this first offset. The offsets count from SP_CustomBase, so
    // the application's style has to supply these pixmaps.
    int offset = 0x21;
    if (d->type == PointLight)
        offset = 0x24;
    else if (d->type == DistantLight)
        offset = 0x25;
    else if (d->type == SpotLight)
        offset = 0x26;
    return QApplication::style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + offset));
}
