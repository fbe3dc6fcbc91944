// Skin controllers made through the interface: their edge cases, and a
// document with a skinned geometry, with welds and IK chains, and a skinned
// morph saved and loaded back.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cioaddskinnednode.h"
#include "cioelementtree.h"
#include "cioextradata.h"
#include "ciotestdocument.h"
#include "fcdcontroller.h"
#include "fcdskincontroller.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tcontrollerobject.h"
#include "tskin.h"

namespace {

// A new document that the fixture owns, with one triangle geometry.
struct SkinTestDocument : CioTestDocument {
    // A lift of 0 gives the flat triangle that the skins bind to and the morph uses as its base.
    SkinTestDocument() { body = triangle("body", 0); }
    // A triangle geometry whose second corner is raised by `lift`.
    CioSmartPtr<ICioGeometry> triangle(const char* id, float lift)
    {
        CioSmartPtr<ICioGeometry> geometry;
        document->CreateGeometry(id, geometry.Slot());
        // Three corners: (0, 0, 0), (1, lift, 0) and (0, 1, 0). The count and the order stay the
        // same whatever the lift, so the lifted versions can serve as morph targets of the flat
        // one.
        const float xyz[] = {0, 0, 0, 1, lift, 0, 0, 1, 0};
        const float uv[] = {0, 0, 1, 0, 0, 1};
        geometry->GetPositions()->SetData(3, xyz);
        geometry->GetNormals()->SetData(3, xyz);
        geometry->GetUVs()->SetData(3, uv);
        CioSmartPtr<ICioPolygons> polygons;
        geometry->CreatePolygons(polygons.Slot());
        // Three indices per corner, for position, normal and UV. Each of the three arrays has one
        // entry per corner, so the indices in a group are equal.
        const int corners[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
        polygons->AddPolygon(3, corners);
        return geometry;
    }
    CioSmartPtr<ICioGeometry> body;
};

// The identity with a translation, in the kit's column order.
std::vector<float> skinTestMatrix(float x, float y, float z)
{
    // The translation fills elements 12 to 14. A reader that goes row by row finds x, y and z at
    // 3, 7 and 11 instead.
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

} // namespace

// Goes through what a skin must refuse, first one without a kit object and then a real one given
// bad data, and checks that a refused call leaves nothing behind.
TEST(CioSkin, UnboundSkinsAndBadWeightsChangeNothing)
{
    SkinTestDocument fixture;
    const std::vector<float> matrix = skinTestMatrix(1, 2, 3);
    // Has neither a document nor a controller, so there is nothing for the setters to write to.
    CioSmartPtr<ICioSkin> unbound(new TSkin("loose", nullptr));
    EXPECT_EQ(unbound->Create(), CIO_E_FAILED);
    EXPECT_EQ(unbound->SetGeometryTarget(nullptr), CIO_OK); // the current target, even unbound
    EXPECT_EQ(unbound->SetGeometryTarget(fixture.body), CIO_E_FAILED);
    EXPECT_EQ(unbound->SetBindShapeMatrix(matrix.data()), CIO_E_FAILED);
    EXPECT_EQ(unbound->AddJoint("hip", matrix.data()), CIO_E_FAILED);
    const int one[] = {1};
    const int pair[] = {0, 0};
    const float full[] = {1};
    // The arguments are valid by themselves, one vertex with one joint and one weight, so the
    // refusal comes from the skin being unbound.
    EXPECT_EQ(unbound->SetWeights(1, one, 2, pair, 1, full), CIO_E_FAILED);
    float out[16] = {};
    EXPECT_EQ(unbound->GetBindShapeMatrix(out), nullptr);
    EXPECT_EQ(unbound->GetJoint(0, out), nullptr);

    CioSmartPtr<ICioSkin> skin;
    ASSERT_EQ(fixture.document->CreateSkin("body-skin", skin.Slot()), CIO_OK);
    EXPECT_EQ(fixture.document->FindSkin("body-skin"), skin.Get());
    EXPECT_EQ(skin->SetBindShapeMatrix(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(skin->AddJoint(nullptr, matrix.data()), CIO_E_NULL_POINTER);
    EXPECT_EQ(skin->AddJoint("hip", nullptr), CIO_E_NULL_POINTER);
    ASSERT_EQ(skin->AddJoint("hip", matrix.data()), CIO_OK);
    EXPECT_STREQ(skin->GetJoint(0, out), "hip");
    // Joint matrices come back in the order they were given, with no transposing on the way.
    EXPECT_EQ(std::vector<float>(out, out + 16), matrix);

    // Asks for two influences on the first vertex and one on the second, three pairs or six values
    // in full.
    const int counts[] = {2, 1};
    // Each row breaks one precondition of SetWeights. Pairs are a joint index followed by a weight
    // index, so {0, 0, 0, 2} names weight 2 where two weights allow only 0 and 1.
    const struct {
        const char* what;
        int vertexCount, pairValueCount;
        std::vector<int> pairs;
        int weightCount;
    } refused[] = {
        {"no vertices", 0, 4, {0, 0, 0, 1}, 2},
        {"no pairs", 2, 0, {0, 0}, 2},
        {"no weights", 2, 4, {0, 0, 0, 1}, 0},
        {"odd pair value count", 2, 3, {0, 0, 0}, 2},
        {"weight index equal to the count", 2, 4, {0, 0, 0, 2}, 2},
        {"negative weight index", 2, 4, {0, -1, 0, 0}, 2},
    };
    const float weights[] = {0.25f, 0.75f};
    for (const auto& c : refused) {
        // The same code is returned for zero counts, an odd length and an index out of range as
        // for a null pointer.
        EXPECT_EQ(skin->SetWeights(c.vertexCount, counts, c.pairValueCount, c.pairs.data(), c.weightCount, weights),
                  CIO_E_NULL_POINTER)
            << c.what;
        // Checked after each row, so a call that stored part of its data before refusing would be
        // caught.
        EXPECT_EQ(skin->GetVertexCount(), 0) << c.what;
    }
    EXPECT_EQ(skin->SetWeights(2, nullptr, 2, pair, 1, full), CIO_E_NULL_POINTER);

    // Three influences asked for, two pairs given: the third is dropped.
    const int covered[] = {0, 1, 0, 0};
    // The pairs are (joint 0, weight 0.75) and (joint 0, weight 0.25). The first vertex takes
    // both, which leaves the second with none.
    ASSERT_EQ(skin->SetWeights(2, counts, 4, covered, 2, weights), CIO_OK);
    ASSERT_EQ(skin->GetVertexCount(), 2);
    EXPECT_EQ(skin->GetInfluenceCount(0), 2);
    EXPECT_EQ(skin->GetInfluenceCount(1), 0);
    // Vertex 2 does not exist, and asking for it gives 0 and no error.
    EXPECT_EQ(skin->GetInfluenceCount(2), 0);
    // Values that no influence has, to tell a written result from an untouched one.
    int joint = -7;
    float weight = -7;
    skin->GetInfluence(0, 1, &joint, &weight);
    EXPECT_EQ(joint, 0);
    EXPECT_EQ(weight, 0.25f);
    skin->GetInfluence(0, 2, &joint, &weight);
    EXPECT_EQ(weight, 0.25f); // out of range: unchanged

    EXPECT_EQ(skin->AddWeld(nullptr, nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(skin->GetWeldCount(), 0);
    CioSmartPtr<ICioNode> a;
    // With no welds, index 0 is already out of range: the slot stays null, and a null second
    // argument is accepted.
    skin->GetWeld(0, a.Slot(), nullptr);
    EXPECT_EQ(a.Get(), nullptr);
}

// Saves one document twice, with and without extra data, checks the first file with outside tools,
// and loads both. Welds and IK chains live in the extra data, so they must return from the first
// file and be absent from the second.
TEST(CioSkin, SavedSkinsAreReadByOthersAndLoadEqualWithTheirWeldsAndChains)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("figure.dae").toStdString();
    const std::string plainPath = folder.filePath("plain.dae").toStdString();
    SkinTestDocument fixture;
    CioSmartPtr<ICioScene> scene;
    ASSERT_EQ(fixture.document->CreateScene("stage", scene.Slot()), CIO_OK);
    const char* names[] = {"hip", "chest", "lHand", "lForeArm"};
    // Holds a reference to each node, as the bones serve as joints, weld ends, chain goals and
    // skeleton roots until the end of the test.
    std::vector<CioSmartPtr<ICioNode>> bones;
    for (const char* name : names) {
        CioSmartPtr<ICioNode> node;
        ASSERT_EQ(scene->CreateNode(name, node.Slot()), CIO_OK);
        bones.push_back(node);
    }
    CioSmartPtr<ICioSkin> skin;
    ASSERT_EQ(fixture.document->CreateSkin("body-skin", skin.Slot()), CIO_OK);
    ASSERT_EQ(skin->SetGeometryTarget(fixture.body), CIO_OK);
    ASSERT_EQ(skin->SetBindShapeMatrix(skinTestMatrix(0, 1, 0).data()), CIO_OK);
    // Joint i gets a matrix that moves by -i along y, so each joint can be told apart: the third
    // one, "lHand", must read back as -2.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(skin->AddJoint(bones[i]->GetId(), skinTestMatrix(0, -float(i), 0).data()), CIO_OK);
    // Four influences from eight values: vertex 0 follows joint 0 with weight 1, vertex 1 shares
    // joints 1 and 2 at 0.5 each, and vertex 2 follows joint 3, using weight 0 a second time.
    const int counts[] = {1, 2, 1};
    const int pairs[] = {0, 0, 1, 1, 2, 2, 3, 0};
    const float weights[] = {1, 0.5f, 0.5f};
    ASSERT_EQ(skin->SetWeights(3, counts, 8, pairs, 3, weights), CIO_OK);
    ASSERT_EQ(skin->AddWeld(bones[2], bones[3]), CIO_OK);
    ASSERT_EQ(skin->AddWeld(bones[1], bones[0]), CIO_OK);
    // Chain 0 reaches for "lHand" through "chest" and "hip". Chain 1 reaches for "lForeArm" and
    // names "chest" twice, with weights 0.5 and 0.75, so a repeated link must survive as two.
    for (int i = 0; i < 2; ++i) {
        CioSmartPtr<ICioPoserIKChain> chain;
        ASSERT_EQ(skin->CreateIKChain(chain.Slot()), CIO_OK);
        chain->SetLabel(i == 0 ? "Left Arm" : "Spine");
        chain->SetGoal(bones[2 + i]);
        chain->AddLink(bones[1], 0.5f);
        chain->AddLink(bones[i], 0.75f);
    }
    CioSmartPtr<ICioMorph> morph;
    ASSERT_EQ(fixture.document->CreateMorph("body-morph", morph.Slot()), CIO_OK);
    ASSERT_EQ(morph->SetBase(fixture.body), CIO_OK);
    ASSERT_EQ(morph->AddTarget(fixture.triangle("smile", 1), 0.25f), CIO_OK);
    ASSERT_EQ(morph->AddTarget(fixture.triangle("frown", -1), 0.5f), CIO_OK);
    CioSmartPtr<ICioAnimatedParameter> smileWeight;
    ASSERT_TRUE(morph->GetTargetWeightAnimation(0, smileWeight.Slot()));
    // Weight 0 at time 0 and 1 at time 2, so that the loaded curve can be checked halfway, at time
    // 1.
    smileWeight->GetCurve(0)->AddKey(0, 0, 0, nullptr);
    smileWeight->GetCurve(0)->AddKey(0, 2, 1, nullptr);
    CioSmartPtr<ICioSkin> overMorph;
    ASSERT_EQ(fixture.document->CreateSkin("morph-skin", overMorph.Slot()), CIO_OK);
    // This skin deforms the morph's result, not a geometry, so its geometry target must be null
    // after loading.
    ASSERT_EQ(overMorph->SetMorphTarget(morph), CIO_OK);
    ASSERT_EQ(overMorph->AddJoint(bones[0]->GetId(), skinTestMatrix(0, 0, 0).data()), CIO_OK);
    const int single[] = {1, 1, 1};
    const int allToHip[] = {0, 0, 0, 0, 0, 0};
    // Each vertex has one influence, on joint 0 with weight index 0. A weight count of 1 means
    // that only the leading 1 of the shared array is used.
    ASSERT_EQ(overMorph->SetWeights(3, single, 6, allToHip, 1, weights), CIO_OK);
    CioSmartPtr<ICioNode> skinned;
    CioSmartPtr<ICioSkinInstance> instance;
    ASSERT_NO_FATAL_FAILURE(CioAddSkinnedNode(scene, "skinned", skin, skinned, instance));
    // Two separate roots, which UpdateJoints must find again in this order after loading.
    ASSERT_EQ(instance->AddSkeletonRoot(bones[0]), CIO_OK);
    ASSERT_EQ(instance->AddSkeletonRoot(bones[2]), CIO_OK);
    ASSERT_EQ(fixture.document->Save(path.c_str()), CIO_OK);
    // Must come after the first save, or the welds and chains would be missing from both files.
    fixture.document->SetWriteExtraData(false);
    ASSERT_EQ(fixture.document->Save(plainPath.c_str()), CIO_OK);

    const QString file = QString::fromStdString(path);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    for (const char* element : {"joint_weld", "poser_ik_chain"}) {
        // Counted over the whole file: two of each means that the morph's skin, which was given
        // none, wrote none.
        const QString count = QString("count(//*[local-name()='skin_extra']//*[local-name()='%1'])").arg(element);
        EXPECT_EQ(OxColladaTools::xpath(file, count).output.trimmed(), "2") << element;
    }
    std::vector<QJsonObject> skinData;
    for (const QJsonObject& controller : cioElementsTagged(OxColladaTools::elementTree(file), "controller")) {
        if (cioElementAttribute(controller, "id") == "body-skin")
            skinData = cioElementsTagged(controller, "skin_extra");
    }
    // Fatal, because the first element is used right after it, and an unmatched controller id
    // would leave the list empty.
    ASSERT_EQ(skinData.size(), 1u);
    const std::vector<QJsonObject> welds = cioElementsTagged(skinData[0], "joint_weld");
    // Nodes are stored as "#" and their id, in the order the welds were added.
    EXPECT_EQ(cioElementAttributes(welds, "weld"), QStringList({"#lHand", "#chest"}));
    EXPECT_EQ(cioElementAttributes(welds, "target"), QStringList({"#lForeArm", "#hip"}));
    const std::vector<QJsonObject> chains = cioElementsTagged(skinData[0], "poser_ik_chain");
    EXPECT_EQ(cioElementAttributes(chains, "label"), QStringList({"Left Arm", "Spine"}));
    EXPECT_EQ(cioElementAttributes(chains, "goal"), QStringList({"#lHand", "#lForeArm"}));
    ASSERT_EQ(chains.size(), 2u);
    // The second chain's links, where "chest" is expected twice.
    EXPECT_EQ(cioElementAttributes(cioElementsTagged(chains[1], "poser_ik_link"), "target"), QStringList({"#chest", "#chest"}));
    // Without extra data the controllers' own techniques stay empty.
    for (const QJsonObject& controller :
         cioElementsTagged(OxColladaTools::elementTree(QString::fromStdString(plainPath)), "controller")) {
        for (const QJsonObject& technique : cioElementsTagged(controller, "technique")) {
            // Techniques of other profiles are left alone; the switch concerns the library's own.
            if (cioElementAttribute(technique, "profile") == "OXA")
                EXPECT_TRUE(technique.value("children").toArray().isEmpty())
                    << cioElementAttribute(controller, "id").toStdString();
        }
    }
    // Stays empty if the skin is not listed, and the comparison of the joints then fails.
    QJsonObject readSkin;
    for (const QJsonValue& value : OxColladaTools::pyColladaGeometry(file).value("skins").toArray()) {
        if (value.toObject().value("id").toString() == "body-skin")
            readSkin = value.toObject();
    }
    EXPECT_EQ(readSkin.value("joints").toArray(), QJsonArray({"hip", "chest", "lHand", "lForeArm"}));
    // Read row by row: the translation ends the first three rows.
    const QJsonArray inverse = readSkin.value("inverse_bind_matrices").toArray();
    ASSERT_EQ(inverse.size(), 4);
    // Joint 2, index 7: the second row's last element, which is the y translation of -2.
    EXPECT_EQ(inverse[2].toArray()[7].toDouble(), -2.0);
    const QJsonArray influences = readSkin.value("influences").toArray();
    ASSERT_EQ(influences.size(), 3);
    // Outside readers must see weights joined to joint names, here the half shares of vertex 1.
    EXPECT_EQ(influences[1].toArray(), QJsonArray({QJsonArray({"chest", 0.5}), QJsonArray({"lHand", 0.5})}));
    EXPECT_EQ(influences[2].toArray(), QJsonArray({QJsonArray({"lForeArm", 1.0})}));

    ICioDocument* loaded = CioCreateDocument();
    // A document from CioCreateDocument is set up with NewDocument before it loads, and it is
    // given back with Release at the end.
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded->GetSkinCount(), 2);
    ICioSkin* skinBack = loaded->FindSkin("body-skin");
    ICioSkin* overMorphBack = loaded->FindSkin("morph-skin");
    ASSERT_TRUE(skinBack && overMorphBack);
    // Equality here says nothing of welds and chains: the same call also holds for the plain file,
    // which has neither. They are therefore checked one by one below.
    EXPECT_TRUE(skin->IsEqual(skinBack));
    EXPECT_TRUE(overMorph->IsEqual(overMorphBack));
    EXPECT_FALSE(skin->IsEqual(overMorphBack));
    ASSERT_NE(loaded->FindMorph("body-morph"), nullptr);
    // Must be the very morph the loaded document lists, not a second copy.
    EXPECT_EQ(overMorphBack->GetMorphTarget(), loaded->FindMorph("body-morph"));
    EXPECT_EQ(overMorphBack->GetGeometryTarget(), nullptr);
    EXPECT_TRUE(morph->IsEqual(overMorphBack->GetMorphTarget()));
    CioSmartPtr<ICioAnimatedParameter> smileWeightBack;
    ASSERT_TRUE(overMorphBack->GetMorphTarget()->GetTargetWeightAnimation(0, smileWeightBack.Slot()));
    // Halfway between the keys at 0 and 2, so 0.5 on a straight line.
    EXPECT_FLOAT_EQ(smileWeightBack->GetCurve(0)->Evaluate(1), 0.5f);
    ASSERT_EQ(skinBack->GetVertexCount(), 3);
    int joint = -1;
    float weight = -1;
    // The second influence of vertex 1, which is joint 2, "lHand", at 0.5.
    skinBack->GetInfluence(1, 1, &joint, &weight);
    EXPECT_EQ(joint, 2);
    EXPECT_EQ(weight, 0.5f);
    ASSERT_EQ(skinBack->GetWeldCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CioSmartPtr<ICioNode> weldNode, targetNode;
        skinBack->GetWeld(i, weldNode.Slot(), targetNode.Slot());
        ASSERT_TRUE(weldNode && targetNode) << i;
        // Weld 0 joins bone 2 to bone 3, and weld 1 joins bone 1 to bone 0, compared by id because
        // these nodes belong to the other document.
        EXPECT_STREQ(weldNode->GetId(), bones[i == 0 ? 2 : 1]->GetId()) << i;
        EXPECT_STREQ(targetNode->GetId(), bones[i == 0 ? 3 : 0]->GetId()) << i;
    }
    ASSERT_EQ(skinBack->GetIKChainCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ICioPoserIKChain* chain = skinBack->GetIKChain(i);
        // A loaded chain must know the skin it was read for.
        EXPECT_EQ(chain->GetOwner(), skinBack) << i;
        EXPECT_STREQ(chain->GetLabel(), i == 0 ? "Left Arm" : "Spine") << i;
        ASSERT_NE(chain->GetGoal(), nullptr) << i;
        EXPECT_STREQ(chain->GetGoal()->GetId(), bones[2 + i]->GetId()) << i;
        ASSERT_EQ(chain->GetLinkCount(), 2) << i;
        // The second link is bone i, so "hip" for chain 0 and "chest" for chain 1.
        EXPECT_STREQ(chain->GetLink(1)->GetId(), bones[i]->GetId()) << i;
        EXPECT_EQ(chain->GetWeight(1), 0.75f) << i;
    }
    // Looked up by the id the node really has, as a requested id can be changed to keep ids
    // unique.
    ICioNode* skinnedBack = loaded->FindNode(skinned->GetId());
    ASSERT_TRUE(skinnedBack && skinnedBack->GetSkinInstance());
    ICioSkinInstance* instanceBack = skinnedBack->GetSkinInstance();
    EXPECT_EQ(instanceBack->GetSkin(), skinBack);
    // Called before the joints are read, since it gathers them from the skeleton roots and returns
    // how many it found.
    ASSERT_EQ(instanceBack->UpdateJoints(), 2);
    EXPECT_STREQ(instanceBack->GetJoint(0)->GetId(), bones[0]->GetId());
    EXPECT_STREQ(instanceBack->GetJoint(1)->GetId(), bones[2]->GetId());
    // The document was already resolved while loading, so this second call must not add the welds
    // or the links again.
    loaded->Resolve(); // welds and chains are resolved once
    EXPECT_EQ(skinBack->GetWeldCount(), 2);
    EXPECT_EQ(skinBack->GetIKChain(0)->GetLinkCount(), 2);
    loaded->Release();

    ICioDocument* plain = CioCreateDocument();
    ASSERT_EQ(plain->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(plain->Load(plainPath.c_str()), CIO_OK);
    ASSERT_NE(plain->FindSkin("body-skin"), nullptr);
    EXPECT_EQ(plain->FindSkin("body-skin")->GetWeldCount(), 0);
    EXPECT_EQ(plain->FindSkin("body-skin")->GetIKChainCount(), 0);
    // Geometry, joints and weights are in the standard part of the file, so the skin still
    // compares equal without its extra data.
    EXPECT_TRUE(skin->IsEqual(plain->FindSkin("body-skin")));
    plain->Release();
}
