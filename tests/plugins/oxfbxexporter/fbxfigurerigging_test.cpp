// Figures rigged by the FBX exporter: bone nodes, skin clusters from the
// joint weights, rest and bind poses, morph shapes and locked conformers,
// checked in the kit's scene and in the file as assimp reads it.
#include "blenderimport.h"
#include "fbxexportfixture.h"
#include "fbxoutsidereaders.h"
#include "fbxskinning.h"
#include "fbxtestfigure.h"
#include "kfbxshape.h"
#include "lufiguremesh.h"
#include "luoptionsdlg.h"
#include "oxmorphtreeclicks.h"
#include "oxmorphtreepage.h"

#include "kfbxcluster.h"
#include "kfbxgeometry.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxscene.h"
#include "kfbxskin.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTabWidget>
#include <QTreeWidget>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stacked bones of 2 x 2 quads with their joints at their bottom centres;
// bone1's X bend fades out between 0.25 and 0.75 from its joint.
OxSkeleton* riggedFigure(const QString& name, int boneCount = 3)
{
    OxSkeleton* figure = FbxTestFigure::stackedFigure(name, boneCount, 2, 2);
    figure->setLabel(name);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    // Relies on getAllBones() listing the bones from the bottom up, so that the index is also the
    // height of the joint. A figure needs at least two bones, as bones[1] gets the bend.
    for (int b = 0; b < bones.size(); ++b)
        FbxTestFigure::placeJoint(bones[b], OxVec3(0.5f, float(b), 0));
    OxBone* chest = bones[1];
    auto* joint = new OxPoserJoint(QStringLiteral("joint"));
    auto* bend = new OxPoserBendParam(chest->getXRotControl(), 0);
    // A sphere is a scaled unit matrix moved to the bone's origin, so the joints must be placed
    // before this runs.
    const auto sphere = [chest](float radius) {
        OxMatrix4 m = OxMatrix4::scaling(OxVec3(radius, radius, radius));
        m.setTrans(chest->getOrigin());
        return m;
    };
    // The outer sphere goes first. The vertex (0.5, 1.5) lies 0.5 from the joint at (0.5, 1),
    // halfway between the two radii, which gives the bend's share of 0.5 there.
    bend->setMatrices(sphere(0.75f), sphere(0.25f));
    joint->addJointParam(bend);
    chest->getObject()->addModifier(joint);
    return figure;
}

// A shirt of two bones, a little in front of the figure, that conforms to its bone0 and bone1.
OxSkeleton* conformingShirt(OxSkeleton* figure)
{
    auto* shirt = new OxSkeleton(QStringLiteral("Shirt"));
    shirt->setLabel(QStringLiteral("Shirt"));
    auto* cloth = new OxDefaultMaterial(QStringLiteral("Cloth"));
    OxNode* parent = shirt;
    for (int b = 0; b < 2; ++b) {
        const QString name = QStringLiteral("bone%1").arg(b);
        // The figure must have bones of these names, as the followed bone's origin is read just
        // below. The shirt's bones take the same names, so a test can tell them apart only by the
        // figure number in the file's names.
        OxBone* followed = figure->findBone(name);
        OxBone* bone = FbxTestFigure::addBone(parent, name, FbxTestFigure::gridMesh(0, 1, b, b + 1, 1, 1, 0.1f), {cloth});
        // The shirt's joints stand exactly on those they follow; only its surface lies 0.1 in
        // front.
        FbxTestFigure::placeJoint(bone, followed->getOrigin());
        bone->setFollowBone(followed);
        parent = bone;
    }
    shirt->setFollowTarget(figure);
    return shirt;
}

// The share of bone1 at its vertex (0.5, 1.5): its bend's 0.5 (as 16 bits) with the Y and Z fakes' 1.
const double ChestShare = (16383.0 / 32767.0 + 2.0) / 3.0;

OxMorph* addMorph(OxBone* bone, const QString& name, int vertex, const OxVec3& delta)
{
    auto* deltas = new OxMorphDeltas(name);
    // `vertex` counts within the bone's own mesh, not within the welded figure.
    deltas->addDelta(vertex, delta);
    auto* morph = new OxMorph(deltas);
    morph->setName(name);
    bone->getObject()->addModifier(morph);
    return morph;
}

