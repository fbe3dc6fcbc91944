// Geometry of a Poser read: geometry files read once per importer, and the
// shapes that nodes get from them, whole or cut by face group.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfileio.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oxgeommapper.h"
#include "oxgeomsourcefiledata.h"
#include "oxobject.h"
#include "oxobjimporter.h"
#include "oxobjimportkeys.h"
#include "oxpolyshape.h"
#include "oxpz3geomitem.h"
#include "oxpz3input.h"
#include "oxpz3sceneitem.h"
#include "oxskeleton.h"
#include "oxtsimplearray.h"

#include <cstring>

namespace oxpz3geometry {

// Key under which a shape or node stores its source file; the lookups and the added items must
// agree on it.
const QString geomDataName = QStringLiteral("GeomSourceFileData");

// Creates the object on first use, so callers can use the result without a null check. The node
// itself must not be null.
OxObject* objectOf(OxNode* node)
{
    if (!node->getObject())
        node->setObject(new OxObject());
    return node->getObject();
}

// Updates an entry the shape already has instead of adding a second one. An empty group stands for
// the whole file, as addWholeShape() passes it.
void tagGeometrySource(OxShape* shape, const QString& path, const QString& group)
{
    if (auto* data = qobject_cast<OxGeomSourceFileData*>(shape->findDataItem(geomDataName))) {
        data->setPath(path);
        data->setGroup(group);
    } else {
        shape->addDataItem(new OxGeomSourceFileData(path, group));
    }
}

} // namespace oxpz3geometry

using namespace oxpz3geometry;

// Null means that no file was found. A file that was found but could not be read still gives an
// item, with a null shape, so callers have to check item->shape as well. The returned pointer
// stays good while m_geomItems grows, because the vector holds owning pointers and not the items
// themselves.
OxPz3GeomItem* OxPZ3Importer::getGeometry(const QString& path)
{
    QString resolved;
    if (!findGeometryFile(path, resolved, true))
        return nullptr;
    // The comparison uses the resolved path, so two spellings that lead to the same file share one
    // item. resetPerRead() leaves this list alone, which lets later reads by the same importer use
    // it too.
    for (const std::unique_ptr<OxPz3GeomItem>& item : m_geomItems) {
        if (item->path == resolved)
            return item.get();
    }
    oxApp->startProgress(tr("Importing %1 ...").arg(m_shortFileName), 0, false, false);
    auto item = std::make_unique<OxPz3GeomItem>();
    try {
        loadGeometry(*item, resolved);
    } catch (const std::exception&) {
        reportWarning(QStringLiteral("Error in OxPZ3Importer::getGeometry()"));
    }
    oxApp->finishProgress();
    m_geomItems.push_back(std::move(item));
    return m_geomItems.back().get();
}

// Tries the path as given, then with .obj added if it has no extension, then with obz as the
// extension, and asks the user last. For "chair" that means chair, chair.obj and chair.obz; for
// "chair.obj" it means chair.obj and chair.obz. With ask false the search ends without a question.
bool OxPZ3Importer::findGeometryFile(const QString& path, QString& resolved, bool ask)
{
    if (refusesPath(path))
        return false;
    if (findRuntimeFile(path, resolved))
        return true;
    QString candidate = path;
    if (OxFileIO::getFileExtension(candidate).isEmpty()) {
        candidate += QLatin1String(".obj");
        if (findRuntimeFile(candidate, resolved))
            return true;
    }
    if (findRuntimeFile(OxFileIO::changeFileExtension(candidate, QStringLiteral("obz")), resolved))
        return true;
    if (!ask)
        return false;
    return locateMissingFile(slashedPath(path), resolved, false);
}

void OxPZ3Importer::loadGeometry(OxPz3GeomItem& item, const QString& path)
{
    // Set before the read, so that an item whose read throws is still matched by getGeometry() and
    // the file is not read a second time.
    item.path = path;
    item.shape.reset(readGeometryFile(path));
    OxPolyShape* shape = item.shape.get();
    if (!shape)
        return;
    QString name = OxFileIO::getShortFileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Cuts at the last dot only, so "body.v2.obj" becomes "body.v2". A name whose only dot comes
    // first, such as ".obj", is kept whole.
    if (dot > 0)
        name.truncate(dot);
    OxPolyMesh* mesh = shape->getPolyMesh();
    if (!mesh)
        return;
    // The vertex count is part of the name: "body" with 1200 vertices becomes "body_1200".
    shape->setName(QStringLiteral("%1_%2").arg(name).arg(mesh->getNumVertices()));
    writeGeometryMap(item, name);
}

