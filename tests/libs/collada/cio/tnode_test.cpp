// Scene nodes: construction in a scene, transforms, hierarchy moves and
// deletion, unbound answers, and the node tree through a saved file.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cionodetestparts.h"
#include "ciotestscenedocument.h"
#include "fcdentityinstance.h"
#include "fcdscenenode.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tnode.h"

namespace {

// An open document with one scene, released at the end of the scope; the test
// node parts, its first base, are installed before it and put back after it.
struct NodeTestDocument : CioNodeTestParts, CioTestSceneDocument {
    // Returns a smart pointer, so a test can go on asking the node after it has been deleted from
    // its scene.
    CioSmartPtr<ICioNode> root(const char* id)
    {
        CioSmartPtr<ICioNode> node;
        EXPECT_EQ(scene->CreateNode(id, node.Slot()), CIO_OK);
        return node;
    }
};

// The child is held by the caller as well as by its parent, which the deletion tests rely on.
CioSmartPtr<ICioNode> nodeTestChild(ICioNode* parent, const char* name)
{
    CioSmartPtr<ICioNode> child;
    EXPECT_EQ(parent->CreateChild(name, child.Slot()), CIO_OK);
    return child;
}

// Each node's matrix in pycollada's reading of a node tree, by id (extras
// read as children are passed over).
void nodeTestCollectMatrices(const QJsonArray& nodes, std::map<std::string, QJsonArray>& matrices)
{
    // Walks depth first and adds to the one map, so nodes at every level end up side by side. An
    // id met twice would overwrite its entry, which is why the size of the map can be checked
    // against the number of nodes saved.
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        if (node.value("kind").toString() != "Node")
            continue;
        matrices[node.value("id").toString().toStdString()] = node.value("matrix").toArray();
        nodeTestCollectMatrices(node.value("children").toArray(), matrices);
    }
}

// Gives the kit's node behind the wrapper, so a test can check that both trees agree. The result
// is null for a node that isn't bound, so use it only on a bound one.
FCDSceneNode* nodeTestKit(ICioNode* node)
{
    return static_cast<FCDSceneNode*>(node->GetNativeObject());
}

} // namespace

TEST(CioNode, CreateNamesTheNodeAndGivesItADocumentUniqueId)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> root = doc.root("Body");
    EXPECT_STREQ(root->GetId(), "Body");
    CioSmartPtr<ICioNode> hip = nodeTestChild(root, "Hip");
    CioSmartPtr<ICioNode> otherHip = nodeTestChild(root, "Hip");
    EXPECT_STREQ(hip->GetName(), "Hip");
    EXPECT_STREQ(hip->GetSubId(), "Hip");
    EXPECT_STREQ(hip->GetId(), "Hip");
    EXPECT_STREQ(otherHip->GetName(), "Hip");
    // Only the id has to be unique in the document. The second "Hip" keeps its name and gets a
    // suffix on its id.
    EXPECT_STREQ(otherHip->GetId(), "Hip_0");
    EXPECT_EQ(hip->GetParent(), root.Get());
    EXPECT_EQ(hip->GetScene(), doc.scene.Get());
    EXPECT_EQ(hip->GetDocument(), doc.document);
    EXPECT_EQ(nodeTestKit(hip)->GetParent(), nodeTestKit(root));

    // The out pointer starts at a real node so that a refused call can be seen to leave it alone.
    // The count of 2 below shows that no half-made child stays behind either.
    ICioNode* held = hip.Get();
    ICioNode* out = held;
    EXPECT_EQ(root->CreateChild(nullptr, &out), CIO_E_NULL_POINTER);
    EXPECT_EQ(out, held);
    EXPECT_EQ(root->GetChildCount(), 2);

    void* part = nullptr;
    EXPECT_NE(hip->QueryInterface("ICioPropertyHolder", &part), nullptr);
    // The variable's own address serves as a value no interface could have. For an unknown
    // interface the node returns what the out pointer already held, where a morph target answers
    // null.
    part = &part;
    EXPECT_EQ(hip->QueryInterface("ICioScene", &part), &part); // left unchanged
}

