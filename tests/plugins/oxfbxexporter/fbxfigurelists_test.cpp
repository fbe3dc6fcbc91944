// The figure lists of the FBX exporter: bone ranges and weights, the
// distinct materials, the morphs chosen for export with their controlling
// properties, and the node cross-reference.
#include "fbxtestfigure.h"
#include "lufigbonelist.h"
#include "lufigmatlist.h"
#include "lufigmorphlist.h"
#include "lunodexreflist.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <gtest/gtest.h>

namespace {

using FbxTestFigure::addBone;
using FbxTestFigure::gridMesh;

// Builds small figures bone by bone for the list classes. The figure and each bone made through
// bone() are kept in `nodes`, which owns them for the length of the test, and bones with a mesh
// share the one `skin` material.
class FbxFigureLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        figure = new OxSkeleton(QStringLiteral("Fig"));
        nodes.emplace_back(figure);
    }
    // A null mesh makes a bone without geometry. That branch has to attach the bone itself,
    // whereas addBone() is handed the parent.
    OxBone* bone(OxNode* parent, const QString& name, OxPolyMesh* mesh)
    {
        OxBone* made = mesh ? addBone(parent, name, mesh, {skin}) : new OxBone(name);
        if (!mesh)
            parent->addNodeChild(made);
        nodes.emplace_back(made);
        return made;
    }
    // The target needs an object to take the modifier, so it must be a bone made with a mesh.
    OxMorph* morph(OxBone* target, const QString& name)
    {
        auto* made = new OxMorph(new OxMorphDeltas(name));
        made->setName(name);
        target->getObject()->addModifier(made);
        return made;
    }
    QList<OxBone*> bones() const
    {
        QList<OxBone*> all;
        figure->getAllBones(all);
        return all;
    }

    OxSkeleton* figure = nullptr;
    OxDefaultMaterial* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    std::vector<std::unique_ptr<OxNode>> nodes;
};

TEST_F(FbxFigureLists, boneRangesFollowTheBoneOrderAndSkipBonesWithoutGeometry)
{
    // Two faces by one give 3 * 2 = 6 vertices, and each chest has 4, so the total is 14. The
    // ranges are hip 0 to 5, first chest 6 to 9 and second chest 10 to 13.
    OxBone* hip = bone(figure, QStringLiteral("hip"), gridMesh(0, 1, 0, 1, 2, 1));
    bone(hip, QStringLiteral("empty"), nullptr);
    bone(hip, QStringLiteral("chest"), gridMesh(0, 1, 1, 2, 1, 1));
    bone(hip, QStringLiteral("chest"), gridMesh(0, 1, 2, 3, 1, 1));
    LuFigBoneList list;
    list.build(figure);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.totalVertexCount, 14);
    EXPECT_EQ(list.totalUvCount, 14);
    const LuFigBoneListItem* empty = list.findByName(QStringLiteral("empty"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->vertexCount, 0);
    EXPECT_EQ(empty->uvCount, 0);
    // A bone without geometry still gets an item; its empty range starts at 6, where the next bone
    // begins.
    EXPECT_EQ(empty->firstVertex, list.at(2)->firstVertex);
    // Two bones are called "chest"; the lookup by name returns the first.
    EXPECT_EQ(list.findByName(QStringLiteral("chest")), list.at(2));
    EXPECT_EQ(list.parentItem(list.at(2)), list.at(0));
    EXPECT_EQ(list.parentItem(list.at(0)), nullptr);
    const struct {
        int vertex;
        // Item -1 stands for no item, for vertices outside 0 to 13. Vertex 6 belongs to item 2,
        // although the empty item 1 starts there too.
        int item;
    } lookups[] = {{0, 0}, {3, 0}, {6, 2}, {9, 2}, {10, 3}, {13, 3}, {14, -1}, {-1, -1}};
    for (const auto& lookup : lookups)
        EXPECT_EQ(list.findByVertex(lookup.vertex), list.at(lookup.item)) << lookup.vertex;
    EXPECT_EQ(list.at(4), nullptr);
}

