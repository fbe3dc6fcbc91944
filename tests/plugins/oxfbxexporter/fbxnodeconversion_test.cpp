/*
 * Checks which scene nodes the exporter turns into FBX nodes, and what cameras, lights, transforms
 * and morph shapes they carry. The exporter cases call begin() with node bits and often a layout
 * number, convert, and read the result back by name or from an FBX node made by hand. Bits 0x1,
 * 0x2, 0x4 and 0x8 let cameras, lights, figures and props through. Layout 0 keeps the scene's axes
 * and layout 1 turns (x, y, z) into (-z, -x, y), which is where the paired positions come from.
 */
#include "fbxexportfixture.h"

#include "kfbxcamera.h"
#include "kfbxlight.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxshape.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxpolymesh.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxwarpen.h"
#include "oxwarpenzone.h"

#include <cmath>
#include <functional>

namespace {

// One row of the conversion table. Result and count are separate because neither implies the
// other: a node skipped for its bit gives 0 and 0, an exported one 0 and 1, a prop without a mesh
// 1 and 1, a deformer 1 and 0.
struct NodeCase {
    const char* what;
    unsigned sceneNodes;
    // Builds the scene and returns the node handed to convertNode.
    std::function<OxNode*(FbxExportTest&)> build;
    int result;
    int counted;
    const char* exportedName; // the node expected below "Fbx_Root", or null for none
};

// Makes make() public, because the builder lambdas call it through a reference to this class.
class FbxNodeConversion : public FbxExportTest {
public:
    using FbxExportTest::make;
};

TEST_F(FbxNodeConversion, eachKindGoesOutOnlyWithItsBitAndInItsPlace)
{
    // The argument serves only for its type: lone(OxSpotLight()) gives a builder that makes a new
    // OxSpotLight named "it" when the row runs.
    const auto lone = [](auto tag) {
        using T = decltype(tag);
        return [](FbxExportTest& t) { return static_cast<FbxNodeConversion&>(t).make<T>(QStringLiteral("it")); };
    };
    // The builder returns the child, so convertNode() gets the inner node directly and the parent
    // is not converted. The row then shows what the parent's kind alone does to the result.
    const auto below = [](auto parentTag, auto childTag) {
        using P = decltype(parentTag);
        using C = decltype(childTag);
        return [](FbxExportTest& t) {
            auto& f = static_cast<FbxNodeConversion&>(t);
            return f.make<C>(QStringLiteral("it"), f.make<P>(QStringLiteral("parent")));
        };
    };
    // The chain is figure, bone, node, so the prop's direct parent is the bone and not the figure.
    const auto belowBone = [](FbxExportTest& t) {
        auto& f = static_cast<FbxNodeConversion&>(t);
        auto* figure = f.make<OxSkeleton>(QStringLiteral("figure"));
        return f.make<OxNode>(QStringLiteral("it"), f.make<OxBone>(QStringLiteral("hip"), figure));
    };
    // The cloth object is the light's grandparent, so looking at the direct parent alone would let
    // the light out.
    const auto insideCloth = [](FbxExportTest& t) {
        auto& f = static_cast<FbxNodeConversion&>(t);
        auto* cloth = f.make<OCO>(QStringLiteral("cloth"));
        return f.make<OxSpotLight>(QStringLiteral("it"), f.make<OxNode>(QStringLiteral("fold"), cloth));
    };
    // 0xE, 0xD, 0xB and 0x7 are 0xF with one bit taken away, so those rows show that the other
    // bits do not stand in for the missing one. In the rows with 0xF it is the node's kind or its
    // place that keeps it out, not a bit. Deformers are turned down with result 1 even when all 16
    // bits are set.
    const NodeCase cases[] = {
        {"camera", 0x1, lone(OxBasicCamera()), 0, 1, "it"},
        {"camera without its bit", 0xE, lone(OxBasicCamera()), 0, 0, nullptr},
        {"spot light", 0x2, lone(OxSpotLight()), 0, 1, "it"},
        {"point light", 0x2, lone(OxPointLight()), 0, 1, "it"},
        {"distant light", 0x2, lone(OxDistantLight()), 0, 1, "it"},
        {"light without its bit", 0xD, lone(OxPointLight()), 0, 0, nullptr},
        {"figure (no bones)", 0x4, lone(OxSkeleton()), 1, 1, nullptr},
        {"figure without its bit", 0xB, lone(OxSkeleton()), 0, 0, nullptr},
        {"bone", 0xF, below(OxSkeleton(), OxBone()), 0, 0, nullptr},
        {"prop (no mesh yet)", 0x8, lone(OxNode()), 1, 1, nullptr},
        {"prop without its bit", 0x7, lone(OxNode()), 0, 0, nullptr},
        {"prop under a prop", 0xF, below(OxNode(), OxNode()), 0, 0, nullptr},
        {"prop under a figure", 0xF, below(OxSkeleton(), OxNode()), 0, 0, nullptr},
        {"prop under a bone", 0xF, belowBone, 0, 0, nullptr},
        {"cloth object", 0x8, lone(OCO()), 1, 1, nullptr},
        {"light below a cloth object", 0xF, insideCloth, 0, 0, nullptr},
        {"deformer", 0xFFFF, lone(OxWarpen()), 1, 0, nullptr},
        {"deformer zone", 0xFFFF, lone(OxWarpenZone()), 1, 0, nullptr},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an empty node list and a new begin(), because the counts below are those
        // of a single convertNode() call.
        nodes.clear();
        begin(c.sceneNodes);
        OxNode* node = c.build(*this);
        EXPECT_EQ(exporter.convertNode(node), c.result);
        EXPECT_EQ(exporter.getNodeCount(), c.counted);
        EXPECT_EQ(exporter.getRootNode()->getChildCount(), c.exportedName ? 1 : 0);
        if (c.exportedName)
            EXPECT_TRUE(exported(QString::fromLatin1(c.exportedName)));
    }
}

// The search starts at the parent, so the cloth object does not count as inside itself, while a
// node two levels below it does. Null is accepted and is not inside.
TEST_F(FbxNodeConversion, theClothTestLooksAtEveryAncestor)
{
    auto* cloth = make<OCO>(QStringLiteral("cloth"));
    auto* deep = make<OxNode>(QStringLiteral("deep"), make<OxNode>(QStringLiteral("fold"), cloth));
    EXPECT_TRUE(LuExportAliasFbx::isInsideClothObject(deep));
    EXPECT_FALSE(LuExportAliasFbx::isInsideClothObject(cloth));
    EXPECT_FALSE(LuExportAliasFbx::isInsideClothObject(nullptr));
}

// The camera stands at (1, 2, 3), turned by 20 about y. Layout 0 keeps the position and adds a
// quarter turn, 20 + 90 = 110 about y. In layout 1 the position becomes (-3, -1, 2), and the 20
// moves to z with no quarter turn left on y.
TEST_F(FbxNodeConversion, cameraValuesAndTheTurnOfEachLayout)
{
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        nodes.clear();
        begin(0x1, format, false);
        auto* camera = make<OxBasicCamera>(QStringLiteral("Main Cam"));
        camera->getYRotControl()->setValue(20);
        camera->getXPosControl()->setValue(1);
        camera->getYPosControl()->setValue(2);
        camera->getZPosControl()->setValue(3);
        camera->setClippingPlanes(0.25f, 400);
        exporter.convertNode(camera);
        KFbxNode* node = exported(QStringLiteral("Main Cam"));
        ASSERT_TRUE(node);
        auto* fbxCamera = dynamic_cast<KFbxCamera*>(node->getNodeAttribute());
        ASSERT_TRUE(fbxCamera);
        EXPECT_EQ(fbxCamera->getName(), QStringLiteral("Main Cam"));
        EXPECT_EQ(fbxCamera->findProperty(QStringLiteral("CameraProjectionType")).getInt(), 0);
        // The camera's angle is in radians and FBX gets degrees. The product is taken in float and
        // only then widened; worked out in double it would differ in the last digits and fail the
        // exact comparison.
        EXPECT_DOUBLE_EQ(fbxCamera->findProperty(QStringLiteral("FieldOfView")).getDouble(),
                         double(camera->getFieldOfView() * 57.29578f));
        EXPECT_FLOAT_EQ(float(fbxCamera->findProperty(QStringLiteral("NearPlane")).getDouble()), 0.25f);
        EXPECT_FLOAT_EQ(float(fbxCamera->findProperty(QStringLiteral("FarPlane")).getDouble()), 400.0f);
        EXPECT_FLOAT_EQ(float(fbxCamera->findProperty(QStringLiteral("FocalLength")).getDouble()), camera->getFocalLength());
        // The aspect follows the image size of the render options and not the camera, so the
        // expected size is read from there.
        const QSize image = oxApp->getRenderMgr()->getRenderOptions()->getImageSize();
        EXPECT_EQ(fbxCamera->findProperty(QStringLiteral("AspectRatioMode")).getInt(), 2);
        EXPECT_EQ(fbxCamera->findProperty(QStringLiteral("AspectWidth")).getDouble(), image.width());
        EXPECT_EQ(fbxCamera->findProperty(QStringLiteral("AspectHeight")).getDouble(), image.height());
        const OxVec3 focus = camera->getFocalPoint();
        const KFbxVector4 interest = fbxCamera->findProperty(QStringLiteral("InterestPosition")).getDouble3();
        // The interest point's z equals the scene's own value in both layouts, unlike the node's
        // position, which is turned.
        EXPECT_FLOAT_EQ(float(interest[2]), focus.z);
        const KFbxVector4 r = node->getDefaultR();
        const KFbxVector4 t = node->getDefaultT();
        if (format == 0) {
            EXPECT_NEAR(r[1], 110, 1e-3);
            EXPECT_NEAR(t[0], 1, 1e-6);
            EXPECT_NEAR(t[2], 3, 1e-6);
        } else {
            EXPECT_NEAR(r[2], 20, 1e-3);
            EXPECT_NEAR(r[1], 0, 1e-3);
            EXPECT_NEAR(t[0], -3, 1e-6);
            EXPECT_NEAR(t[1], -1, 1e-6);
            EXPECT_NEAR(t[2], 2, 1e-6);
        }
    }
}

