/*
 * Turns nodes, materials or ready-made sets into one list of UV sets and draws that list over the
 * unit square. Node and material setters build a set for each mesh they find, while ready-made
 * sets are taken over as they are. Old content is deleted through takeSets, and painting only
 * reads the list, so the setters must leave no deleted set in it.
 */
#include "oxuvwgt.h"

#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxuvset.h"

#include <QPointF>

namespace {

// The geometry whose UVs a node's object shows: the object's cached deformed
// mesh, evaluated now when nothing has asked for it yet.
OxVertexMesh* uvGeometryOf(OxObject* object)
{
    if (!object)
        return nullptr;
    if (OxVertexMesh* cached = object->getCachedGeom())
        return cached;
    // Evaluating the mesh needs a node; an object without one yields null, which callers treat as
    // nothing to show.
    const OxNode* node = object->getNode();
    return node ? object->getCachedGeom(*node) : nullptr;
}

} // namespace

struct OxUVWgt::Private {
    QList<OxUVSet*> uvSets;
    SelectionMode selectionMode = SelectFacets;
    QPointF viewCentre{0.5, 0.5};
    double viewScale = 0.9;
};

OxUVWgt::OxUVWgt(QWidget* parent) : QGLWidget(parent), d(std::make_unique<Private>())
{
    setMouseTracking(true);
}

OxUVWgt::~OxUVWgt()
{
    // The list holds plain pointers, so the sets have to be deleted here before Private goes.
    clearSets();
}

const QList<OxUVSet*>& OxUVWgt::getUVSets() const
{
    return d->uvSets;
}

OxUVWgt::SelectionMode OxUVWgt::getSelectionMode() const
{
    return d->selectionMode;
}

void OxUVWgt::clearSets()
{
    takeSets({});
}

void OxUVWgt::takeSets(const QList<OxUVSet*>& sets)
{
    // A set handed back again must not be deleted with the old content.
    for (OxUVSet* old : qAsConst(d->uvSets))
        if (!sets.contains(old))
            delete old;
    // Handing in the widget's own list from getUVSets() deletes nothing, because each old set is
    // found in it.
    d->uvSets = sets;
}

void OxUVWgt::setUV(OxNode* node)
{
    if (OxVertexMesh* geometry = node ? uvGeometryOf(node->getObject()) : nullptr)
        setUV(new OxUVSet(geometry));
}

void OxUVWgt::setUV(OxUVSet* uvSet)
{
    if (!uvSet) {
        clearSets();
        return;
    }
    takeSets({uvSet});
    updateGL();
}

void OxUVWgt::setUV(OxMaterial* material)
{
    clearSets();
    if (!material)
        return;
    addMaterialSets(material);
    updateGL();
}

// Appends without clearing or repainting, so the callers do both; that lets setUVList gather the
// sets of several materials.
void OxUVWgt::addMaterialSets(OxMaterial* material)
{
    QListIterator<OxShape*> shapes = material->shapeListIterator();
    while (shapes.hasNext()) {
        const OxShape* shape = shapes.next();
        // A parent that is not an OxObject becomes null in the cast, which uvGeometryOf accepts.
        OxVertexMesh* geometry = uvGeometryOf(qobject_cast<OxObject*>(shape->getElementParent()));
        const int index = shape->findMaterialIndex(material);
        if (!geometry || index < 0)
            continue;
        auto* set = new OxUVSet(geometry);
        // Hide everything first, so that only the facets of this one material index stay visible.
        set->hideAllMaterials();
        set->setMaterialShown(index, true);
        d->uvSets.append(set);
    }
}

void OxUVWgt::setUVList(const QList<OxNode*>& list)
{
    clearSets();
    for (OxNode* node : list)
        if (OxVertexMesh* geometry = node ? uvGeometryOf(node->getObject()) : nullptr)
            d->uvSets.append(new OxUVSet(geometry));
    updateGL();
}

void OxUVWgt::setUVList(const QList<OxUVSet*>& uvList)
{
    takeSets(uvList);
    updateGL();
}

void OxUVWgt::setUVList(const QList<OxMaterial*>& matList)
{
    clearSets();
    for (OxMaterial* material : matList)
        if (material)
            addMaterialSets(material);
    updateGL();
}

void OxUVWgt::setSelectionMode(OxUVWgt::SelectionMode mode)
{
    if (mode == d->selectionMode)
        return;
    d->selectionMode = mode;
    emit selectionModeChanged(mode);
}

void OxUVWgt::doWeld()
{
    updateGL();
}

void OxUVWgt::doUnweld()
{
    updateGL();
}

void OxUVWgt::initializeGL()
{
    glDisable(GL_LIGHTING);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void OxUVWgt::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
}

void OxUVWgt::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Half the visible span along the shorter side: 0.5 / 0.9 is about 0.556, so 1.11 UV units are
    // visible and the unit square covers 0.9 of them. An 800 by 400 widget doubles halfWidth to
    // about 1.11 and keeps the square undistorted.
    const double half = 0.5 / d->viewScale;
    // At least 1, so that a collapsed widget does not divide by zero below.
    const double width = qMax(1, this->width());
    const double height = qMax(1, this->height());
    double halfWidth = half;
    double halfHeight = half;
    if (width > height)
        halfWidth = half * width / height;
    else
        halfHeight = half * height / width;
    const QPointF& centre = d->viewCentre;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(centre.x() - halfWidth, centre.x() + halfWidth, centre.y() - halfHeight, centre.y() + halfHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    static const float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glLineWidth(2.0f);
    glPointSize(2.0f);
    glBegin(GL_LINE_LOOP);
    for (const auto& corner : corners)
        glVertex3f(corner[0], corner[1], -0.5f);
    glEnd();
    glBegin(GL_POINTS);
    for (const auto& corner : corners)
        glVertex3f(corner[0], corner[1], -0.5f);
    glEnd();

    glLineWidth(1.0f);
    for (const OxUVSet* set : qAsConst(d->uvSets))
        set->draw();
}
