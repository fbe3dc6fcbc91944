/*
 * Adds a poly mesh as a further level of detail to a prop or to the bones of a figure. The mesh
 * comes from the import dialog, from a caller's shape or from a file, and these routes meet in
 * addPropLodLevel() and addFigureLodLevel(). Both wrap their work in one undo step, in which
 * convertToLodShape() gives a node an OxMRMShape if it lacks one and matchLodLevel() writes the
 * level as a new facet set. A level brings no vertices of its own: its faces are rebuilt on the
 * base mesh's vertices, found by position.
 */
#include "oxdynlodaction.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxdynlodhandler.h"
#include "oxdynlodundoitem.h"
#include "oxenumproperty.h"
#include "oxfacegroup.h"
#include "oxgeometryimporter.h"
#include "oxhelpmgr.h"
#include "oximportmgr.h"
#include "oxinputbox.h"
#include "oxmainwindow.h"
#include "oxmap.h"
#include "oxmessagebox.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtsortedarray.h"
#include "oxundostack.h"
#include "oxundostacklock.h"
#include "oxvertexsweep.h"

#include <QtDebug>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const char* const kNameCaption = "Add LOD Mesh Level";
const char* const kNamePrompt = "Enter a name for the new mesh level:";

QWidget* dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

OxShape* currentShape(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object ? object->getCurrentShape() : nullptr;
}

// Calls `face` with the material, corner count and corner vertices and UVs
// of every triangle, then quad, then polygon listed (all when `group` is null).
void forEachFace(const OxPolyMesh& mesh, const OxFaceGroup* group,
                 const std::function<void(int material, int count, const int* vertices, const int* uvs)>& face)
{
    // The getter comes in as a member pointer so that one loop serves all three face kinds. With a
    // group, the listed numbers are indexes into the mesh's arrays, not positions within the
    // group.
    auto each = [group](int total, const QVector<int>& (OxFaceGroup::*listed)() const, const std::function<void(int)>& call) {
        if (group)
            for (int index : (group->*listed)())
                call(index);
        else
            for (int index = 0; index < total; ++index)
                call(index);
    };
    each(mesh.getNumTris(), &OxFaceGroup::getTris, [&](int i) {
        const OxTriangle& tri = mesh.getTrisPtr()[i];
        face(tri.material, 3, tri.vertex, tri.uv);
    });
    each(mesh.getNumQuads(), &OxFaceGroup::getQuads, [&](int i) {
        const OxQuad& quad = mesh.getQuadsPtr()[i];
        face(quad.material, 4, quad.vertex, quad.uv);
    });
    // Polygons vary in size, so their corners lie in arrays shared by the whole mesh: with first
    // 10 and count 5, a polygon uses entries 10 to 14 of both the vertex and the UV array.
    each(mesh.getNumPolys(), &OxFaceGroup::getPolys, [&](int i) {
        const OxPolygon& poly = mesh.getPolysPtr()[i];
        face(poly.material, poly.count, mesh.getPolyVerticesPtr() + poly.first, mesh.getPolyUVsPtr() + poly.first);
    });
}

// The name of material `index` of `shape`; empty when it has none.
QString materialName(const OxShape& shape, int index)
{
    const OxMaterial* material = shape.getMaterial(index);
    return material ? material->getName() : QString();
}

// Does nothing when the application, its window or the pane is absent, so callers need no check of
// their own.
void refreshParameters()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (OxPane* pane = window ? window->getPaneMgr()->findPane(QStringLiteral("OxPropertiesPane")) : nullptr)
        pane->refresh();
}

} // namespace

OxDynLodAction::OxDynLodAction()
    : OxEditAction(tr("Add Level of Detail..."),
                   tr("Provides Mesh LOD (Level of Detail) options with user defined Dynamic Settings."))
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}

QString OxDynLodAction::getUndoCaption() const
{
    return getPlainText();
}

// The action starts out disabled; after that, each change of the primary selection decides.
void OxDynLodAction::init()
{
    enableAddLod(nullptr);
    if (oxScene)
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxDynLodAction::enableAddLod);
}