// A light's rotation is joined with a quarter turn. The 20 about y stays in the second place in
// both layouts, while the 90 stands in x for layout 0 and in z for layout 1.
TEST_F(FbxNodeConversion, lightValuesAndTheTurnOfEachLayout)
{
    struct {
        int format;
        KFbxVector4 turned;
    } const layouts[] = {{0, {90, 20, 0}}, {1, {0, 20, 90}}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.format);
        nodes.clear();
        begin(0x2, layout.format, false);
        auto* spot = make<OxSpotLight>(QStringLiteral("Spot"));
        spot->setDiffuseColor(QColor(255, 0, 51));
        spot->setIntensity(1);
        // A light that is off is still exported; its state goes into CastLight.
        spot->setOn(false);
        spot->getSpreadAngleControl()->setValue(35);
        spot->getYRotControl()->setValue(20);
        auto* point = make<OxPointLight>(QStringLiteral("Point"));
        auto* distant = make<OxDistantLight>(QStringLiteral("Sun"));
        // The casts give the three light classes one pointer type, which the braced list needs.
        for (OxNode* light : {static_cast<OxNode*>(spot), static_cast<OxNode*>(point), static_cast<OxNode*>(distant)})
            exporter.convertNode(light);
        // The three kinds share one FBX light class, so LightType is what tells them apart.
        const struct {
            const char* name;
            int type;
        } types[] = {{"Spot", 2}, {"Point", 0}, {"Sun", 1}};
        for (const auto& expected : types) {
            KFbxNode* node = exported(QString::fromLatin1(expected.name));
            ASSERT_TRUE(node) << expected.name;
            auto* light = dynamic_cast<KFbxLight*>(node->getNodeAttribute());
            ASSERT_TRUE(light);
            // Unlike a camera's, a light's attribute has no name; the name is on the node alone.
            EXPECT_TRUE(light->getName().isEmpty());
            EXPECT_EQ(light->findProperty(QStringLiteral("LightType")).getInt(), expected.type) << expected.name;
        }
        auto* light = dynamic_cast<KFbxLight*>(exported(QStringLiteral("Spot"))->getNodeAttribute());
        EXPECT_FALSE(light->findProperty(QStringLiteral("CastLight")).getBool());
        const KFbxVector4 color = light->findProperty(QStringLiteral("Color")).getDouble3();
        // Colour channels go from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2. Intensity is
        // multiplied by 100, and the spread angle goes over unchanged.
        EXPECT_DOUBLE_EQ(color[0], 1.0);
        EXPECT_DOUBLE_EQ(color[1], 0.0);
        EXPECT_DOUBLE_EQ(color[2], 0.2);
        EXPECT_DOUBLE_EQ(light->findProperty(QStringLiteral("Intensity")).getDouble(), 100.0);
        EXPECT_DOUBLE_EQ(light->findProperty(QStringLiteral("ConeAngle")).getDouble(), 35.0);
        const KFbxVector4 r = exported(QStringLiteral("Spot"))->getDefaultR();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(r[i], layout.turned[i], 1e-3) << i;
    }
}