TEST(CioNode, JointFlagAcceptsZeroAndOneOnly)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> node = doc.root("Hip");
    struct Case {
        int joint;
        unsigned long result;
        bool isJoint;
    };
    // The order of the rows matters. The refused values 2 and -1 come while the flag is set, so
    // they show that a refusal keeps the old state; 0 comes last to clear it.
    const Case cases[] = {{1, CIO_OK, true}, {2, CIO_E_NULL_POINTER, true}, {-1, CIO_E_NULL_POINTER, true}, {0, CIO_OK, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint);
        EXPECT_EQ(node->SetJoint(c.joint), c.result);
        EXPECT_EQ(node->IsJoint(), c.isJoint);
    }
    // The cast picks the constructor that takes a document, since a bare nullptr would fit the one
    // that takes a scene too.
    CioSmartPtr<ICioNode> unbound(new TNode("Loose", static_cast<ICioDocument*>(nullptr)));
    EXPECT_EQ(unbound->SetJoint(1), CIO_E_FAILED);
    EXPECT_FALSE(unbound->IsJoint());
}

TEST(CioNode, AddRotationFollowsTheOrderTable)
{
    struct Case {
        int order;
        const char* axes;
    };
    // The letters stand in the order in which the rotations are appended to the node: order 0
    // appends Z, then Y, then X.
    const Case cases[] = {{0, "ZYX"}, {1, "YZX"}, {2, "ZXY"}, {3, "XZY"}, {4, "YXZ"}, {5, "XYZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Each order gets its own document, so the node starts without transforms and keeps the id
        // "Arm".
        NodeTestDocument doc;
        CioSmartPtr<ICioNode> node = doc.root("Arm");
        ASSERT_EQ(node->AddRotation(10.0f, 20.0f, 30.0f, c.order), CIO_OK);
        FCDSceneNode* kit = nodeTestKit(node);
        ASSERT_EQ(kit->GetTransformCount(), 3u);
        ASSERT_EQ(node->GetTransformCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const char axis = c.axes[i];
            // The cast gives null for any other transform class, so the next check also proves the
            // type.
            auto* rotation = FUDynamicCast<FCDTRotation>(kit->GetTransform(size_t(i)));
            ASSERT_NE(rotation, nullptr);
            EXPECT_EQ(rotation->GetSubId(), std::string("rotate") + axis);
            const FMAngleAxis value = rotation->GetAngleAxis();
            // The arguments are the angles about X, Y and Z whatever the order. In order 1, "YZX",
            // the first transform is therefore 20 about Y, not 10.
            EXPECT_EQ(value.angle, axis == 'X' ? 10.0f : (axis == 'Y' ? 20.0f : 30.0f));
            // The comparisons turn into 0 or 1 and so build the unit axis: 'Y' gives (0, 1, 0).
            EXPECT_EQ(value.axis, FMVector3(axis == 'X', axis == 'Y', axis == 'Z'));
            EXPECT_EQ(node->GetTransform(i)->GetKind(), 1);
        }
    }
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> node = doc.root("Arm");
    EXPECT_EQ(node->AddRotation(10.0f, 20.0f, 30.0f, 6), CIO_E_NULL_POINTER);
    ASSERT_EQ(node->GetTransformCount(), 3); // appended with the kit's default value
    EXPECT_EQ(FUDynamicCast<FCDTRotation>(nodeTestKit(node)->GetTransform(0))->GetAngleAxis(), FMAngleAxis());
}

TEST(CioNode, AddTransformMapsKindsAndRefusesOthers)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> node = doc.root("Hand");
    // A refused kind must append nothing. The loop below depends on it, because it uses the kind
    // as the index of the transform just added.
    EXPECT_EQ(node->AddTransform(4), nullptr);
    EXPECT_EQ(node->AddTransform(-1), nullptr);
    EXPECT_EQ(node->GetTransformCount(), 0);
    for (int kind = 0; kind < 4; ++kind) {
        ICioTransform* transform = node->AddTransform(kind);
        ASSERT_NE(transform, nullptr);
        EXPECT_EQ(transform->GetKind(), kind);
        EXPECT_EQ(node->GetTransform(kind), transform);
    }
    // Indexed by the kind number, so the order of this array is the mapping under test: 0 is a
    // translation, 1 a rotation, 2 a scale and 3 a matrix.
    const FCDTransform::Type kitTypes[] = {FCDTransform::TRANSLATION, FCDTransform::ROTATION, FCDTransform::SCALE,
                                           FCDTransform::MATRIX};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(nodeTestKit(node)->GetTransform(size_t(kind))->GetType(), kitTypes[kind]);
}