TEST_F(FbxFigureLists, aBoneItemKeepsItsWeightsAndCopiesThem)
{
    LuFigBoneListItem item;
    item.reset(5);
    item.addWeight(1, 0.25f);
    item.addWeight(1, 0.5f);
    // Vertex 9 lies outside the 5 that reset() made room for. The weight is dropped and does not
    // enlarge the arrays, as the size of 7 further down confirms.
    item.addWeight(9, 1.0f);
    float sum = 0;
    int count = 0;
    // A result of 0 means the vertex exists, with its weights added up (0.25 + 0.5) and counted.
    // For an index out of range the result is 1 and both outputs are cleared.
    EXPECT_EQ(item.getWeight(1, sum, count), 0);
    EXPECT_FLOAT_EQ(sum, 0.75f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(item.getWeight(5, sum, count), 1);
    EXPECT_EQ(sum, 0.0f);
    EXPECT_EQ(count, 0);
    // Seven values enlarge the five-entry item to 7. Vertex 1 then reads 0.5, so the earlier 0.75
    // is not carried over, and weights of zero are not counted.
    item.accumulate({0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.25f});
    EXPECT_EQ(item.getWeightSums().size(), 7);
    EXPECT_FLOAT_EQ(item.getWeightSums()[1], 0.5f);
    EXPECT_EQ(item.getWeightCounts()[6], 1);
    EXPECT_EQ(item.getWeightCounts()[0], 0);

    LuFigBoneListItem fresh;
    fresh.name = QStringLiteral("hip");
    fresh.reset(5);
    // The copy must bring the sums and counts along at full length, even while they are still all
    // zero.
    const LuFigBoneListItem copy(fresh);
    EXPECT_EQ(copy.name, QStringLiteral("hip"));
    EXPECT_EQ(copy.vertexCount, 5);
    EXPECT_EQ(copy.getWeightSums(), QVector<float>(5, 0.0f));
    EXPECT_EQ(copy.getWeightCounts(), QVector<int>(5, 0));
}

TEST_F(FbxFigureLists, materialsAreListedOncePerName)
{
    OxBone* hip = bone(figure, QStringLiteral("hip"), gridMesh(0, 1, 0, 1, 1, 1));
    OxBone* chest = bone(hip, QStringLiteral("chest"), gridMesh(0, 1, 1, 2, 1, 1));
    // A different material object with a name already in use: the list keeps one entry, and
    // looking up "Skin" returns the object that came first.
    chest->getObject()->getCurrentShape()->addMaterial(new OxDefaultMaterial(QStringLiteral("Skin")));
    chest->getObject()->getCurrentShape()->addMaterial(new OxDefaultMaterial(QStringLiteral("Shirt")));
    LuFigMatList list;
    list.addBoneMaterials(bones());
    QStringList names;
    list.getNames(names);
    EXPECT_EQ(names, QStringList({QStringLiteral("Skin"), QStringLiteral("Shirt")}));
    EXPECT_EQ(list.findByName(QStringLiteral("Skin")), skin);
    EXPECT_EQ(list.findByName(QStringLiteral("Hat")), nullptr);
}

TEST_F(FbxFigureLists, morphItemsGatherTheirBonesAndTheirControllingProperty)
{
    OxBone* hip = bone(figure, QStringLiteral("hip"), gridMesh(0, 1, 0, 1, 1, 1));
    OxBone* chest = bone(hip, QStringLiteral("chest"), gridMesh(0, 1, 1, 2, 1, 1));
    OxBone* head = bone(chest, QStringLiteral("head"), gridMesh(0, 1, 2, 3, 1, 1));

    // "Smile" on two bones: one item, the property found for the first bone.
    OxMorph* smileHip = morph(hip, QStringLiteral("Smile"));
    OxMorph* smileChest = morph(chest, QStringLiteral("Smile"));
    // "Bend" driven first by a bone's channel: no controlling property.
    OxMorph* bend = morph(chest, QStringLiteral("Bend"));
    bend->getValueChannel()->insertController(new OxERCLink(chest->getXRotControl(), 1.0f, 0.0f));
    // "Blink" driven by a dial of a modifier of its own name.
    OxMorph* blink = morph(head, QStringLiteral("Blink"));
    OxMorph* dial = morph(chest, QStringLiteral("Blink"));
    blink->getValueChannel()->insertController(new OxERCLink(dial->getValueChannel(), 1.0f, 0.0f));
    // "PBMCC_01" with a figure-wide dial on the skeleton.
    auto* figureDial = new OxFloatProperty(QStringLiteral("PBMCC_01"));
    figure->addProperty(figureDial);
    OxMorph* corrective = morph(head, QStringLiteral("PBMCC_01"));
    OxMorph* ignored = morph(head, QStringLiteral("Frown"));
    Q_UNUSED(ignored);

    LuFigMorphList list;
    // "Frown" is on a bone but not among the chosen morphs, so it gets no item. The second "Blink"
    // is left out as well and matters only as the dial that drives the first.
    list.build(bones(), {smileHip, smileChest, bend, blink, corrective});
    QStringList names;
    list.getNames(names);
    EXPECT_EQ(names, QStringList(
                         {QStringLiteral("Smile"), QStringLiteral("Bend"), QStringLiteral("Blink"), QStringLiteral("PBMCC_01")}));
    const LuFigMorphListItem* smile = list.findByName(QStringLiteral("Smile"));
    ASSERT_TRUE(smile);
    EXPECT_EQ(smile->nodeNameList(), QStringList({QStringLiteral("hip"), QStringLiteral("chest")}));
    // The morph's own channel serves as the property here, because nothing drives it.
    EXPECT_EQ(smile->property, smileHip->getValueChannel());
    EXPECT_EQ(list.findByName(QStringLiteral("Bend"))->property, nullptr);
    EXPECT_EQ(list.findByName(QStringLiteral("Blink"))->property, dial->getValueChannel());
    EXPECT_EQ(list.findByName(QStringLiteral("PBMCC_01"))->property, figureDial);
    // An index past the last item gives this placeholder instead of failing.
    EXPECT_EQ(list.nameAt(4), QStringLiteral("<unknown>"));
    QString joined = QStringLiteral("bones: ");
    // The names are appended to what the string already holds, with the separator only between
    // them.
    smile->joinNodeNames(joined, QStringLiteral(", "));
    EXPECT_EQ(joined, QStringLiteral("bones: hip, chest"));
}

TEST_F(FbxFigureLists, aFigureWideCorrectiveReplacesTheDialOfAnEarlierItem)
{
    OxBone* hip = bone(figure, QStringLiteral("hip"), gridMesh(0, 1, 0, 1, 1, 1));
    OxMorph* corrective = morph(hip, QStringLiteral("PBMCD_knee"));
    LuFigMorphList list;
    // Seeds the list with an item for another bone whose property is the morph's own channel.
    list.add(QStringLiteral("PBMCD_knee"), QStringLiteral("thigh"), corrective->getValueChannel());
    auto* figureDial = new OxFloatProperty(QStringLiteral("PBMCD_knee"));
    figure->addProperty(figureDial);
    // build() adds to an existing list without clearing it. The item of the same name gains "hip"
    // after "thigh", and its property changes to the figure's dial.
    list.build(bones(), {corrective});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0)->property, figureDial);
    EXPECT_EQ(list.at(0)->nodeNameList(), QStringList({QStringLiteral("thigh"), QStringLiteral("hip")}));
}

