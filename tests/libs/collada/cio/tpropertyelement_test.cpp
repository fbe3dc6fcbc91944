// The "property" element: attributes and children in order, values by type,
// keys as curves of the document's animations, and reading it all back,
// also through a saved and reloaded file.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciotestpropertyholder.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tproperty.h"
#include "tpropertyelement.h"

namespace {

// A "properties" node inside a kit document, where the animations go.
struct PropertyElementTree {
    // The order of the two members matters: the node is built with the address of the document, so
    // the document must be constructed first and destroyed last.
    FCDocument kit;
    FCDENode properties{&kit, nullptr};
};

// Keeps document order and repeated names, so a comparison with the result checks both the order
// and the number of children.
std::vector<std::string> propertyElementChildNames(const FCDENode* element)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < element->GetChildNodeCount(); ++i)
        names.push_back(element->GetChildNode(i)->GetName());
    return names;
}

std::vector<std::string> propertyElementAttributeNames(const FCDENode* element)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < element->GetAttributeCount(); ++i)
        names.push_back(element->GetAttribute(i).name);
    return names;
}

CioSmartPtr<TProperty> propertyElementRead(FCDENode* element)
{
    // The property starts without a name or a holder, so what it has afterwards comes from the
    // element or from the defaults. References to other objects are still plain ids at this point.
    CioSmartPtr<TProperty> read = new TProperty(nullptr, nullptr);
    EXPECT_EQ(read->ReadExtra(element), CIO_OK);
    return read;
}

FCDENode* propertyElementOfType(PropertyElementTree* tree, const char* type)
{
    // Every call adds another "property" to the same tree, so use the returned pointer and not a
    // search by name.
    FCDENode* element = tree->properties.AddChildNode("property");
    element->AddAttribute("sid", "p");
    element->AddAttribute("property_type", type);
    return element;
}

} // namespace

