// A figure leaving as one skinned mesh: the skin weights of a three-bone
// figure with bend joints, its welds and IK chains, and a morph of two sparse
// targets, saved through the skin and morph interfaces, read by outside
// readers and loaded back.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cioelementtree.h"
#include "cioloaddocument.h"
#include "ciotestfigure.h"
#include "ciotestscenedocument.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tmorphtarget.h"
#include "tweightaccumulator.h"

namespace {

// Builds a small three-bone figure in memory, saves it as a COLLADA file and checks that file in
// three ways: against the schema and its id references, through an outside reader, and by loading
// it back. The fixture lays out nodes, rigs, bones and a body geometry over one shared vertex
// order, since skin weights and morph targets address vertices by index. The test then fills a
// skin from the weight accumulator, adds welds, IK chains and two sparse targets, and saves once.
// Everything after the save compares the file or the loaded document with the objects still held
// by the fixture.
constexpr int kFigureFileBend = 1;

// The scene hip > thigh > shin of joints with rigs centred at y = 3, 2 and 1;
// thigh and shin bend about Z by their own bend joint. Each bone holds
// vertices on the unit circle around its centre, at the listed angles; the
// body geometry holds all of them in bone order.
struct SkinnedFigureFile : CioTestSceneDocument {
    SkinnedFigureFile()
    {
        EXPECT_EQ(scene->CreateNode("hip", nodes[0].Slot()), CIO_OK);
        EXPECT_EQ(nodes[0]->CreateChild("thigh", nodes[1].Slot()), CIO_OK);
        EXPECT_EQ(nodes[1]->CreateChild("shin", nodes[2].Slot()), CIO_OK);
        const std::vector<float> angles[3] = {{0.0f, 3.0f}, {0.0f, -0.5f, 2.5f}, {-0.25f, 0.5f}};
        *geometry.Slot() = CioCreateGeometryAccumulator();
        // The assignment through Slot stores the bare pointer without counting it, so the
        // reference that the smart pointer gives up later is taken here by hand.
        geometry->AddRef();
        figure->SetNode(nodes[0]);
        for (int bone = 0; bone < 3; ++bone) {
            nodes[bone]->SetJoint(1);
            CioSmartPtr<ICioPoserRig> rig;
            EXPECT_EQ(nodes[bone]->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
            // Centres come out as 3, 2 and 1 for hip, thigh and shin; the inverse bind matrices
            // read from the file are checked against these heights.
            const float centre = 3.0f - bone;
            rig->SetOrigin(0, centre, 0);
            // The hip gets no bend joint, as it has no parent bone to share vertices with.
            if (bone > 0)
                addBend(rig, nodes[bone]);
            std::vector<int> vertices;
            for (float angle : angles[bone]) {
                // The same point goes to the accumulator and to positions, so that an index
                // returned here also names the vertex in the body geometry. The hip gets 0 and 1,
                // the thigh 2 to 4, the shin 5 and 6; vertex 5, for example, lies at about (0.969,
                // 0.753, 0).
                vertices.push_back(geometry->AddPosition(std::cos(angle), centre + std::sin(angle), 0));
                positions.insert(positions.end(), {std::cos(angle), centre + std::sin(angle), 0.0f});
            }
            bones[bone]->SetNode(nodes[bone]);
            bones[bone]->SetVertexIndices(int(vertices.size()), vertices.data());
            figure->AddBone(bones[bone]);
        }
        EXPECT_EQ(document->CreateGeometry("body", body.Slot()), CIO_OK);
        const int count = int(positions.size() / 3);
        // Seven entries in each source let one index serve for position, normal and texture
        // coordinate. The values of the last two play no part in the checks.
        const std::vector<float> uvs(2 * count, 0.5f);
        body->GetPositions()->SetData(count, positions.data());
        body->GetNormals()->SetData(count, positions.data());
        body->GetUVs()->SetData(count, uvs.data());
        CioSmartPtr<ICioPolygons> polygons;
        body->CreatePolygons(polygons.Slot());
        // Stepping by two makes neighbouring triangles share a corner: with 7 vertices they are
        // 0-1-2, 2-3-4 and 4-5-6, so no vertex is left out. Each corner takes three equal indices,
        // one per source.
        for (int first = 0; first + 2 < count; first += 2) {
            const int triangle[] = {first, first, first, first + 1, first + 1, first + 1, first + 2, first + 2, first + 2};
            polygons->AddPolygon(3, triangle);
        }
    }

    // Vertices at angles in [0, 1] belong to the node; below 0 they fall to its parent by -1.
    static void addBend(ICioPoserRig* rig, ICioNode* driver)
    {
        rig->SetApplyBend(true);
        CioSmartPtr<ICioPoserJoint> joint;
        EXPECT_EQ(rig->CreateJoint("bend", joint.Slot()), CIO_OK);
        joint->SetType(kFigureFileBend);
        joint->SetAxis(2);
        joint->SetDriver(driver);
        joint->SetApplyAngles(true);
        // The limits run from high to low, in radians like the angles of the vertices. Thigh
        // vertex 3 at -0.5 lies halfway between 0 and -1 and shin vertex 5 at -0.25 a quarter of
        // the way, so both are shared with the parent bone.
        joint->SetAngles(1.5f, 1, 0, -1);
    }

    // A sparse target of the morph moving the listed vertices up by one.
    void addSparseTarget(ICioMorph* morph, const char* id, const std::vector<int>& moved, float weight)
    {
        CioSmartPtr<TMorphTarget> target(new TMorphTarget(document, id, id));
        for (int vertex : moved)
            target->AddDelta(vertex, 0, 1, 0);
        // Hides the fixture's accumulator of the same name; inside this method the name means the
        // target's own mesh.
        CioSmartPtr<ICioGeometry> geometry;
        // A failed ASSERT leaves only this helper, which must return void for that reason; the
        // calling test goes on with its next line.
        ASSERT_EQ(document->CreateGeometry(target->GetId(), geometry.Slot()), CIO_OK);
        CioSmartPtr<ICioIntSource> indices;
        const std::string indicesName = std::string(id) + "-indices";
        // The count is that of the whole base mesh, 7, and not the number of moved vertices; the
        // loaded morph is asked for the same 7.
        const int vertexCount = int(positions.size() / 3);
        // Has to come before WriteSparse, because it hands out the index source which that call
        // fills.
        ASSERT_EQ(morph->AddSparseTarget(geometry, indicesName.c_str(), indices.Slot(), weight, vertexCount), CIO_OK);
        ASSERT_TRUE(target->WriteSparse(geometry, indices));
    }

    // Members are destroyed before the base class part, so these references are given back while
    // the base's document and scene members still exist.
    CioSmartPtr<ICioNode> nodes[3];
    CioSmartPtr<ICioGeometryAccumulator> geometry;
    CioSmartPtr<CioTestBone> bones[3] = {new CioTestBone, new CioTestBone, new CioTestBone};
    CioSmartPtr<CioTestFigure> figure{new CioTestFigure};
    CioSmartPtr<ICioGeometry> body;
    std::vector<float> positions;
};

// Per vertex the (joint, weight) pairs of a skin.
std::vector<std::vector<std::pair<int, float>>> figureFileInfluences(ICioSkin* skin)
{
    std::vector<std::vector<std::pair<int, float>>> result(skin->GetVertexCount());
    for (int v = 0; v < skin->GetVertexCount(); ++v) {
        for (int k = 0; k < skin->GetInfluenceCount(v); ++k) {
            // Starting at -1 makes an influence that was not filled in stand out, as neither a
            // joint index nor a weight should be negative.
            int joint = -1;
            float weight = -1;
            skin->GetInfluence(v, k, &joint, &weight);
            result[v].emplace_back(joint, weight);
        }
    }
    return result;
}

std::vector<int> figureFileValues(ICioIntSource* source)
{
    // A missing source reads as an empty list, so comparing two results alone cannot tell a lost
    // source from an empty one.
    return source ? std::vector<int>(source->GetData(), source->GetData() + source->GetCount()) : std::vector<int>{};
}

} // namespace

TEST(CioSkinnedFigureFile, AFiguresSkinAndSparseMorphSaveValidAndLoadBackResolved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("figure.dae");
    SkinnedFigureFile made;
    CioSmartPtr<TWeightAccumulator> weights(new TWeightAccumulator);
    ASSERT_TRUE(weights->Build(made.figure, made.geometry));
    CioSmartPtr<ICioSkin> skin;
    ASSERT_EQ(made.document->CreateSkin("figure-skin", skin.Slot()), CIO_OK);
    ASSERT_EQ(skin->SetGeometryTarget(made.body), CIO_OK);
    // The root's rig is the origin for the inverse bind matrices, which is why they hold distances
    // from the hip's centre and not absolute heights.
    ASSERT_TRUE(weights->WriteToSkin(skin, made.nodes[0]->GetPoserRig()));
    // Weld i joins node 2 - i to node 1 - i, shin to thigh and then thigh to hip; the check after
    // loading counts on this order.
    ASSERT_EQ(skin->AddWeld(made.nodes[2], made.nodes[1]), CIO_OK);
    ASSERT_EQ(skin->AddWeld(made.nodes[1], made.nodes[0]), CIO_OK);
    // Chain 0 has the shin as goal and links hip and thigh. Chain 1 has the thigh as goal and
    // links the hip twice, with weights 0.5 and 1, so a repeated link must survive the file as
    // well.
    for (int i = 0; i < 2; ++i) {
        CioSmartPtr<ICioPoserIKChain> chain;
        ASSERT_EQ(skin->CreateIKChain(chain.Slot()), CIO_OK);
        chain->SetLabel(i == 0 ? "Leg" : "Hip");
        chain->SetGoal(made.nodes[2 - i]);
        chain->AddLink(made.nodes[0], 0.5f);
        chain->AddLink(made.nodes[1 - i], 1);
    }
    CioSmartPtr<ICioMorph> morph;
    ASSERT_EQ(made.document->CreateMorph("figure-morph", morph.Slot()), CIO_OK);
    ASSERT_EQ(morph->SetBase(made.body), CIO_OK);
    made.addSparseTarget(morph, "smile", {1, 4}, 0.25f);
    made.addSparseTarget(morph, "frown", {6}, 0.75f);
    ASSERT_EQ(made.document->Save(file.toUtf8().constData()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // Every IDREF_array names ids of the file; a copy naming a target that is not in it shows the check at work.
    EXPECT_EQ(cioDanglingIdRefs(OxColladaTools::elementTree(file)), QStringList());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray text = saved.readAll();
    const QByteArray targets = "count=\"2\"> smile frown</IDREF_array>";
    // Without this text the replacement below would change nothing, and the copy would no longer
    // test the reference check.
    ASSERT_TRUE(text.contains(targets));
    text.replace(targets, "count=\"2\"> smile nowhere</IDREF_array>");
    QFile dangling(folder.filePath("dangling.dae"));
    ASSERT_TRUE(dangling.open(QIODevice::WriteOnly));
    dangling.write(text);
    // Closing flushes the text to disk before the reader opens the copy by its name.
    dangling.close();
    EXPECT_EQ(cioDanglingIdRefs(OxColladaTools::elementTree(dangling.fileName())), QStringList({"nowhere"}));

    // Stays empty if the reader finds no such skin; the joint list then differs and the size check
    // on the matrices ends the test.
    QJsonObject readSkin;
    for (const QJsonValue& value : OxColladaTools::pyColladaGeometry(file).value("skins").toArray()) {
        if (value.toObject().value("id").toString() == "figure-skin")
            readSkin = value.toObject();
    }
    EXPECT_EQ(readSkin.value("joints").toArray(), QJsonArray({"hip", "thigh", "shin"}));
    const QJsonArray inverse = readSkin.value("inverse_bind_matrices").toArray();
    ASSERT_EQ(inverse.size(), 3);
    for (int joint = 0; joint < 3; ++joint) {
        // Row by row: the translation ends the first three rows; the root's centre is 3, the joint's 3 - joint.
        const QJsonArray matrix = inverse[joint].toArray();
        EXPECT_EQ(matrix[3].toDouble(), 0.0) << joint;
        // The expected height is 3 - (3 - joint), which gives 0 for the hip, 1 for the thigh and 2
        // for the shin.
        EXPECT_EQ(matrix[7].toDouble(), double(joint)) << joint;
        EXPECT_EQ(matrix[11].toDouble(), 0.0) << joint;
    }
    const QJsonArray influences = readSkin.value("influences").toArray();
    ASSERT_EQ(influences.size(), 7);
    int shared = 0;
    for (int v = 0; v < influences.size(); ++v) {
        double sum = 0;
        for (const QJsonValue& pair : influences[v].toArray())
            sum += pair.toArray()[1].toDouble();
        EXPECT_NEAR(sum, 1.0, 1e-6) << v;
        shared += influences[v].toArray().size() > 1;
    }
    EXPECT_GE(shared, 2); // the bends split some vertices between two joints

    CioSmartPtr<ICioDocument> loaded;
    // A fatal failure inside the loader helper would only leave that helper; the wrapper ends this
    // test too, before the document is used.
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, file.toUtf8().constData()));
    ICioSkin* skinBack = loaded->FindSkin("figure-skin");
    ASSERT_NE(skinBack, nullptr);
    EXPECT_TRUE(skin->IsEqual(skinBack));
    // Compared exactly, including the order of influences within a vertex, so weights must come
    // through the text of the file without rounding.
    EXPECT_EQ(figureFileInfluences(skinBack), figureFileInfluences(skin));
    EXPECT_EQ(skinBack->GetGeometryTarget(), loaded->FindGeometry("body"));
    ASSERT_EQ(skinBack->GetWeldCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CioSmartPtr<ICioNode> weldNode, targetNode;
        skinBack->GetWeld(i, weldNode.Slot(), targetNode.Slot());
        // Looking the node up in the loaded document by id shows that the weld was resolved there
        // and does not point at a node of the saved one.
        EXPECT_EQ(weldNode.Get(), loaded->FindNode(made.nodes[2 - i]->GetId())) << i;
        EXPECT_EQ(targetNode.Get(), loaded->FindNode(made.nodes[1 - i]->GetId())) << i;
        // Two null pointers would pass the comparison of the weld nodes above, so a found node is
        // asked for as well.
        EXPECT_NE(weldNode.Get(), nullptr) << i;
    }
    ASSERT_EQ(skinBack->GetIKChainCount(), 2);
    // A chain is never equal to another by IsEqual, so its parts are compared.
    for (int i = 0; i < 2; ++i) {
        ICioPoserIKChain* chain = skin->GetIKChain(i);
        ICioPoserIKChain* chainBack = skinBack->GetIKChain(i);
        EXPECT_STREQ(chainBack->GetLabel(), chain->GetLabel()) << i;
        EXPECT_EQ(chainBack->IsActive(), chain->IsActive()) << i;
        EXPECT_EQ(chainBack->GetGoal(), loaded->FindNode(chain->GetGoal()->GetId())) << i;
        ASSERT_EQ(chainBack->GetLinkCount(), chain->GetLinkCount()) << i;
        for (int link = 0; link < chain->GetLinkCount(); ++link) {
            EXPECT_EQ(chainBack->GetLink(link), loaded->FindNode(chain->GetLink(link)->GetId())) << i << link;
            // Exact equality is fair here: 0.5 and 1 have exact float values.
            EXPECT_EQ(chainBack->GetWeight(link), chain->GetWeight(link)) << i << link;
        }
    }

    ICioMorph* morphBack = loaded->FindMorph("figure-morph");
    ASSERT_NE(morphBack, nullptr);
    EXPECT_TRUE(morph->IsEqual(morphBack));
    EXPECT_EQ(morphBack->GetBase(), loaded->FindGeometry("body"));
    ASSERT_EQ(morphBack->GetSparseTargetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(morphBack->GetSparseTarget(i), nullptr);
        EXPECT_EQ(morphBack->GetSparseTarget(i), loaded->FindGeometry(morph->GetSparseTarget(i)->GetId()));
        EXPECT_EQ(morphBack->GetSparseTargetWeight(i), morph->GetSparseTargetWeight(i));
        EXPECT_EQ(morphBack->GetSparseTargetVertexCount(i), 7);
        EXPECT_EQ(figureFileValues(morphBack->GetSparseTargetIndices(i)), figureFileValues(morph->GetSparseTargetIndices(i)));
    }
    // Pins the real numbers, since the comparison in the loop would also hold if both sides were
    // empty.
    EXPECT_EQ(figureFileValues(morphBack->GetSparseTargetIndices(0)), (std::vector<int>{1, 4}));
}
