// A controller's own data in its "OXA" technique: the welds and IK chains of
// a skin, the sparse targets of a morph, and their trip through a file.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cioextradata.h"
#include "cioloaddocument.h"
#include "ciotestcounted.h"
#include "ciotestscenedocument.h"
#include "fcdcontroller.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "icio.h"
#include "tcontrollerobject.h"
#include "tintsource.h"

namespace {

// A morph with an id in a document; every other operation does nothing.
class ControllerTestMorph : public CioTestDom<ICioMorph> {
public:
    // The id is copied but the document is borrowed, so the document must outlive the morph.
    ControllerTestMorph(const char* id, ICioDocument* document) : m_id(id), m_document(document) {}
    bool IsEqual(ICioDom* other) override { return other == this; }
    ICioDocument* GetDocument() override { return m_document; }
    unsigned long SetMethod(int) override { return CIO_OK; }
    unsigned long SetBase(ICioGeometry*) override { return CIO_OK; }
    unsigned long AddTarget(ICioGeometry*, float) override { return CIO_OK; }
    unsigned long AddSparseTarget(ICioGeometry*, const char*, ICioIntSource**, float, int) override { return CIO_OK; }
    unsigned long SetTargetWeight(int, float) override { return CIO_OK; }
    bool GetTargetWeightAnimation(int, ICioAnimatedParameter**) override { return false; }
    unsigned long SetSparseTargetWeight(int, float) override { return CIO_OK; }
    const char* GetId() override { return m_id.c_str(); }
    int GetMethod() override { return 1; }
    ICioGeometry* GetBase() override { return nullptr; }
    int GetTargetCount() override { return 0; }
    ICioGeometry* GetTarget(int) override { return nullptr; }
    float GetTargetWeight(int) override { return 0; }
    int GetSparseTargetCount() override { return 0; }
    ICioGeometry* GetSparseTarget(int) override { return nullptr; }
    ICioIntSource* GetSparseTargetIndices(int) override { return nullptr; }
    float GetSparseTargetWeight(int) override { return 0; }
    int GetSparseTargetVertexCount(int) override { return -1; }
    bool IsOverSkin() override { return false; }

private:
    std::string m_id;
    ICioDocument* m_document;
};

// An IK chain that writes and reads only its label, as `poser_ik_chain`;
// reading any other element fails.
class ControllerTestChain : public CioTestDom<ICioPoserIKChain> {
public:
    bool IsEqual(ICioDom* other) override
    {
        // The cast gives null for a null pointer and for another class of chain, so both compare
        // as unequal. Two chains with the same label are equal even when they are different
        // objects.
        auto* chain = dynamic_cast<ControllerTestChain*>(other);
        return chain && chain->m_label == m_label;
    }
    ICioDocument* GetDocument() override { return nullptr; }
    unsigned long WriteExtra(FCDENode* parent) override
    {
        parent->AddChildNode("poser_ik_chain")->AddAttribute("label", m_label);
        return CIO_OK;
    }
    unsigned long ReadExtra(FCDENode* node) override
    {
        // Checked before the label is touched, so a failed read leaves the old label in place.
        if (node->GetName() != "poser_ik_chain")
            return CIO_E_FAILED;
        m_label = node->ReadAttribute("label");
        return CIO_OK;
    }
    ICioSkin* GetOwner() override { return nullptr; }
    void SetOwner(ICioSkin*) override {}
    bool IsActive() override { return true; }
    unsigned long SetActive(bool) override { return CIO_OK; }
    const char* GetLabel() override { return m_label.c_str(); }
    unsigned long SetLabel(const char* label) override
    {
        // The label is copied into a std::string, so it must not be null.
        m_label = label;
        return CIO_OK;
    }
    int GetLinkCount() override { return 0; }
    ICioNode* GetLink(int) override { return nullptr; }
    unsigned long AddLink(ICioNode*, float) override { return CIO_OK; }
    unsigned long RemoveLink(int) override { return CIO_OK; }
    unsigned long ClearLinks() override { return CIO_OK; }
    float GetWeight(int) override { return 0; }
    unsigned long SetWeight(int, float) override { return CIO_OK; }
    ICioNode* GetGoal() override { return nullptr; }
    unsigned long SetGoal(ICioNode*) override { return CIO_OK; }

private:
    std::string m_label;
};

// An open document with a scene of nodes and geometries, and free-standing
// elements to read from and write into.
struct ControllerTestDocument : CioTestSceneDocument {
    ControllerTestDocument() {}

