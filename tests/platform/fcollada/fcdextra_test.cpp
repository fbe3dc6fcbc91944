/*
 * Exercises the extra data of a document from the outside in: types are found by name, techniques
 * by profile, and a technique carries a tree of nodes and one plugin object. The tests compare
 * pointers rather than contents, so adding the same type or technique twice has to give back the
 * first object. Releasing an object must also take it out of its parent, which the counts taken
 * afterwards show.
 */
#include "fcdextra.h"

#include <gtest/gtest.h>

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "futrackedptr.h"

namespace {

// Counts its live instances in an integer the test owns, which makes an object's destruction
// visible from outside. The integer is held by reference and must outlive the payload.
class ExtraPayload : public FUTrackable {
public:
    explicit ExtraPayload(int& alive) : m_alive(alive) { ++m_alive; }
    ~ExtraPayload() override { --m_alive; }

private:
    int& m_alive;
};

TEST(FCDExtraTest, TypesByNameTechniquesByProfile)
{
    FCDocument document;
    FCDExtra* extra = document.GetVisualSceneLibrary()->AddEntity()->GetExtra();
    EXPECT_FALSE(extra->HasContent());
    FCDEType* defaultType = extra->GetDefaultType();
    EXPECT_EQ(defaultType->GetName(), "");
    EXPECT_EQ(extra->GetDefaultType(), defaultType);
    EXPECT_FALSE(extra->HasContent()); // a type without techniques is no content

    FCDEType* oxa = extra->AddType("OXA");
    EXPECT_EQ(extra->AddType("OXA"), oxa);
    EXPECT_EQ(extra->FindType("OXA"), oxa);
    EXPECT_EQ(extra->FindType("oxa"), nullptr);
    // The default type with its empty name and OXA make two; the repeated AddType and the failed
    // lookup of "oxa" added nothing.
    EXPECT_EQ(extra->GetTypeCount(), 2u);

    FCDETechnique* technique = oxa->AddTechnique("OXA");
    EXPECT_EQ(oxa->AddTechnique("OXA"), technique);
    EXPECT_EQ(oxa->FindTechnique("MAYA"), nullptr);
    EXPECT_EQ(technique->GetProfile(), "OXA");
    EXPECT_EQ(technique->GetType(), oxa);
    EXPECT_EQ(technique->GetExtraOwner(), extra->GetOwner());
    EXPECT_TRUE(extra->HasContent());
}

TEST(FCDExtraTest, NodesKeepAttributesInOrderContentAndChildren)
{
    FCDocument document;
    FCDETechnique* technique = document.GetExtra()->GetDefaultType()->AddTechnique("FCOLLADA");
    FCDENode* node = technique->AddChildNode("property");
    node->AddAttribute("sid", "p1");
    node->AddAttribute("name", "bend");
    node->AddAttribute("id", "x");
    node->AddAttribute("name", "twist"); // an existing name keeps its place
    ASSERT_EQ(node->GetAttributeCount(), 3u);
    EXPECT_EQ(node->GetAttribute(0).name, "sid");
    EXPECT_EQ(node->GetAttribute(1).value, "twist");
    EXPECT_EQ(node->GetAttribute(2).name, "id");
    EXPECT_EQ(node->ReadAttribute("missing"), "");
    EXPECT_EQ(node->FindAttribute("missing"), nullptr);

    node->AppendContent("1.5 ", 4);
    node->AppendContent("2.5", 3);
    EXPECT_EQ(node->GetContent(), "1.5 2.5");

    FCDENode* value = node->AddParameter("value", "7");
    node->AddChildNode("child");
    node->AddChildNode("value");
    EXPECT_EQ(value->GetParent(), node);
    EXPECT_EQ(value->GetContent(), "7");
    EXPECT_EQ(node->FindChildNode("value"), value);
    EXPECT_EQ(node->FindChildrenNodes("value").size(), 2u);

    // Releasing the parameter takes it out of its parent, so "child" moves up to index 0 and the
    // second "value" stays.
    value->Release();
    EXPECT_EQ(node->GetChildNodeCount(), 2u);
    EXPECT_EQ(node->GetChildNode(0)->GetName(), "child");
    node->ReleaseChildNodes();
    EXPECT_EQ(node->GetChildNodeCount(), 0u);
}

TEST(FCDExtraTest, SettingAPluginObjectReleasesTheOldOne)
{
    // Declared ahead of the document so that it is destroyed after it, as a payload's destructor
    // still writes to it.
    int alive = 0;
    FCDocument document;
    FCDETechnique* technique = document.GetExtra()->AddType("OXA")->AddTechnique("OXA");
    auto* first = new ExtraPayload(alive);
    technique->SetPluginObject(first);
    technique->SetPluginObject(first); // the same object stays
    EXPECT_EQ(alive, 1);
    // The count rises to 2 as the new payload is built and falls back to 1 when the setter
    // releases the old one.
    technique->SetPluginObject(new ExtraPayload(alive));
    EXPECT_EQ(alive, 1);
    EXPECT_NE(technique->GetPluginObject(), first);

    // Released by someone else, it is forgotten.
    technique->GetPluginObject()->Release();
    EXPECT_EQ(technique->GetPluginObject(), nullptr);
    technique->SetPluginObject(new ExtraPayload(alive));
    technique->Release(); // the technique takes its object along
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(document.GetExtra()->FindType("OXA")->GetTechniqueCount(), 0u);
}

TEST(FCDExtraTest, ExtraAttributesAndTransientMark)
{
    FCDocument document;
    FCDExtra* extra = document.GetExtra();
    // One call makes the technique under the default type and a child node named after the
    // attribute, with the value as its content.
    extra->AddExtraAttribute("MAX3D", "frame_rate", "30");
    FCDETechnique* technique = extra->GetDefaultType()->FindTechnique("MAX3D");
    ASSERT_NE(technique, nullptr);
    ASSERT_NE(technique->FindChildNode("frame_rate"), nullptr);
    EXPECT_EQ(technique->FindChildNode("frame_rate")->GetContent(), "30");
    EXPECT_FALSE(extra->IsTransient());
    extra->SetTransientFlag();
    EXPECT_TRUE(extra->IsTransient());
}

} // namespace