// A skeleton qualifies as it is and a bone even without a shape, whereas a plain node needs a
// shape that has geometry. An OxSubDShape rules out both bone and plain node.
void OxDynLodAction::enableAddLod(OxNode* node)
{
    const OxShape* shape = currentShape(node);
    bool enabled = false;
    if (!node)
        enabled = false;
    else if (node->inherits("OxSkeleton"))
        enabled = true;
    else if (node->inherits("OxBone"))
        enabled = !(shape && shape->inherits("OxSubDShape"));
    else if (node->isA(QStringLiteral("OxNode")) && shape)
        enabled = !shape->inherits("OxSubDShape") && shape->getGeometry();
    setEnabled(enabled);
}

void OxDynLodAction::executeAction()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node)
        return;
    // A level covers the whole figure, so a selected bone stands for its skeleton.
    if (node->inherits("OxSkeleton") || node->inherits("OxBone"))
        node = node->getSkeleton();
    // Without a window there is no import to run: no shape, so the box says
    // what was missing.
    OxMainWindow* window = oxApp->getInterface();
    OxShape* shape = nullptr;
    {
        // Reading the level's mesh changes no scene: the level's own record is the step.
        const OxUndoStackLock lock;
        if (window && !window->doGeometryImport(&shape, nullptr))
            return;
    }
    // The cast also yields null for a null shape, so a missing import and a wrong type both end in
    // the warning below. On success the shape is handed over and must not be touched here again.
    if (auto* poly = qobject_cast<OxPolyShape*>(shape)) {
        addLodLevel(node, poly);
        return;
    }
    delete shape;
    OxMessageBox::warning(dialogParent(), tr("Wrong geometry type"),
                          tr("The geometry you imported is the wrong type for creating a new level of detail. Be sure that "
                             "you are importing a poly mesh."));
}

// Passes an empty name on, which makes the prop and figure functions ask the user for one. They
// take ownership of the shape; for an unsupported node it is deleted here instead.
void OxDynLodAction::addLodLevel(OxNode* node, OxPolyShape* shape)
{
    if (!node || !shape)
        return;
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
        addFigureLodLevel(skeleton, shape, QString());
    else if (node->isA(QStringLiteral("OxBone")))
        addFigureLodLevel(node->getSkeleton(), shape, QString());
    else if (node->isA(QStringLiteral("OxNode")))
        addPropLodLevel(node, shape, QString());
    else {
        delete shape;
        OxMessageBox::warning(dialogParent(), tr("Unsupported node type"),
                              tr("Only primary prop-type nodes are supported in this version!"), QMessageBox::Ok,
                              QMessageBox::NoButton);
    }
}

// Finds the node that a level is added to: the skeleton for a bone, the node itself for a skeleton
// or prop, and null for other kinds.
OxNode* OxDynLodAction::levelTarget(OxNode* node)
{
    if (!node)
        return nullptr;
    if (node->inherits("OxSkeleton"))
        return node;
    if (node->isA(QStringLiteral("OxBone")))
        return node->getSkeleton();
    return node->isA(QStringLiteral("OxNode")) ? node : nullptr;
}

// Returns the name settled on, which can differ from `label` if that was taken. It is empty when
// the user cancels, the node is unsupported or has no poly mesh, or no shape was given.
QString OxDynLodAction::addLodLevel(OxNode* node, OxPolyShape* shape, QString label)
{
    // Ownership is taken before the first early return, so the shape is freed on those paths too;
    // release() passes it on later.
    std::unique_ptr<OxPolyShape> owned(shape);
    OxNode* target = levelTarget(node);
    const QString name = askLevelName(target, label);
    // This check covers a null target as well: askLevelName() finds no mesh for it and returns an
    // empty name.
    if (name.isEmpty() || !shape)
        return QString();
    shape->setLabel(name);
    if (auto* skeleton = qobject_cast<OxSkeleton*>(target))
        addFigureLodLevel(skeleton, owned.release(), name);
    else
        addPropLodLevel(target, owned.release(), name);
    return name;
}