TEST(CioNode, MatricesOfTheTransforms)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> root = doc.root("Body");
    ASSERT_EQ(root->AddTranslation(1.0f, 2.0f, 3.0f), CIO_OK);
    float local[16] = {};
    ASSERT_EQ(root->GetLocalMatrix(local), CIO_OK);
    // The translation sits in elements 12 to 14, so each group of four floats is one column of the
    // matrix.
    const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(local[i], expected[i]) << i;

    CioSmartPtr<ICioNode> child = nodeTestChild(root, "Hip");
    // The scale is added first and so acts on the translation after it: the child's local y is 2 *
    // 1 = 2. The parent's y of 2 is not scaled, which gives 4 in the world matrix.
    ASSERT_EQ(child->AddScale(2.0f, 2.0f, 2.0f), CIO_OK);
    ASSERT_EQ(child->AddTranslation(0.0f, 1.0f, 0.0f), CIO_OK);
    float world[16] = {};
    ASSERT_EQ(child->GetWorldMatrix(world), CIO_OK);
    EXPECT_FLOAT_EQ(world[0], 2.0f);
    EXPECT_FLOAT_EQ(world[12], 1.0f);
    EXPECT_FLOAT_EQ(world[13], 4.0f); // 2 + 2 * 1
    EXPECT_FLOAT_EQ(world[14], 3.0f);

    // Without a kit node there is nothing to compute from, so both calls must fail, even though
    // the buffers passed are good.
    CioSmartPtr<ICioNode> unbound(new TNode("Loose", static_cast<ICioDocument*>(nullptr)));
    EXPECT_EQ(unbound->GetLocalMatrix(local), CIO_E_FAILED);
    EXPECT_EQ(unbound->GetWorldMatrix(world), CIO_E_FAILED);
}

TEST(CioNode, FindChildSearchesDepthFirstOnlyWhenAsked)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> root = doc.root("Body");
    CioSmartPtr<ICioNode> hip = nodeTestChild(root, "Hip");
    CioSmartPtr<ICioNode> thigh = nodeTestChild(hip, "Thigh");
    CioSmartPtr<ICioNode> chest = nodeTestChild(root, "Chest");
    // "Thigh" is a grandchild of the root, so a search limited to direct children must miss it.
    EXPECT_EQ(root->FindChild("Thigh", false), nullptr);
    EXPECT_EQ(root->FindChild("Thigh", true), thigh.Get());
    EXPECT_EQ(root->FindChild("Chest", false), chest.Get());
    EXPECT_EQ(root->FindChild(nullptr, true), nullptr);
    // The scene and the document must hand out the very same wrapper, not a second one for the
    // same kit node.
    EXPECT_EQ(doc.scene->FindNode("Thigh"), thigh.Get());
    EXPECT_EQ(doc.document->FindNode("Thigh"), thigh.Get());
}

TEST(CioNode, EqualityIgnoresTransformsButNotJointsOrChildren)
{
    // Two documents are needed: in a single one the second "Body" and "Hip" would get other ids,
    // and the nodes would differ for that reason alone.
    NodeTestDocument first;
    NodeTestDocument second;
    CioSmartPtr<ICioNode> a = first.root("Body");
    CioSmartPtr<ICioNode> b = second.root("Body");
    nodeTestChild(a, "Hip");
    nodeTestChild(b, "Hip");
    a->AddTranslation(1.0f, 2.0f, 3.0f);
    b->AddRotation(5.0f, 0.0f, 0.0f, 0);
    EXPECT_TRUE(a->IsEqual(b));
    b->SetJoint(1);
    EXPECT_FALSE(a->IsEqual(b));
    // The flag is set back first, so that the extra child is the only difference left for the next
    // check.
    b->SetJoint(0);
    nodeTestChild(b, "Chest");
    EXPECT_FALSE(a->IsEqual(b));
    EXPECT_FALSE(a->IsEqual(nullptr));
    // An object of another class is simply unequal, just as null is.
    EXPECT_FALSE(a->IsEqual(first.scene));
}

