/*
 * Tests how a skinned COLLADA node becomes either a figure with bones or a plain mesh node.
 * FigureDocument builds a small document in memory, without a file, and runs OxColladaFigureImport
 * on its skin instance. The import state is shared by the document and the importers: it carries
 * the unit scale and maps document elements to the objects made from them, which is where the
 * tests look up their results. Changes to the document have to be made before importSkinned is
 * called. The joint parameter importer is also tested by itself, and the last test covers a
 * skeleton nested too deeply.
 */
#include "colladaimportfixture.h"
#include "oxbone.h"
#include "oxcolladafigureimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladajointparamimport.h"
#include "oxcolladanodeimport.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxquat.h"
#include "oxreaderror.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <QtMath>

namespace {

// Two triangles in metres: one in the face group "hip" at height 0, one in
// "chest" at height 1 cm.
void fillTwoGroupGeometry(ICioGeometry* geometry)
{
    // Adds six vertices, three per height. The second triangle starts at (0, 0.01, 0), which is 1
    // cm above the first once the importer has scaled it.
    for (float y : {0.0f, 0.01f}) {
        for (const OxVec3& v : {OxVec3(0, y, 0), OxVec3(0.01f, y, 0), OxVec3(0, y + 0.01f, 0)}) {
            geometry->GetPositions()->AddValue(v.x, v.y, v.z);
            geometry->GetNormals()->AddValue(0, 0, 1);
            geometry->GetUVs()->AddValue(v.x, v.y);
        }
    }
    CioSmartPtr<ICioPolygons> polygons;
    geometry->CreatePolygons(polygons.Slot());
    const char* groups[] = {"hip", "chest"};
    for (int face = 0; face < 2; ++face) {
        const int first = face * 3;
        // Each corner takes three indices, for position, normal and UV. They are equal because the
        // three arrays were filled in step. For face 1, first is 3 and the list reads
        // 3,3,3,4,4,4,5,5,5.
        const int corners[] = {first, first, first, first + 1, first + 1, first + 1, first + 2, first + 2, first + 2};
        polygons->AddPolygon(3, corners);
        // The group names equal the joint ids made in FigureDocument. That match is what lets the
        // importer give each bone its own triangle.
        polygons->AddPolygonToFacetGroup(polygons->AddFacetGroup(groups[face]), face);
    }
}

// Creates the rig on first use. Calling it on a node therefore turns that node into a rigged one,
// which the tests for roots without a rig must avoid.
CioSmartPtr<ICioPoserRig> rigOf(ICioNode* node)
{
    CioSmartPtr<ICioPoserRig> rig;
    node->GetOrCreatePoserRig(rig.Slot());
    return rig;
}

CioSmartPtr<ICioNode> child(ICioNode* parent, const char* id, bool joint)
{
    CioSmartPtr<ICioNode> made;
    parent->CreateChild(id, made.Slot());
    if (joint)
        made->SetJoint(1);
    return made;
}

// A document in metres: the skeleton root "Fig" (rig centre 1 cm along X) with
// the joints "hip" and, below it, "chest", and the non-joint child "prop";
// the node "Fig-skin" skins a geometry onto it.
struct FigureDocument {
    // The flags select what the importer sees: the number of skeleton roots, whether the nodes
    // carry rigs, whether the root's rig asks to be applied, and whether the skin names its
    // geometry. Without rigged, applyRig has no effect on the first root.
    FigureDocument(int roots, bool rigged, bool applyRig, bool withGeometry = true)
    {
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        scene->CreateNode("Fig", root.Slot());
        hip = child(root, "hip", true);
        chest = child(hip, "chest", true);
        prop = child(root, "prop", false);
        if (rigged) {
            CioSmartPtr<ICioPoserRig> rig = rigOf(root);
            // One centimetre in the document's metres. It shows up after import as a shift of 1
            // along X in the first vertex.
            rig->SetOrigin(0.01f, 0, 0);
            rig->SetApplyRig(applyRig);
            rigOf(hip)->SetOrientation(10, 20, 30);
            rigOf(chest)->SetIkTarget(true);
        }
        CioSmartPtr<ICioGeometry> geometry;
        document->CreateGeometry("Fig-geom", geometry.Slot());
        fillTwoGroupGeometry(geometry);
        document->CreateSkin("Fig-skin-controller", skin.Slot());
        // The geometry is created in the document either way. Leaving out this link is what makes
        // a skin without a mesh.
        if (withGeometry)
            skin->SetGeometryTarget(geometry);
        scene->CreateNode("Fig-skin", skinned.Slot());
        skinned->CreateSkinInstance(instance.Slot());
        instance->SetSkin(skin);
        instance->AddSkeletonRoot(root);
        if (roots > 1) {
            CioSmartPtr<ICioNode> other;
            scene->CreateNode("Other", other.Slot());
            // The second root asks for a figure too, so when the importer declines, the reason is
            // the number of roots and not a missing rig.
            rigOf(other)->SetApplyRig(true);
            instance->AddSkeletonRoot(other);
        }
        state.document = document;
        // Document units to scene units, metres to centimetres: a coordinate of 0.01 is imported
        // as 1.
        state.unitScale = 100.0;
    }
    // The nodes made by an import are discarded along with the document, so one case of a test
    // leaves nothing behind for the next.
    ~FigureDocument() { state.discardCreatedNodes(); }

