// How a shader light draws itself in the viewport: its avatar, a spot
// light's cone and a point light's sphere.
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxdrawstyle.h"
#include "oxnodeworldtransform.h"
#include "oxscene.h"
#include "oxshaderavatar.h"
#include "oxshaderlight.h"
#include "oxshaderlightprivate.h"
#include "oxviewportmgr.h"

#include <QtMath>
#include <cmath>
#include <qopengl.h>

namespace {

// 72 segments make a step of 5 degrees. circle() and the base fan in drawCone() share the count,
// so the rim of the filled base falls on the same points as the outer edge circle.
const int kCircleSegments = 72;

void setColour(const QColor& colour, float alpha)
{
    glColor4f(GLfloat(colour.redF()), GLfloat(colour.greenF()), GLfloat(colour.blueF()), alpha);
}

// Each channel is clamped to 0..1 after scaling: a red of 0.6 at scale 2 gives 1.2 and ends as 1,
// and a negative scale ends as black. The alpha of `colour` is dropped; callers pass their own to
// setColour().
QColor scaled(const QColor& colour, float scale)
{
    const auto channel = [scale](qreal value) { return qBound(0.0, value * scale, 1.0); };
    return QColor::fromRgbF(channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()));
}

// A circle of `radius` about the z axis at depth `z`, as a line loop.
void circle(float radius, float z)
{
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2.0f * float(M_PI) * i / kCircleSegments;
        glVertex3f(radius * std::cos(angle), radius * std::sin(angle), z);
    }
    glEnd();
}

// The display properties may be null, so the drawing code reads the optional ones through here,
// with a default for each.
float propertyValue(const OxFloatProperty* property, float fallback)
{
    return property ? property->getValue() : fallback;
}

// Whether the viewport drawing now looks through `light`.
bool isLookedThrough(const OxLight* light)
{
    // With no application, manager or current viewport the answer is false, and the cone is drawn
    // in full.
    const OxViewportMgr* manager = oxApp ? oxApp->getViewportMgr() : nullptr;
    const Ox3DViewport* viewport = manager ? manager->getCurrent3DViewport() : nullptr;
    return viewport && viewport->getBoundLight() == light;
}

} // namespace

// The work is split in two: this method sets the GL state and the light's frame, and drawCone()
// and drawSphere() add lines in that frame. Both change blending, and drawCone() also the depth
// test and polygon mode, without putting them back; they rely on the attribute stack here.
void OxShaderLight::draw(const OxDrawStyle& style) const
{
    if (style.drawsObjectsOnly() || !isVisible() || !d->avatar)
        return;
    // Only node picking of a selectable light reaches the drawing below, so the light leaves no
    // pick colour in other pick modes.
    if (style.isPickPass() && (style.getPickMode() != OxDrawStyle::NodePickMode || !isSelectable()))
        return;
    // The colour buffer bit covers the blend function, the polygon bit the wire mode. A state
    // newly changed in the helpers needs its bit added here, or it leaks into the nodes drawn
    // afterwards.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    // With lighting and texturing off, the colours set by glColor reach the screen unshaded, which
    // the pick pass needs to find its node again.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    oxMultWorldTransform(*this);
    if (style.isPickPass()) {
        const OxScene* scene = getScene();
        setColour(OxDrawStyle::nodePickColor(scene ? scene->getNodeIndex(this) : -1), 1.0f);
        d->avatar->draw();
    } else {
        // Wire mode holds for the cone and sphere too; the cone's base has to switch to filled
        // polygons itself.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        setColour(scaled(getDiffuseColor(), getIntensity()), 1.0f);
        d->avatar->draw();
        const bool shown = isSelected() || (d->displayPersistence && d->displayPersistence->getBoolValue());
        // drawCone() reads the spread angle without a null check, so this condition must keep
        // testing it.
        if (shown && d->type == SpotLight && d->displayPersistence && d->spreadAngle)
            drawCone();
        else if (shown && d->type == PointLight)
            drawSphere();
    }
    glPopMatrix();
    glPopAttrib();
}