TEST_F(FbxFigureLists, copyingAMorphItemDropsDuplicateBoneNames)
{
    LuFigMorphListItem item(QStringLiteral("Smile"));
    item.addNodeName(QStringLiteral("hip"));
    item.addNodeName(QStringLiteral("Hip"));
    item.addNodeName(QStringLiteral("hip"));
    const LuFigMorphListItem copy(item);
    // Names are compared with case, so "hip" and "Hip" both stay; only the second "hip" goes, and
    // the order of first appearance is kept.
    EXPECT_EQ(copy.nodeNameList(), QStringList({QStringLiteral("hip"), QStringLiteral("Hip")}));
    EXPECT_EQ(copy.name, QStringLiteral("Smile"));
}

TEST_F(FbxFigureLists, theCrossReferenceFindsNodesBothWays)
{
    LuNodeXrefList list;
    // Made-up addresses that serve as identities only; the list may compare them, but following
    // one would crash.
    auto* fbxHip = reinterpret_cast<KFbxNode*>(0x10);
    auto* fbxOther = reinterpret_cast<KFbxNode*>(0x20);
    list.set(figure, fbxHip);
    // Setting a node again replaces its partner and adds no second entry, so the old partner can
    // no longer be found.
    list.set(figure, fbxOther);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.findByNode(figure)->fbxNode, fbxOther);
    EXPECT_EQ(list.findByFbxNode(fbxOther), list.at(0));
    EXPECT_EQ(list.findByFbxNode(fbxHip), nullptr);
    EXPECT_EQ(list.at(0)->replacement, nullptr);
    EXPECT_EQ(list.at(1), nullptr);
}

} // namespace
