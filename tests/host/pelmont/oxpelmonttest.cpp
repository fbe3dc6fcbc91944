/*
 * Loads the built library as a host application would, through dlopen and its one factory
 * function, and checks what its interfaces report. A test builds a scene with the core classes,
 * saves it to a temporary folder, clears the core and has the library load the file, so the
 * answers come from the saved scene. The library and the tests work on the same oxScene and oxApp,
 * and one application serves the whole process, so each fixture begins and ends with a cleared
 * scene. Wrappers come with a count of zero, and the test adds and releases its own reference. The
 * last tests run a separate host program instead and check its output.
 */
#include "ioxzr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxdistantlight.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxpolymesh.h"
#include "oxposerbendparam.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxweld.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The directory is a string macro from the build, joined to the file name at compile time. The
// same path goes to dlopen, to nm and to the separate host program.
const QString kLibrary = QStringLiteral(NUVORA_STAGE_LIB "/liboxpelmont.so");

// The callback is a plain function without a context argument, so what it receives has to be kept
// in a global. SetUp empties it for each test.
std::vector<float> g_received;

void receiveProgress(float fraction)
{
    g_received.push_back(fraction);
}

// What the host holds: the library and the one application of the process,
// with what the application reported before anything was loaded.
struct Host {
    IOxZRApp* app = nullptr;
    int freshCounts[4] = {};
    bool freshRootIsNull = false;