    ICioNode* node(const char* id)
    {
        CioSmartPtr<ICioNode> made;
        EXPECT_EQ(scene->CreateNode(id, made.Slot()), CIO_OK);
        // The smart pointer gives up its reference on return. The plain pointer stays good because
        // the scene holds the node, so use it only while this fixture lives.
        return made.Get();
    }
    ICioGeometry* geometry(const char* id)
    {
        CioSmartPtr<ICioGeometry> made;
        EXPECT_EQ(document->CreateGeometry(id, made.Slot()), CIO_OK);
        // As with node(), the result lives on through the owner's reference, here the document's.
        return made.Get();
    }
    // Makes a root without a parent, keeps it in the vector and returns a named child of it. The
    // root owns the child, so the caller frees nothing. The vector holds pointers, so its growth
    // does not move elements handed out earlier.
    FCDENode* element(const char* name) { return elements.emplace_back(new FCDENode(kit(), nullptr)).get()->AddChildNode(name); }

    // Members of a derived struct are destroyed before its base, so these elements go while the
    // kit document they were made for still exists.
    std::vector<std::unique_ptr<FCDENode>> elements;
};

// Gives each child as its name, a space and one attribute. A missing attribute leaves the space at
// the end, which is why the tests expect texts such as "welds ".
std::vector<std::string> controllerTestChildren(const FCDENode* element, const char* attribute)
{
    std::vector<std::string> children;
    for (std::size_t i = 0; i < element->GetChildNodeCount(); ++i)
        children.push_back(element->GetChildNode(i)->GetName() + " " + element->GetChildNode(i)->ReadAttribute(attribute));
    return children;
}

// A morph object of the morph "m" with two sparse targets, its vertex-count source made as the morph makes it.
struct ControllerTestMorphData {
    explicit ControllerTestMorphData(ControllerTestDocument& doc) : morph(new ControllerTestMorph("m", doc.document))
    {
        // This reference belongs to the struct and is given back in the destructor. It lets a test
        // hand the data to a controller object that goes away first.
        data->AddRef();
        data->SetMorph(morph);
        // Set before the targets are added, since the vertex counts passed to AddTarget, 2 and
        // then 1, end up in this source.
        data->SetVertexCounts(new TIntSource("m-sparse-vertcount", morph));
        // The two targets differ in the number and the values of their indices, so that swapped
        // sources would show.
        const int first[] = {1, 4}, second[] = {7};
        CioSmartPtr<ICioIntSource> indices(new TIntSource("smile-indices", morph));
        indices->SetData(2, first);
        data->AddTarget(doc.geometry("smile"), 0.5f, indices, 2);
        // Reusing the pointer gives up its reference to the first source, which lives on through
        // the morph data.
        indices = new TIntSource("frown-indices", morph);
        indices->SetData(1, second);
        data->AddTarget(doc.geometry("frown"), 0.25f, indices, 1);
    }
    ~ControllerTestMorphData() { data->Release(); }
    ControllerTestMorphData(const ControllerTestMorphData&) = delete;
    ControllerTestMorphData& operator=(const ControllerTestMorphData&) = delete;

    // The destructor body releases the data before this member lets go of the morph, so the struct
    // gives up the morph last.
    CioSmartPtr<ControllerTestMorph> morph;
    TMorphObject* data = new TMorphObject;
};

} // namespace