// The map for "body" goes to body/body.kym under the data folder. Without a mesh or a name there
// is nothing to write, and OxGeomMapper::shouldWrite() decides whether the map is saved.
void OxPZ3Importer::writeGeometryMap(const OxPz3GeomItem& item, const QString& name)
{
    const OxPolyMesh* mesh = item.shape ? item.shape->getPolyMesh() : nullptr;
    if (!mesh || name.isEmpty())
        return;
    const QString mapPath =
        oxApp->getDataFolderPath() + QLatin1Char('/') + name + QLatin1Char('/') + name + QLatin1String(".kym");
    if (OxGeomMapper::shouldWrite(mapPath, item.path))
        OxGeomMapper(mesh).save(mapPath, true);
}

// Makes a new shape for the node around the item's mesh, so label, source entry and materials
// belong to the node while the mesh is shared. A null argument, or an item whose read failed,
// leaves the node as it was; parseAltGeom() relies on this when it finds no scene item.
void OxPZ3Importer::addWholeShape(OxPz3GeomItem* item, OxNode* node, OxPz3SceneItem* sceneItem, const QString& label)
{
    if (!node || !sceneItem || !item || !item->shape)
        return;
    OxPolyShape* source = item->shape.get();
    auto* shape = new OxPolyShape(source->objectName());
    shape->setPolyMesh(source->getPolyMesh());
    shape->setLabel(label);
    tagGeometrySource(shape, item->path, QString());
    // Materials are added in the source's order because the mesh refers to them by position. They
    // come from the scene item by name, so shapes of one item that name the same material share
    // it.
    for (int m = 0; m < source->getNumMaterials(); ++m)
        shape->addMaterial(sceneItem->sharedMaterial(source->getMaterial(m)->objectName()).get());
    OxObject* object = objectOf(node);
    object->addShape(shape, -1);
    // Selects the last entry, the shape just added: with three entries the value becomes 2.
    // addGroupShape() leaves the choice alone.
    OxEnumProperty* control = object->getGeometryControl();
    control->setValue(control->getNumItems() - 1);
}

// Unlike addWholeShape(), this needs a non-null item, and a non-null scene item once a mesh part
// is made. The item's shape may be null.
void OxPZ3Importer::addGroupShape(OxPz3GeomItem* item, OxNode* node, const QString& group, OxPz3SceneItem* sceneItem)
{
    OxPolyShape* source = item->shape.get();
    auto* shape = new OxPolyShape();
    if (source)
        shape->setName(QStringLiteral("%1_%2").arg(source->objectName(), group));
    shape->setLabel(group);
    tagGeometrySource(shape, item->path, group);
    // Added before the mesh is cut, so a group that yields no mesh still leaves a labelled shape
    // without geometry on the node.
    objectOf(node)->addShape(shape, -1);
    const OxPolyMesh* mesh = source ? source->getPolyMesh() : nullptr;
    OxTSimpleArray<int> vertexMap(16);
    OxPolyMesh* part = mesh ? mesh->createMeshFromGroup(group, vertexMap) : nullptr;
    if (!part)
        return;
    shape->setPolyMesh(part);
    // The part keeps the whole mesh's material numbering, so it takes the
    // item's materials in the whole mesh's order.
    for (int m = 0; m < source->getNumMaterials(); ++m)
        shape->addMaterial(sceneItem->sharedMaterial(source->getMaterial(m)->objectName()).get());
}

