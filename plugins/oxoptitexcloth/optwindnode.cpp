/*
 * Places a wind source in the scene, drawn as a shared fan outline, and derives the wind's
 * direction from the node's world transform. The strength lives in a "Velocity" property that the
 * constructor adds and a load replaces, or postLoadFile() finds or adds when no pointer to it was
 * restored. The outline and its box are worked out once and shared by the wind nodes.
 */
#include "optwindnode.h"

#include "optwindshape.h"
#include "oxassertcast.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscene.h"

#include <qopengl.h>

namespace {

constexpr float kDefaultVelocity = 5.0f;
constexpr float kGrey = 0.6f;

const OptWindShape* fanOutline()
{
    static const OptWindShape* s_fan = OptWindShape::find(QStringLiteral("fan"));
    return s_fan;
}

const OxBox3& fanBox()
{
    // Computed on the first call and kept. In height the box runs from 0 at the base plate to
    // about 21.8 at the top blade: its corners lie at 0.983 above the hub, plus the 1.2 shift,
    // times 10.
    static const OxBox3 s_box = [] {
        OxBox3 box;
        if (const OptWindShape* fan = fanOutline())
            for (const OxVec3& point : fan->points)
                box.extend(point);
        return box;
    }();
    return s_box;
}

void multWorldTransform(const OxNode& node)
{
    // Row-vector affine matrices have OpenGL's column-major layout as they are.
    const OxMatrix3 m = node.getWSTransform();
    // The fourth row holds the translation and lands in elements 12 to 14, where OpenGL expects
    // it.
    const GLfloat matrix[16] = {m(0, 0), m(0, 1), m(0, 2), 0.0f, m(1, 0), m(1, 1), m(1, 2), 0.0f,
                                m(2, 0), m(2, 1), m(2, 2), 0.0f, m(3, 0), m(3, 1), m(3, 2), 1.0f};
    glMultMatrixf(matrix);
}

void drawFaces(const OptWindShape& fan)
{
    for (const QVector<int>& face : fan.faces) {
        glBegin(GL_POLYGON);
        for (int index : face) {
            const OxVec3& point = fan.points.at(index);
            glVertex3f(point.x, point.y, point.z);
        }
        glEnd();
    }
}

} // namespace

OptWindNode::OptWindNode()
{
    setName(QStringLiteral("Wind"));
    setLabel(makeUniqueLabel(getName()));
    fanBox();
    setEndPoint(OxVec3(0, 0, -1), false);
    addVelocityProperty();
}

void OptWindNode::addVelocityProperty()
{
    m_velocity = new OxFloatProperty(QStringLiteral("Velocity"), true, false, kDefaultVelocity);
    m_velocity->setPath(QStringLiteral("/Physics/"));
    addProperty(m_velocity);
}

// Normalising keeps the result at unit length even when the node is scaled, so the strength comes
// from getVelocity() alone.
OxVec3 OptWindNode::getWindDirection() const
{
    OxVec3 direction = getWSTransform().transformVector(OxVec3(0, 0, -1));
    direction.normalize();
    return direction;
}

// m_velocity is a QPointer and turns null when the property is deleted; the wind then counts as
// still.
float OptWindNode::getVelocity() const
{
    return m_velocity ? m_velocity->getValue() : 0.0f;
}

void OptWindNode::drawOutline(const OxDrawStyle& style, int sceneIndex) const
{
    const OptWindShape* fan = fanOutline();
    if (style.drawsObjectsOnly() || !isVisible() || !fan)
        return;
    const bool picking = style.isPickPass();
    if (picking && (!isSelectable() || style.getPickMode() != OxDrawStyle::NodePickMode))
        return;
    // Saves the enables, polygon mode and colour changed below, so that glPopAttrib() hands them
    // back to the next drawing. Lighting and texturing must be off in the pick pass, since the
    // exact colour identifies the node. That pass also fills the faces, so a pick hits inside a
    // blade and not just on its edges.
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, picking ? GL_FILL : GL_LINE);
    if (picking) {
        const QColor colour = OxDrawStyle::nodePickColor(sceneIndex);
        glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
    } else {
        glColor3f(kGrey, kGrey, kGrey);
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    multWorldTransform(*this);
    drawFaces(*fan);
    glPopMatrix();
    glPopAttrib();
}

OxBox3 OptWindNode::getLocalBoundingBox() const
{
    return fanBox();
}

QString OptWindNode::makeUniqueLabel(const QString& name)
{
    // Without a scene no label counts as taken, and the name comes back unchanged. With "Wind" and
    // "Wind 2" in the scene, the loop below stops at 3 and gives "Wind 3".
    const auto taken = [](const QString& label) { return oxScene && oxScene->findNodeByLabel(label); };
    if (!taken(name))
        return name;
    int number = 2;
    while (taken(QStringLiteral("%1 %2").arg(name).arg(number)))
        ++number;
    return QStringLiteral("%1 %2").arg(name).arg(number);
}

void OptWindNode::save(OxOutFile* file)
{
    file->writePointerSection(SectionVelocity, m_velocity, 0);
    OxNode::save(file);
}

bool OptWindNode::loadSection(OxInFile* file, short id)
{
    if (id != SectionVelocity)
        return OxNode::loadSection(file, id);
    file->readPointer();
    OxNode::loadSection(file, id);
    return true;
}

void OptWindNode::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionVelocity) {
        // Replaces the constructor's property with the loaded one. The flag is set only when the
        // cast succeeds; otherwise postLoadFile() falls back to a search by name.
        if (auto* velocity = OxAssertCast<OxFloatProperty>(object)) {
            m_velocity = velocity;
            m_velocityRestored = true;
        }
    }
    OxNode::setPointer(file, id, index, object);
}

void OptWindNode::postLoadFile(OxInFile* file)
{
    if (!m_velocityRestored) {
        OxProperty* found = findProperty(QStringLiteral("Velocity"));
        // Only the exact class is accepted, not a subclass or another property type of the same
        // name, which is what makes the static_cast valid.
        if (found && found->metaObject() == &OxFloatProperty::staticMetaObject)
            m_velocity = static_cast<OxFloatProperty*>(found);
        else
            addVelocityProperty();
    }
    // Our files keep the end point as saved: none predates the wind node's -Z default.
    OxNode::postLoadFile(file);
}