TEST(CioControllerObject, WritesSkinDataBeforeMorphDataAndNothingWithoutEither)
{
    ControllerTestDocument doc;
    ControllerTestMorphData morph(doc);
    auto* controller = new TControllerObject;
    // The object is made with plain new; this reference is the one that the Release at the end of
    // the test gives back.
    controller->AddRef();
    FCDETechnique technique(doc.kit(), nullptr, "OXA");
    controller->Write(&technique);
    // With neither skin nor morph data, writing leaves the technique empty instead of adding an
    // empty element.
    EXPECT_EQ(technique.GetChildNodeCount(), 0u);

    controller->SetMorph(morph.data);
    controller->Write(&technique);
    // From here both kinds are set, and the next Write adds skin data alone. The morph_extra in
    // the list comes from the call before, so there are two children and not three.
    controller->SetSkin(new TSkinObject);
    controller->Write(&technique);
    EXPECT_EQ(controllerTestChildren(&technique, "id"), (std::vector<std::string>{"morph_extra ", "skin_extra "}));

    auto* read = static_cast<TControllerObject*>(controller->Clone());
    read->AddRef();
    // Although morph_extra stands first in the technique, reading takes skin_extra and leaves the
    // morph data null.
    read->Read(&technique);
    EXPECT_NE(read->GetSkin(), nullptr);
    EXPECT_EQ(read->GetMorph(), nullptr);
    read->Release();
    controller->Release();
}

TEST(CioControllerObject, SkinDataWritesWeldsAsReferencesAndChainsInOrder)
{
    ControllerTestDocument doc;
    TSkinObject skin;
    // The object lives on the stack. Holding one reference to the end keeps the count from falling
    // to zero, so that it does not delete itself. The other stack objects in these tests do the
    // same.
    skin.AddRef();
    skin.AddWeld(doc.node("lHand"), doc.node("lForeArm"));
    for (const char* label : {"left arm", "right leg"}) {
        // Gone at the end of each round, so the skin data must hold a reference of its own for the
        // Write below.
        CioSmartPtr<ICioPoserIKChain> chain(new ControllerTestChain);
        chain->SetLabel(label);
        skin.AddChain(chain);
    }
    FCDENode* element = doc.element("skin_extra");
    skin.Write(element);
    ASSERT_EQ(controllerTestChildren(element, "id"), (std::vector<std::string>{"welds ", "chains "}));
    const FCDENode* weld = element->GetChildNode(0)->GetChildNode(0);
    EXPECT_EQ(weld->GetName(), "joint_weld");
    // A node is written as its id behind a hash sign, and the weld node and the target node each
    // have their own attribute.
    EXPECT_EQ(weld->ReadAttribute("weld"), "#lHand");
    EXPECT_EQ(weld->ReadAttribute("target"), "#lForeArm");

    TSkinObject read;
    read.AddRef();
    // An element that is no chain, put behind the two real ones. Reading must pass over it and
    // still give a count of 2.
    element->GetChildNode(1)->AddChildNode("not_a_chain");
    read.Read(element);
    ASSERT_EQ(read.GetChainCount(), 2);
    EXPECT_STREQ(read.GetChain(0)->GetLabel(), "left arm");
    EXPECT_STREQ(read.GetChain(1)->GetLabel(), "right leg");
    // Read keeps the welds as reference texts. They become nodes in a later step, which the trip
    // through a file further down shows.
    EXPECT_EQ(read.GetReadWelds(), (std::vector<std::pair<std::string, std::string>>{{"#lHand", "#lForeArm"}}));
}

TEST(CioControllerObject, WeldsAreReadOnlyWithBothEndsUnderAnyName)
{
    ControllerTestDocument doc;
    FCDENode* element = doc.element("skin_extra");
    FCDENode* welds = element->AddChildNode("welds");
    // Has no target attribute, so it is left out.
    welds->AddChildNode("joint_weld")->AddAttribute("weld", "#a");
    // The two attributes decide, not the element's name, so this one is read as a weld.
    FCDENode* renamed = welds->AddChildNode("glue");
    renamed->AddAttribute("weld", "#b");
    renamed->AddAttribute("target", "#c");
    // An empty target counts the same as a missing one.
    FCDENode* emptyTarget = welds->AddChildNode("joint_weld");
    emptyTarget->AddAttribute("weld", "#d");
    emptyTarget->AddAttribute("target", "");
    TSkinObject read;
    read.AddRef();
    read.Read(element);
    EXPECT_EQ(read.GetReadWelds(), (std::vector<std::pair<std::string, std::string>>{{"#b", "#c"}}));
    // There is no chains element here at all, which gives zero chains and no failure.
    EXPECT_EQ(read.GetChainCount(), 0);
}