// The general scale multiplies the scale of each axis: x and z are 0.5 and y is 2 * 0.5 = 1. In
// layout 1 the scales change places as the position does but take no minus sign, so (0.5, 1, 0.5)
// becomes (0.5, 0.5, 1).
TEST_F(FbxNodeConversion, thePropTransformOfEachLayout)
{
    auto* prop = make<OxNode>(QStringLiteral("prop"));
    prop->getXPosControl()->setValue(1);
    prop->getYPosControl()->setValue(2);
    prop->getZPosControl()->setValue(3);
    prop->getYScaleControl()->setValue(2);
    prop->getScaleControl()->setValue(0.5f);
    const struct {
        int format;
        KFbxVector4 t, s;
    } layouts[] = {{0, {1, 2, 3}, {0.5, 1, 0.5}}, {1, {-3, -1, 2}, {0.5, 0.5, 1}}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.format);
        begin(0x8, layout.format, false);
        // The node is made by hand because a prop without a mesh gives no FBX node to read back.
        KFbxNode* node = KFbxNode::create(exporter.getRootNode()->getManager(), QStringLiteral("n"));
        exporter.setDefaultTransform(node, prop);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(node->getDefaultT()[i], layout.t[i], 1e-5) << i;
            EXPECT_NEAR(node->getDefaultS()[i], layout.s[i], 1e-5) << i;
        }
        node->destroy();
    }
}