// Tests here convert figures directly and look into the kit's scene, without writing a file. The
// lookups below return null or 0 for what they do not find, so a test can also check that
// something is absent.
class FbxFigureRigging : public FbxExportTest {
protected:
    OxSkeleton* figure(const QString& name)
    {
        OxSkeleton* made = riggedFigure(name);
        FbxTestFigure::own(made, nodes);
        return made;
    }
    KFbxNode* boneNode(const QString& name) const
    {
        const LuNodeXrefList& xref = exporter.getNodeXref();
        // Entries without an FBX node are passed over, and the first one with the name wins. Names
        // are compared whole, so "bone1" does not find "bone1 (2)".
        for (int i = 0; i < xref.count(); ++i)
            if (xref.at(i)->fbxNode && xref.at(i)->fbxNode->getName() == name)
                return xref.at(i)->fbxNode;
        return nullptr;
    }
    static KFbxSkin* skinOf(KFbxNode* meshNode)
    {
        // A missing node and an attribute that is no geometry both end up as null, so callers need
        // no check of their own before asking for the skin.
        auto* mesh = meshNode ? dynamic_cast<KFbxGeometry*>(meshNode->getNodeAttribute()) : nullptr;
        return mesh ? mesh->getFirstSkin() : nullptr;
    }
    static double weightAt(const KFbxCluster* cluster, int vertex)
    {
        for (int i = 0; i < cluster->getControlPointIndicesCount(); ++i)
            if (cluster->getControlPointIndex(i) == vertex)
                return cluster->getControlPointWeight(i);
        // A vertex that the cluster does not list weighs 0, the same as one listed with 0. Where
        // that matters, the number of listed points is checked as well.
        return 0;
    }
};

TEST_F(FbxFigureRigging, bonesClustersAndPosesFollowTheOptions)
{
    const struct {
        const char* name;
        unsigned figureComponents;
        int figRigWeight;
        // Bit 0x8 of the components turns the rigging on. Without weights, each vertex counts
        // fully for its bone; the last case repeats the first one in the other layout.
        int fileFormat;
    } cases[] = {
        {"rigged", 0xFFFF, 1, 0}, {"no rigging", 0xFFFF & ~0x8u, 1, 0}, {"no weights", 0xFFFF, 0, 0}, {"turned", 0xFFFF, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The figure of the last round goes before the exporter begins anew.
        nodes.clear();
        begin(0x4, c.fileFormat, false);
        options().setFigureComponents(c.figureComponents);
        options().setFigRigWeight(c.figRigWeight);
        OxSkeleton* fig = figure(QStringLiteral("Fig"));
        EXPECT_EQ(exporter.convertNode(fig), 1);
        KFbxNode* meshNode = exported(QStringLiteral("Fig"));
        ASSERT_TRUE(meshNode);
        KFbxSkin* skin = skinOf(meshNode);
        // The exporter keeps counting rigged figures: from the second on, bone names carry the number.
        const auto named = [this](const char* bone) {
            // The count is read when the name is asked for, so this gives the right number only
            // after convertNode() has counted the figure.
            const int count = exporter.getFigureCount();
            return boneNode(QLatin1String(bone) + (count > 1 ? QStringLiteral(" (%1)").arg(count) : QString()));
        };
        KFbxNode* chest = named("bone1");
        // Without rigging the figure is a plain mesh: no skin, no bone nodes and nothing below it.
        // The later checks all read the skin, so this case ends here.
        if (!(c.figureComponents & 0x8)) {
            EXPECT_FALSE(skin);
            EXPECT_FALSE(chest);
            EXPECT_EQ(meshNode->getChildCount(), 0);
            continue;
        }
        ASSERT_TRUE(skin);
        ASSERT_EQ(skin->getClusterCount(), 3);
        EXPECT_EQ(skin->getName(), QStringLiteral("Skin"));
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->getParent(), named("bone0"));
        // The bone tree stands beside the mesh below "Fbx_Root".
        EXPECT_EQ(named("bone0")->getParent(), exporter.getRootNode());
        // bone1's offset from bone0, in the file's axes.
        const KFbxVector4 t = chest->getDefaultT();
        // The joints lie 1 apart in y. The turned layout takes (x, y, z) to (-z, -x, y), so the
        // offset (0, 1, 0) becomes (0, 0, 1).
        EXPECT_NEAR(c.fileFormat ? -t[1] : t[1], c.fileFormat ? 0.0 : 1.0, 1e-6);
        EXPECT_NEAR(c.fileFormat ? t[2] : 0.0, c.fileFormat ? 1.0 : 0.0, 1e-6);
        EXPECT_EQ(chest->getRotationOrder(KFbxNode::eSOURCE_SET), 0);
        // The turned layout keeps the kit's rotation limits; the standard one opens them to +-360.
        EXPECT_EQ(chest->getRotationMax()[0], c.fileFormat ? exporter.getRootNode()->getRotationMax()[0] : 360.0);
        // The layout is part of the loop's condition, so the standard one skips these checks.
        for (int k = 0; c.fileFormat && k < 3; ++k)
            EXPECT_EQ(chest->getPreRotation(KFbxNode::eSOURCE_SET)[k], 0.0);
        // Welded: 3 x 9 vertices less two seams of 3; bone1's middle vertex is the figure's 9 + 4 - 3.
        const int middle = 10;
        const KFbxCluster* chestCluster = skin->getCluster(1);
        const KFbxCluster* hipCluster = skin->getCluster(0);
        EXPECT_EQ(chestCluster->getLink(), chest);
        if (c.figRigWeight) {
            // The share is (0.49998 + 2) / 3, about 0.8333, and bone0 as the parent takes the
            // remaining 0.1667.
            EXPECT_NEAR(weightAt(chestCluster, middle), ChestShare, 1e-5);
            EXPECT_NEAR(weightAt(hipCluster, middle), 1.0 - ChestShare, 1e-4);
        } else {
            EXPECT_EQ(weightAt(chestCluster, middle), 1.0);
            EXPECT_EQ(weightAt(hipCluster, middle), 0.0);
            // bone1's welded bottom row resolves to bone0's vertices and counts for both bones.
            EXPECT_EQ(chestCluster->getControlPointIndicesCount(), 9);
            // Vertex 7 is the middle of the seam row 6 to 8. These 3 and the 6 vertices above them
            // make up the 9 points of bone1.
            EXPECT_EQ(weightAt(hipCluster, 7), 1.0);
        }
        KFbxPose* rest = exporter.getRestPose();
        ASSERT_TRUE(rest);
        EXPECT_EQ(rest->getName(), QStringLiteral("Fig_Skel-RestPose"));
        // The rest pose lists the three bones and not the mesh, whereas the bind pose below has to
        // hold both.
        EXPECT_EQ(rest->getCount(), 3);
        KFbxPose* bind = nullptr;
        // The scene holds poses of both kinds, so the bind pose is found by its flag and not by
        // its position.
        for (int p = 0; p < exporter.getScene()->getPoseCount(); ++p)
            if (exporter.getScene()->getPose(p)->isBindPose())
                bind = exporter.getScene()->getPose(p);
        ASSERT_TRUE(bind);
        EXPECT_EQ(bind->getName(), QStringLiteral("Fig-BindPose"));
        EXPECT_TRUE(bind->contains(meshNode));
        EXPECT_TRUE(bind->contains(chest));
    }
}

