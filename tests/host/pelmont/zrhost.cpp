// A stand-in for an outside application that reads our scenes: it loads the
// host library at run time, opens the scene named on its command line and
// prints what the interfaces report as JSON. It releases every wrapper it
// took, so that a leak checker sees the library's own bookkeeping.

#include "ioxzr.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

// Short names for the interfaces the host walks.
namespace zr {
using Text = OxZRText;
using ControlInfo = OxZRControlInfo;
using Unknown = IOxZRAbstractInterface;
using App = IOxZRApp;
using Bone = IOxZRBone;
using Camera = IOxZRCamera;
using Element = IOxZRElement;
using Light = IOxZRLight;
using Magnet = IOxZRMagnet;
using Material = IOxZRMaterial;
using Morph = IOxZRMorph;
using Node = IOxZRNode;
using PolyMesh = IOxZRPolyMesh;
using Polygon = IOxZRPolygon;
using PoserJoint = IOxZRPoserJoint;
using PoserJointParam = IOxZRPoserJointParam;
using Prop = IOxZRProp;
using Skeleton = IOxZRSkeleton;
using ControlQuery = bool (Node::*)(ControlInfo*);
using CreateApp = App* (*)();
using WrapperVersion = int (*)();
} // namespace zr

namespace {

using namespace zr;

// Keeps one reference on a wrapper for the scope.
template <class Interface> class Held {
public:
    // Takes its own reference and leaves the getter's count alone. A wrapper that arrives with
    // count 0 goes to 1 here and back to 0 in the destructor, so its pointer must not be used
    // after the scope unless something else holds it.
    explicit Held(Interface* wrapper) : m_wrapper(wrapper)
    {
        // Null is allowed throughout, so a getter's result can be wrapped first and tested with
        // get() afterwards.
        if (m_wrapper)
            m_wrapper->addRef();
    }
    ~Held()
    {
        if (m_wrapper)
            m_wrapper->release();
    }
    // A copy would call release() a second time for a single addRef(), so copying is ruled out.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Interface* operator->() const { return m_wrapper; }
    Interface* get() const { return m_wrapper; }

private:
    Interface* m_wrapper;
};

// Asks a wrapper for another of its interfaces; null means it has none of that name. The result is
// borrowed: nobody here releases it, so it is used only while the caller keeps the wrapper itself
// alive.
template <class Interface> Interface* view(Unknown* wrapper, const char* name)
{
    // Starts as null so that a query that writes nothing reads as "not supported".
    void* out = nullptr;
    wrapper->queryInterface(name, &out);
    // A cast from void* adjusts nothing for virtual bases. `name` must therefore be the very
    // interface that Interface stands for, and the library must have stored a pointer of that
    // type.
    return static_cast<Interface*>(out);
}

// Four decimals: enough to tell values apart, and stable across compilers.
QJsonValue number(float value)
{
    // For example 0.123456 becomes 1234.56, rounds to 1235 and is reported as 0.1235.
    const double rounded = std::round(double(value) * 1e4) / 1e4;
    // Turns negative zero into plain zero: -0.00001 rounds to -0.0, which would otherwise print as
    // "-0" and differ from a true 0.
    return rounded == 0.0 ? 0.0 : rounded;
}

// `values` must hold at least `count` floats; the array keeps their order.
QJsonArray numbers(const float* values, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(number(values[i]));
    return array;
}

// Copies the UTF-16 text up to its terminating zero, so the result outlives the wrapper. A null
// pointer ends up in the report as an empty string, not as JSON null.
QString text(Text value)
{
    return value ? QString::fromUtf16(value) : QString();
}

// Tries the derived interfaces in turn, and the first one the wrapper answers to decides the kind.
// A node that answers to none of them is reported as "Node".
QString kindOf(Node* node)
{
    for (const char* kind : {"IOxZRSkeleton", "IOxZRBone", "IOxZRCamera", "IOxZRLight", "IOxZRProp"}) {
        // Reset for each kind, so that an earlier answer can't be taken for this one.
        void* out = nullptr;
        node->queryInterface(kind, &out);
        if (out)
            return QString::fromLatin1(kind + 5);
    }
    return QStringLiteral("Node");
}

// A plain node has no label getter, so the label has to be read through whichever derived
// interface the wrapper supports, tried in the same order as in kindOf(). A node with none of them
// gets an empty label.
QString labelOf(Node* node)
{
    if (auto* skeleton = view<Skeleton>(node, "IOxZRSkeleton"))
        return text(skeleton->getLabel());
    if (auto* bone = view<Bone>(node, "IOxZRBone"))
        return text(bone->getLabel());
    if (auto* camera = view<Camera>(node, "IOxZRCamera"))
        return text(camera->getLabel());
    if (auto* light = view<Light>(node, "IOxZRLight"))
        return text(light->getLabel());
    if (auto* prop = view<Prop>(node, "IOxZRProp"))
        return text(prop->getLabel());
    return QString();
}

QJsonObject controls(Node* node)
{
    // The ten getters share one signature, so a table of member pointers can drive them all. The
    // call still goes through the virtual table, and therefore reaches the library's
    // implementation.
    const struct {
        const char* name;
        ControlQuery query;
    } queries[] = {
        {"xPos", &Node::getXPosControlInfo},     {"yPos", &Node::getYPosControlInfo},     {"zPos", &Node::getZPosControlInfo},
        {"xRot", &Node::getXRotControlInfo},     {"yRot", &Node::getYRotControlInfo},     {"zRot", &Node::getZRotControlInfo},
        {"scale", &Node::getScaleControlInfo},   {"xScale", &Node::getXScaleControlInfo}, {"yScale", &Node::getYScaleControlInfo},
        {"zScale", &Node::getZScaleControlInfo},
    };
    QJsonObject all;
    for (const auto& query : queries) {
        ControlInfo info;
        // Fills the struct with a known pattern before each call, so that bytes the getter doesn't
        // write keep it. The padding is reported for that reason: it shows whether the library
        // touched the tail of the struct.
        std::memset(&info, 0xA5, sizeof info);
        const bool result = (node->*query.query)(&info);
        all.insert(QLatin1String(query.name), QJsonObject{{"min", number(info.min)},
                                                          {"max", number(info.max)},
                                                          {"value", number(info.value)},
                                                          {"hidden", info.hidden},
                                                          {"minMaxFlag", info.minMaxFlag},
                                                          {"result", result},
                                                          {"padding", QJsonArray{info.padding[0], info.padding[1]}}});
    }
    return all;
}

// Gathers what every node can report, whatever its kind. It takes no reference, so the caller must
// hold the node for the whole call.
QJsonObject nodeFacts(Node* node)
{
    // The sizes are part of the contract: the getters receive bare pointers and can't check them.
    // The scale is nine floats, the rotations four each, the points three.
    float pos[3], rot[4], scale[9], orientation[4], origin[3], end[3], inherited[3], uniform = 0.0f;
    node->getLocalTransform(pos, rot, scale);
    node->getOrientation(orientation);
    // Both getters fill the caller's buffer and also return a pointer; this is true only if each
    // returned the very buffer it was given.
    const bool originReturned = node->getOrigin(origin) == origin && node->getEndPoint(end) == end;
    node->getInheritedScale(inherited, &uniform);
    return QJsonObject{{"kind", kindOf(node)},
                       {"label", labelOf(node)},
                       {"rotationOrder", node->getRotationOrder()},
                       {"position", numbers(pos, 3)},
                       {"rotation", numbers(rot, 4)},
                       {"scale", numbers(scale, 9)},
                       {"orientation", numbers(orientation, 4)},
                       {"origin", numbers(origin, 3)},
                       {"endPoint", numbers(end, 3)},
                       {"pointsReturned", originReturned},
                       {"inheritsScale", node->inheritsScale()},
                       {"inheritedScale", numbers(inherited, 3)},
                       {"inheritedUniformScale", number(uniform)},
                       {"visible", node->isVisible()},
                       {"numMorphs", node->getNumMorphs()},
                       {"numMagnets", node->getNumMagnets()},
                       {"numProperties", node->getNumProperties()},
                       {"controls", controls(node)}};
}

// A bone without a joint gives JSON null, which keeps it apart from a joint that has an empty list
// of parameters.
QJsonValue joint(Bone* bone)
{
    Held<PoserJoint> held(bone->getPoserJoint());
    if (!held.get())
        return QJsonValue();
    QJsonArray params;
    for (int i = 0; i < held->getNumParams(); ++i) {
        Held<PoserJointParam> param(held->getParam(i));
        // A null parameter is written as null and not dropped, so positions in the list still
        // match the library's indices.
        params.append(param.get() ? QJsonValue(QJsonObject{{"type", param->getParamType()}, {"axis", param->getAxis()}})
                                  : QJsonValue());
    }
    return QJsonObject{{"bending", held->isBendingOn()}, {"params", params}};
}

// The morphs and deformers of a node's object.
void addModifiers(QJsonObject& facts, Node* node)
{
    QJsonArray morphs;
    for (int i = 0; i < node->getNumMorphs(); ++i) {
        Held<Morph> morph(node->getMorph(i));
        // Starting values that show when getDelta() writes nothing: the first delta then reads -1
        // with three zeros.
        int vertex = -1;
        float delta[3] = {};
        // Only delta 0 is sampled; the full number of deltas is reported beside it.
        morph->getDelta(0, &vertex, delta);
        morphs.append(QJsonObject{{"label", text(morph->getLabel())},
                                  {"name", QString::fromUtf8(morph->getName())},
                                  {"vertices", morph->getNumVertices()},
                                  {"deltas", morph->getNumDeltas()},
                                  {"firstDelta", QJsonArray{vertex, numbers(delta, 3)}}});
    }
    QJsonArray magnets;
    for (int i = 0; i < node->getNumMagnets(); ++i) {
        Held<Magnet> magnet(node->getMagnet(i));
        float origin[3] = {};
        magnet->getOrigin(origin);
        magnets.append(QJsonObject{{"deformer", text(magnet->getDeformerLabel())},
                                   {"base", QString::fromUtf8(magnet->getBaseName())},
                                   {"zone", QString::fromUtf8(magnet->getZoneName())},
                                   {"origin", numbers(origin, 3)}});
    }
    facts.insert(QStringLiteral("morphs"), morphs);
    facts.insert(QStringLiteral("magnets"), magnets);
}

// The parent a wrapper reports when it was not reached from its parent: a
// fresh wrapper (count 0) of the core parent, or null.
QJsonValue freshParent(Node* node)
{
    Node* parent = node->getParent();
    if (!parent)
        return QJsonValue();
    // Must be read before Held takes its reference, which would raise a fresh wrapper's count from
    // 0 to 1 and make "fresh" false.
    const int count = parent->getRefCount();
    Held<Node> held(parent);
    return QJsonObject{{"label", labelOf(parent)}, {"fresh", count == 0}};
}

// Where meshes go as OBJ files, when asked; numbered in the order they are met.
QString g_objFolder;
// Runs on for the whole program and is raised before use, so the first file is mesh-1.obj.
int g_objCount = 0;

// Adds the faces' lines to the text of their material; `uvCount` grows to
// cover every UV index used (the interface gives no count of its own).
void appendFaces(QVector<QString>& byMaterial, int& uvCount, PolyMesh* mesh, int count, Polygon* (PolyMesh::*face)(int),
                 bool withUVs)
{
    // The getter comes in as a member pointer, so one loop serves triangles, quads and polygons
    // alike.
    for (int i = 0; i < count; ++i) {
        Held<Polygon> polygon((mesh->*face)(i));
        const int material = polygon->getMaterialIndex();
        // Grows the list to reach the index: material 3 in an empty list makes four entries, and
        // entries 0 to 2 stay empty unless faces arrive for them.
        if (material >= byMaterial.size())
            byMaterial.resize(material + 1);
        // Taken after the resize, because growing the vector can move its strings and leave an
        // earlier reference dangling.
        QString& line = byMaterial[material];
        line += QLatin1Char('f');
        for (int c = 0; c < polygon->getNumCorners(); ++c) {
            // OBJ counts from 1 and the library from 0. A corner with vertex 4 and UV 6 is written
            // as " 5/7" and raises uvCount to at least 7.
            line += QStringLiteral(" %1").arg(polygon->getVertexIndex(c) + 1);
            const int uv = polygon->getUVIndex(c);
            // A negative UV index means the corner has none, and the vertex index then stands
            // alone.
            if (withUVs && uv >= 0) {
                line += QStringLiteral("/%1").arg(uv + 1);
                uvCount = qMax(uvCount, uv + 1);
            }
        }
        line += QLatin1Char('\n');
    }
}

// The mesh as OBJ text, its faces grouped by the shape's materials.
void writeObj(PolyMesh* mesh, const QStringList& materials)
{
    // Text is built with plain %1 markers, which Qt formats in the C locale, so decimals use a
    // point whatever the system's settings.
    QString obj;
    const float* vertices = mesh->getVertices();
    for (int i = 0; i < mesh->getNumVertices(); ++i)
        obj += QStringLiteral("v %1 %2 %3\n").arg(vertices[3 * i]).arg(vertices[3 * i + 1]).arg(vertices[3 * i + 2]);
    // May be null. The pointer then converts to false for `withUVs`, the faces carry vertex
    // indices only, and no "vt" lines are written.
    const float* uvs = mesh->getUVs();
    int uvCount = 0;
    QVector<QString> byMaterial;
    // The faces are collected before any "vt" line is written, since only they reveal how many UVs
    // there are. In the file the "vt" lines still come first.
    appendFaces(byMaterial, uvCount, mesh, mesh->getNumTriangles(), &PolyMesh::getTriangle, uvs);
    appendFaces(byMaterial, uvCount, mesh, mesh->getNumQuads(), &PolyMesh::getQuad, uvs);
    appendFaces(byMaterial, uvCount, mesh, mesh->getNumPolygons(), &PolyMesh::getPolygon, uvs);
    for (int i = 0; uvs && i < uvCount; ++i)
        obj += QStringLiteral("vt %1 %2\n").arg(uvs[2 * i]).arg(uvs[2 * i + 1]);
    for (int m = 0; m < byMaterial.size(); ++m) {
        // No face uses this material, so it gets no "usemtl" line.
        if (byMaterial[m].isEmpty())
            continue;
        // An index past the end of the names falls back to a made-up one, such as "material2" for
        // index 2.
        obj += QStringLiteral("usemtl %1\n").arg(materials.value(m, QStringLiteral("material%1").arg(m)));
        obj += byMaterial[m];
    }
    // The number is used up even if the file can't be opened, so later meshes keep their numbers.
    QFile file(QStringLiteral("%1/mesh-%2.obj").arg(g_objFolder).arg(++g_objCount));
    if (file.open(QIODevice::WriteOnly))
        file.write(obj.toUtf8());
}

// The geometry and materials of a bone or a prop.
template <class Shaped> void addSurface(QJsonObject& facts, Shaped* node)
{
    // A template because bones and props offer the same material and mesh getters without a common
    // interface that declares them.
    QJsonArray materials;
    // Kept in index order, because writeObj() looks names up by the faces' material index.
    QStringList names;
    for (int i = 0; i < node->getNumMaterials(); ++i) {
        Held<Material> material(node->getMaterial(i));
        float rgb[3] = {};
        material->getDiffuseColor(rgb);
        names << QString::fromUtf8(material->getName());
        materials.append(QJsonObject{{"name", names.last()}, {"diffuseColor", numbers(rgb, 3)}});
    }
    facts.insert(QStringLiteral("materials"), materials);
    Held<PolyMesh> mesh(node->getPolyMesh());
    // A shape without a mesh still lists its materials; only the mesh is null, and no OBJ number
    // is used.
    if (!mesh.get()) {
        facts.insert(QStringLiteral("mesh"), QJsonValue());
        return;
    }
    facts.insert(QStringLiteral("mesh"), QJsonObject{{"vertices", mesh->getNumVertices()},
                                                     {"triangles", mesh->getNumTriangles()},
                                                     {"quads", mesh->getNumQuads()},
                                                     {"polygons", mesh->getNumPolygons()},
                                                     {"hasUVs", mesh->getUVs() != nullptr}});
    if (!g_objFolder.isEmpty())
        writeObj(mesh.get(), names);
}

// Dumps a node and, by recursion, everything below it, holding each wrapper until its children are
// done. A null wrapper gives JSON null.
QJsonValue tree(Node* wrapper)
{
    if (!wrapper)
        return QJsonValue();
    Held<Node> node(wrapper);
    QJsonObject facts = nodeFacts(node.get());
    addModifiers(facts, node.get());
    if (auto* prop = view<Prop>(node.get(), "IOxZRProp"))
        addSurface(facts, prop);
    QJsonArray children;
    for (int i = 0; i < node->getNumChildren(); ++i) {
        Node* child = node->getChild(i);
        // Compared before the recursion: tree() releases the child on its way out, and the pointer
        // may be dead after that.
        const bool ownView = child && child->getParent() == node.get();
        QJsonValue dumped = tree(child);
        if (dumped.isObject()) {
            // toObject() hands back a copy, so the added fact has to be stored again. A null child
            // skips this and is appended as null, which keeps the positions.
            QJsonObject object = dumped.toObject();
            object.insert(QStringLiteral("parentIsOwnView"), ownView);
            dumped = object;
        }
        children.append(dumped);
    }
    facts.insert(QStringLiteral("children"), children);
    return facts;
}

// Unlike tree(), this needs a non-null wrapper. It doesn't descend into child nodes, since
// skeleton() already visits the bones one by one.
QJsonObject bone(Bone* wrapper)
{
    Held<Bone> held(wrapper);
    QJsonObject facts = nodeFacts(wrapper);
    facts.insert(QStringLiteral("name"), QString::fromUtf8(wrapper->getName()));
    facts.insert(QStringLiteral("ikTarget"), wrapper->isIKTarget());
    facts.insert(QStringLiteral("numMaterials"), wrapper->getNumMaterials());
    facts.insert(QStringLiteral("parent"), freshParent(wrapper));
    facts.insert(QStringLiteral("joint"), joint(wrapper));
    addSurface(facts, wrapper);
    return facts;
}

// Reports the bones in index order, so position i in the list is what getBone(i) returned. It
// needs a non-null wrapper and holds it until the last bone is done.
QJsonObject skeleton(Skeleton* wrapper)
{
    Held<Skeleton> held(wrapper);
    QJsonObject facts = nodeFacts(wrapper);
    QJsonArray bones;
    for (int i = 0; i < wrapper->getNumBones(); ++i)
        bones.append(bone(wrapper->getBone(i)));
    QJsonArray welds;
    // Each weld becomes one pair: the bone index first, then the target's.
    for (int i = 0; i < wrapper->getNumWelds(); ++i)
        welds.append(QJsonArray{wrapper->getWeldBoneIndex(i), wrapper->getWeldTargetBoneIndex(i)});
    facts.insert(QStringLiteral("bones"), bones);
    facts.insert(QStringLiteral("welds"), welds);
    facts.insert(QStringLiteral("hasFollowTarget"), wrapper->hasFollowTarget());
    facts.insert(QStringLiteral("parent"), freshParent(wrapper));
    return facts;
}

// Loads the scene and walks all it offers. The walk goes ahead even if loading reports failure, so
// the report shows both the flag and what the interfaces then say. Skeletons come before root
// nodes, which decides the numbers of the OBJ files.
QJsonObject scene(App* app, const QString& path)
{
    // The pointer belongs to `path`, which stays unchanged for the length of the call.
    const bool loaded = app->loadScene(path.utf16());
    QJsonArray skeletons;
    for (int i = 0; i < app->getNumSkeletons(); ++i)
        skeletons.append(skeleton(app->getSkeleton(i)));
    QJsonArray roots;
    for (int i = 0; i < app->getNumRootNodes(); ++i)
        roots.append(tree(app->getRootNode(i)));
    QJsonArray cameras;
    for (int i = 0; i < app->getNumCameras(); ++i) {
        Held<Camera> camera(app->getCamera(i));
        cameras.append(QJsonObject{{"label", text(camera->getLabel())}, {"focalLength", number(camera->getFocalLength())}});
    }
    QJsonArray lights;
    for (int i = 0; i < app->getNumLights(); ++i) {
        Held<Light> light(app->getLight(i));
        float rgb[3] = {};
        light->getDiffuseColor(rgb);
        lights.append(QJsonObject{{"label", text(light->getLabel())},
                                  {"on", light->isOn()},
                                  {"type", light->getLightType()},
                                  {"intensity", number(light->getIntensity())},
                                  {"spreadAngle", number(light->getSpreadAngle())},
                                  {"diffuseColor", numbers(rgb, 3)}});
    }
    return QJsonObject{{"loaded", loaded},
                       {"numSkeletons", app->getNumSkeletons()},
                       {"numCameras", app->getNumCameras()},
                       {"numLights", app->getNumLights()},
                       {"numRootNodes", app->getNumRootNodes()},
                       {"skeletons", skeletons},
                       {"cameras", cameras},
                       {"lights", lights},
                       {"rootNodes", roots}};
}

} // namespace