// The offset is the parent bone's origin negated: (1, 2, 3) gives (-1, -2, -3). A node below a
// plain node, a node without a parent and null all give zero, so callers need not check for a bone
// first.
TEST_F(FbxNodeConversion, aNodeBelowABoneIsOffsetByTheBonesOrigin)
{
    auto* figure = make<OxSkeleton>(QStringLiteral("figure"));
    auto* bone = make<OxBone>(QStringLiteral("hand"), figure);
    bone->setOrigin(OxVec3(1, 2, 3));
    auto* held = make<OxNode>(QStringLiteral("held"), bone);
    auto* loose = make<OxNode>(QStringLiteral("loose"), make<OxNode>(QStringLiteral("box")));
    const OxVec3 offset = LuExportAliasFbx::getBoneParentOffset(held);
    EXPECT_EQ(offset.x, -1);
    EXPECT_EQ(offset.y, -2);
    EXPECT_EQ(offset.z, -3);
    for (const OxNode* node :
         {static_cast<const OxNode*>(loose), static_cast<const OxNode*>(figure), static_cast<const OxNode*>(nullptr)}) {
        const OxVec3 none = LuExportAliasFbx::getBoneParentOffset(node);
        // A sum of squares is zero only if all three parts are.
        EXPECT_EQ(none.x * none.x + none.y * none.y + none.z * none.z, 0);
    }
}