TEST(CioNode, MoveToGivesTheNewPlaceAndDeleteThenLeavesNoTrace)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> body = doc.root("Body");
    CioSmartPtr<ICioNode> props = doc.root("Props");
    CioSmartPtr<ICioNode> hip = nodeTestChild(body, "Hip");
    CioSmartPtr<ICioNode> thigh = nodeTestChild(hip, "Thigh");

    ICioNode* target = props.Get();
    // A move has to change two trees, the wrappers and the kit's nodes. The checks below look at
    // the old and the new parent in both, since a change to one alone would leave them apart.
    EXPECT_TRUE(hip->MoveTo(&target));
    EXPECT_EQ(hip->GetParent(), props.Get());
    EXPECT_EQ(hip->GetScene(), doc.scene.Get());
    EXPECT_EQ(body->GetChildCount(), 0);
    EXPECT_EQ(props->FindChild("Hip", false), hip.Get());
    EXPECT_EQ(nodeTestKit(hip)->GetParent(), nodeTestKit(props));
    EXPECT_EQ(nodeTestKit(body)->GetChildrenCount(), 0u);

    // Into its own subtree would tie the node to itself.
    ICioNode* below = thigh.Get();
    // "Thigh" is a child of the node being moved. The refusal must come before anything is
    // detached, so the node still has its last parent afterwards.
    EXPECT_FALSE(hip->MoveTo(&below));
    EXPECT_EQ(hip->GetParent(), props.Get());

    // Deleting reaches the whole subtree. The smart pointers keep the wrappers of "Hip" and
    // "Thigh" alive, but both lose their kit node, which is what the null native objects show.
    hip->Delete();
    EXPECT_EQ(props->GetChildCount(), 0);
    EXPECT_EQ(doc.document->FindNode("Hip"), nullptr);
    EXPECT_EQ(nodeTestKit(props)->GetChildrenCount(), 0u);
    EXPECT_EQ(hip->GetNativeObject(), nullptr);
    EXPECT_EQ(thigh->GetNativeObject(), nullptr);
}

TEST(CioNode, MoveToAParentWithTheIdChangesNothing)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> body = doc.root("Body");
    CioSmartPtr<ICioNode> hip = nodeTestChild(body, "Hip");
    ICioNode* parent = body.Get();
    // The child with that id under the new parent is the node itself. The move counts as done, and
    // neither tree may gain a second entry.
    EXPECT_TRUE(hip->MoveTo(&parent));
    EXPECT_EQ(body->GetChildCount(), 1);
    EXPECT_EQ(nodeTestKit(body)->GetChildrenCount(), 1u);
    EXPECT_EQ(hip->GetParent(), body.Get());
}