TEST_F(FbxFigureRigging, propsGoBelowTheirBoneOrTheMeshAndTwoRootBonesStandBesideIt)
{
    begin(0x4, 0, false);
    OxSkeleton* fig = figure(QStringLiteral("Fig"));
    const auto prop = [this](OxNode* parent, const QString& name) {
        auto* made = new OxNode(name);
        made->setLabel(name);
        // Props are plain nodes with a mesh and no bone, so they move with their parent node and
        // are not skinned.
        made->setObject(oxtest::makeMeshObject(name, name, FbxTestFigure::gridMesh(3, 4, 0, 1, 1, 1), {}));
        parent->addNodeChild(made);
        nodes.emplace_back(made);
    };
    prop(fig->findBone(QStringLiteral("bone1")), QStringLiteral("Hat"));
    prop(fig, QStringLiteral("Bag"));
    // Hung directly below the figure, this is a second root bone beside bone0.
    OxBone* tail = FbxTestFigure::addBone(fig, QStringLiteral("tail"), FbxTestFigure::gridMesh(5, 6, 0, 1, 1, 1), {});
    nodes.emplace_back(tail);
    exporter.convertNode(fig);
    KFbxNode* meshNode = exported(QStringLiteral("Fig"));
    ASSERT_TRUE(meshNode);
    KFbxNode* hat = nullptr;
    KFbxNode* chest = boneNode(QStringLiteral("bone1"));
    ASSERT_TRUE(chest);
    // Only direct children are searched, which proves that the hat hangs on bone1 itself and not
    // somewhere deeper.
    for (int i = 0; i < chest->getChildCount(); ++i)
        if (chest->getChild(i)->getName() == QStringLiteral("Hat"))
            hat = chest->getChild(i);
    EXPECT_TRUE(hat);
    // The bag is the mesh's only child, so neither root bone was put below it.
    ASSERT_EQ(meshNode->getChildCount(), 1);
    EXPECT_EQ(meshNode->getChild(0)->getName(), QStringLiteral("Bag"));
    EXPECT_EQ(boneNode(QStringLiteral("bone0"))->getParent(), exporter.getRootNode());
    EXPECT_EQ(boneNode(QStringLiteral("tail"))->getParent(), exporter.getRootNode());
    // Three stacked bones and the tail; the props add no cluster.
    EXPECT_EQ(skinOf(meshNode)->getClusterCount(), 4);
}