QString OxDynLodAction::addLodLevel(OxNode* node, QString path, QString label)
{
    OxImportMgr* importMgr = oxApp ? oxApp->getImportMgr() : nullptr;
    if (!node || path.isEmpty() || !importMgr)
        return QString();
    std::unique_ptr<OxShape> shape(importMgr->readGeometry(path));
    auto* poly = qobject_cast<OxPolyShape*>(shape.get());
    // The pointer is released after the cast has proved the type; a shape of another type stays
    // with the unique_ptr and is deleted on return.
    return poly ? addLodLevel(node, static_cast<OxPolyShape*>(shape.release()), label) : QString();
}

QString OxDynLodAction::addLodLevel(OxNode* node, QString path, QString label, OxGeometryImporter* importer,
                                    OxFileIOSettings* options)
{
    if (!node || path.isEmpty() || !importer || !options)
        return QString();
    // Starting from null means that a read which delivers no shape fails the cast below and gives
    // an empty name.
    OxShape* read = nullptr;
    importer->readFile(path, &read, options);
    std::unique_ptr<OxShape> shape(read);
    return qobject_cast<OxPolyShape*>(read) ? addLodLevel(node, static_cast<OxPolyShape*>(shape.release()), label) : QString();
}

// A figure keeps its handler on the skeleton, so its bones look there. A prop keeps it on its
// shape, and one whose current shape is not an OxMRMShape has none.
OxDynLodHandler* OxDynLodAction::findLodHandler(OxNode* node)
{
    const QString name = QLatin1String(OxDynLodHandler::kDataName);
    if (!node)
        return nullptr;
    if (node->inherits("OxBone"))
        return node->getSkeleton() ? qobject_cast<OxDynLodHandler*>(node->getSkeleton()->findDataItem(name)) : nullptr;
    if (node->inherits("OxSkeleton"))
        return qobject_cast<OxDynLodHandler*>(node->findDataItem(name));
    auto* shape = qobject_cast<OxMRMShape*>(currentShape(node));
    return shape ? qobject_cast<OxDynLodHandler*>(shape->findDataItem(name)) : nullptr;
}

// Settles on a name that no existing level bears, asking the user if needed. An empty result means
// the user cancelled or the node has no poly mesh to add a level to.
QString OxDynLodAction::askLevelName(OxNode* node, const QString& label)
{
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        // The first bone speaks for the whole figure. value(0) gives null for a figure without
        // bones, which ends in the empty result below.
        node = bones.value(0);
    }
    const auto* shape = qobject_cast<OxPolyShape*>(currentShape(node));
    const OxPolyMesh* mesh = shape ? shape->getPolyMesh() : nullptr;
    if (!mesh)
        return QString();
    QStringList existing;
    // Level names are the mesh's facet set names. A mesh not yet converted has no such sets, so
    // the name "Base" is reserved for it.
    if (const auto* levels = qobject_cast<const OxMRMMesh*>(mesh))
        for (int i = 0; i < levels->getNumFacetSets(); ++i)
            existing << levels->getFacetSetName(i);
    else
        existing << QStringLiteral("Base");
    QString name = label;
    // A free label passes without a prompt. With levels "Base" and "Low", the label "Low" opens
    // the box with "Low" filled in, and the answer "Mid" ends the loop; an empty answer asks
    // again.
    while (name.isEmpty() || existing.contains(name)) {
        const QString prompt = name.isEmpty() ? tr(kNamePrompt)
                                              : tr("That LOD level name already exists. Please enter a different name:") +
                                                    QStringLiteral("\nExisting Names: ") + existing.join(QStringLiteral(", "));
        bool ok = false;
        name = OxInputBox::getText(dialogParent(), tr(kNameCaption), prompt, name, &ok);
        if (!ok)
            return QString();
    }
    return name;
}

// Runs `change` with a record of the listed nodes and pushes that record as a single undo step.
// `nodes` must name every node that the change touches.
void OxDynLodAction::changeAsOneStep(const QList<OxNode*>& nodes, const std::function<void(OxDynLodUndoItem&)>& change)
{
    auto record = std::make_unique<OxDynLodUndoItem>(nodes);
    {
        // The record notes the whole change; the edits within record nothing of their own.
        const OxUndoStackLock lock;
        change(*record);
    }
    // The result is noted once the change is complete, and the push happens after the lock's scope
    // has closed, so the lock does not cover the record itself.
    record->noteResult();
    // The undo stack takes over the record; without a stack the unique_ptr deletes it on return.
    if (oxUndoStack)
        oxUndoStack->push(record.release());
}