TEST(CioControllerObject, MorphDataWritesItsSourcesAndInputsInOrder)
{
    ControllerTestDocument doc;
    ControllerTestMorphData morph(doc);
    FCDENode* element = doc.element("morph_extra");
    morph.data->Write(element);
    // The order is fixed: weights, vertex counts, target ids, the index sources themselves, the
    // list of their ids, and the inputs last. These tests reach the children by position, namely
    // 0, 2, 5 and 6, so a change of order breaks them.
    EXPECT_EQ(controllerTestChildren(element, "id"),
              (std::vector<std::string>{"source m-sparse-morph-weights", "source m-sparse-vertcount",
                                        "source m-sparse-morph-targets", "source smile-indices", "source frown-indices",
                                        "source m-sparse-morph-indices", "sparse_targets "}));
    const FCDENode* weights = element->GetChildNode(0)->FindChildNode("float_array");
    // A space goes before each item, also the first, so 0.5 and 0.25 become " 0.5 0.25".
    EXPECT_EQ(weights->GetContent(), " 0.5 0.25");
    EXPECT_EQ(weights->ReadAttribute("id"), "m-sparse-morph-weights-array");
    EXPECT_EQ(element->GetChildNode(2)->FindChildNode("IDREF_array")->GetContent(), " smile frown");
    // The lists hold bare ids, while the inputs further down refer to their sources with a hash
    // sign.
    EXPECT_EQ(element->GetChildNode(5)->FindChildNode("IDREF_array")->GetContent(), " smile-indices frown-indices");
    const FCDENode* param =
        element->GetChildNode(5)->FindChildNode("technique_common")->FindChildNode("accessor")->FindChildNode("param");
    EXPECT_EQ(param->ReadAttribute("name"), "MORPH_SPARSE");
    EXPECT_EQ(param->ReadAttribute("type"), "IDREF");
    // The inputs have an order of their own, different from that of the sources. The fourth one
    // names the source written second, so the link is the id and not the position.
    EXPECT_EQ(
        controllerTestChildren(element->GetChildNode(6), "semantic"),
        (std::vector<std::string>{"input MORPH_TARGET", "input MORPH_SPARSE", "input MORPH_WEIGHT", "input MORPH_VERT_COUNT"}));
    EXPECT_EQ(element->GetChildNode(6)->GetChildNode(3)->ReadAttribute("source"), "#m-sparse-vertcount");
}

TEST(CioControllerObject, MorphDataReadsBackWeightsIndexSourcesCountsAndTargets)
{
    ControllerTestDocument doc;
    ControllerTestMorphData morph(doc);
    FCDENode* element = doc.element("morph_extra");
    morph.data->Write(element);
    // A target id that names no geometry is dropped when the targets are resolved.
    element->GetChildNode(2)->FindChildNode("IDREF_array")->SetContent(" smile gone frown");

    TMorphObject read;
    read.AddRef();
    // The morph carries the document with the geometries, and it is the link through which
    // ResolveTargets can find them. It is set before anything is read.
    read.SetMorph(morph.morph);
    read.Read(element);
    // The weights, index sources and vertex counts come from sources that were not edited, so
    // there are two of each although the id list now has three entries.
    ASSERT_EQ(read.GetWeightCount(), 2);
    EXPECT_EQ(read.GetWeight(1), 0.25f);
    ASSERT_EQ(read.GetIndexSourceCount(), 2);
    EXPECT_EQ(read.GetIndexSource(0)->GetCount(), 2);
    EXPECT_EQ(read.GetIndexSource(1)->GetValue(0), 7);
    ASSERT_NE(read.GetVertexCounts(), nullptr);
    EXPECT_EQ(read.GetVertexCounts()->GetCount(), 2);
    EXPECT_EQ(read.GetVertexCounts()->GetValue(0), 2);
    // Reading keeps the ids as they stand in the file, including the one that names nothing.
    EXPECT_EQ(read.GetTargetIds(), (std::vector<std::string>{"smile", "gone", "frown"}));
    // Turns the ids into geometries and empties the id list. "gone" is dropped, so "frown" moves
    // from position 2 to 1.
    read.ResolveTargets();
    EXPECT_TRUE(read.GetTargetIds().empty());
    ASSERT_EQ(read.GetTargetCount(), 2);
    EXPECT_STREQ(read.GetTarget(1)->GetId(), "frown");
}