TEST_F(FbxFigureRigging, theSecondRiggedFigureNamesItsBonesWithItsNumber)
{
    begin(0x4, 0, false);
    // Both figures go through one exporter with no new begin() between them, as the number comes
    // from its running count. The first figure keeps the plain names.
    exporter.convertNode(figure(QStringLiteral("One")));
    exporter.convertNode(figure(QStringLiteral("Two")));
    EXPECT_TRUE(boneNode(QStringLiteral("bone1")));
    EXPECT_TRUE(boneNode(QStringLiteral("bone1 (2)")));
    EXPECT_EQ(exporter.getFigureCount(), 2);
}

TEST_F(FbxFigureRigging, morphShapesHoldEveryVertexAndTurnWithTheLayout)
{
    for (int fileFormat : {0, 1}) {
        SCOPED_TRACE(fileFormat);
        nodes.clear();
        begin(0x4, fileFormat, false);
        OxSkeleton* fig = figure(QStringLiteral("Fig"));
        OxMorph* smile = addMorph(fig->findBone(QStringLiteral("bone2")), QStringLiteral("Smile"), 4, OxVec3(1, 2, 3));
        // A morph without deltas is handed over for export as well and must leave no shape, which
        // is why one shape is expected below for two morphs.
        OxMorph* empty = new OxMorph(new OxMorphDeltas(QStringLiteral("Empty")));
        empty->setName(QStringLiteral("Empty"));
        fig->findBone(QStringLiteral("bone2"))->getObject()->addModifier(empty);
        options().setExportMorphs({smile, empty});
        exporter.convertNode(fig);
        auto* mesh = dynamic_cast<KFbxGeometry*>(exported(QStringLiteral("Fig"))->getNodeAttribute());
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->getShapeCount(), 1);
        EXPECT_EQ(mesh->getShapeName(0), QStringLiteral("Smile"));
        const KFbxShape* shape = mesh->getShape(0);
        // Three bones of 9 vertices less two seams of 3. The shape holds all 21 although the morph
        // moves a single one.
        ASSERT_EQ(shape->getControlPointsCount(), 21);
        // bone2's vertex 4 (0.5, 2.5, 0) is the figure's 18 + 4 - 6.
        const KFbxVector4 base = static_cast<KFbxGeometryBase*>(mesh)->getControlPointAt(16);
        // A shape stores positions and not offsets, so the delta is the difference from the mesh's
        // own point.
        const KFbxVector4 target = shape->getControlPointAt(16);
        // Turned as the points are, (x, y, z) to (-z, -x, y): (1, 2, 3) becomes (-3, -1, 2).
        const KFbxVector4 delta = fileFormat ? KFbxVector4(-3, -1, 2) : KFbxVector4(1, 2, 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(target[k] - base[k], delta[k], 1e-5) << k;
        // A vertex that the morph leaves alone repeats its base position and is not 0.
        EXPECT_EQ(shape->getControlPointAt(0)[1], static_cast<KFbxGeometryBase*>(mesh)->getControlPointAt(0)[1]);
    }
}