// Exit status 2 means wrong usage and 1 that the library or its application object was not
// available. A scene that fails to load still gives 0, with "loaded" false in the report.
int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: zrhost LIBRARY SCENE [OBJ-FOLDER]\n");
        return 2;
    }
    // RTLD_NOW resolves every symbol at once, so an incomplete library fails here with a message
    // and not halfway through the walk. RTLD_LOCAL keeps its symbols out of the lookups of
    // libraries loaded later.
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "zrhost: %s\n", dlerror());
        return 1;
    }
    // dlsym() looks for the exact name, so the library must export both functions without C++ name
    // mangling.
    auto create = reinterpret_cast<CreateApp>(dlsym(library, "CreateIOxZRApp"));
    auto version = reinterpret_cast<WrapperVersion>(dlsym(library, "GetWrapperVersion"));
    if (!create || !version) {
        std::fprintf(stderr, "zrhost: %s lacks the entry points\n", argv[1]);
        return 1;
    }
    if (argc == 4)
        g_objFolder = QString::fromLocal8Bit(argv[3]);
    App* app = create();
    if (!app)
        return 1;
    // Held by hand for the whole walk. The report contains only Qt values by the time the
    // reference is given back, so it can be printed afterwards.
    app->addRef();
    QJsonObject report = scene(app, QString::fromLocal8Bit(argv[2]));
    report.insert(QStringLiteral("version"), version());
    app->release();
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