TEST(CioNode, ADeletedNodeAnswersAsUnbound)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> body = doc.root("Body");
    CioSmartPtr<ICioNode> hip = nodeTestChild(body, "Hip");
    CioSmartPtr<ICioNode> thigh = nodeTestChild(hip, "Thigh");
    // Only the top node is deleted by hand. The other two lose their binding through it, one and
    // two levels down, while the smart pointers keep all three wrappers valid to call.
    body->Delete();
    EXPECT_EQ(doc.scene->GetRootNodeCount(), 0);

    // Each call in the loop must answer without a kit node: getters give null, zero or false, and
    // most changes give a failure code.
    for (ICioNode* node : {body.Get(), hip.Get(), thigh.Get()}) {
        SCOPED_TRACE(node == thigh.Get() ? "held child" : "deleted node");
        float matrix[16];
        EXPECT_EQ(node->GetId(), nullptr);
        EXPECT_EQ(node->GetName(), nullptr);
        EXPECT_EQ(node->GetSubId(), nullptr);
        EXPECT_EQ(node->SetName("x"), CIO_E_FAILED);
        EXPECT_EQ(node->SetSubId("x"), CIO_E_FAILED);
        EXPECT_EQ(node->SetJoint(1), CIO_E_FAILED);
        EXPECT_FALSE(node->IsJoint());
        EXPECT_EQ(node->AddTranslation(1, 2, 3), CIO_E_FAILED);
        EXPECT_EQ(node->AddScale(1, 2, 3), CIO_E_FAILED);
        EXPECT_EQ(node->AddRotation(1, 2, 3, 0), CIO_E_FAILED);
        EXPECT_EQ(node->AddTransform(0), nullptr);
        EXPECT_EQ(node->GetLocalMatrix(matrix), CIO_E_FAILED);
        EXPECT_EQ(node->GetWorldMatrix(matrix), CIO_E_FAILED);
        EXPECT_EQ(node->GetPropertyCount(), 0);
        EXPECT_EQ(node->GetProperty(0), nullptr);
        // The search returns an index, so "not found" is -1, as 0 would be a real property.
        EXPECT_EQ(node->FindProperty("x"), -1);
        EXPECT_EQ(node->GetCustomSettings(), nullptr);
        EXPECT_EQ(node->GetPoserRig(), nullptr);
        // The code differs from its neighbours because this call needs a rig. A bound node without
        // a rig gives the same answer.
        EXPECT_EQ(node->SetRotationOrder(1), CIO_E_WRONG_STATE);
        EXPECT_EQ(node->SetDeformerZone(), CIO_E_FAILED);
        EXPECT_EQ(node->GetDeformerZonePair(0, matrix, matrix), CIO_E_FAILED);
        EXPECT_EQ(node->AddDeformerZonePair(1, 2), CIO_E_FAILED);
        ICioProperty* property = nullptr;
        EXPECT_EQ(node->CreateProperty("x", &property), CIO_E_FAILED);
        // The null name is reported before the missing binding, so this code differs from the one
        // above although the node is in the same state.
        EXPECT_EQ(node->CreateProperty(nullptr, &property), CIO_E_NULL_POINTER);
        ICioPoserRig* rig = nullptr;
        EXPECT_EQ(node->GetOrCreatePoserRig(&rig), CIO_E_FAILED);
        EXPECT_EQ(rig, nullptr);
        EXPECT_EQ(node->Resolve(), CIO_OK);
        ICioNode* child = nullptr;
        EXPECT_EQ(node->CreateChild("Late", &child), CIO_OK); // made, but without a kit node
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetNativeObject(), nullptr);
        // CreateChild hands the caller a reference. Delete takes the child out of the tree and
        // Release then gives up that reference, so the wrapper has to be deleted first.
        child->Delete();
        child->Release();
        node->Delete(); // a second Delete finds nothing to free
    }
}

