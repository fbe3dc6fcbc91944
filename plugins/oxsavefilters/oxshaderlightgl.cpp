// How a shader light lights the OpenGL viewport.
#include "oxshaderlight.h"
#include "oxshaderlightprivate.h"

#include <QtMath>
#include <qopengl.h>

namespace {

// The point light's attenuation without an intensity scale; a scale of 0
// keeps it, so no infinity reaches GL.
const float kPointAttenuation = 0.001f;

void setLightColour(GLenum light, GLenum which, const QColor& colour)
{
    const GLfloat value[4] = {GLfloat(colour.redF()), GLfloat(colour.greenF()), GLfloat(colour.blueF()), 1.0f};
    glLightfv(light, which, value);
}

// Clamping keeps the channels in QColor's range of 0..1: 0.5 at an intensity of 3 becomes 1, and a
// negative intensity gives black.
QColor scaledColour(const QColor& colour, float scale)
{
    const auto channel = [scale](qreal value) { return qBound(0.0, value * scale, 1.0); };
    return QColor::fromRgbF(channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()));
}

} // namespace

void OxShaderLight::setGLLighting()
{
    // The index is itself a GL_LIGHTn constant, not a count from 0. A value below GL_LIGHT0 means
    // that there is no GL light to set.
    const int index = getLightIndex();
    if (!isOn() || index < GLint(GL_LIGHT0))
        return;
    const GLenum light = GLenum(index);
    // GL transforms a light's position and spot direction by the modelview matrix current when
    // they are set. The light's frame must therefore be in place before the glLightfv calls and
    // popped only after them.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (d->type == NullLight) {
        // Placed at the viewing camera: the eye of the current view.
        glLoadIdentity();
    } else {
        const OxVec3 position = getWSTransform().getTrans();
        glTranslatef(position.x, position.y, position.z);
        if (d->type != PointLight) {
            OxVec3 axis;
            float radians = 0.0f;
            getWSRot().getValue(axis, radians);
            // The angle is negated because this matrix leads from the light to the world; setGL()
            // uses the positive angle for the opposite way.
            glRotatef(-qRadiansToDegrees(radians), axis.x, axis.y, axis.z);
        }
    }
    const QColor colour = scaledColour(getDiffuseColor(), getIntensity());
    const bool positional = d->type == PointLight || d->type == SpotLight;
    // With w at 0 the vector is a direction towards the light, +z, so the light shines along its
    // own -z. With w at 1 it is a point, the origin of the light's frame.
    const GLfloat place[4] = {0.0f, 0.0f, positional ? 0.0f : 1.0f, positional ? 1.0f : 0.0f};
    if (d->type != AmbientLight)
        glLightfv(light, GL_POSITION, place);
    if (d->type == SpotLight) {
        const GLfloat direction[3] = {0.0f, 0.0f, -1.0f};
        glLightfv(light, GL_SPOT_DIRECTION, direction);
    }
    const auto* illumination = qobject_cast<const OxEnumProperty*>(findProperty(QStringLiteral("Illumination")));
    if (d->type == AmbientLight) {
        setLightColour(light, GL_AMBIENT, colour);
    } else if (illumination) {
        const QString item = illumination->getStringValue();
        // Each "Only" choice blackens the other component; any other item leaves both on.
        setLightColour(light, GL_DIFFUSE, item == tr("Specular Only") ? QColor(Qt::black) : colour);
        setLightColour(light, GL_SPECULAR, item == tr("Diffuse Only") ? QColor(Qt::black) : colour);
    } else {
        setLightColour(light, GL_DIFFUSE, colour);
    }
    if (d->type == SpotLight && d->spreadAngle) {
        const float half = d->spreadAngle->getValue() * 0.5f;
        // A wider cone gets a softer falloff. A spread of 60 gives a half angle of 30, k = 900 *
        // 0.007945 + 0.2058 = 7.356 and an exponent of about 17.4.
        float k = half * half * 0.007945f + 0.2058f;
        if (k == 0.0f)
            k = 0.0001f;
        glLightf(light, GL_SPOT_CUTOFF, half);
        glLightf(light, GL_SPOT_EXPONENT, 128.0f / k);
    }
    if (d->type == PointLight) {
        const float scale = d->intensityScale ? d->intensityScale->getValue() : 1.0f;
        glLightf(light, GL_CONSTANT_ATTENUATION, 0.0f);
        // With the constant term at 0, light falls off with the square of the distance. At 100
        // units and scale 1 the factor is 1 / (0.001 * 10000) = 0.1; scale 2 doubles it to 0.2.
        glLightf(light, GL_QUADRATIC_ATTENUATION, scale != 0.0f ? kPointAttenuation / scale : kPointAttenuation);
    }
    glPopMatrix();
}

void OxShaderLight::unsetGLLighting()
{
    // Unlike setGLLighting(), this does not ask isOn(), so a light switched off in between is
    // still reset.
    const int index = getLightIndex();
    if (index < GLint(GL_LIGHT0))
        return;
    const GLenum light = GLenum(index);
    if (d->type == PointLight) {
        glLightf(light, GL_CONSTANT_ATTENUATION, 1.0f);
        glLightf(light, GL_QUADRATIC_ATTENUATION, 0.0f);
    } else if (d->type == SpotLight) {
        // 180 is GL's value for no cone at all. The spot exponent can stay as it was, since it has
        // no effect at that cutoff.
        glLightf(light, GL_SPOT_CUTOFF, 180.0f);
    }
}