TEST_F(FbxFigureRigging, lockedConformersSkinToTheBonesTheyFollow)
{
    begin(0x4, 0, false);
    OxSkeleton* fig = figure(QStringLiteral("Fig"));
    OxSkeleton* shirt = conformingShirt(fig);
    FbxTestFigure::own(shirt, nodes);
    OxBone* upper = shirt->findBone(QStringLiteral("bone1"));
    // The figure goes first, so the shirt is the second one and its bones carry the number 2.
    exporter.convertNode(fig);
    exporter.convertNode(shirt);
    KFbxNode* shirtBone = boneNode(QStringLiteral("bone1 (2)"));
    // The shirt's own bone has to exist at this point, or its absence after removeUnusedBones()
    // would prove nothing.
    ASSERT_TRUE(shirtBone);
    exporter.removeUnusedBones();
    KFbxSkin* skin = skinOf(exported(QStringLiteral("Shirt")));
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->getClusterCount(), 2);
    // The clusters now link to the figure's nodes, in the order of the shirt's own bones.
    EXPECT_EQ(skin->getCluster(0)->getLink(), boneNode(QStringLiteral("bone0")));
    EXPECT_EQ(skin->getCluster(1)->getLink(), boneNode(QStringLiteral("bone1")));
    EXPECT_FALSE(boneNode(QStringLiteral("bone1 (2)")));
    EXPECT_FALSE(boneNode(QStringLiteral("bone0 (2)")));
    // The entry of the removed bone stays in the list and names a replacement, though its node can
    // no longer be found.
    EXPECT_TRUE(exporter.getNodeXref().findByNode(upper)->replacement);
    // The figure's own clusters stay where they were.
    EXPECT_EQ(skinOf(exported(QStringLiteral("Fig")))->getCluster(1)->getLink(), boneNode(QStringLiteral("bone1")));
}

// The file's bones move as the figure's joints do through the take, also a
// joint turned in a frame of its own whose rotation order is not XYZ: a point
// that a bone carries in the scene is carried alike by the file's bone.
class FbxFigureJoints : public FbxSceneExportTest {};

TEST_F(FbxFigureJoints, theFilesBonesCarryPointsAsTheJointsDoThroughTheTake)
{
    OxSkeleton* fig = riggedFigure(QStringLiteral("Fig"));
    OxBone* chest = fig->findBone(QStringLiteral("bone1"));
    OxBone* head = fig->findBone(QStringLiteral("bone2"));
    // The axis has unit length (0.36 + 0.64 = 1) and lies along none of the main axes, so a frame
    // that is left out or applied in the wrong order shows up as a displaced point.
    chest->setOrientation(OxQuat(OxVec3(0.6f, 0.0f, 0.8f), 0.6f));
    chest->setRotationOrder(OxRotationOrder(OxRotationOrder::ZYX));
    const struct {
        OxFloatProperty* channel;
        // bone1 turns about two axes at once, since with a single one the rotation order would
        // make no difference. bone2 is its child and carries bone1's turn together with its own.
        float degrees;
    } keys[] = {{chest->getXRotControl(), 45}, {chest->getYRotControl(), 20}, {head->getZRotControl(), 30}};
    for (const auto& key : keys) {
        key.channel->setValue(0, 0.0f);
        // Times are in ticks, 4800 to the second, so the take runs for one second.
        key.channel->setValue(4800, key.degrees);
    }
    oxScene->addNode(fig);
    const QString path = exportScene(QStringLiteral("joints.fbx"));
    ASSERT_FALSE(path.isEmpty());
    const FbxRecord document = FbxExportFiles::read(path);
    const FbxSkinning file(document);
    for (const OxBone* bone : {chest, head}) {
        // Every channel is 0 at time 0: the bones stand at rest.
        const FbxSkinning::Matrix rest = FbxSkinning::inverse(file.globalTransform(bone->objectName(), 0));
        // One time lies between the keys and one on the last key, so the curve between them is
        // compared too.
        for (const double seconds : {0.5, 1.0}) {
            SCOPED_TRACE(testing::Message() << bone->objectName().toStdString() << " at " << seconds << " s");
            // Undoing the rest transform first turns the bone's global transform into the movement
            // away from rest, which is what the joint's transform gives for a point in the scene.
            const FbxSkinning::Matrix moved = FbxSkinning::multiply(file.globalTransform(bone->objectName(), seconds), rest);
            const OxMatrix3 joint = bone->getWSTransform(OxTime(seconds * 4800));
            // Both points lie off the joints' axis, so a wrong turn about any axis moves at least
            // one of them.
            for (const OxVec3& p : {OxVec3(0.5f, 1.2f, 0.1f), OxVec3(0.9f, 2.5f, -0.3f)}) {
                const FbxSkinning::Point there = FbxSkinning::apply(moved, {p.x, p.y, p.z});
                const OxVec3 expected = joint * p;
                EXPECT_NEAR(there[0], expected.x, 1e-4);
                EXPECT_NEAR(there[1], expected.y, 1e-4);
                EXPECT_NEAR(there[2], expected.z, 1e-4);
            }
        }
    }
}