// Each target read keeps the weight, index source and vertex count written at its position.
TEST(CioControllerObject, TargetsThatNameNoGeometryLeaveWithWhatBelongsToThem)
{
    // What must still belong together for one target after the others have left.
    struct Kept {
        const char* id;
        float weight;
        int firstIndex, vertexCount;
    };
    // In " gone frown" the first position fails, so weight 0.5, the indices starting at 1 and the
    // count 2 leave with it. "frown" moves to position 0 and must bring 0.25, 7 and 1 along;
    // dropping just the target would pair it with 0.5. With " gone lost" nothing remains.
    const struct {
        const char* targets;
        std::vector<Kept> kept;
    } cases[] = {
        {" smile frown", {{"smile", 0.5f, 1, 2}, {"frown", 0.25f, 7, 1}}},
        {" gone frown", {{"frown", 0.25f, 7, 1}}},
        {" smile gone", {{"smile", 0.5f, 1, 2}}},
        {" gone lost", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targets);
        ControllerTestDocument doc;
        ControllerTestMorphData morph(doc);
        FCDENode* element = doc.element("morph_extra");
        morph.data->Write(element);
        element->GetChildNode(2)->FindChildNode("IDREF_array")->SetContent(c.targets);

        TMorphObject read;
        read.AddRef();
        read.SetMorph(morph.morph);
        read.Read(element);
        read.ResolveTargets();
        // The four lists must have the same length before the loop uses one index for all of them,
        // so these checks stop the test when they fail.
        ASSERT_EQ(read.GetTargetCount(), int(c.kept.size()));
        ASSERT_EQ(read.GetWeightCount(), int(c.kept.size()));
        ASSERT_EQ(read.GetIndexSourceCount(), int(c.kept.size()));
        ASSERT_EQ(read.GetVertexCounts()->GetCount(), int(c.kept.size()));
        for (int i = 0; i < int(c.kept.size()); ++i) {
            EXPECT_STREQ(read.GetTarget(i)->GetId(), c.kept[i].id) << i;
            EXPECT_EQ(read.GetWeight(i), c.kept[i].weight) << i;
            EXPECT_EQ(read.GetIndexSource(i)->GetValue(0), c.kept[i].firstIndex) << i;
            EXPECT_EQ(read.GetVertexCounts()->GetValue(i), c.kept[i].vertexCount) << i;
        }
    }
}