// A prop mesh of four vertices with morphs, exported into a mesh attribute made by hand.
class FbxMorphShapes : public FbxExportTest {
protected:
    // Adds a morph whose value is 0 at time 0 and `key` at time 4800, so a key of 0 gives a morph
    // that has deltas but no effect. Vertex indices are passed on without a check, which lets a
    // case add ones outside the mesh.
    OxMorph* addMorph(OxObject* object, const QString& name, std::initializer_list<std::pair<int, OxVec3>> deltas, float key)
    {
        auto* morphDeltas = new OxMorphDeltas(name, 4);
        for (const auto& delta : deltas)
            morphDeltas->addDelta(delta.first, delta.second);
        auto* morph = new OxMorph(morphDeltas);
        morph->setName(name);
        morph->getValueChannel()->setKey(0, 0);
        morph->getValueChannel()->setKey(4800, key);
        object->addModifier(morph);
        return morph;
    }
};

// One of the three morphs becomes a shape. "still" has a delta but its value stays 0, and "empty"
// has a value but no deltas. In "grow", the deltas for vertices 9 and -2 lie outside the four
// vertices and must be skipped, or they would touch memory beyond the control points.
TEST_F(FbxMorphShapes, shapesFollowTheGeometryAndSkipDeltasOutsideIt)
{
    OxPolyMesh geometry;
    for (int i = 0; i < 4; ++i)
        geometry.addVertex(OxVec3(float(i), 0, 0));
    OxObject object(QStringLiteral("thing"));
    addMorph(&object, QStringLiteral("grow"), {{1, {0, 1, 0}}, {3, {0, 0, 2}}, {9, {5, 5, 5}}, {-2, {5, 5, 5}}}, 0.5f);
    addMorph(&object, QStringLiteral("still"), {{1, {0, 1, 0}}}, 0.0f);
    addMorph(&object, QStringLiteral("empty"), {}, 1.0f);
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        begin(0x8, format);
        KFbxSdkManager* manager = exporter.getRootNode()->getManager();
        KFbxNode* node = KFbxNode::create(manager, QStringLiteral("thing"));
        auto* mesh = KFbxMesh::create(manager, QStringLiteral("thing"));
        // The mesh has to be on the node before the export call, which is given only the node and
        // puts the shapes on its mesh.
        node->setNodeAttribute(mesh);
        exporter.exportMorphShapes(node, &object, &geometry);
        ASSERT_EQ(mesh->getShapeCount(), 1);
        EXPECT_EQ(mesh->getShapeName(0), QStringLiteral("grow"));
        const KFbxShape* shape = mesh->getShape(0);
        // A shape holds a position for every vertex of the geometry, moved or not.
        ASSERT_EQ(shape->getControlPointsCount(), 4);
        // Only the deltas are turned; the geometry is used as it is handed over. In layout 1 (0,
        // 1, 0) becomes (0, 0, 1), taking vertex 1 from (1, 0, 0) to (1, 0, 1), and (0, 0, 2)
        // becomes (-2, 0, 0), taking vertex 3 from (3, 0, 0) to (1, 0, 0).
        const KFbxVector4 moved = format == 0 ? KFbxVector4(1, 1, 0) : KFbxVector4(1, 0, 1);
        const KFbxVector4 pushed = format == 0 ? KFbxVector4(3, 0, 2) : KFbxVector4(1, 0, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(float(shape->getControlPointAt(1)[i]), float(moved[i])) << i;
            EXPECT_FLOAT_EQ(float(shape->getControlPointAt(3)[i]), float(pushed[i])) << i;
            // Vertex 2 has no delta and stays at (2, 0, 0) in both layouts.
            EXPECT_FLOAT_EQ(float(shape->getControlPointAt(2)[i]), i == 0 ? 2.0f : 0.0f) << i;
        }
        // The shape carries its own normals, one for each control point.
        EXPECT_EQ(shape->getLayer(0)->getNormals()->getDirectArray().getCount(), 4);
        node->destroy();
    }
}

} // namespace
