/*
 * Walks a scene from its root's children and fills one shared object table with records, each
 * joined by a connection to the object it belongs to, then wraps that table in the header,
 * settings, definitions and takes of an FBX document. The walk writes models, attributes, meshes,
 * blend shapes, materials and textures as it meets them. Work that depends on the complete set of
 * written nodes or curves waits in lists: skins, poses, property curves and animation stacks
 * follow the walk in that order. The written and writtenObjects sets remember what has a record,
 * and the small helpers at the top convert values and enums to the form the file stores.
 */
#include "fbxdocumentbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "fbxanimationrecords.h"
#include "fbxproperties70.h"
#include "kfbxcamera.h"
#include "kfbxcluster.h"
#include "kfbxdocumentinfo.h"
#include "kfbxlight.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxscene.h"
#include "kfbxshape.h"
#include "kfbxskeleton.h"
#include "kfbxskin.h"
#include "kfbxsurfacephong.h"
#include "kfbxtexture.h"
#include "kfcurvenode.h"
#include "ktime.h"

namespace {

// The identity the file gives a file made at the creation time it records;
// readers take any, these are the values other writers use.
const char FILE_ID[] = "\x28\xb3\x2a\xeb\xb6\x24\xcc\xc2\xbf\xc8\xb0\x2a\xa9\x2b\xfc\xf1";
// Stored twice, in the header extension and as a top-level record; both come from here so that
// they agree.
const char CREATOR[] = "Nuvora FBX writer";
// 30 frames a second, the file's time mode 6.
constexpr qint32 TIME_MODE_30_FPS = 6;

// Flattens points to x, y, z and drops the fourth component: two points (1, 2, 3, w) and (4, 5, 6,
// w) become 1 2 3 4 5 6. The size is widened before the multiplication, so the product is not
// formed in int.
std::vector<double> doubles3(const QVector<KFbxVector4>& points)
{
    std::vector<double> out;
    out.reserve(size_t(points.size()) * 3);
    for (const KFbxVector4& p : points)
        out.insert(out.end(), {p[0], p[1], p[2]});
    return out;
}

// Gives 16 values in the order get(0, 0), get(0, 1) and so on, the second index running fastest.
// Clusters and poses share it, so both store their matrices in the same layout.
std::vector<double> matrixValues(const KFbxXMatrix& m)
{
    std::vector<double> out;
    out.reserve(16);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.push_back(m.get(r, c));
    return out;
}

std::vector<qint32> ints(const QVector<int>& values)
{
    return std::vector<qint32>(values.begin(), values.end());
}

// The strings are keywords of the format, odd spelling of ByVertice included, and must stay as
// they are. There is no default case, so a compiler that checks enum switches can point out a new
// mode; a value without a case falls through to NoMappingInformation.
QByteArray mappingName(KFbxLayerElement::EMappingMode mode)
{
    switch (mode) {
    case KFbxLayerElement::eBY_CONTROL_POINT:
        return "ByVertice";
    case KFbxLayerElement::eBY_POLYGON_VERTEX:
        return "ByPolygonVertex";
    case KFbxLayerElement::eBY_POLYGON:
        return "ByPolygon";
    case KFbxLayerElement::eBY_EDGE:
        return "ByEdge";
    case KFbxLayerElement::eALL_SAME:
        return "AllSame";
    case KFbxLayerElement::eNONE:
        break;
    }
    return "NoMappingInformation";
}

// A value without its own case ends as IndexToDirect. addLayers writes an index array for each
// mode other than eDIRECT, so that fallback and the arrays agree.
QByteArray referenceName(KFbxLayerElement::EReferenceMode mode)
{
    switch (mode) {
    case KFbxLayerElement::eDIRECT:
        return "Direct";
    case KFbxLayerElement::eINDEX:
        return "Index";
    case KFbxLayerElement::eINDEX_TO_DIRECT:
        break;
    }
    return "IndexToDirect";
}

// Starts a layer element with the fields that normals, UVs and materials share. The returned
// reference points into geometry's children, so the caller fills it before adding the next child
// to geometry.
FbxRecord& layerElement(FbxRecord& geometry, const QByteArray& kind, int index, const KFbxLayerElement& element, int version)
{
    FbxRecord& record = geometry.add(kind, {qint32(index)});
    record.add("Version", {qint32(version)});
    record.add("Name", {element.getName().toUtf8()});
    record.add("MappingInformationType", {mappingName(element.getMappingMode())});
    record.add("ReferenceInformationType", {referenceName(element.getReferenceMode())});
    return record;
}

// Names both the model record and its attribute record, which keeps the two in step. No attribute,
// or a type without a case, gives Null, and addAttribute takes Null as the sign to write no
// attribute record. A skeleton other than eROOT counts as LimbNode.
QByteArray modelKind(const KFbxNodeAttribute* attribute)
{
    if (!attribute)
        return "Null";
    switch (attribute->getAttributeType()) {
    case KFbxNodeAttribute::eMESH:
        return "Mesh";
    case KFbxNodeAttribute::eCAMERA:
        return "Camera";
    case KFbxNodeAttribute::eLIGHT:
        return "Light";
    case KFbxNodeAttribute::eSKELETON:
        return static_cast<const KFbxSkeleton*>(attribute)->getSkeletonType() == KFbxSkeleton::eROOT ? "Root" : "LimbNode";
    default:
        return "Null";
    }
}

// The result has exactly one character on every path; addModel takes at(0) of it without checking
// the length.
QByteArray shadingLetter(KFbxNode::EShadingMode mode)
{
    switch (mode) {
    case KFbxNode::eWIRE_FRAME:
        return "W";
    case KFbxNode::eFLAT_SHADING:
        return "F";
    case KFbxNode::eLIGHT_SHADING:
        return "L";
    case KFbxNode::eTEXTURE_SHADING:
        return "T";
    case KFbxNode::eFULL_SHADING:
        return "Y";
    case KFbxNode::eHARD_SHADING:
        break;
    }
    return "H";
}

} // namespace