TEST(CioControllerObject, MorphInputsAreMatchedByNameInAnyCaseAndSemanticExactly)
{
    struct Case {
        const char* name;
        const char* inputName;
        const char* semantic;
        const char* source;
        const char* weightsText;
        const char* weightsCount;
        std::vector<float> expected;
    };
    // Names of input elements match in any case, semantics do not. The hash sign before the source
    // id may be missing. The length comes from the text and not from the count attribute: "1 2 x
    // 3" with count 4 gives 1 and 2, and one number under a count of 2000000000 or -3 gives that
    // one number.
    const std::vector<Case> cases = {
        {"as written", "input", "MORPH_WEIGHT", "#w", " 0.5", "1", {0.5f}},
        {"input in capitals", "INPUT", "MORPH_WEIGHT", "#w", " 0.5", "1", {0.5f}},
        {"semantic in small letters", "input", "morph_weight", "#w", " 0.5", "1", {}},
        {"source naming nothing", "input", "MORPH_WEIGHT", "#nothing", " 0.5", "1", {}},
        {"source without hash", "input", "MORPH_WEIGHT", "w", " 0.5", "1", {0.5f}},
        {"reading stops at the first non-number", "input", "MORPH_WEIGHT", "#w", "1 2 x 3", "4", {1, 2}},
        {"huge count over a short text", "input", "MORPH_WEIGHT", "#w", "0.75", "2000000000", {0.75f}},
        {"negative count", "input", "MORPH_WEIGHT", "#w", "0.75", "-3", {0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerTestDocument doc;
        FCDENode* element = doc.element("morph_extra");
        FCDENode* source = element->AddChildNode("source");
        source->AddAttribute("id", "w");
        FCDENode* array = source->AddChildNode("float_array");
        array->AddAttribute("count", c.weightsCount);
        array->SetContent(c.weightsText);
        FCDENode* input = element->AddChildNode("sparse_targets")->AddChildNode(c.inputName);
        input->AddAttribute("semantic", c.semantic);
        input->AddAttribute("source", c.source);
        TMorphObject read;
        read.AddRef();
        // Weights can be read without a morph and without resolving targets, so neither is set up
        // here.
        read.Read(element);
        std::vector<float> weights;
        for (int i = 0; i < read.GetWeightCount(); ++i)
            weights.push_back(read.GetWeight(i));
        EXPECT_EQ(weights, c.expected);
    }
}

TEST(CioControllerObject, IndexSourcesSkipIdsThatNameNoElementAndArraysOfTheWrongKind)
{
    ControllerTestDocument doc;
    FCDENode* element = doc.element("morph_extra");
    FCDENode* indices = element->AddChildNode("source");
    indices->AddAttribute("id", "i");
    FCDENode* array = indices->AddChildNode("IDREF_array");
    // Far more than the three ids in the text: the count must not decide how much is read or set
    // aside.
    array->AddAttribute("count", "999999999");
    // "a" and "b" are ids of the sources added next, and "missing" belongs to no element, so two
    // index sources result.
    array->SetContent("a missing b");
    // These sources have an id and no array in them, and each still gives an index source.
    for (const char* id : {"a", "b"})
        element->AddChildNode("source")->AddAttribute("id", id);
    // The id "t" exists, but on a float array and not on a source with an id list, so the target
    // input finds no ids.
    FCDENode* notASource = element->AddChildNode("float_array");
    notASource->AddAttribute("id", "t");
    FCDENode* inputs = element->AddChildNode("sparse_targets");
    // The first item spells out its pair type, and the second takes its type from there.
    for (auto [semantic, source] : {std::pair<const char*, const char*>{"MORPH_SPARSE", "#i"}, {"MORPH_TARGET", "#t"}}) {
        FCDENode* input = inputs->AddChildNode("input");
        input->AddAttribute("semantic", semantic);
        input->AddAttribute("source", source);
    }
    TMorphObject read;
    read.AddRef();
    read.Read(element);
    EXPECT_EQ(read.GetIndexSourceCount(), 2);
    EXPECT_TRUE(read.GetTargetIds().empty());
    ASSERT_NE(read.GetVertexCounts(), nullptr); // made even when nothing fills it
    EXPECT_EQ(read.GetVertexCounts()->GetCount(), 0);
}

namespace {

// The ids of the targets a loaded morph found for the ids its data read.
std::vector<std::string> controllerTestResolvedIds(const TMorphObject* data)
{
    std::vector<std::string> ids;
    // Follows the order of the targets that were kept, so the result shows both what was dropped
    // and what moved up.
    for (int i = 0; i < data->GetTargetCount(); ++i)
        ids.push_back(data->GetTarget(i)->GetId());
    return ids;
}

} // namespace

TEST(CioControllerObject, ControllerDataRoundTripsThroughAFile)
{
    // The folder and the file in it are deleted when this object goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("controllers.dae").toStdString();
    ControllerTestDocument doc;
    ControllerTestMorphData morph(doc);
    // Added before the morph controller: after loading, the test takes the skin as entity 0 and
    // the morph as entity 1.
    FCDController* skinned = doc.kit()->GetControllerLibrary()->AddEntity();
    skinned->SetDaeId("skinned");
    skinned->CreateSkinController();
    TSkinObject* skin = new TSkinObject;
    // The helper gives the controller object attached to the extra, or attaches a new one. Being
    // attached is what brings the data into the saved file. The skin is handed over first, and the
    // plain pointer stays usable because the controller object holds it.
    CioFindOrAttachExtraObject<TControllerObject>(skinned->GetExtra())->SetSkin(skin);
    skin->AddWeld(doc.node("lHand"), doc.node("lForeArm"));
    CioSmartPtr<ICioPoserIKChain> chain(new ControllerTestChain);
    chain->SetLabel("left arm");
    skin->AddChain(chain);
    FCDController* morphed = doc.kit()->GetControllerLibrary()->AddEntity();
    morphed->SetDaeId("m");
    morphed->CreateMorphController();
    // The controller object and the fixture struct now both hold the morph data, so either may let
    // go first.
    CioFindOrAttachExtraObject<TControllerObject>(morphed->GetExtra())->SetMorph(morph.data);
    ASSERT_EQ(doc.document->Save(path.c_str()), CIO_OK);

    CioSmartPtr<ICioDocument> loaded;
    // A fatal check inside a helper leaves that helper alone. This macro ends the test as well, so
    // it does not go on with a document that failed to load.
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, path.c_str()));
    FCDLibrary<FCDController>* controllers = static_cast<FCDocument*>(loaded->GetNativeObject())->GetControllerLibrary();
    ASSERT_EQ(controllers->GetEntityCount(), 2u);
    // The lookup gives a general extra object, and the cast gives null if it is of another kind.
    // The check below covers that and missing skin data.
    auto* skinBack = dynamic_cast<TControllerObject*>(CioFindExtraObject(controllers->GetEntity(0)->GetExtra()));
    ASSERT_TRUE(skinBack && skinBack->GetSkin());
    // The document's skin turned the weld read into its nodes.
    EXPECT_TRUE(skinBack->GetSkin()->GetReadWelds().empty());
    ASSERT_EQ(skinBack->GetSkin()->GetWeldCount(), 1);
    // These nodes belong to the loaded document, which found them by the ids in the file, so they
    // are compared by id and not with the pointers used above.
    EXPECT_STREQ(skinBack->GetSkin()->GetWeld(0).first->GetId(), "lHand");
    EXPECT_STREQ(skinBack->GetSkin()->GetWeld(0).second->GetId(), "lForeArm");
    ASSERT_EQ(skinBack->GetSkin()->GetChainCount(), 1);
    EXPECT_STREQ(skinBack->GetSkin()->GetChain(0)->GetLabel(), "left arm");
    auto* morphBack = dynamic_cast<TControllerObject*>(CioFindExtraObject(controllers->GetEntity(1)->GetExtra()));
    ASSERT_TRUE(morphBack && morphBack->GetMorph());
    EXPECT_EQ(morphBack->GetMorph()->GetWeightCount(), 2);
    EXPECT_EQ(morphBack->GetMorph()->GetIndexSourceCount(), 2);
    // "frown", the second target, has one index, so its vertex count is 1.
    EXPECT_EQ(morphBack->GetMorph()->GetVertexCounts()->GetValue(1), 1);
    // The document's morph turned the ids read into its geometries.
    EXPECT_TRUE(morphBack->GetMorph()->GetTargetIds().empty());
    EXPECT_EQ(controllerTestResolvedIds(morphBack->GetMorph()), (std::vector<std::string>{"smile", "frown"}));
}