    Host()
    {
        // The folder is static so that it lasts until the process ends, and the variable is set
        // before the library is opened, so the application cannot start with the user's own data
        // folder.
        static QTemporaryDir appData;
        qputenv("NUVORA_APPDATA", QFile::encodeName(appData.path()));
        // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a test;
        // RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded later.
        void* library = dlopen(kLibrary.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(library, nullptr) << dlerror();
        auto create = reinterpret_cast<IOxZRApp* (*)()>(dlsym(library, "CreateIOxZRApp"));
        app = create();
        // This reference is never given back, so the application stays for all tests.
        app->addRef();
        // The counts are taken here because any test may run before the one that checks them, and
        // its load would change them.
        freshCounts[0] = app->getNumSkeletons();
        freshCounts[1] = app->getNumCameras();
        freshCounts[2] = app->getNumLights();
        freshCounts[3] = app->getNumRootNodes();
        IOxZRNode* root = app->getRootNode(0);
        freshRootIsNull = root == nullptr;
    }
};

// Built on the first call and shared from then on. SetUp makes that call, so the application
// exists before a fixture touches oxScene.
Host& host()
{
    static Host instance;
    return instance;
}

// The parent may be a skeleton, for a figure's first bone, or another bone, for the rest of the
// chain.
OxBone* addBone(OxNode* parent, const QString& name, const QString& label)
{
    auto* bone = new OxBone(name);
    bone->setLabel(label);
    parent->addNodeChild(bone);
    return bone;
}

// The morph covers 20 vertices whatever the number of deltas. Delta i moves vertex i by (i / 2, 1,
// -1), so delta 3 is vertex 3 with (1.5, 1, -1). Without deltas the morph is named Empty, and the
// host is expected not to list it.
OxMorph* morphWith(int deltas)
{
    auto* morphDeltas = new OxMorphDeltas(QStringLiteral("deltas"), 20);
    for (int i = 0; i < deltas; ++i)
        morphDeltas->addDelta(i, 0.5f * float(i), 1.0f, -1.0f);
    auto* morph = new OxMorph(morphDeltas);
    morph->setObjectName(deltas ? QStringLiteral("Smile") : QStringLiteral("Empty"));
    return morph;
}

// The uniform scale is a channel of its own beside the three axes, so four different values show
// which one a reader took.
void setScales(OxNode* node, float x, float y, float z, float uniform)
{
    node->getXScaleControl()->setValue(x);
    node->getYScaleControl()->setValue(y);
    node->getZScaleControl()->setValue(z);
    node->getScaleControl()->setValue(uniform);
}

// Two figures (one labelled with text beyond ASCII, welded to the other; one
// without label below a scaled parent), a prop with a morph that has deltas
// and one that has none, and a deformer at the root.
QString saveFixture(const QString& folder)
{
    // The scene is global to the process and may still hold what an earlier test loaded.
    oxScene->clear();
    auto* labelled = new OxSkeleton(QStringLiteral("Figure1"));
    // The label mixes Latin, Greek and Chinese letters, so no single 8-bit code page could carry
    // it; it has to survive as UTF-16.
    labelled->setLabel(QStringLiteral("Fig\u00fcre \u03a9 \u6a21\u578b"));
    OxBone* hip = addBone(labelled, QStringLiteral("hip"), QStringLiteral("Hip"));
    OxBone* chest = addBone(hip, QStringLiteral("chest"), QStringLiteral("Chest"));
    OxBone* thigh = addBone(hip, QStringLiteral("thigh"), QString());
    chest->getXScaleControl()->setValue(5.0f);

    auto* parent = new OxNode(QStringLiteral("Parent"));
    parent->setLabel(QStringLiteral("Scaled parent"));
    setScales(parent, 2.0f, 3.0f, 4.0f, 0.5f);
    auto* unlabelled = new OxSkeleton(QStringLiteral("Figure2"));
    setScales(unlabelled, 1.5f, 1.0f, 1.0f, 2.0f);
    OxBone* base = addBone(unlabelled, QStringLiteral("base"), QStringLiteral("Base"));
    addBone(base, QStringLiteral("tip"), QStringLiteral("Tip"));
    setScales(base, 10.0f, 10.0f, 10.0f, 10.0f);
    // The second figure is a child and not a root node, so the scene has two skeletons but only
    // one of them at the root.
    parent->addNodeChild(unlabelled);

    // One weld joins two bones of the same figure, the next one reaches into the other figure.
    labelled->addWeld(new OxWeld(chest, hip));
    labelled->addWeld(new OxWeld(thigh, base));

    auto* prop = new OxNode(QStringLiteral("Box"));
    prop->setLabel(QStringLiteral("Box"));
    auto* object = new OxObject(QStringLiteral("BoxObject"));
    // The empty morph comes first, so a reader that did not skip it would give it as morph 0 in
    // place of Smile.
    object->addModifier(morphWith(0));
    object->addModifier(morphWith(12));
    prop->setObject(object);
    // The value 30 lies inside the limits of -45 and 45, so clamping leaves it as it is.
    prop->getXRotControl()->setMinMax(-45.0f, 45.0f);
    prop->getXRotControl()->setIsClamped(true);
    prop->getXRotControl()->setValue(30.0f);
    prop->getZScaleControl()->setHidden(true);

    oxScene->addNode(labelled);
    oxScene->addNode(parent);
    oxScene->addNode(prop);
    oxScene->addNode(new OxWarpen(QStringLiteral("Magnet")));
    const QString path = folder + QStringLiteral("/fixture.nvs");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the path.
    EXPECT_TRUE(oxScene->saveScene(path));
    // With the scene emptied, whatever a later load shows must have come from the file.
    oxScene->clear();
    return path;
}

// The smallest scene that is not empty: one node and no figure. Loaded after the larger fixture,
// it shows whether anything of the former scene is still counted.
QString saveSingleProp(const QString& folder)
{
    oxScene->clear();
    oxScene->addNode(new OxNode(QStringLiteral("Lonely")));
    const QString path = folder + QStringLiteral("/single.nvs");
    EXPECT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    return path;
}

// A mesh of a triangle, a quad and a pentagon (in material 1) over seven
// vertices, with a UV set when asked.
OxPolyMesh* makeFacetMesh(bool withUVs)
{
    auto* mesh = new OxPolyMesh;
    // Vertex i has x equal to i, so a coordinate read back names its vertex.
    for (int i = 0; i < 7; ++i)
        mesh->addVertex(OxVec3(float(i), float(i % 2), 0.0f));
    if (withUVs) {
        auto* uvs = new OxMap;
        // The first coordinate is a tenth of the index: UV 2 is (0.2, 0.5).
        for (int i = 0; i < 7; ++i)
            uvs->appendPnt2Value(OxPnt2(0.1f * float(i), 0.5f));
        mesh->addUVSet(uvs);
    }
    // Adds one face from its vertex numbers. The UV index runs against the vertex index, 6 -
    // corner, so vertex 2 takes UV 4 and a reader that mixes up the two is noticed; only corner 3
    // has both alike. Without UVs each corner gets -1.
    const auto face = [mesh, withUVs](std::initializer_list<int> corners) {
        mesh->startFace();
        for (int corner : corners)
            mesh->addFaceEdge(corner, withUVs ? 6 - corner : -1);
        mesh->finishFace();
    };
    face({0, 1, 2});
    face({0, 2, 3, 4});
    // The active material counts for the faces started after it, so the first two keep material 0
    // and only the seven-cornered face gets 1.
    mesh->activateMaterial(1);
    face({0, 1, 2, 3, 4, 5, 6});
    return mesh;
}

// Props with meshes, materials, deformers and a linked channel; cameras and lights.
QString saveSurfaceFixture(const QString& folder)
{
    oxScene->clear();
    // Skin has the standard channels; Plain is of the base class, so the wrapper must answer for
    // it with fallback values.
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    skin->setDiffuseColor(QColor(255, 128, 0));
    auto* plain = new OxMaterial(QStringLiteral("Plain"));
    auto* meshProp = new OxNode(QStringLiteral("Mesh"));
    // The order of the list gives the material indices the mesh uses: Skin is 0 and Plain is 1.
    OxObject* object = oxtest::makeMeshObject(QStringLiteral("Mesh"), QStringLiteral("Mesh"), makeFacetMesh(true), {skin, plain});
    meshProp->setObject(object);
    auto* bare = new OxNode(QStringLiteral("Bare"));
    bare->setObject(oxtest::makeMeshObject(QStringLiteral("Bare"), QStringLiteral("Bare"), makeFacetMesh(false), {}));

    auto* deformer = new OxWarpen(QStringLiteral("Magnet"));
    auto* base = new OxWarpenBase(QStringLiteral("MagnetBase"));
    auto* zone = new OxWarpenZone(QStringLiteral("MagnetZone"));
    deformer->setBase(base);
    deformer->setZone(zone);
    // Deformer at 5 and base at 2 on the same axis: the origin measured from the base is 3.
    deformer->getXPosControl()->setValue(5.0f);
    base->getXPosControl()->setValue(2.0f);
    // This one gets neither base nor zone, to see what the wrapper answers when they are missing.
    auto* lone = new OxWarpen(QStringLiteral("Lone"));
    // The order of the modifiers is the order of the magnets: the complete one is 0, the lone one
    // is 1.
    object->addModifier(new OxWarpenModifier(deformer));
    object->addModifier(new OxWarpenModifier(lone));

    // The x rotation follows the y rotation of the same node, times 2, so both ends of the link
    // have the same owner but are different properties.
    meshProp->getXRotControl()->insertController(new OxERCLink(OxERCLink::Times, meshProp->getYRotControl(), 2.0f, 0.0f));

    auto* camera = new OxCamera(QStringLiteral("Cam"));
    auto* spot = new OxSpotLight(QStringLiteral("Spot"));
    spot->getSpreadAngleControl()->setValue(40.0f);
    // The lights come in the order Point, Spot, Sun, which the test of the cameras and lights
    // relies on for its indices. The list needs its type written out, because its elements are
    // pointers to different classes.
    for (OxNode* node : std::initializer_list<OxNode*>{meshProp, bare, deformer, base, zone, lone, camera,
                                                       new OxPointLight(QStringLiteral("Point")), spot,
                                                       new OxDistantLight(QStringLiteral("Sun"))})
        oxScene->addNode(node);
    const QString path = folder + QStringLiteral("/surfaces.nvs");
    EXPECT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    return path;
}

// A joint reaches its bone as a modifier of the bone's object, so the bone gets an object just to
// carry it. The joint comes back for the caller to fill with parameters.
OxPoserJoint* addJoint(OxBone* bone)
{
    auto* joint = new OxPoserJoint(bone->getName());
    auto* object = new OxObject(bone->getName());
    object->addModifier(joint);
    bone->setObject(object);
    return joint;
}

// A figure whose lower bone bends and twists by its own channels and also
// bends its parent's joint; an IK target; animated and limited properties.
QString saveRigFixture(const QString& folder)
{
    oxScene->clear();
    auto* figure = new OxSkeleton(QStringLiteral("Rig"));
    OxBone* upper = addBone(figure, QStringLiteral("upper"), QStringLiteral("Upper"));
    OxBone* lower = addBone(upper, QStringLiteral("lower"), QStringLiteral("Lower"));
    OxPoserJoint* joint = addJoint(lower);
    auto* bend = new OxPoserBendParam(lower->getZRotControl(), OxPoserJointParam::ZAxis);
    // Four different angles, so that two swapped ones would be seen.
    bend->setAngles(1.0f, 2.0f, 3.0f, 4.0f);
    bend->setPosLeftBulge(0.5f);
    joint->addJointParam(bend);
    auto* twist = new OxPoserTwistParam(lower->getXRotControl(), OxPoserJointParam::XAxis);
    twist->setStart(0.25f);
    twist->setEnd(0.75f);
    joint->addJointParam(twist);
    auto* smooth = new OxPoserSmoothScale(lower->getYRotControl(), OxPoserJointParam::YAxis);
    // The first pair rises from 0 to 1 and the second falls from 3 to 2; the test expects the low
    // zone to be valid and the high one not.
    smooth->setSmoothZones(0.0f, 1.0f, 3.0f, 2.0f);
    joint->addJointParam(smooth);
    // The upper bone's joint bends by the z rotation of the lower bone, the same channel that
    // drives the lower bone's own bend. This is what makes the lower bone a driver of its parent's
    // joint.
    addJoint(upper)->addJointParam(new OxPoserBendParam(lower->getZRotControl(), OxPoserJointParam::ZAxis));
    // The mark is a data item on the bone and not a property; only the lower bone has it.
    lower->addDataItem(new OxPoserIKTargetFlag);

    auto* keyed = new OxFloatProperty(QStringLiteral("Keyed"), true, true);
    // One key of each interpolation, as the host sees them as different numbers: Linear as 1 and
    // Step as 2.
    keyed->setKey(0, 1.0f, OxPropertyKey::Linear);
    keyed->setKey(10, 2.0f, OxPropertyKey::Step);
    upper->addProperty(keyed);
    auto* counted = new OxIntProperty(QStringLiteral("Counted"), true, true, 4);
    counted->setMinMax(0, 10);
    counted->setIsClamped(false);
    // Time first, then value: this makes a key at time 5 with value 7.
    counted->setValue(5, 7);
    upper->addProperty(counted);
    // Limits but no keys, so asking for key 0 must fail.
    auto* limited = new OxFloatProperty(QStringLiteral("Limited"), false, true);
    limited->setMinMax(0.0f, 10.0f);
    limited->setIsClamped(false);
    upper->addProperty(limited);

    oxScene->addNode(figure);
    const QString path = folder + QStringLiteral("/rig.nvs");
    EXPECT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    return path;
}

// A name the wrapper does not know leaves the pointer as it was, so starting from null turns that
// into a null result. The cast goes through void and checks nothing: the name given must be that
// of Interface. No reference is taken, and a null wrapper gives null.
template <class Interface> Interface* viewOf(IOxZRAbstractInterface* wrapper, const char* name)
{
    void* out = nullptr;
    if (wrapper)
        wrapper->queryInterface(name, &out);
    return static_cast<Interface*>(out);
}

// The root node of that label, as a prop; the test releases it.
IOxZRProp* rootProp(const QString& label)
{
    for (int i = 0; i < host().app->getNumRootNodes(); ++i) {
        IOxZRNode* node = host().app->getRootNode(i);
        auto* prop = viewOf<IOxZRProp>(node, "IOxZRProp");
        // A root node that is no prop gives a null view here and is passed over like one with
        // another label.
        if (prop && QString::fromUtf16(prop->getLabel()) == label) {
            prop->addRef();
            return prop;
        }
        // The wrapper came with a count of zero. It is held once and then released, so the count
        // goes from 1 to 0; a bare release would take it to -1.
        if (node) {
            node->addRef();
            node->release();
        }
    }
    return nullptr;
}

// The UTF-16 pointer belongs to the string and is valid while path lives, which covers the call.
bool load(const QString& path)
{
    return host().app->loadScene(reinterpret_cast<OxZRText>(path.utf16()));
}

class PelmontTest : public ::testing::Test {
protected:
    // The host comes first, since the fixtures need the application. A folder that could not be
    // made ends the test here.
    void SetUp() override
    {
        host();
        ASSERT_TRUE(m_folder.isValid());
        g_received.clear();
    }
    // Each test has a folder of its own, removed with its scene files when the test ends.
    QTemporaryDir m_folder;
};

TEST_F(PelmontTest, OnlyTheEntryPointsAreExported)
{
    QProcess nm;
    // Lists only the dynamic symbols the library defines itself, not those it imports.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kLibrary});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList symbols;
    // A line reads address, type, name, so the name is the field with index 2.
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        symbols << line.section(' ', 2);
    symbols.sort();
    EXPECT_EQ(symbols, QStringList({QStringLiteral("CreateIOxZRApp"), QStringLiteral("GetWrapperVersion")}));
    // The library is already open in this process, so dlopen gives the same one again with its
    // count raised.
    void* library = dlopen(kLibrary.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    auto version = reinterpret_cast<int (*)()>(dlsym(library, "GetWrapperVersion"));
    EXPECT_EQ(version(), 103);
}

TEST_F(PelmontTest, AFreshApplicationReportsAnEmptyScene)
{
    // These are the numbers Host noted at its creation, so the tests that ran before do not
    // matter.
    EXPECT_THAT(host().freshCounts, ::testing::ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(host().freshRootIsNull);
}

TEST_F(PelmontTest, ReferenceCountsFollowTheHost)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    IOxZRNode* root = host().app->getRootNode(0);
    ASSERT_NE(root, nullptr);
    // Getting a node does not hold it: the count is zero until the host adds its own reference.
    EXPECT_EQ(root->getRefCount(), 0);
    root->addRef();
    root->addRef();
    root->release();
    EXPECT_EQ(root->getRefCount(), 1);
    // Unshared means exactly one reference; from the second on it is shared.
    EXPECT_TRUE(root->isUnshared());
    EXPECT_FALSE(root->isShared());
    root->addRef();
    EXPECT_TRUE(root->isShared());
    root->release();
    root->release();

    IOxZRNode* unheld = host().app->getRootNode(0);
    // Releasing without holding takes the count to -1 and leaves the wrapper usable. Two
    // references bring it to 1, and the last release to 0.
    unheld->release();
    EXPECT_EQ(unheld->getRefCount(), -1);
    unheld->addRef();
    unheld->addRef();
    unheld->release();
}

TEST_F(PelmontTest, InterfacesAreFoundByTheirExactNames)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    IOxZRSkeleton* skeleton = host().app->getSkeleton(0);
    ASSERT_NE(skeleton, nullptr);
    skeleton->addRef();
    // An address that is never followed. As it is not null, it tells a pointer left alone from one
    // that was set to null.
    void* const untouched = reinterpret_cast<void*>(0x1234);
    // The full names of the class and its bases are answered. A shortened, lengthened or
    // differently cased name is not, nor the abstract interface or a class the object is not. The
    // casts matter, because a base may lie at another address than the whole object.
    const struct {
        const char* name;
        void* expected;
    } cases[] = {
        {"IOxZRSkeleton", static_cast<IOxZRSkeleton*>(skeleton)},
        {"IOxZRNode", static_cast<IOxZRNode*>(skeleton)},
        {"IOxZRElement", static_cast<IOxZRElement*>(skeleton)},
        {"IOxZRSkel", untouched},
        {"IOxZRNodeX", untouched},
        {"ioxzrnode", untouched},
        {"IOXZRSKELETON", untouched},
        {"IOxZRAbstractInterface", untouched},
        {"IOxZRBone", untouched},
        {"", untouched},
    };
    for (const auto& test : cases) {
        void* out = untouched;
        skeleton->queryInterface(test.name, &out);
        EXPECT_EQ(out, test.expected) << test.name;
    }
    // The three successful queries took no reference.
    EXPECT_EQ(skeleton->getRefCount(), 1);
    void* app = untouched;
    host().app->queryInterface("IOxZRApp", &app);
    EXPECT_EQ(app, static_cast<void*>(host().app));
    skeleton->release();
}

TEST_F(PelmontTest, ProgressReachesTheHostAsFractions)
{
    host().app->setProgressCallback(receiveProgress);
    // The start itself reports 0, and each of the four steps adds a quarter. These fractions are
    // exact in a float, so they can be compared for equality.
    oxApp->startProgress(QStringLiteral("x"), 4);
    for (int i = 0; i < 4; ++i)
        oxApp->stepProgress();
    EXPECT_THAT(g_received, ::testing::ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
    oxApp->finishProgress();
    g_received.clear();
    // The end of the first run dropped the callback, so a second run is not heard.
    oxApp->startProgress(QStringLiteral("after the end"), 2);
    oxApp->stepProgress();
    oxApp->finishProgress();
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, ACallbackServesOneLoad)
{
    // Saved before the callback is set, so that nothing but the load can use it up.
    const QString fixture = saveFixture(m_folder.path());
    host().app->setProgressCallback(receiveProgress);
    ASSERT_TRUE(load(fixture));
    ASSERT_FALSE(g_received.empty());
    // How many steps a load takes is left open: the fractions must not fall, and the last must be
    // 1.
    EXPECT_TRUE(std::is_sorted(g_received.begin(), g_received.end()));
    EXPECT_FLOAT_EQ(g_received.back(), 1.0f);
    g_received.clear();
    // The same file again without setting the callback: it went with the first load.
    ASSERT_TRUE(load(fixture));
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, AFailedLoadDropsTheCallbackAndLeavesNoScene)
{
    host().app->setProgressCallback(receiveProgress);
    // The file does not exist. The load must say so, leave no root node, and still end the
    // callback's service.
    EXPECT_FALSE(load(m_folder.filePath(QStringLiteral("missing.nvs"))));
    EXPECT_EQ(host().app->getNumRootNodes(), 0);
    EXPECT_EQ(host().app->getRootNode(0), nullptr);
    g_received.clear();
    oxApp->startProgress(QStringLiteral("x"), 2);
    // Both steps at once, so this run would reach its end if anyone listened.
    oxApp->stepProgress(2);
    oxApp->finishProgress();
    EXPECT_TRUE(g_received.empty());
}

// An update the host cannot take a share of (no start seen) reaches nobody.
TEST_F(PelmontTest, UpdatesWithoutAStartCallNothing)
{
    host().app->setProgressCallback(receiveProgress);
    // The signal is sent directly, past startProgress. The second one has a total of zero, which
    // cannot be divided by.
    emit oxApp->progressChanged(3, 4);
    emit oxApp->progressChanged(0, 0);
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, ClearingForgetsTheFormerScene)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    // The four root nodes are the labelled figure, the scaled parent, the box and the magnet; the
    // second figure counts as a skeleton only.
    EXPECT_EQ(host().app->getNumRootNodes(), 4);
    EXPECT_EQ(host().app->getNumSkeletons(), 2);
    host().app->clearScene();
    EXPECT_EQ(host().app->getNumRootNodes(), 0);
    EXPECT_EQ(host().app->getSkeleton(0), nullptr);
    // The new counts must be those of the one node alone, with nothing added from the first scene.
    ASSERT_TRUE(load(saveSingleProp(m_folder.path())));
    EXPECT_EQ(host().app->getNumRootNodes(), 1);
    EXPECT_EQ(host().app->getNumSkeletons(), 0);
}

TEST_F(PelmontTest, MeshFacesReadTheirCornersAndMaterials)
{
    ASSERT_TRUE(load(saveSurfaceFixture(m_folder.path())));
    IOxZRProp* prop = rootProp(QStringLiteral("Mesh"));
    ASSERT_NE(prop, nullptr);
    IOxZRPolyMesh* mesh = prop->getPolyMesh();
    ASSERT_NE(mesh, nullptr);
    mesh->addRef();
    EXPECT_EQ(mesh->getNumVertices(), 7);
    // Three floats a vertex: index 9 is the x of vertex 3.
    EXPECT_FLOAT_EQ(mesh->getVertices()[3 * 3], 3.0f);
    ASSERT_NE(mesh->getUVs(), nullptr);
    // Two floats a UV: index 4 is the first coordinate of UV 2.
    EXPECT_FLOAT_EQ(mesh->getUVs()[2 * 2], 0.2f);
    // Faces are sorted by their number of corners into three lists, each counted from 0: three,
    // four, and more than four.
    EXPECT_EQ(mesh->getNumTriangles(), 1);
    EXPECT_EQ(mesh->getNumQuads(), 1);
    EXPECT_EQ(mesh->getNumPolygons(), 1);
    // Each row holds the corners, the vertex at the last corner and the material. The quad has the
    // corners 0, 2, 3, 4, so its last vertex is 4.
    const struct {
        IOxZRPolygon* face;
        int corners;
        int lastVertex;
        int material;
    } faces[] = {
        {mesh->getTriangle(0), 3, 2, 0},
        {mesh->getQuad(0), 4, 4, 0},
        {mesh->getPolygon(0), 7, 6, 1},
    };
    for (const auto& face : faces) {
        ASSERT_NE(face.face, nullptr);
        face.face->addRef();
        EXPECT_EQ(face.face->getNumCorners(), face.corners);
        EXPECT_EQ(face.face->getVertexIndex(face.corners - 1), face.lastVertex);
        // The UV is 6 less the vertex: 4, 2 and 0 for the three faces.
        EXPECT_EQ(face.face->getUVIndex(face.corners - 1), 6 - face.lastVertex);
        // One past the last corner, and below the first, the index is -1.
        EXPECT_EQ(face.face->getVertexIndex(face.corners), -1);
        EXPECT_EQ(face.face->getUVIndex(-1), -1);
        EXPECT_EQ(face.face->getMaterialIndex(), face.material);
        face.face->release();
    }
    // Each list holds one face, so both 1 and -1 are outside and give null.
    EXPECT_EQ(mesh->getTriangle(1), nullptr);
    EXPECT_EQ(mesh->getQuad(-1), nullptr);
    EXPECT_EQ(mesh->getPolygon(1), nullptr);
    mesh->release();
    prop->release();

    IOxZRProp* bare = rootProp(QStringLiteral("Bare"));
    ASSERT_NE(bare, nullptr);
    IOxZRPolyMesh* withoutUVs = bare->getPolyMesh();
    ASSERT_NE(withoutUVs, nullptr);
    withoutUVs->addRef();
    // A mesh without a UV set gives a null pointer and not an empty array.
    EXPECT_EQ(withoutUVs->getUVs(), nullptr);
    withoutUVs->release();
    bare->release();
}

TEST_F(PelmontTest, MaterialsReadTheStandardChannelsOrTheirFallbacks)
{
    ASSERT_TRUE(load(saveSurfaceFixture(m_folder.path())));
    IOxZRProp* prop = rootProp(QStringLiteral("Mesh"));
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(prop->getNumMaterials(), 2);
    // One past the last material gives null.
    EXPECT_EQ(prop->getMaterial(2), nullptr);
    IOxZRMaterial* skin = prop->getMaterial(0);
    IOxZRMaterial* plain = prop->getMaterial(1);
    ASSERT_TRUE(skin && plain);
    skin->addRef();
    plain->addRef();
    EXPECT_STREQ(skin->getName(), "Skin");
    float rgb[3];
    skin->getDiffuseColor(rgb);
    // Channels go from 0..255 to 0..1: 128 / 255 is about 0.50196, which needs a tolerance, while
    // 1 and 0 are exact.
    EXPECT_THAT(rgb, ::testing::ElementsAre(1.0f, ::testing::FloatNear(0.50196f, 1e-5f), 0.0f));
    EXPECT_FLOAT_EQ(skin->getGlossiness(), 0.5f);
    EXPECT_FLOAT_EQ(skin->getIndexOfRefraction(), 1.0f);
    EXPECT_EQ(skin->getBumpMap(), nullptr);
    EXPECT_EQ(skin->getDiffuseColorMap(), nullptr);
    // Plain lacks these channels, so the answers are fallbacks: full diffuse strength, zero for
    // gloss and refraction, and black for the specular colour.
    EXPECT_FLOAT_EQ(plain->getDiffuseStrength(), 1.0f);
    EXPECT_FLOAT_EQ(plain->getGlossiness(), 0.0f);
    EXPECT_FLOAT_EQ(plain->getIndexOfRefraction(), 0.0f);
    plain->getSpecularColor(rgb);
    EXPECT_THAT(rgb, ::testing::ElementsAre(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(skin->isSameMaterial(skin));
    EXPECT_FALSE(skin->isSameMaterial(plain));
    // The address of rgb serves as a mark. A material does not answer to the element interface, so
    // the mark must still be there.
    void* untouched = &rgb;
    skin->queryInterface("IOxZRElement", &untouched);
    EXPECT_EQ(untouched, static_cast<void*>(&rgb));
    skin->release();
    plain->release();
    prop->release();
}

TEST_F(PelmontTest, MorphsGiveTheirDeltasInRangeOnly)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    IOxZRProp* prop = rootProp(QStringLiteral("Box"));
    ASSERT_NE(prop, nullptr);
    // The box has two morphs, but the one without deltas is left out.
    ASSERT_EQ(prop->getNumMorphs(), 1);
    IOxZRMorph* morph = prop->getMorph(0);
    ASSERT_NE(morph, nullptr);
    morph->addRef();
    EXPECT_STREQ(morph->getName(), "Smile");
    EXPECT_EQ(morph->getNumDeltas(), 12);
    // The number of vertices the morph is made for, not of those it moves.
    EXPECT_EQ(morph->getNumVertices(), 20);
    int vertex = 0;
    float delta[3] = {7.0f, 7.0f, 7.0f};
    morph->getDelta(3, &vertex, delta);
    EXPECT_EQ(vertex, 3);
    EXPECT_THAT(delta, ::testing::ElementsAre(1.5f, 1.0f, -1.0f));
    // Just below and just above the valid 0 to 11. The vertex is set to -1, while the delta array
    // is not written to.
    for (int outside : {-1, 12}) {
        float kept[3] = {7.0f, 7.0f, 7.0f};
        morph->getDelta(outside, &vertex, kept);
        EXPECT_EQ(vertex, -1);
        EXPECT_THAT(kept, ::testing::ElementsAre(7.0f, 7.0f, 7.0f));
    }
    OxZRControlInfo info;
    // Here the returned value is the opposite of the flag, whichever of the two the morph has.
    const bool limited = morph->getValueInfo(&info);
    EXPECT_EQ(limited, !info.minMaxFlag);
    EXPECT_EQ(prop->getMorph(1), nullptr);
    morph->release();
    prop->release();
}

TEST_F(PelmontTest, PropertiesNameTheirOwnersAndLinks)
{
    ASSERT_TRUE(load(saveSurfaceFixture(m_folder.path())));
    IOxZRProp* prop = rootProp(QStringLiteral("Mesh"));
    ASSERT_NE(prop, nullptr);
    IOxZRProperty* rotation = prop->findProperty("xRot");
    ASSERT_NE(rotation, nullptr);
    rotation->addRef();
    EXPECT_STREQ(rotation->getIdentifier(), "xRot");
    // Wrappers are made on request, so the owner is recognised by its handle and not by comparing
    // pointers.
    EXPECT_EQ(rotation->getOwnerNodeHandle(), prop->getNodeHandle());
    ASSERT_EQ(rotation->getNumControllers(), 1);
    IOxZRERCLink* link = rotation->getERCLink(0);
    ASSERT_NE(link, nullptr);
    link->addRef();
    // The host sees the kind of link as a number; Times is 1.
    EXPECT_EQ(link->getLinkType(), 1);
    EXPECT_FLOAT_EQ(link->getScalar(), 2.0f);
    IOxZRProperty* source = link->getProperty();
    ASSERT_NE(source, nullptr);
    source->addRef();
    // The link leads to the y rotation: the same node, but another property.
    EXPECT_EQ(source->getOwnerNodeHandle(), prop->getNodeHandle());
    EXPECT_NE(source->getPropertyHandle(), rotation->getPropertyHandle());
    EXPECT_EQ(rotation->getERCLink(1), nullptr);
    EXPECT_EQ(prop->getProperty(-1), nullptr);
    EXPECT_EQ(prop->findProperty("no such property"), nullptr);
    source->release();
    link->release();
    rotation->release();
    prop->release();
}

TEST_F(PelmontTest, CamerasAndLightsReportTheirKinds)
{
    ASSERT_TRUE(load(saveSurfaceFixture(m_folder.path())));
    ASSERT_EQ(host().app->getNumCameras(), 1);
    IOxZRCamera* camera = host().app->getCamera(0);
    ASSERT_NE(camera, nullptr);
    camera->addRef();
    // The core's label of an unlabelled element is its name.
    EXPECT_EQ(QString::fromUtf16(camera->getLabel()), QStringLiteral("Cam"));
    camera->release();
    // In the order the fixture adds them. The host's numbers are 0 for distant, 1 for spot and 2
    // for point; only the spot has a spread, the others answer 0.
    const struct {
        const char* name;
        int type;
        float spread;
    } lights[] = {{"Point", 2, 0.0f}, {"Spot", 1, 40.0f}, {"Sun", 0, 0.0f}};
    ASSERT_EQ(host().app->getNumLights(), 3);
    for (int i = 0; i < 3; ++i) {
        IOxZRLight* light = host().app->getLight(i);
        ASSERT_NE(light, nullptr);
        light->addRef();
        EXPECT_EQ(light->getLightType(), lights[i].type) << lights[i].name;
        EXPECT_FLOAT_EQ(light->getSpreadAngle(), lights[i].spread) << lights[i].name;
        EXPECT_GT(light->getIntensity(), 0.0f) << lights[i].name;
        light->release();
    }
    EXPECT_EQ(host().app->getLight(3), nullptr);
}

TEST_F(PelmontTest, MagnetsStandFromTheirBaseAndSurviveMissingParts)
{
    ASSERT_TRUE(load(saveSurfaceFixture(m_folder.path())));
    IOxZRProp* prop = rootProp(QStringLiteral("Mesh"));
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(prop->getNumMagnets(), 2);
    IOxZRMagnet* magnet = prop->getMagnet(0);
    IOxZRMagnet* lone = prop->getMagnet(1);
    ASSERT_TRUE(magnet && lone);
    magnet->addRef();
    lone->addRef();
    float origin[3];
    // The caller's own array comes back as the result, filled.
    EXPECT_EQ(magnet->getOrigin(origin), origin);
    // The deformer's position less that of its base: 5 - 2 = 3.
    EXPECT_THAT(origin, ::testing::ElementsAre(3.0f, 0.0f, 0.0f));
    EXPECT_STREQ(magnet->getBaseName(), "MagnetBase");
    float point[2] = {9.0f, 9.0f};
    // The number of points is one past the last index, so the point must keep its values.
    magnet->getSplinePoint(magnet->getNumSplinePoints(), point);
    EXPECT_THAT(point, ::testing::ElementsAre(9.0f, 9.0f));
    IOxZRProperty* value = magnet->getValueProperty();
    ASSERT_NE(value, nullptr);
    value->addRef();
    // The channel that drives a magnet's strength on this object is found under the name of its
    // modifier.
    EXPECT_STREQ(value->getIdentifier(), magnet->getModifierName());
    value->release();

    // Without a base the origin is zero and the names and labels are empty, but the base position
    // writes nothing, so the array keeps its nines.
    lone->getOrigin(origin);
    EXPECT_THAT(origin, ::testing::ElementsAre(0.0f, 0.0f, 0.0f));
    EXPECT_STREQ(lone->getBaseName(), "");
    EXPECT_EQ(QString::fromUtf16(lone->getZoneLabel()), QString());
    float kept[3] = {9.0f, 9.0f, 9.0f};
    lone->getBaseWSPos(kept);
    EXPECT_THAT(kept, ::testing::ElementsAre(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(lone->getNumSplinePoints(), 0);
    EXPECT_EQ(lone->getNumZoneProperties(), 0);
    EXPECT_EQ(lone->getParent(), nullptr);
    magnet->release();
    lone->release();
    prop->release();
}

TEST_F(PelmontTest, JointsGiveTheirParametersAndDrivers)
{
    ASSERT_TRUE(load(saveRigFixture(m_folder.path())));
    IOxZRSkeleton* figure = host().app->getSkeleton(0);
    ASSERT_NE(figure, nullptr);
    figure->addRef();
    // The parent comes before its child: upper is bone 0 and lower is bone 1.
    ASSERT_EQ(figure->getNumBones(), 2);
    IOxZRBone* upper = figure->getBone(0);
    IOxZRBone* lower = figure->getBone(1);
    upper->addRef();
    lower->addRef();
    EXPECT_TRUE(lower->isIKTarget());
    EXPECT_FALSE(upper->isIKTarget());
    IOxZRPoserJoint* joint = lower->getPoserJoint();
    ASSERT_NE(joint, nullptr);
    joint->addRef();
    // The parameters keep the order in which the fixture added them: bend, twist, smooth scale.
    ASSERT_EQ(joint->getNumParams(), 3);
    EXPECT_EQ(joint->getParam(3), nullptr);

    IOxZRPoserJointParam* bend = joint->getParam(0);
    IOxZRPoserJointParam* twist = joint->getParam(1);
    IOxZRPoserJointParam* smooth = joint->getParam(2);
    ASSERT_TRUE(bend && twist && smooth);
    for (IOxZRPoserJointParam* param : {bend, twist, smooth})
        param->addRef();
    // The type number tells the host which of the special interfaces to ask for; 1 does not occur
    // in this fixture.
    EXPECT_EQ(bend->getParamType(), 0);
    EXPECT_EQ(twist->getParamType(), 2);
    EXPECT_EQ(smooth->getParamType(), 3);
    // Axes count from x as 0, so z is 2.
    EXPECT_EQ(bend->getAxis(), 2);

    auto* bendView = viewOf<IOxZRPoserBendParam>(bend, "IOxZRPoserBendParam");
    ASSERT_NE(bendView, nullptr);
    float a = 0, b = 0, c = 0, d = 0;
    bendView->getAngles(&a, &b, &c, &d);
    EXPECT_THAT((std::vector<float>{a, b, c, d}), ::testing::ElementsAre(1.0f, 2.0f, 3.0f, 4.0f));
    // The left positive bulge is the first of the four, and the only one the fixture sets.
    bendView->getBulges(&a, &b, &c, &d);
    EXPECT_FLOAT_EQ(a, 0.5f);
    auto* twistView = viewOf<IOxZRPoserTwistParam>(twist, "IOxZRPoserTwistParam");
    ASSERT_NE(twistView, nullptr);
    twistView->getBlendZone(&a, &b);
    EXPECT_THAT((std::vector<float>{a, b}), ::testing::ElementsAre(0.25f, 0.75f));
    auto* smoothView = viewOf<IOxZRPoserSmoothScaleParam>(smooth, "IOxZRPoserSmoothScaleParam");
    ASSERT_NE(smoothView, nullptr);
    EXPECT_TRUE(smoothView->loValid());
    EXPECT_FALSE(smoothView->hiValid());
    // A parameter answers only for its own kind, so a twist has no bend view.
    EXPECT_EQ(viewOf<IOxZRPoserBendParam>(twist, "IOxZRPoserBendParam"), nullptr);

    IOxZRBone* driver = bend->getDriver();
    ASSERT_NE(driver, nullptr);
    driver->addRef();
    // The driver may come as another wrapper of the same bone, so isSameBone decides and not the
    // pointer.
    EXPECT_TRUE(driver->isSameBone(lower));
    driver->release();
    EXPECT_TRUE(lower->isDriverOf(bend));
    EXPECT_FALSE(upper->isDriverOf(bend));
    EXPECT_FALSE(lower->isDriverOf(nullptr));
    // The bend passed in belongs to the lower bone's own joint. The answer is still true, because
    // the upper joint has a bend driven by the same z channel; the twist runs on x, which the
    // upper joint does not use.
    EXPECT_TRUE(lower->drivesParentJointParam(bend));
    EXPECT_FALSE(lower->drivesParentJointParam(twist));
    // The upper bone has no parent bone whose joint it could drive, and it does not own the z
    // channel.
    EXPECT_FALSE(upper->drivesParentJointParam(bend));

    for (IOxZRPoserJointParam* param : {bend, twist, smooth})
        param->release();
    joint->release();
    lower->release();
    upper->release();
    figure->release();
}

TEST_F(PelmontTest, PropertiesReportValuesAndKeysByKind)
{
    ASSERT_TRUE(load(saveRigFixture(m_folder.path())));
    IOxZRSkeleton* figure = host().app->getSkeleton(0);
    ASSERT_NE(figure, nullptr);
    figure->addRef();
    IOxZRBone* upper = figure->getBone(0);
    upper->addRef();

    IOxZRProperty* keyed = upper->findProperty("Keyed");
    IOxZRProperty* counted = upper->findProperty("Counted");
    IOxZRProperty* limited = upper->findProperty("Limited");
    ASSERT_TRUE(keyed && counted && limited);
    for (IOxZRProperty* property : {keyed, counted, limited})
        property->addRef();

    ASSERT_EQ(keyed->getNumKeys(), 2);
    // The float property has a key of each interpolation, and the integer one has its single key
    // read as a float.
    const struct {
        IOxZRProperty* property;
        int index;
        int time;
        int interpolation;
        float value;
    } keys[] = {{keyed, 0, 0, 1, 1.0f}, {keyed, 1, 10, 2, 2.0f}, {counted, 0, 5, 1, 7.0f}};
    for (const auto& key : keys) {
        OxZRKeyInfo info{};
        ASSERT_TRUE(key.property->getKey(key.index, &info));
        EXPECT_EQ(info.time, key.time);
        EXPECT_EQ(info.interpolation, key.interpolation);
        EXPECT_FLOAT_EQ(info.value, key.value);
    }
    OxZRKeyInfo none{};
    // Two keys have the indices 0 and 1, so 2 is outside; the limited property has none at all.
    EXPECT_FALSE(keyed->getKey(2, &none));
    EXPECT_FALSE(limited->getKey(0, &none));

    // Unclamped limits: the integer answer is the negation of the float one.
    OxZRControlInfo integer{};
    EXPECT_TRUE(counted->getValueInfo(&integer));
    EXPECT_TRUE(integer.minMaxFlag);
    EXPECT_FLOAT_EQ(integer.min, 0.0f);
    EXPECT_FLOAT_EQ(integer.max, 10.0f);
    OxZRControlInfo real{};
    // The flag is set for both properties, yet the returned values differ, so a host must read the
    // flag to learn of the limits.
    EXPECT_FALSE(limited->getValueInfo(&real));
    EXPECT_TRUE(real.minMaxFlag);
    EXPECT_STREQ(limited->getIdentifier(), "Limited");
    EXPECT_EQ(limited->getOwnerNodeHandle(), upper->getNodeHandle());

    for (IOxZRProperty* property : {keyed, counted, limited})
        property->release();
    upper->release();
    figure->release();
}

// Runs the test host as an outside application would start it: from a folder
// of its own, with a display named and no hint of where we are installed.
QByteArray runZrHost(const QString& folder, const QStringList& arguments)
{
    // Begins with the whole environment, so that the program still finds its tools and libraries,
    // and changes only what a foreign host would have otherwise.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("NUVORA_STAGE"));
    // Without this variable Qt chooses its platform by itself, and with a display named that would
    // be one with windows, unless the library decides otherwise.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    // Replaces the folder Host put into this process's environment, so the log of the run lies
    // where the test can read it.
    environment.insert(QStringLiteral("NUVORA_APPDATA"), folder + QStringLiteral("/appdata"));
    QProcess zrhost;
    zrhost.setProcessEnvironment(environment);
    zrhost.setWorkingDirectory(folder);
    zrhost.start(QStringLiteral(NUVORA_ZRHOST), QStringList{kLibrary} + arguments);
    // Two minutes, as the program starts the whole application and loads its plug-ins. The process
    // object buffers both outputs, so they can be read after the end.
    EXPECT_TRUE(zrhost.waitForFinished(120000));
    // Read before the checks, so that a failed one can show what the program complained about.
    const QByteArray errors = zrhost.readAllStandardError();
    EXPECT_EQ(zrhost.exitStatus(), QProcess::NormalExit) << errors.constData();
    EXPECT_EQ(zrhost.exitCode(), 0) << errors.constData();
    return zrhost.readAllStandardOutput();
}

// It must find the installation and its plug-ins, and show no window.
TEST_F(PelmontTest, TheTestHostWalksTheFixture)
{
    const QByteArray output = runZrHost(m_folder.path(), {saveFixture(m_folder.path())});
    QFile expectedFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/host/pelmont/fixture.json"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QJsonDocument expected = QJsonDocument::fromJson(expectedFile.readAll());
    const QJsonDocument actual = QJsonDocument::fromJson(output);
    // Parsed documents are compared, so spacing and the order of keys do not count.
    EXPECT_EQ(actual, expected) << actual.toJson().constData();

    QFile log(m_folder.filePath(QStringLiteral("appdata/log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The nodes could be right without any plug-in, so the log is asked whether one was found and
    // loaded.
    EXPECT_THAT(log.readAll().toStdString(), ::testing::HasSubstr("Loaded plug-in"));
}

TEST_F(PelmontTest, TheTestHostWritesTheMeshesItReadAsObj)
{
    const QString fixture = saveSurfaceFixture(m_folder.path());
    // The second argument is the folder for the mesh files; the printed output is not needed here.
    runZrHost(m_folder.path(), {fixture, m_folder.path()});
    QFile obj(m_folder.filePath(QStringLiteral("mesh-1.obj")));
    ASSERT_TRUE(obj.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(obj.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The space after the v keeps the texture lines, which begin with vt, out of this count.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^v "))).size(), 7);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^vt "))).size(), 7);
    const int skin = lines.indexOf(QStringLiteral("usemtl Skin"));
    const int plain = lines.indexOf(QStringLiteral("usemtl Plain"));
    ASSERT_GE(skin, 0);
    // The faces are grouped by material in the order of their indices, so Skin must come first.
    ASSERT_GT(plain, skin);
    // OBJ counts from 1 and writes vertex/UV. Corner 0 with UV 6 becomes 1/7, and corner 2 with UV
    // 4 becomes 3/5.
    EXPECT_EQ(lines.value(skin + 1), QStringLiteral("f 1/7 2/6 3/5"));
    EXPECT_EQ(lines.value(plain + 1), QStringLiteral("f 1/7 2/6 3/5 4/4 5/3 6/2 7/1"));

    QProcess assimp;
    // A reader that shares no code with ours has to accept the file as well.
    assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), obj.fileName()});
    ASSERT_TRUE(assimp.waitForFinished(30000));
    ASSERT_EQ(assimp.exitCode(), 0);
    const QString report = QString::fromUtf8(assimp.readAllStandardOutput());
    // The reader cuts faces into triangles: 1 from the triangle, 2 from the quad and 5 from the
    // seven-cornered face make 8.
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Faces:\\s+8")))) << report.toStdString();
}

} // namespace