// The whole export of a rigged figure, read back by assimp.
class FbxFigureRiggingFile : public FbxWindowExportTest {
protected:
    // Nine stacked bones with bends on bone1 (X) and bone4 (Z), a morph baked
    // into bone0 and one exported on bone2, bone1 turning over 30 frames, and
    // a shirt conforming to bone0 and bone1.
    OxSkeleton* buildScene()
    {
        // Nine bones give the names bone0 to bone8, so no other bone's name begins with "bone1"
        // and a search by prefix stays unambiguous.
        OxSkeleton* fig = riggedFigure(QStringLiteral("Fig"), 9);
        OxBone* belly = fig->findBone(QStringLiteral("bone4"));
        auto* joint = new OxPoserJoint(QStringLiteral("joint"));
        joint->addJointParam(new OxPoserBendParam(belly->getZRotControl(), 2));
        belly->getObject()->addModifier(joint);
        smile = addMorph(fig->findBone(QStringLiteral("bone2")), QStringLiteral("Smile"), 4, OxVec3(0, 0, 1));
        grow = addMorph(fig->findBone(QStringLiteral("bone0")), QStringLiteral("Grow"), 0, OxVec3(0, 0, 2));
        // At full value the bake adds the whole delta and takes bone0's first vertex from (0, 0,
        // 0) to (0, 0, 2). The value has to be set before the export.
        grow->getValueChannel()->setValue(1.0f);
        // Smile runs from 0 to 1 over the same second as bone1's turn, so the morph is animated
        // along with the bone.
        smile->getValueChannel()->setValue(0, 0.0f);
        smile->getValueChannel()->setValue(4800, 1.0f);
        OxBone* chest = fig->findBone(QStringLiteral("bone1"));
        chest->getXRotControl()->setValue(0, 0.0f);
        chest->getXRotControl()->setValue(4800, 45.0f);
        oxScene->addNode(fig);
        // The shirt is built on the finished figure, whose bones it looks up by name and follows.
        oxScene->addNode(conformingShirt(fig));
        return fig;
    }
    // Writes the scene with the options dialog's "Morphs" tab answered as a
    // user does: "Smile" on "Export", "Grow" on "Bake", then OK.
    QString exportChoosingMorphs(const QString& name)
    {
        const QString path = folder.filePath(name);
        // The callback runs on the dialog while the export waits for its answer. It reads the
        // figure's morphs from the tree, so buildScene() must have been called first.
        const bool written = writeChoosing(path, [](LuOptionsDlg* frame) {
            frame->getTabs()->setCurrentWidget(frame->getMorphsPage());
            QTreeWidget* tree = frame->getMorphsPage()->currentTree();
            EXPECT_TRUE(oxtest::chooseMorphMethod(tree, oxtest::morphTreeRow(tree, {"Fig", "Smile"}), QStringLiteral("Export")));
            EXPECT_TRUE(oxtest::chooseMorphMethod(tree, oxtest::morphTreeRow(tree, {"Fig", "Grow"}), QStringLiteral("Bake")));
        });
        // The choices made in the tree must arrive in the options, one morph in each list. `smile`
        // and `grow` are the pointers that buildScene() stored.
        EXPECT_EQ(exporter.getExportOptions()->exportMorphs(), QList<OxMorph*>{smile});
        EXPECT_EQ(exporter.getExportOptions()->bakeMorphs(), QList<OxMorph*>{grow});
        return written ? path : QString();
    }
    static const aiNode* find(const aiNode* node, const QByteArray& name)
    {
        // The search goes depth first, starts with the node itself and returns the first exact
        // match. Started at a bone, it therefore shows that another one lies below it.
        if (QByteArray(node->mName.C_Str()) == name)
            return node;
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            if (const aiNode* found = find(node->mChildren[i], name))
                return found;
        return nullptr;
    }
    // The importer owns the scene it returns, so it lives as long as the test that reads from it.
    Assimp::Importer importer;
    OxMorph* smile = nullptr;
    OxMorph* grow = nullptr;
};