namespace {

// The controller data the load of a seed file made, by controller id.
TControllerObject* controllerTestLoaded(ICioDocument* document, const char* id)
{
    // The controller is found by its id, so the tests do not depend on the order in the file. The
    // result belongs to the loaded document and must not be used after it is gone.
    FCDLibrary<FCDController>* controllers = static_cast<FCDocument*>(document->GetNativeObject())->GetControllerLibrary();
    for (std::size_t i = 0; i < controllers->GetEntityCount(); ++i)
        if (controllers->GetEntity(i)->GetDaeId() == id)
            return dynamic_cast<TControllerObject*>(CioFindExtraObject(controllers->GetEntity(i)->GetExtra()));
    // Null stands both for an id that is not there and for a controller without this kind of data,
    // so callers check it before going on.
    return nullptr;
}

} // namespace

TEST(CioControllerObject, OddFilesGiveWhatTheirElementsHold)
{
    CioSmartPtr<ICioDocument> loaded;
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, CIO_SEED_FOLDER "/controller-extras-odd.dae"));
    TControllerObject* skin = controllerTestLoaded(loaded, "s");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->GetSkin(), nullptr);
    EXPECT_EQ(skin->GetMorph(), nullptr);
    EXPECT_TRUE(skin->GetSkin()->GetReadWelds().empty()); // resolved on load: no node "c" or "d"
    // A weld whose ends are not found is dropped, not kept with null nodes.
    EXPECT_EQ(skin->GetSkin()->GetWeldCount(), 0);

    TControllerObject* morph = controllerTestLoaded(loaded, "m");
    ASSERT_TRUE(morph && morph->GetMorph());
    TMorphObject* data = morph->GetMorph();
    ASSERT_EQ(data->GetWeightCount(), 2); // up to the first item that is no number
    EXPECT_EQ(data->GetWeight(1), 2.0f);
    // Two entries that name the same geometry stay two targets; duplicates are not merged.
    EXPECT_EQ(controllerTestResolvedIds(data), (std::vector<std::string>{"g", "g"})); // "missing" names none
    // Ids that name an element of morph_extra, read twice; the one at the place of "missing" left with it.
    EXPECT_EQ(data->GetIndexSourceCount(), 7);
    // Two targets are left but just one vertex count, as the file gives fewer counts than targets.
    // Code that walks the targets must check the length of this source first.
    ASSERT_EQ(data->GetVertexCounts()->GetCount(), 1);
    EXPECT_EQ(data->GetVertexCounts()->GetValue(0), 1);

    // Morph data without weights still gives a morph object, with a count of 0 and not a null
    // pointer.
    TControllerObject* bare = controllerTestLoaded(loaded, "n");
    ASSERT_TRUE(bare && bare->GetMorph());
    EXPECT_EQ(bare->GetMorph()->GetWeightCount(), 0);
}