// In the light's frame, with blending on and the depth test off.
void OxShaderLight::drawCone() const
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test the cone shows through objects that stand inside or in front of it.
    glDisable(GL_DEPTH_TEST);
    // The property counts in hundreds of scene units: the default 2.5 gives a cone 250 units long.
    const float length = propertyValue(d->rayLength, 2.5f) * 100.0f;
    // The spread is the full angle, hence the half. At 60 degrees and length 250 the radius is 250
    // * tan(30), about 144.
    const float outer = length * std::tan(qDegreesToRadians(d->spreadAngle->getValue()) * 0.5f);
    // The start angle is a full angle as well. The fallback is already halved: 0.0872664626
    // radians are 5 degrees, for a full angle of 10.
    const float startHalf = d->startAngle ? qDegreesToRadians(d->startAngle->getValue()) * 0.5f : 0.0872664626f;
    // The inner radius never exceeds the outer one. A spread above 180 degrees makes the tangent
    // negative; qMax then keeps the upper bound from falling below the lower.
    const float inner = qBound(0.0f, length * std::tan(startHalf), qMax(outer, 0.0f));
    const QColor colour = scaled(getDiffuseColor(), getIntensity());
    const QColor outerColour = scaled(colour, 0.75f);
    const float scale = propertyValue(d->opacityScale, 1.0f);
    // Seen from the light, the rays and the axis would cross the whole view.
    if (!isLookedThrough(this)) {
        glBegin(GL_LINES);
        for (int i = 0; i < 8; ++i) {
            const float outerAngle = qDegreesToRadians(45.0f * i);
            // The inner rays are turned by half a step, so they run between the outer ones instead
            // of behind them.
            const float innerAngle = outerAngle + qDegreesToRadians(22.5f);
            setColour(outerColour, scale * propertyValue(d->rayOpacity, 0.15f));
            glVertex3f(0.0f, 0.0f, 0.0f);
            glVertex3f(outer * std::cos(outerAngle), outer * std::sin(outerAngle), -length);
            setColour(colour, scale * propertyValue(d->rayOpacity, 0.15f));
            glVertex3f(0.0f, 0.0f, 0.0f);
            glVertex3f(inner * std::cos(innerAngle), inner * std::sin(innerAngle), -length);
        }
        glColor4f(0.0f, 0.0f, 1.0f, scale);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3f(0.0f, 0.0f, -length);
        glEnd();
    }
    if (d->showEdge && d->showEdge->getBoolValue()) {
        setColour(outerColour, scale * propertyValue(d->edgeOpacity, 0.2f));
        circle(outer, -length);
        setColour(colour, scale * propertyValue(d->edgeOpacity, 0.2f));
        circle(inner, -length);
    }
    if (d->showBase && d->showBase->getBoolValue()) {
        const float alpha = scale * propertyValue(d->baseOpacity, 0.15f);
        // draw() left the polygon mode on lines, which would reduce the base to spokes.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glBegin(GL_TRIANGLE_FAN);
        // The white centre blends into the outer colour towards the rim.
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
        glVertex3f(0.0f, 0.0f, -length);
        setColour(outerColour, alpha);
        // The loop runs one step past the last segment to repeat the first rim point, which closes
        // the fan.
        for (int i = 0; i <= kCircleSegments; ++i) {
            const float angle = 2.0f * float(M_PI) * i / kCircleSegments;
            glVertex3f(outer * std::cos(angle), outer * std::sin(angle), -length);
        }
        glEnd();
    }
}

// Rings of latitude every 22.5 degrees up to 67.5 and four great circles.
void OxShaderLight::drawSphere() const
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The diameter is also in hundreds of units: 2.5 gives a radius of 125.
    const float radius = propertyValue(d->sphereDiameter, 2.5f) * 0.5f * 100.0f;
    const QColor colour = getIntensity() < 0.0f ? QColor(Qt::black) : scaled(getDiffuseColor(), getIntensity());
    setColour(colour, propertyValue(d->sphereOpacity, 0.15f));
    for (float elevation : {-67.5f, -45.0f, -22.5f, 0.0f, 22.5f, 45.0f, 67.5f}) {
        const float angle = qDegreesToRadians(elevation);
        glPushMatrix();
        // circle() draws around z. This turn carries z to -y, so the rings stack along the y axis,
        // and the minus sign on the depth below puts positive elevations at the top. At 45 degrees
        // and radius 125, both the ring's radius and its height are about 88.
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        circle(radius * std::cos(angle), -radius * std::sin(angle));
        glPopMatrix();
    }
    for (int i = 0; i < 4; ++i) {
        glPushMatrix();
        // Each circle passes through both poles, so four of them, 45 degrees apart, give eight
        // meridians.
        glRotatef(45.0f * i, 0.0f, 1.0f, 0.0f);
        circle(radius, 0.0f);
        glPopMatrix();
    }
}