// Returns false only when the file name or the scene item is missing. A geometry file that cannot
// be found is recorded and the parse goes on.
bool OxPZ3Importer::parseObjFileGeom(char** tokens, int count)
{
    if (!m_curItem)
        return true;
    // The file name begins at the fourth token, index 3, so a shorter line has none.
    if (count < 4) {
        reportError(tr("No filename was specified"));
        return false;
    }
    const QString path = resolveStringRes(tokens, 3, count);
    if (refusesPath(path))
        return true;
    QString resolved;
    // An unresolved path is kept as written, so the node still records which file it asked for.
    if (!findGeometryFile(path, resolved, true))
        resolved = path;
    // The first source entry stays; a later line does not replace it. This comes before the
    // deformer test, so deformer nodes are tagged although they get no shape here.
    if (m_curNode && !m_curNode->findDataItem(geomDataName))
        m_curNode->addDataItem(new OxGeomSourceFileData(resolved, QString()));
    if (!m_curNode || isDeformerNode(m_curNode))
        return true;
    OxPz3SceneItem* sceneItem = findSceneItem(m_curItem);
    if (!sceneItem) {
        OxFileIO::error(QStringLiteral("No item found for objFileGeom."));
        return false;
    }
    OxPz3GeomItem* item = getGeometry(path);
    if (!item) {
        const QString kind = m_curNode->inherits("OxBone") ? tr("actor") : tr("prop");
        // Collected here and passed on by reportMissingGeometry() after the parse.
        m_missingGeometry.add(m_curNode, path, QStringLiteral("%1 '%2'").arg(kind, m_curNode->objectName()));
        return true;
    }
    addWholeShape(item, m_curNode, sceneItem, m_curNode->objectName());
    // For nodes other than bones the object is named after the file and its vertex count, so
    // chair.obj with 800 vertices gives "chair_800".
    if (!m_curNode->inherits("OxBone") && item->shape && item->shape->getGeometry())
        objectOf(m_curNode)->setName(QStringLiteral("%1_%2")
                                         .arg(OxFileIO::getBaseFileName(slashedPath(path)))
                                         .arg(item->shape->getGeometry()->getNumVertices()));
    return true;
}

// Cuts the group named by the third token out of m_figureGeometry. Without that geometry, or
// without a current node, the line is passed over and parsing continues.
bool OxPZ3Importer::parseGeomHandlerGeom(char** tokens, int count)
{
    if (!m_curItem)
        return true;
    if (count < 3) {
        reportError(tr("Insufficient arguments"));
        return false;
    }
    if (!m_curNode || !m_figureGeometry)
        return true;
    OxPz3SceneItem* sceneItem = findSceneItem(m_curItem);
    if (!sceneItem) {
        OxFileIO::error(QStringLiteral("No item found for geomHandlerGeom."));
        return false;
    }
    addGroupShape(m_figureGeometry, m_curNode, QString::fromUtf8(tokens[2]), sceneItem);
    return true;
}

// Handles one line per call. A name line only stores m_altGeomName, and a following objFile line
// uses it as the shape's label, so the name has to come first. Other keywords are passed over.
bool OxPZ3Importer::parseAltGeom(char** tokens, int count)
{
    if (!m_curNode)
        reportWarning(QStringLiteral("NULL m_curNode for parseAltGeom"));
    if (std::strcmp(tokens[0], "name") == 0) {
        if (count < 2) {
            reportError(tr("No name was specified for altGeom"));
            return false;
        }
        m_altGeomName = resolveStringRes(tokens, 1, count);
        return true;
    }
    if (std::strcmp(tokens[0], "objFile") != 0)
        return true;
    if (count < 3) {
        reportError(tr("No OBJ file was specified for altGeom"));
        return false;
    }
    if (!m_curNode)
        return true;
    OxPz3SceneItem* sceneItem = findSceneItem(m_curItem);
    m_figureGeometry = getGeometry(resolveStringRes(tokens, 2, count));
    if (m_figureGeometry)
        addWholeShape(m_figureGeometry, m_curNode, sceneItem, m_altGeomName);
    OxSkeleton* figure = m_curNode->getSkeleton();
    OxNode* genital = figure ? figure->findBone(QStringLiteral("genital")) : nullptr;
    // The switch is made only for this one label, and only when the figure has a bone to switch.
    if (m_altGeomName == QLatin1String("Genitals Off") && genital)
        addGenitalSwitch(genital);
    return true;
}