// Takes ownership of the shape, which serves as a source to copy from and is freed on return. A
// given name is used as it is; uniqueness is up to askLevelName().
void OxDynLodAction::addPropLodLevel(OxNode* node, OxPolyShape* shape, QString name)
{
    std::unique_ptr<OxPolyShape> owned(shape);
    if (!shape->getPolyMesh())
        return;
    if (name.isEmpty())
        name = OxInputBox::getText(dialogParent(), tr(kNameCaption), tr(kNamePrompt), shape->getLabel());
    // The order matters: the level must exist before the menu is rebuilt, and the menu must be
    // complete before its last item is selected.
    changeAsOneStep({node}, [&](OxDynLodUndoItem& record) {
        convertToLodShape(node, *shape, name, true, record);
        OxDynLodHandler::rebuildPropertyMenu(node, OxDynLodHandler::getLodProperty(node));
        selectLastLevel(node);
    });
    refreshParameters();
}

// Takes ownership of the shape and shares its faces out among the bones by face group.
void OxDynLodAction::addFigureLodLevel(OxSkeleton* skeleton, OxPolyShape* shape, QString name)
{
    std::unique_ptr<OxPolyShape> owned(shape);
    const OxPolyMesh* mesh = shape->getPolyMesh();
    if (!skeleton || !mesh)
        return;
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    bool matched = false;
    // A bone's part of the mesh is the face group bearing its objectName(). One bone with such a
    // group is enough to go on; with none, the mesh does not belong to this figure.
    for (const OxBone* bone : qAsConst(bones))
        matched |= mesh->findFaceGroup(bone->objectName()) >= 0;
    if (!matched) {
        OxMessageBox::warning(oxApp->getInterface(), tr("Mismatched Geometry"),
                              tr("Could not create an LOD from the geometry on the selected figure."));
        return;
    }
    if (name.isEmpty())
        name = OxInputBox::getText(dialogParent(), tr(kNameCaption), tr(kNamePrompt), shape->getLabel());
    // The change touches the skeleton's property as well as the bones' shapes, so the undo record
    // needs them all.
    QList<OxNode*> nodes{skeleton};
    for (OxBone* bone : qAsConst(bones))
        nodes.append(bone);
    changeAsOneStep(nodes, [&](OxDynLodUndoItem& record) {
        OxEnumProperty* property = OxDynLodHandler::getLodProperty(skeleton);
        // The first level of a figure creates the property and its handler; later levels find the
        // property and just add an item.
        if (!property) {
            property = OxDynLodHandler::addLodProperty(skeleton);
            OxDynLodHandler::addLodHandler(skeleton);
        }
        property->addItem(name, -1);
        // Bones without a matching face group are converted too. They get an empty facet set under
        // the same name, which keeps the level names alike across the figure's bones.
        for (OxBone* bone : qAsConst(bones))
            convertToLodShape(bone, *shape, name, false, record);
        OxDynLodHandler::rebuildPropertyMenu(skeleton, property);
        selectLastLevel(skeleton);
    });
    refreshParameters();
}

// Makes sure the node's current shape is an OxMRMShape and adds the level to it. With `wholeMesh`
// the entire level goes in, otherwise just the face group named after the node. A node without a
// shape is left alone.
void OxDynLodAction::convertToLodShape(OxNode* node, const OxPolyShape& level, const QString& levelName, bool wholeMesh,
                                       OxDynLodUndoItem& record)
{
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    if (!shape)
        return;
    auto* mrm = qobject_cast<OxMRMShape*>(shape);
    // A node that already has levels skips the conversion, so the new level joins the earlier
    // ones.
    if (!mrm) {
        mrm = OxMRMShape::convertToMRM(qobject_cast<OxPolyShape*>(shape));
        if (!mrm)
            return;
        // The old shapes are taken out after the conversion has succeeded, so a failure leaves the
        // object as it was. The record keeps them because undoing the step needs them back.
        for (OxShape* former : object->takeAllShapes())
            record.keep(former);
        object->addShape(mrm, -1);
    }
    if (wholeMesh) {
        matchLodLevel(mrm, level, node->getName(), levelName, true);
    } else {
        // The group is looked up by objectName(), while getName() serves the log message. The part
        // is temporary: matchLodLevel() copies what it needs.
        const std::unique_ptr<OxPolyShape> part(extractFaceGroupShape(level, node->objectName()));
        if (part)
            matchLodLevel(mrm, *part, node->getName(), levelName, false);
    }
    if (OxEnumProperty* control = mrm->getMRMControl())
        control->setLabel(tr("Level of Detail Settings"));
    OxDynLodHandler::addLodHandler(node, mrm);
}