TEST(CioNode, AttachWrapsTheTreeWithNullEntriesForUnwrappedTransforms)
{
    NodeTestDocument doc;
    // The tree is built with the kit's own calls, so that no wrappers exist until Attach makes
    // them.
    auto* visualScene = static_cast<FCDSceneNode*>(doc.scene->GetNativeObject());
    FCDSceneNode* kitBody = visualScene->AddChildNode();
    kitBody->SetDaeId("Body");
    kitBody->AddTransform(FCDTransform::TRANSLATION);
    // A quaternion has none of the four wrapped kinds. It keeps a null entry in the list so that
    // wrapper and kit indices stay equal: the scale is number 2 in both. Code that walks the
    // transforms must expect null.
    kitBody->AddTransform(FCDTransform::QUATERNION);
    kitBody->AddTransform(FCDTransform::SCALE);
    kitBody->AddChildNode()->SetDaeId("Hip");
    // Instances that point to no entity yet must not make Attach fail.
    kitBody->AddInstance(FCDEntity::LIGHT);
    kitBody->AddInstance(FCDEntity::CAMERA);

    CioSmartPtr<ICioNode> body(new TNode("Body", doc.scene.Get()));
    ASSERT_EQ(body->Attach(kitBody), CIO_OK);
    ASSERT_EQ(body->GetTransformCount(), 3);
    EXPECT_EQ(body->GetTransform(0)->GetKind(), 0);
    EXPECT_EQ(body->GetTransform(1), nullptr);
    EXPECT_EQ(body->GetTransform(2)->GetKind(), 2);
    ASSERT_EQ(body->GetChildCount(), 1);
    EXPECT_STREQ(body->GetChild(0)->GetId(), "Hip");
    EXPECT_EQ(body->GetChild(0)->GetParent(), body.Get());

    // A failed Attach doesn't keep the earlier binding: the native object is null afterwards.
    EXPECT_EQ(body->Attach(nullptr), CIO_E_FAILED);
    EXPECT_EQ(body->GetNativeObject(), nullptr);
    // The document's native object is a kit object too, but not a scene node, so it has to be
    // refused by its type.
    EXPECT_EQ(body->Attach(doc.document->GetNativeObject()), CIO_E_FAILED);
    body->Delete();
}

TEST(CioNode, SavedTreeIsValidReadByOthersAndLoadsBackEqual)
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("nodes.dae").toStdString();
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> body = doc.root("Body");
    CioSmartPtr<ICioNode> hip = nodeTestChild(body, "Hip");
    CioSmartPtr<ICioNode> thigh = nodeTestChild(hip, "Thigh");
    CioSmartPtr<ICioNode> shin = nodeTestChild(thigh, "Shin");
    CioSmartPtr<ICioNode> chest = nodeTestChild(body, "Chest");
    // Raw pointers are enough here because the smart pointers above outlive the list. The position
    // in the list also picks each node's rotation order.
    const std::vector<ICioNode*> saved = {body.Get(), hip.Get(), thigh.Get(), shin.Get(), chest.Get()};
    int order = 0;
    for (ICioNode* node : saved) {
        // The values depend on the position, so no two nodes share a matrix and a mix-up between
        // them would show.
        node->AddTranslation(0.5f * float(order), 1.0f, -2.0f);
        node->AddRotation(10.0f + float(order), 20.0f, 30.0f, order);
        // The root stays a plain node and the others become joints, so both forms are written to
        // the file.
        node->SetJoint(node == body.Get() ? 0 : 1);
        ++order;
    }
    // Five nodes cover orders 0 to 4 in the loop, which leaves order 5 to be added here.
    chest->AddRotation(1.0f, 2.0f, 3.0f, 5); // the sixth order
    chest->AddScale(1.0f, 2.0f, 3.0f);
    ASSERT_NE(shin->AddTransform(3), nullptr);
    ASSERT_EQ(doc.document->Save(path.c_str()), CIO_OK);

    const QString file = QString::fromStdString(path);
    // The schema check and two independent readers come before the library loads its own file,
    // because a mistake made alike in writing and reading would cancel out there.
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const OxColladaTools::Result assimp = OxColladaTools::assimpInfo(file);
    EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();
    const QJsonObject tree = OxColladaTools::pyColladaNodes(file);
    std::map<std::string, QJsonArray> readMatrices;
    nodeTestCollectMatrices(tree.value("scenes").toObject().value("main").toArray(), readMatrices);
    // Equal sizes mean that every saved node was found under an id of its own. The whole tree is
    // printed when they differ.
    EXPECT_EQ(readMatrices.size(), saved.size()) << QJsonDocument(tree).toJson().toStdString();
    for (ICioNode* node : saved) {
        SCOPED_TRACE(node->GetId());
        float local[16];
        ASSERT_EQ(node->GetLocalMatrix(local), CIO_OK);
        // An id that is missing yields an empty array, which the size check stops before any
        // element is read.
        const QJsonArray read = readMatrices[node->GetId()];
        ASSERT_EQ(read.size(), 16);
        for (int row = 0; row < 4; ++row) {
            // The two layouts are transposed: row 0, column 3 reads element 3 on one side and
            // element 12 on the other, and both are the x translation.
            for (int column = 0; column < 4; ++column) // the kit's columns are pycollada's rows
                EXPECT_NEAR(read.at(row * 4 + column).toDouble(), local[column * 4 + row], 1e-5);
        }
    }

    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded->GetSceneCount(), 1);
    EXPECT_EQ(loaded->GetScene(0)->GetRootNodeCount(), 1);
    EXPECT_TRUE(doc.scene->IsEqual(loaded->GetScene(0)));
    for (ICioNode* node : saved) {
        SCOPED_TRACE(node->GetId());
        ICioNode* read = loaded->FindNode(node->GetId());
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(node->IsEqual(read));
        // Node equality ignores transforms, so their number and the resulting matrices have to be
        // compared separately.
        EXPECT_EQ(read->GetTransformCount(), node->GetTransformCount());
        float before[16];
        float after[16];
        ASSERT_EQ(node->GetLocalMatrix(before), CIO_OK);
        ASSERT_EQ(read->GetLocalMatrix(after), CIO_OK);
        // The numbers have been through a text file, so they are compared with a small tolerance.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(after[i], before[i], 1e-5) << i;
    }
    // A translation and three rotations come first, so the matrix added by hand is at index 4.
    EXPECT_EQ(loaded->FindNode("Shin")->GetTransform(4)->GetKind(), 3);
    loaded->Release();
}