TEST(CioPropertyElement, FloatPropertyWritesItsAttributesAndChildrenInOrder)
{
    CioSmartPtr<TProperty> scale = new TProperty("scale", nullptr);
    scale->SetLabel("Scale");
    scale->SetValue(0.5);
    scale->SetDefaultValue(1);
    scale->SetMin(0);
    scale->SetMax(2);
    PropertyElementTree tree;
    // The node passed in is the parent: writing adds a "property" child to it.
    ASSERT_EQ(scale->WriteExtra(&tree.properties), CIO_OK);
    FCDENode* element = tree.properties.FindChildNode("property");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(propertyElementAttributeNames(element), (std::vector<std::string>{"sid", "label", "property_type", "manipulator"}));
    EXPECT_EQ(element->ReadAttribute("sid"), "scale");
    EXPECT_EQ(element->ReadAttribute("label"), "Scale");
    EXPECT_EQ(element->ReadAttribute("property_type"), "Float");
    EXPECT_EQ(element->ReadAttribute("manipulator"), "false");
    // These six children are written even for a property that sets little more than numbers; the
    // optional ones come after them.
    EXPECT_EQ(propertyElementChildNames(element),
              (std::vector<std::string>{"group_path", "accessibility", "favorite", "mapping", "numeric", "value"}));
    FCDENode* numeric = element->FindChildNode("numeric");
    EXPECT_EQ(propertyElementAttributeNames(numeric),
              (std::vector<std::string>{"clamped", "interest", "min", "max", "sensitivity", "percent", "modulo"}));
    EXPECT_EQ(numeric->ReadAttribute("min"), "0");
    EXPECT_EQ(numeric->ReadAttribute("max"), "2");
    // No interest was set, so this is the name of the default, number 3.
    EXPECT_EQ(numeric->ReadAttribute("interest"), "NO_INTEREST");
    FCDENode* value = element->FindChildNode("value");
    EXPECT_EQ(value->ReadAttribute("sid"), "prop_val");
    // A float has one component. Its current value is the content and its default value an
    // attribute of the same element: 0.5 and 1 here.
    ASSERT_EQ(value->GetChildNodeCount(), 1u);
    FCDENode* component = value->GetChildNode(0);
    EXPECT_EQ(component->GetName(), "value_comp");
    EXPECT_EQ(component->ReadAttribute("sid"), "Val");
    EXPECT_EQ(component->GetContent(), "0.5");
    EXPECT_EQ(component->ReadAttribute("default"), "1");

    CioSmartPtr<TProperty> read = propertyElementRead(element);
    // The comparison does not cover every field, so values that matter here are also checked one
    // by one.
    EXPECT_TRUE(read->IsEqual(scale.Get()));
    EXPECT_DOUBLE_EQ(read->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(read->GetMax(), 2.0);
}

TEST(CioPropertyElement, EveryOptionalChildFollowsInOrder)
{
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioTestNode* hip = document->AddNode("hip");
    CioSmartPtr<ICioProperty> master;
    CioSmartPtr<ICioProperty> file;
    hip->CreateProperty("master", master.Slot());
    hip->CreateProperty("file", file.Slot());
    // Number 10 is the type read from the name "File"; the value of such a property is its string.
    file->SetPropertyType(10);
    file->SetFileFilterType(2);
    file->SetFileFilter("*.png");
    file->SetStringValue("a.png");
    file->AddEnumLabel("one");
    file->AddEnumLabel("two");
    file->SetMaster(master.Get());
    file->SetTargetNode(hip);
    file->SetInterest(1);
    ICioPropertyLink* link = nullptr;
    file->CreateLink(&link);
    link->SetController(master.Get());
    // Gives back the reference from CreateLink. The property keeps the link, which is written and
    // read below.
    link->Release();

    PropertyElementTree tree;
    ASSERT_EQ(file->WriteExtra(&tree.properties), CIO_OK);
    FCDENode* element = tree.properties.GetChildNode(0);
    // The first six are the fixed children; the last five appear because the property has a file
    // filter, enum labels, a master, a target node and a link.
    EXPECT_EQ(propertyElementChildNames(element),
              (std::vector<std::string>{"group_path", "accessibility", "favorite", "mapping", "numeric", "value", "file_filter",
                                        "value_enum", "master", "target_node", "links"}));
    EXPECT_EQ(element->FindChildNode("file_filter")->ReadAttribute("type"), "Dir");
    // A master is written as a path without "#", while a target node is written as an id with "#"
    // in front.
    EXPECT_EQ(element->FindChildNode("master")->ReadAttribute("target"), "hip/properties/master");
    EXPECT_EQ(element->FindChildNode("target_node")->ReadAttribute("node"), "#hip");
    EXPECT_EQ(element->FindChildNode("numeric")->ReadAttribute("interest"), "Y_INTEREST");
    EXPECT_EQ(element->FindChildNode("value")->GetChildNode(0)->GetContent(), "a.png");

    CioSmartPtr<TProperty> read = propertyElementRead(element);
    hip->AdoptReadProperty(read.Get());
    // Reading stores the master as text, since the object it names may not have been read yet.
    EXPECT_EQ(read->GetReferenceIds().masterPath, "hip/properties/master");
    // The holder has to be set before Resolve, as the search for the ids starts from the holder's
    // document.
    read->SetHolder(hip);
    ASSERT_EQ(read->Resolve(), CIO_OK);
    EXPECT_EQ(read->GetMaster(), master.Get());
    EXPECT_EQ(read->GetTargetNode(), static_cast<ICioNode*>(hip));
    ASSERT_EQ(read->GetLinkCount(), 1);
    EXPECT_EQ(read->GetLink(0)->GetController(), master.Get());
    EXPECT_STREQ(read->GetStringValue(), "a.png");
    EXPECT_TRUE(read->IsEqual(file.Get()));
}

TEST(CioPropertyElement, ReadingByNamesAndMissingChildren)
{
    PropertyElementTree tree;
    const struct {
        const char* type;
        int want;
    } types[] = {{"color", 5}, {"NUMERICNODE", 4}, {"File", 10}, {"Unknown", 0}, {"", 0}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        EXPECT_EQ(propertyElementRead(propertyElementOfType(&tree, t.type))->GetPropertyType(), t.want);
    }

    FCDENode* bare = propertyElementOfType(&tree, "Float");
    // With no "accessibility" child at all, the default of a new property stays: it can be
    // animated.
    EXPECT_TRUE(propertyElementRead(bare)->CanAnimate());
    FCDENode* access = propertyElementOfType(&tree, "Float");
    // A child that is there replaces the defaults as a whole: what it does not mention reads as
    // false or 0. That is why the property can no longer be animated and its minimum is 0, not the
    // usual -1.
    access->AddChildNode("accessibility")->AddAttribute("locked", "YES");
    access->AddChildNode("favorite")->AddAttribute("global", "true");
    access->AddChildNode("numeric")->AddAttribute("interest", "Z_INTEREST");
    CioSmartPtr<TProperty> read = propertyElementRead(access);
    EXPECT_FALSE(read->CanAnimate());
    EXPECT_TRUE(read->IsLocked());
    EXPECT_TRUE(read->IsGlobalFavorite());
    EXPECT_FALSE(read->IsLocalFavorite());
    EXPECT_EQ(read->GetInterest(), 2);
    EXPECT_DOUBLE_EQ(read->GetMin(), 0.0);

    CioSmartPtr<TProperty> property = new TProperty("p", nullptr);
    // A null element gives a different error for reading than for writing, so the two codes cannot
    // be swapped.
    EXPECT_EQ(property->ReadExtra(nullptr), CIO_E_FAILED);
    EXPECT_EQ(property->WriteExtra(nullptr), CIO_E_NULL_POINTER);
}

TEST(CioPropertyElement, NumericKeysBecomeOneCurveOfOneChannel)
{
    CioSmartPtr<TProperty> dial = new TProperty("dial", nullptr);
    dial->SetPropertyType(1);
    dial->AddNumericKey(0, 0.0f, 1.0f);
    dial->AddNumericKey(1, 1.0f, 2.0f);
    dial->AddNumericKey(2, 2.0f, 3.0f);
    // Interpolation 7 is outside the known kinds. It is written as UNKNOWN and comes back as 3,
    // which is why the loop below can expect the values 0, 1, 2, 3.
    dial->AddNumericKey(7, 3.0f, 4.0f);
    PropertyElementTree tree;
    ASSERT_EQ(dial->WriteExtra(&tree.properties), CIO_OK);
    // The keys do not go into the element itself but into an animation in the library of the
    // document that the element belongs to.
    ASSERT_EQ(tree.kit.GetAnimationLibrary()->GetEntityCount(), 1u);
    FCDAnimation* animation = tree.kit.GetAnimationLibrary()->GetEntity(0);
    ASSERT_EQ(animation->GetChannelCount(), 1u);
    ASSERT_EQ(animation->GetChannel(0)->GetCurveCount(), 1u);
    FCDAnimationCurve* curve = animation->GetChannel(0)->GetCurve(0);
    ASSERT_EQ(curve->GetKeyCount(), 4u);
    EXPECT_EQ(curve->GetKey(2)->interpolation, FUDaeInterpolation::TCB);
    EXPECT_EQ(curve->GetKey(3)->interpolation, FUDaeInterpolation::UNKNOWN);
    FCDENode* component = tree.properties.GetChildNode(0)->FindChildNode("value")->GetChildNode(0);
    // The value component must point to this very curve, as that is how the keys are tied to the
    // property.
    EXPECT_EQ(component->GetAnimated().GetAnimated()->GetCurve(0), curve);

    CioSmartPtr<TProperty> read = propertyElementRead(tree.properties.GetChildNode(0));
    ASSERT_EQ(read->GetNumericKeyCount(), 4);
    for (int i = 0; i < 4; ++i) {
        int interpolation = -1;
        float time = -1;
        float value = -1;
        read->GetNumericKey(i, &interpolation, &time, &value);
        // Key i was added at time i with value i + 1, so one index gives all three expected
        // numbers.
        EXPECT_EQ(interpolation, i);
        EXPECT_FLOAT_EQ(time, float(i));
        EXPECT_FLOAT_EQ(value, float(i + 1));
    }

    // Written again, as a second save does, the property replaces its animation.
    ASSERT_EQ(dial->WriteExtra(&tree.properties), CIO_OK);
    ASSERT_EQ(tree.kit.GetAnimationLibrary()->GetEntityCount(), 1u);
    EXPECT_EQ(tree.kit.GetAnimationLibrary()->GetEntity(0)->GetChannel(0)->GetCurve(0)->GetKeyCount(), 4u);
}

TEST(CioPropertyElement, ColorKeysNeedFourCurvesOfOneLength)
{
    CioSmartPtr<TProperty> tint = new TProperty("tint", nullptr);
    tint->SetPropertyType(5);
    tint->SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    tint->SetDefaultColor(1, 1, 1, 1);
    // The arguments are interpolation, time and the four components, so this key at time 0 has the
    // colour 0, 0.1, 0.2, 0.3.
    tint->AddColorKey(1, 0.0f, 0.0f, 0.1f, 0.2f, 0.3f);
    tint->AddColorKey(0, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f);
    PropertyElementTree tree;
    ASSERT_EQ(tint->WriteExtra(&tree.properties), CIO_OK);
    FCDAnimation* animation = tree.kit.GetAnimationLibrary()->GetEntity(0);
    // Each component gets a channel of its own, where a numeric property needs one in all.
    ASSERT_EQ(animation->GetChannelCount(), 4u);
    FCDENode* value = tree.properties.GetChildNode(0)->FindChildNode("value");
    ASSERT_EQ(value->GetChildNodeCount(), 4u);
    EXPECT_EQ(value->GetChildNode(3)->ReadAttribute("sid"), "A");

    CioSmartPtr<TProperty> read = propertyElementRead(tree.properties.GetChildNode(0));
    EXPECT_TRUE(read->IsEqual(tint.Get()));
    ASSERT_EQ(read->GetColorKeyCount(), 2);
    int interpolation = -1;
    float time = 0, r = 0, g = 0, b = 0, a = 0;
    // Key 1 was added with green 0.9 and alpha 0.7; reading it back shows that the curves are put
    // together again in the right order.
    read->GetColorKey(1, &interpolation, &time, &r, &g, &b, &a);
    EXPECT_EQ(interpolation, 0);
    EXPECT_FLOAT_EQ(g, 0.9f);
    EXPECT_FLOAT_EQ(a, 0.7f);

    // The curves now have 2, 2, 1 and 2 keys. Since they no longer match, no colour key is read at
    // all, not even the first, which is still complete.
    animation->GetChannel(2)->GetCurve(0)->RemoveKey(1);
    EXPECT_EQ(propertyElementRead(tree.properties.GetChildNode(0))->GetColorKeyCount(), 0);
}

TEST(CioPropertyElement, KeysWithoutADocumentAreNotWritten)
{
    CioSmartPtr<TProperty> dial = new TProperty("dial", nullptr);
    dial->AddNumericKey(1, 0.0f, 1.0f);
    // A node without a document has no animation library, so there is nowhere to put the keys.
    FCDENode detached(nullptr, nullptr);
    EXPECT_EQ(dial->WriteExtra(&detached), CIO_E_FAILED);
    // The failure leaves the parent untouched, so no property without its keys is left behind in
    // the tree.
    EXPECT_EQ(detached.GetChildNodeCount(), 0u);
}