// Relies on the newest level being the last item: with "Base", "Low" and "Mid" the value becomes
// 2.
void OxDynLodAction::selectLastLevel(OxNode* node)
{
    if (OxEnumProperty* property = OxDynLodHandler::getLodProperty(node))
        property->setValue(property->getNumItems() - 1);
    // The viewports show the new level.
    oxScene->update();
}

// Returns one entry per level vertex: the index of the base vertex at the same place, or -1 if
// there is none. Several level vertices may share a base vertex.
QVector<int> OxDynLodAction::matchVertices(const OxPolyMesh& base, const OxPolyMesh& level)
{
    // The tolerance applies to each axis separately and excludes its limits. For a base vertex at
    // x = 1, a level vertex at 1.004 matches and one at 1.006 does not; being off by 0.004 on all
    // three axes still matches, though the distance is about 0.007.
    const float tolerance = 0.005f;
    const OxVec3* baseVertices = base.getVerticesPtr();
    // The sweep narrows the candidates by x alone, which spares comparing every pair of vertices;
    // the test inside the visitor decides on all three axes.
    const OxVertexSweep sweep(baseVertices, base.getNumVertices());
    QVector<int> map(level.getNumVertices(), -1);
    for (int v = 0; v < level.getNumVertices(); ++v) {
        const OxVec3 a = level.getVerticesPtr()[v];
        // The lowest index among the base vertices within the tolerance; the
        // reach is wider by the rounding of the float test at a.x.
        sweep.visitWithin(a.x, 2.0 * tolerance + 1e-6 * std::abs(a.x), [&](int b) {
            const OxVec3& p = baseVertices[b];
            if ((map[v] < 0 || b < map[v]) && p.x - tolerance < a.x && a.x < p.x + tolerance && p.y - tolerance < a.y &&
                a.y < p.y + tolerance && p.z - tolerance < a.z && a.z < p.z + tolerance)
                map[v] = b;
        });
    }
    return map;
}

// Rebuilds the level's faces on the shape's own vertices as a new facet set. The level is read,
// not kept, so the caller may free it afterwards.
void OxDynLodAction::matchLodLevel(OxMRMShape* shape, const OxPolyShape& level, const QString& messageName,
                                   const QString& levelName, bool activate)
{
    // A mesh another holder shares (an undo record, say) is copied before the level goes in.
    auto* mesh = shape ? qobject_cast<OxMRMMesh*>(shape->getModifiableGeom(false)) : nullptr;
    const OxPolyMesh* levelMesh = level.getPolyMesh();
    if (!mesh || !levelMesh)
        return;
    const QVector<int> map = matchVertices(*mesh, *levelMesh);
    const int unmatched = int(map.count(-1));
    if (unmatched > 0)
        qDebug().noquote() << QStringLiteral("Unmatched verts for %1: %2").arg(messageName).arg(unmatched);
    mesh->beginEdit(true);
    mesh->createFacetSet(levelName);
    if (activate)
        mesh->setActiveFacetSet(levelName);
    // Corners below pass the level's UV indexes on unchanged, so the mesh needs that same list. It
    // gets a clone because the level keeps its own.
    if (const OxMap* uvs = levelMesh->getUVs())
        mesh->setUVList(uvs->clone());
    // `previous` starts at 0, which is also a valid material index, so this flag makes the first
    // face activate its material.
    bool first = true;
    int previous = 0;
    forEachFace(*levelMesh, nullptr, [&](int material, int count, const int* vertices, const int* uvs) {
        // One unmatched corner drops the whole face: a quad whose corners map to 7, 9, -1 and 12
        // is left out. Testing before the material step also keeps materials used by dropped faces
        // alone from being added.
        for (int c = 0; c < count; ++c)
            if (map.value(vertices[c], -1) < 0)
                return;
        if (first || material != previous) {
            const QString name = materialName(level, material);
            // Material indexes differ between the two shapes, so the name links them: a material
            // the shape already has is reused, and a missing one is created. The index is looked
            // up again below, since the insertion may just have made it.
            if (shape->findMaterialIndex(name) < 0)
                shape->insertMaterial(new OxDefaultMaterial(name), -1);
            mesh->activateMaterial(shape->findMaterialIndex(name));
            first = false;
            previous = material;
        }
        mesh->startFace();
        for (int c = 0; c < count; ++c)
            mesh->addFaceEdge(map[vertices[c]], uvs[c]);
        mesh->finishFace();
    });
    mesh->finishEdit();
}