TEST_F(FbxFigureRiggingFile, assimpReadsTheSkinnedMeshItsBonesMorphAndAnimation)
{
    buildScene();
    const QString path = exportChoosingMorphs(QStringLiteral("rigged.fbx"));
    ASSERT_FALSE(path.isEmpty());
    // No post-processing flags, so the mesh is checked as assimp's FBX reader delivers it.
    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    const aiNode* meshNode = find(scene->mRootNode, "Fig");
    ASSERT_TRUE(meshNode);
    ASSERT_EQ(meshNode->mNumMeshes, 1u);
    const aiMesh* mesh = scene->mMeshes[meshNode->mMeshes[0]];
    ASSERT_EQ(mesh->mNumBones, 9u);
    std::vector<double> sums(mesh->mNumVertices, 0.0);
    // -1 stands for not found, and no weight can match it by chance.
    double chestAtMiddle = -1;
    double hipAtMiddle = -1;
    for (unsigned b = 0; b < mesh->mNumBones; ++b) {
        const aiBone* bone = mesh->mBones[b];
        EXPECT_TRUE(find(scene->mRootNode, bone->mName.C_Str())) << bone->mName.C_Str();
        for (unsigned w = 0; w < bone->mNumWeights; ++w) {
            const aiVertexWeight& weight = bone->mWeights[w];
            sums[weight.mVertexId] += weight.mWeight;
            const aiVector3D& v = mesh->mVertices[weight.mVertexId];
            // Assimp numbers the vertices in its own way, so the middle vertex of bone1 is
            // recognised by its place (0.5, 1.5) and not by its index.
            if (std::abs(v.x - 0.5f) < 1e-5f && std::abs(v.y - 1.5f) < 1e-5f) {
                if (QByteArray(bone->mName.C_Str()) == "bone1")
                    chestAtMiddle = weight.mWeight;
                if (QByteArray(bone->mName.C_Str()) == "bone0")
                    hipAtMiddle = weight.mWeight;
            }
        }
    }
    // Splitting a vertex between bones must not lose or add any weight, also on the seams that two
    // bones share.
    for (unsigned v = 0; v < mesh->mNumVertices; ++v)
        EXPECT_NEAR(sums[v], 1.0, 1e-4) << v;
    EXPECT_NEAR(chestAtMiddle, ChestShare, 1e-4);
    EXPECT_NEAR(hipAtMiddle, 1.0 - ChestShare, 1e-4);
    // The baked morph moved bone0's first vertex.
    bool baked = false;
    // The comparison can be exact, as 0 and 2 have exact values in floats.
    for (unsigned v = 0; v < mesh->mNumVertices; ++v)
        baked = baked || (mesh->mVertices[v].x == 0.0f && mesh->mVertices[v].y == 0.0f && mesh->mVertices[v].z == 2.0f);
    EXPECT_TRUE(baked);
    const aiNode* hip = find(scene->mRootNode, "bone0");
    ASSERT_TRUE(hip);
    EXPECT_TRUE(find(hip, "bone1"));
    const aiNode* parent = hip;
    // Each search starts from the bone found last, so the bones must form one chain, each below
    // the one before. A missing bone sets `parent` to null, which ends the loop.
    for (int b = 1; b < 9 && parent; ++b)
        EXPECT_TRUE(parent = find(parent, QByteArrayLiteral("bone") + QByteArray::number(b))) << b;
    // The shirt skins to the figure's bones; its own bone nodes are gone.
    const aiNode* shirtNode = find(scene->mRootNode, "Shirt");
    ASSERT_TRUE(shirtNode && shirtNode->mNumMeshes == 1);
    const aiMesh* shirtMesh = scene->mMeshes[shirtNode->mMeshes[0]];
    ASSERT_EQ(shirtMesh->mNumBones, 2u);
    EXPECT_STREQ(shirtMesh->mBones[0]->mName.C_Str(), "bone0");
    EXPECT_STREQ(shirtMesh->mBones[1]->mName.C_Str(), "bone1");
    EXPECT_FALSE(find(scene->mRootNode, "bone0 (2)"));
    EXPECT_FALSE(find(scene->mRootNode, "bone1 (2)"));
    // One shape only: the baked morph is already part of the vertices and must not come back as a
    // shape.
    ASSERT_EQ(mesh->mNumAnimMeshes, 1u);
    EXPECT_TRUE(QByteArray(mesh->mAnimMeshes[0]->mName.C_Str()).contains("Smile")) << mesh->mAnimMeshes[0]->mName.C_Str();
    ASSERT_GE(scene->mNumAnimations, 1u);
    const aiAnimation* animation = scene->mAnimations[0];
    const aiNodeAnim* keys = nullptr;
    // Assimp may split an FBX node into several that carry a suffix after the bone's name, so the
    // channel is matched by its beginning.
    for (unsigned i = 0; i < animation->mNumChannels; ++i)
        if (QByteArray(animation->mChannels[i]->mNodeName.C_Str()).startsWith("bone1"))
            keys = animation->mChannels[i];
    ASSERT_TRUE(keys);
    EXPECT_GE(keys->mNumRotationKeys, 2u);
}

