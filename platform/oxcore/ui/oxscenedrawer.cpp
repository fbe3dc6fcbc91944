/*
 * Draws the scene with fixed-function OpenGL, either as the user sees it or as a pick pass in
 * which colours stand for nodes or materials. draw() lays the ground, sets up the lights and hands
 * each shown node to drawNode(), which draws an icon, the node's own outline or its evaluated
 * mesh. A node's position in the scene's list links drawing to picking: it gives the pick colour,
 * and selectPicked() takes it back to find the node. GL state is pushed and popped around each
 * stage, so a new state change must fall within the pushed groups or be undone by hand.
 */
#include "oxscenedrawer.h"

#include "ox3dviewport.h"
#include "oxcamera.h"
#include "oxdrawstyle.h"
#include "oxgeomevaluator.h"
#include "oxlight.h"
#include "oxmeshdrawer.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <memory>
#include <qopengl.h>

namespace {

// A node shows when it is visible and, for a bone, so is its figure: the
// figure's Visible hides the whole of it.
bool isShown(const OxNode& node)
{
    const OxNode* figure = node.getSkeleton();
    return node.isVisible() && (!figure || figure->isVisible());
}

// Half the width of an icon: a light reaches 6 units from its centre each way, and a camera's
// pyramid is 12 wide and 12 deep.
const float kIconSize = 6.0f;
const QColor kCameraIconColor(60, 60, 70);
const QColor kOutlineColor(20, 20, 20);

void setGLColor(const QColor& colour)
{
    glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
}

void drawBoxOutline(const OxBox3& box)
{
    const OxVec3 lo = box.getMin();
    const OxVec3 hi = box.getMax();
    glBegin(GL_LINES);
    for (int axis = 0; axis < 3; ++axis)
        for (int corner = 0; corner < 4; ++corner) {
            // The four edges along `axis` start at the corners of the face at its low end.
            OxVec3 from = lo;
            // Bit 0 of `corner` picks low or high on the next axis and bit 1 on the one after. For
            // axis 1 and corner 2 that is low z and high x, so the edge runs from (hi.x, lo.y,
            // lo.z) to (hi.x, hi.y, lo.z).
            from[(axis + 1) % 3] = (corner & 1) ? hi[(axis + 1) % 3] : lo[(axis + 1) % 3];
            from[(axis + 2) % 3] = (corner & 2) ? hi[(axis + 2) % 3] : lo[(axis + 2) % 3];
            OxVec3 to = from;
            to[axis] = hi[axis];
            glVertex3f(from.x, from.y, from.z);
            glVertex3f(to.x, to.y, to.z);
        }
    glEnd();
}

// A solid octahedron (lights) or a pyramid opening along -Z (cameras), in the node's frame.
void drawIconSolid(bool pyramid)
{
    const float s = kIconSize;
    glBegin(GL_TRIANGLES);
    if (pyramid) {
        // Four sides meet at the node's origin; the base is left open. The modulo below joins the
        // last corner to the first.
        const float base[4][2] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
        for (int i = 0; i < 4; ++i) {
            glVertex3f(0.0f, 0.0f, 0.0f);
            glVertex3f(base[i][0], base[i][1], -2.0f * s);
            glVertex3f(base[(i + 1) % 4][0], base[(i + 1) % 4][1], -2.0f * s);
        }
    } else {
        const float ring[4][2] = {{s, 0.0f}, {0.0f, s}, {-s, 0.0f}, {0.0f, -s}};
        for (float tip : {s, -s})
            for (int i = 0; i < 4; ++i) {
                glVertex3f(0.0f, 0.0f, tip);
                glVertex3f(ring[i][0], ring[i][1], 0.0f);
                glVertex3f(ring[(i + 1) % 4][0], ring[(i + 1) % 4][1], 0.0f);
            }
    }
    glEnd();
}

void multWorldTransform(const OxNode& node)
{
    // Row-vector affine matrices have OpenGL's column-major layout as they are.
    const OxMatrix3 transform = node.getWSTransform();
    // Row 3, the translation, lands in elements 12 to 14, where OpenGL expects it.
    const GLfloat matrix[16] = {
        transform(0, 0), transform(0, 1), transform(0, 2), 0.0f, transform(1, 0), transform(1, 1), transform(1, 2), 0.0f,
        transform(2, 0), transform(2, 1), transform(2, 2), 0.0f, transform(3, 0), transform(3, 1), transform(3, 2), 1.0f};
    glMultMatrixf(matrix);
}

void setLightModel()
{
    const GLfloat ambient[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Lights back faces with reversed normals, so the inside of an open mesh is not left dark.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
}

void switchOnHeadlight()
{
    // A light at the eye, set with the identity model-view so it follows the camera.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The zero w makes this a directional light: it comes from behind the viewer and slightly
    // above, at the same angle everywhere.
    const GLfloat direction[4] = {0.0f, 0.3f, 1.0f, 0.0f};
    const GLfloat white[4] = {0.85f, 0.85f, 0.85f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glPopMatrix();
    glEnable(GL_LIGHT0);
}

// Sets and switches on the GL lights of the scene's lights that light the
// view themselves and are on, with the view's model-view; returns them.
QList<OxLight*> switchOnSceneLights()
{
    QList<OxLight*> lit;
    glMatrixMode(GL_MODELVIEW);
    for (OxLight* light : oxScene->getLightList()) {
        const int index = light->getLightIndex();
        // An index below GL_LIGHT0, such as -1, names no GL light and must not reach the cast to
        // GLenum below.
        if (!light->setsGLLighting() || !light->isOn() || index < GLint(GL_LIGHT0))
            continue;
        // OpenGL transforms a light's position by the model-view current at this call, so the
        // view's matrix must already be loaded.
        light->setGLLighting();
        glEnable(GLenum(index));
        lit << light;
    }
    return lit;
}

void enableLighting()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    // Set before GL_COLOR_MATERIAL is enabled; otherwise the current colour would first go into
    // whichever material property was tracked before.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
}

} // namespace

OxSceneDrawer::OxSceneDrawer() = default;

OxSceneDrawer::~OxSceneDrawer() = default;

void OxSceneDrawer::draw(const OxDrawStyle& style, Ox3DViewport* viewport)
{
    // Comes before the scene check, so the ground shows even without a scene.
    if (m_groundVisible)
        drawGround(style);
    if (!oxScene)
        return;
    const int time = style.getTime(oxScene->getTime());
    // The scene's lights light the view; without one that is on, the headlight does.
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    QList<OxLight*> lit;
    // Pick colours must reach the buffer unchanged, so a pick pass sets up no lights.
    if (!style.isPickPass()) {
        setLightModel();
        lit = switchOnSceneLights();
        if (lit.isEmpty())
            switchOnHeadlight();
    }
    const QList<OxNode*>& nodes = oxScene->getNodeList();
    // Hidden nodes are skipped but still counted, which keeps `i` valid as the index that
    // selectPicked() looks up.
    for (int i = 0; i < nodes.size(); ++i)
        if (isShown(*nodes[i]))
            drawNode(style, viewport, nodes[i], i, time);
    for (OxLight* light : qAsConst(lit))
        light->unsetGLLighting();
    // Also switches off the GL lights enabled above and restores the matrix mode that the light
    // helpers changed.
    glPopAttrib();
}

void OxSceneDrawer::drawNode(const OxDrawStyle& style, Ox3DViewport* viewport, OxNode* node, int index, int time)
{
    const bool materialPick = style.isPickPass() && style.getPickMode() == OxDrawStyle::MaterialPickMode;
    if (qobject_cast<OxLight*>(node) || qobject_cast<OxCamera*>(node)) {
        if (style.drawsObjectsOnly() || materialPick)
            return;
        const auto* light = qobject_cast<const OxLight*>(node);
        const auto* camera = qobject_cast<const OxCamera*>(node);
        // A light that draws itself gets no icon, whereas a camera that draws itself gets both.
        // The camera this viewport looks through is left out, because the eye would sit at the tip
        // of its own icon.
        if (light && light->drawsItself()) {
            light->draw(style);
        } else if (!viewport || viewport->getBoundCamera() != node) {
            if (camera && camera->drawsItself())
                camera->draw(style);
            drawIcon(style, node, index);
        }
        return;
    }
    if (node->drawsOwnOutline()) {
        if (!materialPick)
            node->drawOutline(style, index);
        return;
    }
    // The evaluated mesh belongs to this call and is freed on return. A null result or a mesh of
    // another type ends the drawing at the cast below.
    std::unique_ptr<OxVertexMesh> evaluated(OxGeomEvaluator::evaluate(*node, time));
    const auto* mesh = qobject_cast<const OxPolyMesh*>(evaluated.get());
    if (!mesh)
        return;
    const OxMeshDrawer drawer(*mesh);
    // Every exit after this point needs a matching glPopAttrib(), as the early return of the pick
    // pass shows.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_TEXTURE_BIT);
    const OxObject* object = node->getObject();
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    if (style.isPickPass()) {
        if (materialPick) {
            drawer.drawMaterialPick(shape);
        } else {
            // One flat colour for the whole mesh, made from the node's index.
            setGLColor(OxDrawStyle::nodePickColor(index));
            drawer.drawPlain();
        }
        glPopAttrib();
        return;
    }
    // A manipulation colour replaces the materials.
    const QColor overColour = node->getManipOverColor();
    const auto drawSurface = [&](bool flat) {
        if (overColour.isValid()) {
            setGLColor(overColour);
            drawer.drawPlain();
        } else {
            drawer.drawShaded(shape, viewport, style, flat);
        }
    };
    switch (style.shadeStyle()) {
    case OxDrawStyle::BoxStyle:
        setGLColor(Qt::white);
        drawBoxOutline(mesh->getBoundingBox());
        break;
    case OxDrawStyle::WireframeStyle:
    case OxDrawStyle::LitWireframeStyle:
        // The line mode is part of the pushed polygon state, so the pop at the end brings back
        // filled faces.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawSurface(false);
        break;
    case OxDrawStyle::HiddenLineStyle:
        // Depth first, so that only the front lines pass.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Moves the filled faces slightly back in depth. The lines drawn next are not offset, so
        // they win against the faces they lie on.
        glPolygonOffset(1.0f, 1.0f);
        drawer.drawPlain();
        // The colour mask is in none of the attribute groups pushed above, so it has to be
        // switched back on here; otherwise nothing drawn later would show.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawSurface(false);
        break;
    case OxDrawStyle::SilhouetteStyle:
        drawSurface(true);
        break;
    // Takes every style not named above; those that are neither flat nor lined come out smooth
    // shaded.
    default: {
        const OxDrawStyle::ShadeStyle shade = style.shadeStyle();
        const bool flat = shade == OxDrawStyle::FlatShadedStyle || shade == OxDrawStyle::FlatLinedStyle;
        const bool lined = shade == OxDrawStyle::FlatLinedStyle || shade == OxDrawStyle::SmoothLinedStyle;
        enableLighting();
        glShadeModel(flat ? GL_FLAT : GL_SMOOTH);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
        drawSurface(flat);
        if (lined) {
            // Unlit, so the edges keep the plain outline colour whatever the lights are.
            glDisable(GL_LIGHTING);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            setGLColor(kOutlineColor);
            drawer.drawPlain();
        }
        break;
    }
    }
    // Pick passes have already returned, so the selection box never disturbs the pick colours.
    if (node->isSelected()) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glLineWidth(2.0f);
        setGLColor(style.getSelectionColor());
        drawBoxOutline(mesh->getBoundingBox());
    }
    glPopAttrib();
}