TEST(CioNode, LoadedScenesIndexTheirNodesAndKeepOtherVisualScenesAsDocumentNodes)
{
    // This test makes its document by hand, so it installs the test parts itself. They are
    // declared first and so are still in place when the document is released at the end.
    CioNodeTestParts parts;
    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(CIO_SEED_FOLDER "/scene-nodes.dae"), CIO_OK);
    ASSERT_EQ(loaded->GetSceneCount(), 1);
    ICioScene* scene = loaded->GetScene(0);
    EXPECT_STREQ(scene->GetId(), "figure");
    ASSERT_EQ(scene->GetRootNodeCount(), 2);
    ICioNode* body = scene->GetRootNode(0);
    EXPECT_EQ(body->GetTransformCount(), 4);
    EXPECT_TRUE(body->FindChild("Thigh", true)->IsJoint());

    // The first node of an id is the indexed one; the spare visual scene is a document node.
    ICioNode* hip = loaded->FindNode("Hip");
    ASSERT_NE(hip, nullptr);
    EXPECT_EQ(hip->GetParent(), body);
    ICioNode* prop = loaded->FindNode("Prop");
    ASSERT_NE(prop, nullptr);
    ICioNode* spare = loaded->FindNode("spare");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(prop->GetParent(), spare);
    EXPECT_EQ(spare->GetParent(), nullptr);
    // A node below the spare visual scene has a parent and a document but no scene, so code that
    // goes through GetScene must allow for null.
    EXPECT_EQ(prop->GetScene(), nullptr);
    EXPECT_EQ(prop->GetDocument(), loaded);
    // The result tells whether an entry was removed, so the same id succeeds once and then fails.
    EXPECT_TRUE(loaded->UnregisterNodeId("Prop"));
    EXPECT_FALSE(loaded->UnregisterNodeId("Prop"));
    EXPECT_FALSE(loaded->UnregisterNodeId(nullptr));
    EXPECT_EQ(loaded->FindNode("Prop"), nullptr); // not below any scene

    // The program's edits: move a root below another's child, then delete that root.
    CioSmartPtr<ICioNode> props = scene->GetRootNode(1);
    ICioNode* target = hip;
    EXPECT_TRUE(props->MoveTo(&target));
    EXPECT_EQ(props->GetParent(), hip);
    // A root that moves below another node leaves the list of roots, so 2 becomes 1.
    EXPECT_EQ(scene->GetRootNodeCount(), 1);
    // The moved node now hangs below "Hip", which is below this root, so a single Delete unbinds
    // it as well.
    body->Delete();
    EXPECT_EQ(scene->GetRootNodeCount(), 0);
    EXPECT_EQ(props->GetNativeObject(), nullptr);
    EXPECT_EQ(props->GetId(), nullptr);
    loaded->Release();
}