// The scene is kept by reference and must outlive the builder, while the settings are copied. The
// table is declared before the animation in the class, so it is already constructed when the
// animation receives it.
FbxDocumentBuilder::FbxDocumentBuilder(KFbxScene& scene, const Settings& settings)
    : scene(scene), settings(settings), animation(table, FbxAnimationRecords::takesOf(scene))
{
}

// Meant for one call per builder: the sets of written objects are not cleared, and the object and
// connection records are moved out of the table at the end. A scene without a root still gives a
// complete document, just without models.
FbxRecord FbxDocumentBuilder::build()
{
    KFbxNode* root = scene.getRootNode();
    if (root)
        for (int c = 0; c < root->getChildCount(); ++c)
            addNode(root->getChild(c), 0);
    // Runs after the whole node walk, because a cluster is written only if its bone is in the
    // written set, and a mesh may come before its bones in the tree. The list holds each mesh the
    // walk wrote, with or without a skin.
    for (KFbxGeometry* geometry : skinned)
        addSkins(geometry);
    for (int p = 0; p < scene.getPoseCount(); ++p)
        addPose(scene.getPose(p));
    // Blend shape curves were already added during the walk, in addShapes. With these property
    // curves the animation has all its curves, so the stacks can follow.
    for (KFbxObject* object : propertyOwners)
        animation.addPropertyCurves(*object);
    animation.addStacks();

    FbxRecord document;
    addHeader(document);
    addGlobalSettings(document);
    addDocuments(document);
    document.add("References");
    addDefinitions(document);
    // Both records leave the table here, after addDefinitions has counted the objects and
    // addDocuments has drawn its last id from it.
    document.children.push_back(std::move(table.objects));
    document.children.push_back(std::move(table.connections));
    addTakes(document);
    return document;
}