// Copies one face group into a new shape with its own vertices, UVs and materials; the caller owns
// the result. It is null if the shape has no mesh, whereas an unknown group gives a shape with an
// empty mesh.
OxPolyShape* OxDynLodAction::extractFaceGroupShape(const OxPolyShape& shape, const QString& group)
{
    const OxPolyMesh* mesh = shape.getPolyMesh();
    if (!mesh)
        return nullptr;
    auto* part = new OxPolyShape(group);
    part->setLabel(group);
    auto* partMesh = new OxPolyMesh;
    part->setPolyMesh(partMesh);
    const int groupIndex = mesh->findFaceGroup(group);
    if (groupIndex < 0)
        return part;
    const OxFaceGroup* faces = mesh->getFaceGroup(groupIndex);
    const OxMap* sourceUVs = mesh->getUVs();
    auto* partUVs = new OxMap;
    partMesh->setUVList(partUVs);
    // Both tables lead from source indexes to indexes in the part, with -1 for entries not copied.
    // If the group uses vertices 4, 9 and 12, those become the part's first three vertices.
    QVector<int> vertexMap(mesh->getNumVertices(), -1);
    QVector<int> uvMap(sourceUVs ? sourceUVs->getNumValues() : 0, -1);
    partMesh->beginEdit(true);
    OxTSortedArray<int> vertices;
    // All the group's vertices are added before any face, so each corner finds its new index in
    // the table.
    faces->getVertices(*mesh, vertices);
    for (int i = 0; i < vertices.getNum(); ++i)
        vertexMap[vertices[i]] = partMesh->addVertex(mesh->getVertex(vertices[i]));
    int remembered = 255;
    forEachFace(*mesh, faces, [&](int material, int count, const int* corners, const int* uvs) {
        if (material != remembered) {
            // Materials are matched by name here too, so source materials that share a name become
            // one in the part.
            const QString name = materialName(shape, material);
            OxMaterial* found = part->findMaterial(name);
            if (!found) {
                found = new OxDefaultMaterial(name);
                part->addMaterial(found);
            }
            partMesh->activateMaterial(part->findMaterialIndex(found));
            remembered = material;
        }
        partMesh->startFace();
        for (int c = 0; c < count; ++c) {
            int uv = -1;
            // An index outside the source list leaves the corner at -1. Without source UVs the
            // table is empty, so this test also keeps the null list from being read.
            if (uvs[c] >= 0 && uvs[c] < uvMap.size()) {
                // A UV value is copied at its first use and its new index is reused afterwards, so
                // corners that shared a UV still do and values the group does not use are left
                // out.
                if (uvMap[uvs[c]] < 0)
                    uvMap[uvs[c]] = partUVs->appendPnt2Value(sourceUVs->getPnt2Value(uvs[c]));
                uv = uvMap[uvs[c]];
            }
            partMesh->addFaceEdge(vertexMap[corners[c]], uv);
        }
        partMesh->finishFace();
    });
    partMesh->finishEdit();
    return part;
}