TEST(CioNode, TheRigIsMadeOnDemandAndItsOperationsForwarded)
{
    NodeTestDocument doc;
    CioSmartPtr<ICioNode> zone = doc.root("Zone");
    CioSmartPtr<ICioNode> base = doc.root("Base");
    CioSmartPtr<ICioNode> deformer = doc.root("Deformer");
    // Without rig: the answers of no rig, and only the marking operations make one.
    EXPECT_EQ(zone->GetPoserRig(), nullptr);
    EXPECT_EQ(zone->SetRotationOrder(2), CIO_E_WRONG_STATE);
    EXPECT_EQ(zone->GetRotationOrder(), 0);
    // Adding a pair doesn't make a rig. The zone has to be marked first, after which the same call
    // succeeds.
    EXPECT_EQ(zone->AddDeformerZonePair(0.1f, 0.2f), CIO_E_FAILED);
    EXPECT_EQ(zone->GetDeformerZonePairCount(), 0);
    EXPECT_FALSE(zone->IsDeformerZone());
    EXPECT_EQ(zone->GetDeformerZoneNode(), nullptr);

    EXPECT_EQ(zone->SetDeformerZone(), CIO_OK);
    // The installed test parts supply this rig class, which counts its creations. The cast gives
    // null if a rig of another class was made.
    auto* rig = dynamic_cast<CioTestPoserRig*>(zone->GetPoserRig());
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->createCalls, 1);
    EXPECT_EQ(rig->GetNode(), zone.Get());
    EXPECT_TRUE(zone->IsDeformerZone());
    EXPECT_EQ(zone->SetDeformerBase(), CIO_E_WRONG_STATE); // passed on from the rig
    EXPECT_EQ(zone->AddDeformerZonePair(0.1f, 0.2f), CIO_OK);
    EXPECT_EQ(zone->GetDeformerZonePairCount(), 1);
    float first = 0.0f;
    float second = 0.0f;
    // One pair was added, so 0 is the only valid index.
    EXPECT_EQ(zone->GetDeformerZonePair(1, &first, &second), CIO_E_OUT_OF_RANGE);

    ICioPoserRig* out = nullptr;
    ASSERT_EQ(zone->GetOrCreatePoserRig(&out), CIO_OK);
    EXPECT_EQ(out, rig); // the same rig, not a second
    EXPECT_EQ(rig->createCalls, 1);
    // GetOrCreatePoserRig hands out a reference that the caller must release, even when the rig
    // already existed. The pointer from GetPoserRig above is not released.
    out->Release();

    EXPECT_EQ(base->SetDeformerBase(), CIO_OK);
    EXPECT_EQ(deformer->SetDeformer(base, zone), CIO_OK);
    EXPECT_EQ(deformer->GetDeformerBaseNode(), base.Get());
    EXPECT_EQ(deformer->GetDeformerZoneNode(), zone.Get());
    EXPECT_EQ(deformer->SetRotationOrder(4), CIO_OK);
    EXPECT_EQ(deformer->GetRotationOrder(), 4);

    // Equality compares the rigs and the deformer nodes by their ids.
    NodeTestDocument other;
    CioSmartPtr<ICioNode> otherDeformer = other.root("Deformer");
    // One node has a rig and the other has none, which is already a difference.
    EXPECT_FALSE(deformer->IsEqual(otherDeformer));
    // The base and zone of the first document are used again, so the ids match without building a
    // second pair.
    otherDeformer->SetDeformer(base, zone);
    otherDeformer->SetRotationOrder(4);
    EXPECT_TRUE(deformer->IsEqual(otherDeformer));
    // The rotation order is now the only difference, so this shows that it takes part in the
    // comparison.
    otherDeformer->SetRotationOrder(5);
    EXPECT_FALSE(deformer->IsEqual(otherDeformer));
}
