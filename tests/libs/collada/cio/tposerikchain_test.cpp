// Poser IK chains: their link list, their element and resolving it.
#include <gtest/gtest.h>

#include "ciotestscenedocument.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "tposerikchain.h"

namespace {

// A scene with nodes "a" and "b" and a skin, which the chains resolve through.
struct ChainTestDocument : CioTestSceneDocument {
    ChainTestDocument()
    {
        // These ids are what the goal and target references in the chain's element point to.
        scene->CreateNode("a", a.Slot());
        scene->CreateNode("b", b.Slot());
        document->CreateSkin("skin", skin.Slot());
    }
    CioSmartPtr<ICioNode> a, b;
    CioSmartPtr<ICioSkin> skin;
};

} // namespace

TEST(CioPoserIKChain, LinksAndWeightsStayParallel)
{
    ChainTestDocument doc;
    CioSmartPtr<ICioPoserIKChain> chain;
    // The skin creates the chain, lists it and is its owner, and through the owner the chain
    // reaches the document.
    ASSERT_EQ(doc.skin->CreateIKChain(chain.Slot()), CIO_OK);
    EXPECT_EQ(doc.skin->GetIKChainCount(), 1);
    EXPECT_EQ(doc.skin->GetIKChain(0), chain.Get());
    EXPECT_EQ(chain->GetOwner(), doc.skin.Get());
    EXPECT_EQ(chain->GetDocument(), doc.document);
    EXPECT_FALSE(chain->IsEqual(chain)); // never equal, not even to itself
    EXPECT_EQ(chain->SetLabel(nullptr), CIO_E_NULL_POINTER);
    EXPECT_STREQ(chain->GetLabel(), "");
    // A null node is refused here, yet a link can still be null later on, when its id is not found
    // by Resolve.
    EXPECT_EQ(chain->AddLink(nullptr, 1), CIO_E_NULL_POINTER);
    ASSERT_EQ(chain->AddLink(doc.a, 0.5f), CIO_OK);
    ASSERT_EQ(chain->AddLink(doc.b, 0.25f), CIO_OK);
    EXPECT_EQ(chain->RemoveLink(2), CIO_E_NULL_POINTER); // at the count
    EXPECT_EQ(chain->GetLinkCount(), 2);
    // Reading a weight at a bad index gives 0, while setting one reports an error.
    EXPECT_EQ(chain->GetWeight(-1), 0.0f);
    EXPECT_EQ(chain->SetWeight(2, 1), CIO_E_NULL_POINTER);
    // Both lists have to shift together: link b moves to index 0 and must bring 0.25 along, not
    // inherit 0.5 from the removed link.
    ASSERT_EQ(chain->RemoveLink(0), CIO_OK);
    EXPECT_EQ(chain->GetLink(0), doc.b.Get());
    EXPECT_EQ(chain->GetWeight(0), 0.25f);
    EXPECT_EQ(chain->GetLink(1), nullptr);
    EXPECT_EQ(chain->ClearLinks(), CIO_OK);
    EXPECT_EQ(chain->GetLinkCount(), 0);
    void* part = nullptr;
    // QueryInterface answers with the pointer itself, or null for an interface the chain does not
    // have.
    EXPECT_NE(chain->QueryInterface("ICioExtra", &part), nullptr);
    EXPECT_EQ(chain->QueryInterface("ICioSkin", &part), nullptr);
}

TEST(CioPoserIKChain, TheElementReadsBackAndResolvesOnce)
{
    ChainTestDocument doc;
    CioSmartPtr<ICioPoserIKChain> chain;
    ASSERT_EQ(doc.skin->CreateIKChain(chain.Slot()), CIO_OK);
    chain->SetLabel("Left Arm");
    chain->SetActive(true);
    chain->SetGoal(doc.b);
    chain->AddLink(doc.a, 0.5f);
    chain->AddLink(doc.b, 0.125f);
    // A free-standing element, so what is written below it does not end up in the document's own
    // tree.
    FCDENode parent(static_cast<FCDocument*>(doc.document->GetNativeObject()), nullptr);
    EXPECT_EQ(chain->WriteExtra(nullptr), CIO_E_NULL_POINTER);
    ASSERT_EQ(chain->WriteExtra(&parent), CIO_OK);
    FCDENode* element = parent.GetChildNode(0);
    EXPECT_EQ(element->ReadAttribute("goal"), "#b");
    EXPECT_EQ(element->ReadAttribute("active"), "true");
    ASSERT_EQ(element->GetChildNodeCount(), 2u);
    EXPECT_EQ(element->GetChildNode(1)->ReadAttribute("target"), "#b");
    // 0.125 is exact in binary, so its text is short and reads back as the same float.
    EXPECT_EQ(element->GetChildNode(1)->ReadAttribute("weight"), "0.125");
    // The capitals still make this a link, so three links are expected later, while the element
    // named "other" must be passed over.
    element->AddChildNode("POSER_IK_LINK")->AddAttribute("target", "#nowhere");
    element->AddChildNode("other");

    TPoserIKChain read(nullptr);
    // The object lives on the stack, so it keeps one reference of its own; matched AddRef and
    // Release pairs during the calls cannot then bring the count to zero.
    read.AddRef();
    FCDENode wrong(static_cast<FCDocument*>(doc.document->GetNativeObject()), nullptr);
    wrong.SetName("poser_ik_goal");
    EXPECT_EQ(read.ReadExtra(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(read.ReadExtra(&wrong), CIO_E_FAILED);
    // Capitals in the element's own name are accepted too.
    element->SetName("POSER_IK_CHAIN");
    ASSERT_EQ(read.ReadExtra(element), CIO_OK);
    EXPECT_STREQ(read.GetLabel(), "Left Arm");
    EXPECT_TRUE(read.IsActive());
    // ReadExtra only keeps the references as read; the nodes are looked up in Resolve, which needs
    // the owner for its document.
    EXPECT_EQ(read.GetLinkCount(), 0);       // until Resolve
    EXPECT_EQ(read.Resolve(), CIO_E_FAILED); // no owner, no document
    read.SetOwner(doc.skin);
    ASSERT_EQ(read.Resolve(), CIO_OK);
    EXPECT_EQ(read.GetGoal(), doc.b.Get());
    ASSERT_EQ(read.GetLinkCount(), 3);
    EXPECT_EQ(read.GetLink(0), doc.a.Get());
    // The unknown id keeps its slot as a null link, so links and weights still match by index.
    EXPECT_EQ(read.GetLink(2), nullptr); // an id the document does not know
    EXPECT_EQ(read.GetWeight(1), 0.125f);
    // Without this guarantee a repeated Resolve would append the links again and give six.
    ASSERT_EQ(read.Resolve(), CIO_OK);
    EXPECT_EQ(read.GetLinkCount(), 3); // a second run changes nothing

    // Only "yes" and "true" count as true, in any mix of case; "1" and an empty text read as
    // false.
    const struct {
        const char* text;
        bool active;
    } actives[] = {{"YES", true}, {"yEs", true}, {"TRUE", true}, {"1", false}, {"", false}, {"no", false}};
    for (const auto& c : actives) {
        FCDENode node(static_cast<FCDocument*>(doc.document->GetNativeObject()), nullptr);
        node.SetName("poser_ik_chain");
        node.AddAttribute("active", c.text);
        TPoserIKChain flag(nullptr);
        flag.AddRef();
        flag.ReadExtra(&node);
        EXPECT_EQ(flag.IsActive(), c.active) << c.text;
    }
}