void OxSceneDrawer::drawIcon(const OxDrawStyle& style, OxNode* node, int index)
{
    const auto* light = qobject_cast<const OxLight*>(node);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    // Attribute groups do not hold matrices, so the node's transform needs its own push and pop.
    glPushMatrix();
    multWorldTransform(*node);
    if (style.isPickPass())
        setGLColor(OxDrawStyle::nodePickColor(index));
    else
        setGLColor(light ? light->getDiffuseColor() : kCameraIconColor);
    drawIconSolid(!light);
    // The same shape is drawn again as lines over the solid to mark the selection.
    if (!style.isPickPass() && node->isSelected()) {
        glLineWidth(2.0f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        setGLColor(style.getSelectionColor());
        drawIconSolid(!light);
    }
    glPopMatrix();
    glPopAttrib();
}

// Joins the world boxes of visible nodes that have geometry, and falls back to the ground only
// when there are none. With a ground size of 100 that gives (-100, 0, -100) to (100, 0, 100). On
// false the outputs are left untouched.
bool OxSceneDrawer::getBounds(QVector3D& boxMin, QVector3D& boxMax) const
{
    OxBox3 bounds;
    for (int i = 0; oxScene && i < oxScene->getNumNodes(); ++i) {
        const OxNode* node = oxScene->getNode(i);
        if (!node->isVisible() || !node->getObject() || !node->getObject()->getGeometry())
            continue;
        bounds.extend(node->getWSBoundingBox());
    }
    if (!bounds.isEmpty()) {
        boxMin = QVector3D(bounds.getMin().x, bounds.getMin().y, bounds.getMin().z);
        boxMax = QVector3D(bounds.getMax().x, bounds.getMax().y, bounds.getMax().z);
        return true;
    }
    if (!m_groundVisible)
        return false;
    boxMin = QVector3D(-m_groundSize, 0.0f, -m_groundSize);
    boxMax = QVector3D(m_groundSize, 0.0f, m_groundSize);
    return true;
}

// `nodeIndex` is the list position that draw() turned into a pick colour. False means the
// selection was not changed.
bool OxSceneDrawer::selectPicked(int nodeIndex, bool toggle)
{
    OxNode* node = oxScene ? oxScene->getNode(nodeIndex) : nullptr;
    if (!node || !node->isSelectable())
        return false;
    if (toggle)
        oxScene->toggleNodeSelection(node);
    else
        oxScene->selectOnly(node);
    return true;
}

void OxSceneDrawer::drawGround(const OxDrawStyle& style)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const float size = m_groundSize;
    if (style.isPickPass()) {
        // Pick colour 0: the floor is no pickable thing, but it has depth.
        glColor3ub(0, 0, 0);
        glBegin(GL_QUADS);
        glVertex3f(-size, 0.0f, -size);
        glVertex3f(-size, 0.0f, size);
        glVertex3f(size, 0.0f, size);
        glVertex3f(size, 0.0f, -size);
        glEnd();
        glPopAttrib();
        return;
    }
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    // Rounds down, so the outermost lines stay within the ground: size 100 with spacing 30 gives
    // 3, hence seven lines each way from -90 to 90, each still 200 long. The spacing must not be
    // zero.
    const int lines = int(size / m_gridSpacing);
    for (int i = -lines; i <= lines; ++i) {
        // At 0 both lines run through the origin and take the axis colour.
        setGLColor(i == 0 ? m_axisColor : m_gridColor);
        const float at = float(i) * m_gridSpacing;
        glVertex3f(at, 0.0f, -size);
        glVertex3f(at, 0.0f, size);
        glVertex3f(-size, 0.0f, at);
        glVertex3f(size, 0.0f, at);
    }
    glEnd();
    glPopAttrib();
}