bool OxPZ3Importer::parseGeomCustom()
{
    if (!m_curNode)
        return true;
    OxPz3SceneItem* sceneItem = findSceneItem(m_curItem);
    OxObject* object = objectOf(m_curNode);
    // The OBJ lines follow in this file, up to the closing brace, and are consumed here.
    OxShape* read = nullptr;
    // The reader gets the input's own line counter, so the count can keep up with the lines it
    // consumes.
    OxObjImporter().readObjStream(m_curFile->file, &read, &m_curFile->lineCount, geometrySettings());
    if (!read)
        return false;
    // Owns the shape until release() hands it to the object below.
    std::unique_ptr<OxShape> shape(read);
    if (OxVertexMesh* geometry = shape->getGeometry()) {
        const QString name = QStringLiteral("%1_%2").arg(m_curNode->objectName()).arg(geometry->getNumVertices());
        shape->setName(name);
        object->setName(name);
    }
    if (sceneItem) {
        for (int m = 0; m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            // A material the figure already shows under this name replaces the one just read, so
            // both shapes share it. The local pointer is switched as well, so that the scene item
            // records the material the shape now uses. The new shape is not on the object yet, so
            // the search cannot find the shape's own materials.
            if (OxMaterial* figureMaterial = findFigureMaterial(m_curNode, material->objectName())) {
                shape->replaceMaterial(material, figureMaterial);
                material = figureMaterial;
            }
            sceneItem->addMaterial(OxPz3SceneItem::MaterialPtr(material));
        }
    }
    shape->setLabel(m_curNode->objectName());
    object->addShape(shape.release(), -1);
    return true;
}

// Searches only the current shape of each bone and returns the first match; shapes a bone holds
// but has not selected are not searched. Nodes other than bones get null.
OxMaterial* OxPZ3Importer::findFigureMaterial(OxNode* node, const QString& name) const
{
    OxSkeleton* figure = node->inherits("OxBone") ? node->getSkeleton() : nullptr;
    if (!figure)
        return nullptr;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones)) {
        OxShape* current = bone->getObject() ? bone->getObject()->getCurrentShape() : nullptr;
        if (OxMaterial* material = current ? current->findMaterial(name) : nullptr)
            return material;
    }
    return nullptr;
}

// Gives the bone a shape without a mesh, under the same label as the actor's alternative, so that
// choosing it shows no geometry. Needs m_curNode, whose geometry control drives the bone's.
void OxPZ3Importer::addGenitalSwitch(OxNode* genital)
{
    auto* shape = new OxPolyShape(QStringLiteral("genital_0"));
    shape->setLabel(QStringLiteral("Genitals Off"));
    OxObject* genitalObject = objectOf(genital);
    genitalObject->addShape(shape, -1);
    // The bone's shape choice follows the actor's.
    auto* link = new OxERCLink(objectOf(m_curNode)->getGeometryControl(), 1.0f, 0.0f);
    link->setName(QStringLiteral("Genitals Off Link"));
    genitalObject->getGeometryControl()->insertController(link, -1);
    // The link sets this control, so it is hidden from the user.
    genitalObject->getGeometryControl()->setHidden(true);
}

// Used for geometry files and for geometry embedded in the Poser file alike, so both arrive at the
// same scale and with the same axes. Groups must be included, since createMeshFromGroup() cuts by
// group name, and material names must be too, since shapes look up their materials by name.
// Material libraries are not read.
OxFileIOSettings OxPZ3Importer::geometrySettings()
{
    OxFileIOSettings settings;
    settings.setFloatValue(QLatin1String(OxFileIOKeys::Scale), PoserUnit);
    settings.setBoolValue(QStringLiteral("SwapYZ"), false);
    settings.setBoolValue(QLatin1String(OxObjImportKeys::IncludeG), true);
    settings.setBoolValue(QLatin1String(OxObjImportKeys::IncludeVT), true);
    settings.setBoolValue(QLatin1String(OxObjImportKeys::IncludeUsemtl), true);
    settings.setBoolValue(QLatin1String(OxObjImportKeys::IncludeMtllib), false);
    return settings;
}

// The caller owns the result. A shape of another type is deleted here and null is returned, the
// same answer as when nothing was read.
OxPolyShape* OxPZ3Importer::readGeometryFile(const QString& path)
{
    OxShape* shape = nullptr;
    OxObjImporter().readGeometry(path, &shape, geometrySettings());
    auto* polyShape = qobject_cast<OxPolyShape*>(shape);
    if (!polyShape)
        delete shape;
    return polyShape;
}