// Each child record is filled before its parent gets another child, because add returns a
// reference into the parent. The time is converted to UTC once, so the split stamp and the
// CreationTime text describe the same moment whatever zone the caller used.
void FbxDocumentBuilder::addHeader(FbxRecord& document)
{
    const QDateTime time = settings.creationTime.toUTC();
    FbxRecord& header = document.add("FBXHeaderExtension");
    header.add("FBXHeaderVersion", {qint32(1003)});
    header.add("FBXVersion", {qint32(settings.version)});
    FbxRecord& stamp = header.add("CreationTimeStamp");
    stamp.add("Version", {qint32(1000)});
    stamp.add("Year", {qint32(time.date().year())});
    stamp.add("Month", {qint32(time.date().month())});
    stamp.add("Day", {qint32(time.date().day())});
    stamp.add("Hour", {qint32(time.time().hour())});
    stamp.add("Minute", {qint32(time.time().minute())});
    stamp.add("Second", {qint32(time.time().second())});
    stamp.add("Millisecond", {qint32(time.time().msec())});
    header.add("Creator", {QByteArray(CREATOR)});

    const KFbxDocumentInfo* info = scene.getDocumentInfo();
    FbxRecord& sceneInfo = header.add("SceneInfo", {fbxObjectName("SceneInfo", "GlobalInfo"), QByteArray("UserData")});
    sceneInfo.add("Type", {QByteArray("UserData")});
    sceneInfo.add("Version", {qint32(100)});
    FbxRecord& meta = sceneInfo.add("MetaData");
    meta.add("Version", {qint32(100)});
    // A scene without document info still gets all six text fields, each with an empty value.
    meta.add("Title", {info ? info->title.toUtf8() : QByteArray()});
    meta.add("Subject", {info ? info->subject.toUtf8() : QByteArray()});
    meta.add("Author", {info ? info->author.toUtf8() : QByteArray()});
    meta.add("Keywords", {info ? info->keywords.toUtf8() : QByteArray()});
    meta.add("Revision", {info ? info->revision.toUtf8() : QByteArray()});
    meta.add("Comment", {info ? info->comment.toUtf8() : QByteArray()});
    FbxProperties70 properties(sceneInfo);
    properties.addString("DocumentUrl", "KString", "Url", settings.filePath);
    properties.addString("SrcDocumentUrl", "KString", "Url", settings.filePath);
    properties.addCompound("Original");
    properties.addString("Original|ApplicationName", "KString", "", QStringLiteral("Nuvora"));

    // The length is passed explicitly so that exactly 16 bytes are stored; the array itself is one
    // byte longer because of the literal's closing zero.
    document.add("FileId", {FbxRaw{QByteArray(FILE_ID, 16)}});
    document.add("CreationTime", {time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz")).toUtf8()});
    document.add("Creator", {QByteArray(CREATOR)});
}

// Axes and unit scale are constants, and no coordinate is converted to match them: points and
// transforms go out with the scene's own numbers. Only the viewing mode and the time span vary
// from scene to scene, and the span is asked for after build has gathered the curves.
void FbxDocumentBuilder::addGlobalSettings(FbxRecord& document)
{
    // One second when nothing is animated.
    const auto [start, stop] = animation.wholeSpan(qMakePair(qint64(0), KTime::TicksPerSecond));
    FbxRecord& global = document.add("GlobalSettings");
    global.add("Version", {qint32(1000)});
    FbxProperties70 p(global);
    p.addInt("UpAxis", "int", "Integer", 1);
    p.addInt("UpAxisSign", "int", "Integer", 1);
    p.addInt("FrontAxis", "int", "Integer", 2);
    p.addInt("FrontAxisSign", "int", "Integer", 1);
    p.addInt("CoordAxis", "int", "Integer", 0);
    p.addInt("CoordAxisSign", "int", "Integer", 1);
    p.addInt("OriginalUpAxis", "int", "Integer", 1);
    p.addInt("OriginalUpAxisSign", "int", "Integer", 1);
    p.addDouble("UnitScaleFactor", "double", "Number", "", 1.0);
    p.addDouble("OriginalUnitScaleFactor", "double", "Number", "", 1.0);
    p.addVector("AmbientColor", "ColorRGB", "Color", "", KFbxVector4(0, 0, 0));
    p.addEnum("DefaultViewingMode", scene.getDefaultViewingMode());
    p.addEnum("TimeMode", TIME_MODE_30_FPS);
    p.addEnum("TimeProtocol", 2);
    p.addEnum("SnapOnFrameMode", 0);
    p.addTime("TimeSpanStart", start);
    p.addTime("TimeSpanStop", stop);
    p.addDouble("CustomFrameRate", "double", "Number", "", -1.0);
    p.addCompound("TimeMarker");
    p.addInt("CurrentTimeMarker", "int", "Integer", -1);
}

void FbxDocumentBuilder::addDocuments(FbxRecord& document)
{
    FbxRecord& documents = document.add("Documents");
    documents.add("Count", {qint32(1)});
    FbxRecord& sceneRecord =
        documents.add("Document", {table.newId(), scene.getName().isEmpty() ? QByteArray("Scene") : scene.getName().toUtf8(),
                                   QByteArray("Scene")});
    FbxProperties70 p(sceneRecord);
    p.addString("SourceObject", "object", "", QString());
    // The first take is the active one. value(0) gives an empty string when the scene has no
    // takes, where direct indexing would be out of range; addTakes picks its current take the same
    // way.
    p.addString("ActiveAnimStackName", "KString", "", animation.takes().value(0));
    // Zero is the id that build passes as the parent of the top-level nodes. The scene's root gets
    // no model record of its own, so this number is what ties those nodes to the document.
    sceneRecord.add("RootNode", {qint64(0)});
}

// Counts the table's objects by type. A type that is newly passed to addObject must also be listed
// here, or its objects are missing from both the total and the list.
void FbxDocumentBuilder::addDefinitions(FbxRecord& document)
{
    static const QByteArray order[] = {"Model",          "NodeAttribute",  "Geometry",           "Material",
                                       "Texture",        "Video",          "Deformer",           "Pose",
                                       "AnimationStack", "AnimationLayer", "AnimationCurveNode", "AnimationCurve"};
    FbxRecord& definitions = document.add("Definitions");
    definitions.add("Version", {qint32(100)});
    // Starts at 1 for GlobalSettings, which is a top-level record and not in the table. With 3
    // models and 2 geometries the total is 1 + 3 + 2 = 6, and the list has three entries, since
    // types without objects are left out.
    int total = 1;
    for (const QByteArray& type : order)
        total += table.count(type);
    definitions.add("Count", {qint32(total)});
    definitions.add("ObjectType", {QByteArray("GlobalSettings")}).add("Count", {qint32(1)});
    for (const QByteArray& type : order)
        if (table.count(type) > 0)
            definitions.add("ObjectType", {type}).add("Count", {qint32(table.count(type))});
}

void FbxDocumentBuilder::addTakes(FbxRecord& document)
{
    FbxRecord& takesRecord = document.add("Takes");
    takesRecord.add("Current", {animation.takes().value(0).toUtf8()});
    for (const QString& take : animation.takes()) {
        const auto span = animation.span(take);
        FbxRecord& record = takesRecord.add("Take", {take.toUtf8()});
        // Only the file name has its spaces replaced: the take "Walk cycle" keeps that name in its
        // record and gets the file name Walk_cycle.tak.
        QString file = take;
        file.replace(' ', '_');
        record.add("FileName", {(file + ".tak").toUtf8()});
        record.add("LocalTime", {span.first, span.second});
        record.add("ReferenceTime", {span.first, span.second});
    }
}

// Writes a node, then its subtree, depth first. The written check stops a node that is reached
// twice or through a loop, and it comes before the connection, so such a node stays under the
// first parent that reached it.
void FbxDocumentBuilder::addNode(KFbxNode* node, qint64 parent)
{
    if (!node || written.contains(node))
        return;
    written.insert(node);
    propertyOwners.append(node);
    addModel(node);
    table.connect(table.idOf(node), parent);
    addAttribute(node);
    // Materials are connected in the node's own order, and this order matters: the material
    // indices that addLayers stores for polygons count through the materials connected to the
    // model. A material shared by several nodes has one record but a connection to each of them.
    for (int m = 0; m < node->getMaterialCount(); ++m) {
        addMaterial(node->getMaterial(m));
        table.connect(table.idOf(node->getMaterial(m)), table.idOf(node));
    }
    for (int c = 0; c < node->getChildCount(); ++c)
        addNode(node->getChild(c), table.idOf(node));
}

// Rotation order, pivots and the extra rotations are read through the node's accessors for the
// source pivot set; addDeclared then handles the node's own properties. No object is added to the
// table while model is being filled, so the reference stays good.
void FbxDocumentBuilder::addModel(KFbxNode* node)
{
    FbxRecord& model = table.addObject("Model", table.idOf(node), "Model", node->getName(), modelKind(node->getNodeAttribute()));
    model.add("Version", {qint32(232)});
    FbxProperties70 p(model);
    const auto source = KFbxNode::eSOURCE_SET;
    p.addEnum("RotationOrder", node->getRotationOrder(source));
    p.addVector("RotationPivot", "Vector3D", "Vector", "", node->getRotationPivot(source));
    p.addVector("PreRotation", "Vector3D", "Vector", "", node->getPreRotation(source));
    p.addVector("PostRotation", "Vector3D", "Vector", "", node->getPostRotation(source));
    p.addVector("GeometricRotation", "Vector3D", "Vector", "", node->getGeometricRotation(source));
    if (node->getNodeAttribute())
        p.addInt("DefaultAttributeIndex", "int", "Integer", 0);
    p.addDeclared(*node);
    model.add("MultiLayer", {qint32(0)});
    model.add("MultiTake", {qint32(0)});
    model.add("Shading", {shadingLetter(node->getShadingMode()).at(0)});
    model.add("Culling", {QByteArray("CullingOff")});
}

void FbxDocumentBuilder::addAttribute(KFbxNode* node)
{
    KFbxNodeAttribute* attribute = node->getNodeAttribute();
    if (!attribute)
        return;
    // A mesh becomes a Geometry record instead of a NodeAttribute, and leaves before the
    // propertyOwners line below. Its curves are therefore just those of its blend shape channels,
    // which addShapes writes itself.
    if (auto* mesh = dynamic_cast<KFbxMesh*>(attribute)) {
        addMesh(mesh);
        table.connect(table.idOf(mesh), table.idOf(node));
        return;
    }
    const QByteArray kind = modelKind(attribute);
    if (kind == "Null")
        return;
    FbxRecord& record = table.addObject("NodeAttribute", table.idOf(attribute), "NodeAttribute", attribute->getName(), kind);
    FbxProperties70 p(record);
    p.addDeclared(*attribute);
    if (attribute->getAttributeType() == KFbxNodeAttribute::eSKELETON) {
        record.add("TypeFlags", {QByteArray("Skeleton")});
    } else {
        record.add("TypeFlags", {kind});
        record.add("GeometryVersion", {qint32(124)});
    }
    writtenObjects.insert(attribute);
    propertyOwners.append(attribute);
    table.connect(table.idOf(attribute), table.idOf(node));
}

// Fills the geometry record completely before it calls addShapes. That call adds further objects
// to the same table, after which the geometry reference must no longer be used.
void FbxDocumentBuilder::addMesh(KFbxMesh* mesh)
{
    FbxRecord& geometry = table.addObject("Geometry", table.idOf(mesh), "Geometry", mesh->getName(), "Mesh");
    writtenObjects.insert(mesh);
    geometry.add("Properties70");
    geometry.add("GeometryVersion", {qint32(124)});
    geometry.add("Vertices", {doubles3(mesh->getControlPoints())});
    std::vector<qint32> polygonVertices;
    polygonVertices.reserve(size_t(mesh->getPolygonVertexCount()));
    // Polygons lie end to end without a size, and the sign alone marks where each one stops. A
    // triangle 0 1 2 followed by a quad 3 4 5 0 gives 0 1 -3 3 4 5 -1. The extra one is what lets
    // vertex 0 close a polygon, since zero has no negative form.
    for (int p = 0; p < mesh->getPolygonCount(); ++p) {
        const int size = mesh->getPolygonSize(p);
        for (int c = 0; c < size; ++c) {
            const int vertex = mesh->getPolygonVertex(p, c);
            // The last corner of a polygon is stored as -(index + 1).
            polygonVertices.push_back(c + 1 == size ? -vertex - 1 : vertex);
        }
    }
    geometry.add("PolygonVertexIndex", {std::move(polygonVertices)});
    addLayers(geometry, mesh);
    addShapes(mesh);
    // Clusters name their bones, which are written later in the walk.
    skinned.append(mesh);
}

// The layer number serves as the index of each element too, so an element found in layer 2 is
// written with index 2 and the Layer record refers to it by that same number.
void FbxDocumentBuilder::addLayers(FbxRecord& geometry, KFbxMesh* mesh)
{
    for (int l = 0; l < mesh->getLayerCount(); ++l) {
        const KFbxLayer* layer = mesh->getLayer(l);
        if (const KFbxLayerElementNormal* normals = layer->getNormals()) {
            FbxRecord& record = layerElement(geometry, "LayerElementNormal", l, *normals, 101);
            record.add("Normals", {doubles3(normals->getDirectArray().all())});
            if (normals->getReferenceMode() != KFbxLayerElement::eDIRECT)
                record.add("NormalsIndex", {ints(normals->getIndexArray().all())});
        }
        if (const KFbxLayerElementUV* uvs = layer->getUVs()) {
            FbxRecord& record = layerElement(geometry, "LayerElementUV", l, *uvs, 101);
            std::vector<double> values;
            values.reserve(size_t(uvs->getDirectArray().getCount()) * 2);
            for (const KFbxVector2& uv : uvs->getDirectArray().all())
                values.insert(values.end(), {uv[0], uv[1]});
            record.add("UV", {std::move(values)});
            if (uvs->getReferenceMode() != KFbxLayerElement::eDIRECT)
                record.add("UVIndex", {ints(uvs->getIndexArray().all())});
        }
        if (const KFbxLayerElementMaterial* materials = layer->getMaterials()) {
            FbxRecord& record = layerElement(geometry, "LayerElementMaterial", l, *materials, 101);
            // Only indices are stored, no direct values: the materials themselves are separate
            // objects, connected to the model in addNode.
            record.add("Materials", {ints(materials->getIndexArray().all())});
        }
        FbxRecord& layerRecord = geometry.add("Layer", {qint32(l)});
        layerRecord.add("Version", {qint32(100)});
        // Lists in the Layer record exactly the elements written above, using the same null
        // checks. A kind of element added above needs an entry here, or the layer does not refer
        // to it.
        for (const auto& [present, type] : {std::pair<bool, const char*>{layer->getNormals() != nullptr, "LayerElementNormal"},
                                            {layer->getMaterials() != nullptr, "LayerElementMaterial"},
                                            {layer->getUVs() != nullptr, "LayerElementUV"}}) {
            if (!present)
                continue;
            FbxRecord& element = layerRecord.add("LayerElement");
            element.add("Type", {QByteArray(type)});
            element.add("TypedIndex", {qint32(l)});
        }
    }
}

// Builds a chain for each shape: shape geometry to channel, channel to one common blend shape
// deformer, deformer to mesh. The deformer and channels have no object of their own in the scene
// and so take fresh ids, while a shape uses the id tied to its pointer. Without shapes nothing is
// written, not even the deformer.
void FbxDocumentBuilder::addShapes(KFbxGeometry* geometry)
{
    if (geometry->getShapeCount() == 0)
        return;
    const qint64 blendShape = table.newId();
    table.addObject("Deformer", blendShape, "Deformer", geometry->getName(), "BlendShape").add("Version", {qint32(100)});
    table.connect(blendShape, table.idOf(geometry));
    const QVector<KFbxVector4>& base = geometry->getControlPoints();
    for (int s = 0; s < geometry->getShapeCount(); ++s) {
        KFbxShape* shape = geometry->getShape(s);
        const QString name = geometry->getShapeName(s);
        const qint64 channel = table.newId();
        FbxRecord& channelRecord = table.addObject("Deformer", channel, "SubDeformer", name, "BlendShapeChannel");
        channelRecord.add("Version", {qint32(100)});
        // The channel rests at 0 and reaches the full shape at 100, the single value in
        // FullWeights. The weight appears both as a plain record and as a property, and it is the
        // property that the curves below drive.
        channelRecord.add("DeformPercent", {0.0});
        channelRecord.add("FullWeights", {std::vector<double>{100.0}});
        FbxProperties70(channelRecord).addDouble("DeformPercent", "Number", "", "A", 0.0);
        table.connect(channel, blendShape);

        // The file holds a shape as the points that move, with their offsets from the base.
        std::vector<qint32> indexes;
        std::vector<double> offsets;
        // Shape and base may differ in length; only points that both have are compared, which
        // keeps both lookups in range.
        const int count = std::min(shape->getControlPointsCount(), base.size());
        for (int i = 0; i < count; ++i) {
            const KFbxVector4 target = shape->getControlPointAt(i);
            const double d[3] = {target[0] - base[i][0], target[1] - base[i][1], target[2] - base[i][2]};
            // The test is exact, so even a tiny movement is kept. A base point (0, 1, 0) with
            // target (0, 3, 0) stores its index and the offset 0 2 0, while an unmoved point
            // stores nothing. Indexes and offsets thus stay in step, three offsets for each index.
            if (d[0] == 0 && d[1] == 0 && d[2] == 0)
                continue;
            indexes.push_back(i);
            offsets.insert(offsets.end(), {d[0], d[1], d[2]});
        }
        FbxRecord& shapeRecord = table.addObject("Geometry", table.idOf(shape), "Geometry", name, "Shape");
        shapeRecord.add("Version", {qint32(100)});
        // Sized from offsets, so it has to be made before offsets is moved into the record below.
        // The normal offsets are all zero.
        std::vector<double> normals(offsets.size(), 0.0);
        shapeRecord.add("Indexes", {std::move(indexes)});
        shapeRecord.add("Vertices", {std::move(offsets)});
        shapeRecord.add("Normals", {std::move(normals)});
        table.connect(table.idOf(shape), channel);

        for (const QString& take : animation.takes()) {
            const KFCurve* curve = geometry->getShapeChannel(s, take, false);
            // A take with no curve for this shape, or a curve without keys, gets no curve node,
            // and the channel keeps its resting value there.
            if (curve && curve->keyGetCount() > 0)
                animation.addCurveNode(take, channel, "DeformPercent", "DeformPercent", {"DeformPercent"}, {0.0}, {curve});
        }
    }
}

// The connections run bone to cluster, cluster to skin and skin to geometry. Each record is
// finished before the next object goes into the table, so no reference is used across an addition.
void FbxDocumentBuilder::addSkins(KFbxGeometry* geometry)
{
    const KFbxXMatrix identity;
    for (int d = 0; d < geometry->getDeformerCount(KFbxDeformer::eSKIN); ++d) {
        auto* skin = static_cast<KFbxSkin*>(geometry->getDeformer(d, KFbxDeformer::eSKIN));
        FbxRecord& skinRecord = table.addObject("Deformer", table.idOf(skin), "Deformer", skin->getName(), "Skin");
        skinRecord.add("Version", {qint32(101)});
        skinRecord.add("Link_DeformAcuracy", {50.0});
        table.connect(table.idOf(skin), table.idOf(geometry));
        for (int c = 0; c < skin->getClusterCount(); ++c) {
            KFbxCluster* cluster = skin->getCluster(c);
            // A cluster whose bone is not in the file binds to nothing a reader can find.
            if (!cluster->getLink() || !written.contains(cluster->getLink()))
                continue;
            FbxRecord& record = table.addObject("Deformer", table.idOf(cluster), "SubDeformer", cluster->getName(), "Cluster");
            record.add("Version", {qint32(100)});
            record.add("UserData", {QByteArray(), QByteArray()});
            // A cluster without points still gets its matrices and its place under the skin, but
            // neither array. Where the arrays are written they are parallel: the weight at a
            // position belongs to the index at that position.
            if (cluster->getControlPointIndicesCount() > 0) {
                std::vector<qint32> indexes;
                std::vector<double> weights;
                for (int i = 0; i < cluster->getControlPointIndicesCount(); ++i) {
                    indexes.push_back(cluster->getControlPointIndex(i));
                    weights.push_back(cluster->getControlPointWeight(i));
                }
                record.add("Indexes", {std::move(indexes)});
                record.add("Weights", {std::move(weights)});
            }
            // The file's Transform is the mesh's bind transform in the bone's space.
            const KFbxXMatrix link = cluster->getTransformLinkMatrix();
            // The inverse of the bone's bind matrix is on the left, so the mesh transform is
            // applied first. With no rotation or scale, a bone at x = 5 and a mesh at x = 2 give a
            // Transform with x = 2 - 5 = -3.
            record.add("Transform", {matrixValues(link.inverse() * cluster->getTransformMatrix())});
            record.add("TransformLink", {matrixValues(link)});
            table.connect(table.idOf(cluster), table.idOf(skin));
            table.connect(table.idOf(cluster->getLink()), table.idOf(cluster));
        }
    }
}

// Writes the record once, however many nodes use the material; addNode makes the connection
// itself, so the early return loses nothing.
void FbxDocumentBuilder::addMaterial(KFbxSurfacePhong* material)
{
    if (writtenObjects.contains(material))
        return;
    writtenObjects.insert(material);
    propertyOwners.append(material);
    FbxRecord& record = table.addObject("Material", table.idOf(material), "Material", material->getName(), "");
    record.add("Version", {qint32(102)});
    record.add("ShadingModel", {QByteArray("phong")});
    record.add("MultiLayer", {qint32(0)});
    FbxProperties70 p(record);
    p.addDeclared(*material);
    // Opacity is the complement of the transparency factor: a factor of 0.25 is written as 0.75.
    p.addDouble("Opacity", "double", "Number", "", 1.0 - material->findProperty("TransparencyFactor").getDouble());
    // The material record is complete by now and is not touched again, because addTexture puts new
    // objects into the table that holds it.
    for (int i = 0; i < material->getPropertyCount(); ++i) {
        const KFbxProperty property = material->getProperty(i);
        for (int s = 0; s < property.getSrcObjectCount(); ++s)
            if (auto* texture = dynamic_cast<KFbxTexture*>(property.getSrcObject(s))) {
                addTexture(texture);
                // The third argument names the property the texture feeds, which tells a colour
                // map from any other use. A texture seen before is not written again by addTexture
                // but is still connected here.
                table.connect(table.idOf(texture), table.idOf(material), property.getFileName().toUtf8());
            }
    }
}

// Writes the texture once, preceded by its image when media is embedded. Images are shared by
// path: a second texture with the same file name finds the id in videos and connects to that one
// Video object.
void FbxDocumentBuilder::addTexture(KFbxTexture* texture)
{
    if (writtenObjects.contains(texture))
        return;
    writtenObjects.insert(texture);
    const QString path = texture->getFileName();
    const QFileInfo image(path);
    const QString folder = QFileInfo(settings.filePath).absolutePath();
    // A path that is already relative is kept as given. An absolute one is expressed from the
    // folder of the file being written: for /out/a.fbx the image /tex/b.png becomes ../tex/b.png.
    const QString relative = image.isAbsolute() ? QDir(folder).relativeFilePath(path) : path;

    // The image goes in before the texture record, which must not move while it is filled.
    qint64 video = videos.value(path, -1);
    if (settings.embedMedia && video < 0) {
        QFile file(path);
        // An empty path or a file that cannot be opened leaves video at -1. The texture is then
        // written with its file names only, without Media and without a connection to an image,
        // and the export goes on.
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
            video = table.newId();
            videos.insert(path, video);
            FbxRecord& clip = table.addObject("Video", video, "Video", texture->getName(), "Clip");
            clip.add("Type", {QByteArray("Clip")});
            FbxProperties70(clip).addString("Path", "KString", "XRefUrl", path);
            clip.add("UseMipMap", {qint32(0)});
            clip.add("Filename", {path.toUtf8()});
            clip.add("RelativeFilename", {relative.toUtf8()});
            clip.add("Content", {FbxRaw{file.readAll()}});
        }
    }
    FbxRecord& record = table.addObject("Texture", table.idOf(texture), "Texture", texture->getName(), "");
    record.add("Type", {QByteArray("TextureVideoClip")});
    record.add("Version", {qint32(202)});
    record.add("TextureName", {fbxObjectName("Texture", texture->getName().toUtf8())});
    {
        FbxProperties70 p(record);
        p.addEnum("CurrentTextureBlendMode", 0);
        p.addBool("UseMaterial", texture->getMaterialUse() == KFbxTexture::eMODEL_MATERIAL);
        p.addBool("UVSwap", texture->getSwapUV());
        p.addVector("Translation", "Vector", "", "A", KFbxVector4(texture->getTranslationU(), texture->getTranslationV(), 0));
        p.addVector("Rotation", "Vector", "", "A", KFbxVector4(0, 0, texture->getRotationW()));
        p.addVector("Scaling", "Vector", "", "A", KFbxVector4(texture->getScaleU(), texture->getScaleV(), 1));
    }
    if (video >= 0) {
        record.add("Media", {fbxObjectName("Video", texture->getName().toUtf8())});
        table.connect(video, table.idOf(texture));
    }
    record.add("FileName", {path.toUtf8()});
    record.add("RelativeFilename", {relative.toUtf8()});
    record.add("ModelUVTranslation", {texture->getTranslationU(), texture->getTranslationV()});
    record.add("ModelUVScaling", {texture->getScaleU(), texture->getScaleV()});
    record.add("Texture_Alpha_Source", {QByteArray("None")});
    record.add("Cropping", {qint32(0), qint32(0), qint32(0), qint32(0)});
}

// Keeps only the entries whose node has a model record, so that each PoseNode refers to an object
// in the file. The scene's root falls out as well, since build starts the walk at its children.
void FbxDocumentBuilder::addPose(KFbxPose* pose)
{
    QVector<int> entries;
    for (int i = 0; i < pose->getCount(); ++i)
        if (written.contains(pose->getNode(i)))
            entries.append(i);
    const QByteArray kind = pose->isBindPose() ? "BindPose" : "RestPose";
    FbxRecord& record = table.addObject("Pose", table.idOf(pose), "Pose", pose->getName(), kind);
    record.add("Type", {kind});
    record.add("Version", {qint32(100)});
    // The entries are collected beforehand because this count precedes them in the record. A pose
    // of 5 nodes with one outside the written tree gives 4 here and 4 PoseNode records.
    record.add("NbPoseNodes", {qint32(entries.size())});
    for (int i : entries) {
        FbxRecord& entry = record.add("PoseNode");
        // The same id as the node's model record, since both ask the table by the node's pointer.
        entry.add("Node", {table.idOf(pose->getNode(i))});
        entry.add("Matrix", {matrixValues(pose->getMatrix(i))});
    }
}