TEST(CioControllerObject, SoundFileGivesWeldsChainsAndSparseTargets)
{
    ControllerTestDocument doc;
    CioSmartPtr<ICioDocument> loaded;
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, CIO_SEED_FOLDER "/controller-extras.dae"));
    TControllerObject* skin = controllerTestLoaded(loaded, "fig-skin");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->GetSkin(), nullptr);
    EXPECT_TRUE(skin->GetSkin()->GetReadWelds().empty()); // resolved on load: the file has no nodes
    // The chain is kept although the file has no nodes, unlike a weld, which needs both of its
    // ends.
    ASSERT_EQ(skin->GetSkin()->GetChainCount(), 1);
    EXPECT_STREQ(skin->GetSkin()->GetChain(0)->GetLabel(), "Left Arm");

    TControllerObject* morph = controllerTestLoaded(loaded, "fig-morph");
    ASSERT_NE(morph, nullptr);
    ASSERT_NE(morph->GetMorph(), nullptr);
    EXPECT_EQ(morph->GetMorph()->GetWeightCount(), 2);
    EXPECT_EQ(morph->GetMorph()->GetIndexSourceCount(), 2);
    EXPECT_EQ(morph->GetMorph()->GetVertexCounts()->GetValue(1), 1);
    // Both ids name geometries of the file, so no target is dropped and the order of the file is
    // kept.
    EXPECT_EQ(controllerTestResolvedIds(morph->GetMorph()), (std::vector<std::string>{"smile", "frown"}));
}