    // The importer object is temporary. What it produces stays in state and sceneRoots, which
    // outlive the call and which the tests inspect.
    OxNode* importSkinned() { return OxColladaFigureImport(state, sceneRoots).importSkinnedNode(instance, skinned); }

    CioSmartPtr<ICioDocument> document;
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> root, hip, chest, prop, skinned;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    OxColladaImportData state;
    // QPointer becomes null when its node is deleted, so the list holds no dangling pointers after
    // the created nodes are discarded.
    QList<QPointer<OxNode>> sceneRoots;
};

// Returns (-99, -99, -99) when the node, its object, its shape or the geometry is missing. No
// expected vertex has that value, so the comparison fails cleanly instead of reading through a
// null pointer.
OxVec3 firstVertex(const OxNode* node)
{
    const OxShape* shape = node && node->getObject() ? node->getObject()->getShape(0) : nullptr;
    return shape && shape->getGeometry() ? shape->getGeometry()->getVerticesPtr()[0] : OxVec3(-99, -99, -99);
}

class ColladaFigureImportTest : public ColladaImportFixture {};

// A figure needs exactly one skeleton root, a rig on it, and apply_rig set. Each of the last three
// rows breaks one of these conditions.
TEST_F(ColladaFigureImportTest, MakesAFigureOnlyFromOneRootWhoseRigAsksForIt)
{
    // The offset is the expected X of the first vertex. The second row still has 1 although no
    // figure is made: the rig's centre moves the mesh even when the rig is not applied.
    const struct {
        const char* name;
        int roots;
        bool rigged, applyRig, figure;
        float offset;
    } cases[] = {
        {"one rigged root", 1, true, true, true, 1.0f},
        {"apply_rig false", 1, true, false, false, 1.0f},
        {"root without rig", 1, false, true, false, 0.0f},
        {"two rigged roots", 2, true, true, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh document and import state, so lookups cannot find nodes of the row
        // before.
        FigureDocument doc(c.roots, c.rigged, c.applyRig);
        OxNode* made = doc.importSkinned();
        ASSERT_TRUE(made);
        EXPECT_EQ(bool(qobject_cast<OxSkeleton*>(made)), c.figure);
        if (c.figure) {
            // The figure is registered under its skeleton root, the skinned node gets nothing.
            EXPECT_EQ(doc.state.findImportedNode(doc.root), made);
            EXPECT_EQ(doc.state.findImportedNode(doc.skinned), nullptr);
            auto* hip = qobject_cast<OxBone*>(doc.state.findImportedNode(doc.hip));
            ASSERT_TRUE(hip);
            EXPECT_EQ(hip->getNodeParent(), made);
            // Three of the six vertices: the bone holds just the triangle of its own face group.
            // The plain node further down keeps all six.
            EXPECT_EQ(hip->getObject()->getShape(0)->getGeometry()->getNumVertices(), 3);
            EXPECT_EQ(firstVertex(hip), OxVec3(c.offset, 0, 0));
            continue;
        }
        // A plain node with the whole mesh, registered under the skinned node, named after it.
        EXPECT_EQ(doc.state.findImportedNode(doc.skinned), made);
        // The joints are not turned into nodes of their own when no figure is made.
        EXPECT_EQ(doc.state.findImportedNode(doc.hip), nullptr);
        EXPECT_EQ(made->getName(), QStringLiteral("Fig-skin"));
        const OxShape* whole = made->getObject()->getShape(0);
        EXPECT_EQ(whole->getName(), QStringLiteral("Fig-skin"));
        EXPECT_EQ(whole->getGeometry()->getNumVertices(), 6);
        EXPECT_EQ(firstVertex(made), OxVec3(c.offset, 0, 0));
    }
}

TEST_F(ColladaFigureImportTest, BuildsBonesWithPartsJointsOrientationAndChildren)
{
    FigureDocument doc(1, true, true);
    CioSmartPtr<ICioPoserJoint> bend;
    // The joint goes onto the hip's existing rig and has to be there before the import, which
    // reads the rig while it builds the bone.
    rigOf(doc.hip)->CreateJoint("bend", bend.Slot());
    bend->SetType(OxColladaJointParamImport::Bend);
    auto* skeleton = qobject_cast<OxSkeleton*>(doc.importSkinned());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getName(), QStringLiteral("Fig"));
    auto* hip = qobject_cast<OxBone*>(doc.state.findImportedNode(doc.hip));
    auto* chest = qobject_cast<OxBone*>(doc.state.findImportedNode(doc.chest));
    ASSERT_TRUE(hip && chest);
    EXPECT_EQ(chest->getNodeParent(), hip);
    // A part's shape is named after the figure and the bone, joined by an underscore.
    EXPECT_EQ(hip->getObject()->getShape(0)->getName(), QStringLiteral("Fig_hip"));
    EXPECT_EQ(chest->getObject()->getShape(0)->getName(), QStringLiteral("Fig_chest"));

    // The orientation is the rig's, in degrees about X, Y, Z.
    OxQuat expected;
    expected.setValue(OxRotationOrder(OxRotationOrder::XYZ),
                      OxVec3(qDegreesToRadians(10.0f), qDegreesToRadians(20.0f), qDegreesToRadians(30.0f)));
    OxVec3 radians;
    // Read back in XYZ order, as the same rotation gives other angles in another order. The
    // comparison has a tolerance because the values pass through a quaternion.
    hip->getOrientation().getValue(OxRotationOrder(OxRotationOrder::XYZ), radians);
    EXPECT_NEAR(qRadiansToDegrees(radians.x), 10.0f, 1e-3f);
    EXPECT_NEAR(qRadiansToDegrees(radians.y), 20.0f, 1e-3f);
    EXPECT_NEAR(qRadiansToDegrees(radians.z), 30.0f, 1e-3f);

    OxPoserJoint* joint = OxPoserJoint::findJoint(hip);
    ASSERT_TRUE(joint);
    ASSERT_EQ(joint->getNumParams(), 1);
    EXPECT_EQ(joint->getParam(0)->getName(), QStringLiteral("bend"));
    EXPECT_TRUE(chest->findDataItem(QStringLiteral("PoserIKTarget")));
    // The flag was set on the chest's rig alone, so it must not spread to the parent bone.
    EXPECT_FALSE(hip->findDataItem(QStringLiteral("PoserIKTarget")));

    // The non-joint child of the root stands on its own.
    OxNode* prop = doc.state.findImportedNode(doc.prop);
    ASSERT_TRUE(prop);
    EXPECT_FALSE(prop->getNodeParent());
    // The prop was a child of the root in the document. As it is no joint, it leaves the figure
    // and is listed as a scene root next to it.
    EXPECT_TRUE(doc.sceneRoots.contains(prop));
    EXPECT_TRUE(doc.sceneRoots.contains(skeleton));
}

TEST_F(ColladaFigureImportTest, AddsWeldsAndIKChainsBetweenImportedBones)
{
    FigureDocument doc(1, true, true);
    doc.skin->AddWeld(doc.chest, doc.hip);
    // The prop is imported as a node but not as a bone, so this second weld has one end that
    // cannot be used.
    doc.skin->AddWeld(doc.chest, doc.prop);
    CioSmartPtr<ICioPoserIKChain> chain;
    ASSERT_EQ(doc.skin->CreateIKChain(chain.Slot()), CIO_OK);
    chain->SetLabel("arm");
    chain->SetActive(true);
    chain->SetGoal(doc.chest);
    chain->AddLink(doc.hip, 0.5f);
    // The goal bone is also a link here, which the importer must accept: both links are expected
    // below.
    chain->AddLink(doc.chest, 1.0f);

    auto* skeleton = qobject_cast<OxSkeleton*>(doc.importSkinned());
    ASSERT_TRUE(skeleton);
    OxNode* hip = doc.state.findImportedNode(doc.hip);
    OxNode* chest = doc.state.findImportedNode(doc.chest);
    // The pair with a node that is no bone is dropped.
    ASSERT_EQ(skeleton->getNumWelds(), 1);
    EXPECT_EQ(skeleton->getWeld(0)->getWeldBone(), chest);
    EXPECT_EQ(skeleton->getWeld(0)->getTargetBone(), hip);
    auto* chains = qobject_cast<OxPoserIKChains*>(skeleton->findDataItem(QStringLiteral("PoserIKChains")));
    // The chains are kept as a data item on the skeleton and found by name. Links keep the
    // document's order, so link 0 is the hip with its weight of 0.5.
    ASSERT_TRUE(chains);
    ASSERT_EQ(chains->getNumChains(), 1);
    const OxPoserIKChain* made = chains->getChain(0);
    EXPECT_EQ(made->getLabel(), QStringLiteral("arm"));
    EXPECT_TRUE(made->isActive());
    EXPECT_EQ(made->getGoal(), chest);
    ASSERT_EQ(made->getNumLinks(), 2);
    EXPECT_EQ(made->getLink(0), hip);
    EXPECT_FLOAT_EQ(made->getLinkWeight(0), 0.5f);
}

TEST_F(ColladaFigureImportTest, MakesNothingWithoutAShape)
{
    // The skin names no geometry.
    FigureDocument doc(1, true, true, false);
    // Nothing may be left over either: no registered objects and no scene roots, although the
    // document holds a complete, rigged skeleton.
    EXPECT_FALSE(doc.importSkinned());
    EXPECT_TRUE(doc.state.createdObjects.empty());
    EXPECT_TRUE(doc.sceneRoots.isEmpty());
}

TEST_F(ColladaFigureImportTest, ReadsJointParametersInCentimetresAndRegistersThem)
{
    // No figure is imported here. The document supplies a node for the rig and the unit scale of
    // 100, and the parameter importer is called directly.
    FigureDocument doc(1, false, false);
    CioSmartPtr<ICioPoserRig> rig = rigOf(doc.hip);
    // The first three kinds are supported and have the values 0, 1 and 2, so the names made from
    // them below match the parameter's index.
    const int kinds[] = {OxColladaJointParamImport::Twist, OxColladaJointParamImport::Bend,
                         OxColladaJointParamImport::SmoothScale, 3, 4};
    std::vector<CioSmartPtr<ICioPoserJoint>> joints;
    // All joints get the same full set of values, whatever their kind. Each parameter type is then
    // checked for the values that concern it.
    for (int kind : kinds) {
        CioSmartPtr<ICioPoserJoint> joint;
        ASSERT_EQ(rig->CreateJoint(QByteArray::number(kind).prepend("kind").constData(), joint.Slot()), CIO_OK);
        joint->SetType(kind);
        joint->SetAxis(2);
        joint->SetFlipped(true);
        joint->SetApplyMatrix(true);
        joint->SetTwistStart(0.1f);
        joint->SetTwistEnd(0.2f);
        joint->SetApplyTwist(true);
        joint->SetApplyAngles(false);
        joint->SetApplyBulges(true);
        joint->SetAngles(10, 20, 30, 40);
        joint->SetBulges(0.01f, 0.02f, 0.03f, 0.04f);
        joint->SetApplyScaleZone(false);
        joint->SetScaleZone(0.1f, 0.2f, 0.3f, 0.4f);
        // The translation is in the fourth row. Scaled by 100, the 2 on the diagonal becomes 200
        // and the 0.5 becomes 50.
        float matrix[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0.5f, 0, 0, 1};
        joint->SetStaticMatrix(matrix);
        // The same array is reused with a diagonal of 1, so the dynamic matrix is expected to give
        // 100. A mix-up of the two matrices would show.
        matrix[0] = matrix[5] = matrix[10] = 1;
        joint->SetDynamicMatrix(matrix);
        joints.push_back(joint);
    }
    OxPoserJoint target;
    OxColladaJointParamImport(doc.state).importJointParams(rig, &target);
    // Curves and unknown kinds add nothing.
    ASSERT_EQ(target.getNumParams(), 3);
    for (int i = 0; i < 3; ++i) {
        OxPoserJointParam* param = target.getParam(i);
        SCOPED_TRACE(param->getName().toStdString());
        EXPECT_EQ(param->getName(), QStringLiteral("kind%1").arg(i));
        EXPECT_EQ(param->getAxis(), 2);
        EXPECT_TRUE(param->isFlipped());
        EXPECT_TRUE(param->applyMatrices());
        // Lengths in metres become centimetres, the translation included.
        EXPECT_FLOAT_EQ(param->getStaticMatrix()(0, 0), 200.0f);
        EXPECT_FLOAT_EQ(param->getStaticMatrix()(3, 0), 50.0f);
        EXPECT_FLOAT_EQ(param->getDynamicMatrix()(1, 1), 100.0f);
        // Parameters are registered under their document joint. The vector keeps the joints alive,
        // so the pointers used as keys stay valid.
        EXPECT_EQ(doc.state.createdObjects[static_cast<ICioPoserJoint*>(joints[size_t(i)])], param);
    }
    EXPECT_FALSE(doc.state.createdObjects.count(static_cast<ICioPoserJoint*>(joints[3])));
    EXPECT_FALSE(doc.state.createdObjects.count(static_cast<ICioPoserJoint*>(joints[4])));

    auto* twist = qobject_cast<OxPoserTwistParam*>(target.getParam(0));
    ASSERT_TRUE(twist);
    EXPECT_TRUE(twist->applyBlend());
    EXPECT_FLOAT_EQ(twist->getStart(), 10.0f);
    EXPECT_FLOAT_EQ(twist->getEnd(), 20.0f);

    auto* bend = qobject_cast<OxPoserBendParam*>(target.getParam(1));
    ASSERT_TRUE(bend);
    EXPECT_FALSE(bend->applyAngles());
    EXPECT_TRUE(bend->applyBulges());
    // Angles are not lengths and keep their values, while the bulges are scaled: 0.01 becomes 1
    // and 0.04 becomes 4.
    EXPECT_FLOAT_EQ(bend->getStaticA(), 10.0f);
    EXPECT_FLOAT_EQ(bend->getStaticD(), 40.0f);
    EXPECT_FLOAT_EQ(bend->getPosLeftBulge(), 1.0f);
    EXPECT_FLOAT_EQ(bend->getNegRightBulge(), 4.0f);

    auto* scale = qobject_cast<OxPoserSmoothScale*>(target.getParam(2));
    ASSERT_TRUE(scale);
    EXPECT_FALSE(scale->applyZones());
    // The document lists the low end before the low start.
    EXPECT_FLOAT_EQ(scale->getLowEnd(), 10.0f);
    EXPECT_FLOAT_EQ(scale->getLowStart(), 20.0f);
    EXPECT_FLOAT_EQ(scale->getHighStart(), 30.0f);
    EXPECT_FLOAT_EQ(scale->getHighEnd(), 40.0f);
}

TEST_F(ColladaFigureImportTest, RefusesJointsNestedBeyondTheLimit)
{
    FigureDocument doc(1, true, true);
    CioSmartPtr<ICioNode> last = doc.chest;
    // Hip and chest already sit below the root, so adding kMaxDepth more joints in one line surely
    // passes the limit.
    for (int i = 0; i < OxColladaFigureImport::kMaxDepth; ++i)
        last = child(last, QByteArray::number(i).prepend("j").constData(), true);
    EXPECT_THROW(doc.importSkinned(), OxReadError);
    // What was made so far is registered, so that the failed read discards it.
    EXPECT_TRUE(doc.state.findImportedNode(doc.hip));
    // The destructor will call this again. The second call finds nothing left to discard.
    doc.state.discardCreatedNodes();
    EXPECT_TRUE(doc.state.createdObjects.empty());
}

} // namespace