TEST_F(FbxFigureRiggingFile, blenderImportsTheArmatureGroupsShapeKeyActionAndOurMesh)
{
    if (!FbxOutsideReaders::hasBlender())
        GTEST_SKIP() << "blender is not installed (Debian's blender package); this check needs it";
    OxSkeleton* fig = buildScene();
    const QString path = exportChoosingMorphs(QStringLiteral("rigged.fbx"));
    ASSERT_FALSE(path.isEmpty());
    // Our rest mesh, as the export assembles it.
    LuFigureMesh ours;
    // The bake list has to be in place before convertBones() reads the vertices. Smile is left
    // out, as the file holds it as a shape beside the rest mesh.
    ours.setBakeMorphs(exporter.getExportOptions()->bakeMorphs());
    ours.setFigure(fig);
    ours.buildShape();
    ours.convertBones(-1, -1);
    ours.weldBones();
    ours.updateUvCounts();
    ours.removeWeldedVertices();
    const OxPolyMesh* rest = ours.getGeometry();
    ASSERT_TRUE(rest);

    const BlenderImport probe(path);
    ASSERT_TRUE(probe.printed());
    EXPECT_TRUE(probe.errors().isEmpty()) << probe.line();
    QStringList expectedBones;
    for (int b = 0; b < 9; ++b)
        expectedBones << QStringLiteral("bone%1").arg(b);
    bool armature = false;
    bool mesh = false;
    for (const QJsonValue& entry : probe.objects()) {
        const QJsonObject object = entry.toObject();
        // An armature counts only if it has the figure's last bone, so no other one can pass for
        // it.
        if (object.value(QStringLiteral("type")) == QStringLiteral("ARMATURE") &&
            object.value(QStringLiteral("bones")).toVariant().toStringList().contains(QStringLiteral("bone8"))) {
            armature = true;
            QStringList bones = object.value(QStringLiteral("bones")).toVariant().toStringList();
            for (const QString& bone : expectedBones)
                EXPECT_TRUE(bones.contains(bone)) << bone.toStdString();
            const QJsonArray range = object.value(QStringLiteral("action_range")).toArray();
            ASSERT_EQ(range.size(), 2) << probe.line();
            // One second of keys at 30 frames a second, with one frame of room for how the range's
            // ends are counted.
            EXPECT_NEAR(range[1].toDouble() - range[0].toDouble(), 30.0, 1.0) << probe.line();
        }
        if (object.value(QStringLiteral("name")) == QStringLiteral("Fig")) {
            mesh = true;
            const QJsonObject groups = object.value(QStringLiteral("groups")).toObject();
            // Each bone must have its vertex group, as Blender binds a mesh to the armature's
            // bones by the groups' names.
            for (const QString& bone : expectedBones)
                EXPECT_TRUE(groups.contains(bone)) << bone.toStdString();
            // Blender puts its "Basis" before the file's shapes: the exported morph, not the baked one.
            QStringList shapeKeys = object.value(QStringLiteral("shape_keys")).toVariant().toStringList();
            shapeKeys.removeAll(QStringLiteral("Basis"));
            EXPECT_EQ(shapeKeys, QStringList{QStringLiteral("Smile")}) << probe.line();
            const QJsonArray coordinates = object.value(QStringLiteral("coordinates")).toArray();
            // The counts must agree before the loop below indexes both lists, and a vertex must
            // keep its index all the way through the file.
            ASSERT_EQ(coordinates.size(), rest->getNumVertices());
            for (int v = 0; v < rest->getNumVertices(); ++v) {
                const QJsonArray c = coordinates[v].toArray();
                const OxVec3 p = rest->getVertex(v);
                EXPECT_NEAR(c[0].toDouble(), p.x, 1e-4) << v;
                EXPECT_NEAR(c[1].toDouble(), p.y, 1e-4) << v;
                EXPECT_NEAR(c[2].toDouble(), p.z, 1e-4) << v;
            }
        }
    }
    // Without these two flags the test would pass if Blender had imported neither object, since
    // the checks above run only for what was found.
    EXPECT_TRUE(armature) << probe.line();
    EXPECT_TRUE(mesh) << probe.line();
}

} // namespace
