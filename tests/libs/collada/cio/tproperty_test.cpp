// Properties and their links: defaults, flags, paths, resolving the ids read
// from a file against the document, and equality.
#include <gtest/gtest.h>

#include <string>

#include "cioexpectdefaultlink.h"
#include "ciotestpropertyholder.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "icio.h"
#include "tproperty.h"
#include "tpropertylink.h"

TEST(CioProperty, NewPropertyHasTheTabledDefaults)
{
    // The second argument is the holder. With null there, the property belongs to no document,
    // which is why the path is empty and the document null further down.
    CioSmartPtr<ICioProperty> property = new TProperty("bend", nullptr);
    EXPECT_STREQ(property->GetName(), "bend");
    // With no label set, the label is the same as the name.
    EXPECT_STREQ(property->GetLabel(), "bend");
    EXPECT_DOUBLE_EQ(property->GetMin(), -1.0);
    EXPECT_DOUBLE_EQ(property->GetMax(), 1.0);
    EXPECT_FLOAT_EQ(property->GetSensitivity(), 1.0f);
    EXPECT_TRUE(property->CanAnimate());
    EXPECT_EQ(property->GetFileFilterType(), 1);
    EXPECT_EQ(property->GetInterest(), 3);
    EXPECT_EQ(property->GetPropertyType(), 0);
    // Twelve flags share one expectation, so a failure says that one of them is set but not which.
    EXPECT_FALSE(property->IsManipulator() || property->IsLocked() || property->IsHidden() || property->IsUserProperty() ||
                 property->IsGlobalFavorite() || property->IsLocalFavorite() || property->IsInvalidWithoutMap() ||
                 property->IsMappable() || property->IsClamped() || property->IsPercent() || property->IsModulo() ||
                 property->IsInvalidWithoutNode());
    EXPECT_STREQ(property->GetPath(), "");
    EXPECT_EQ(property->GetDocument(), nullptr);

    // The flag is kept in eight bits: 256 is 0x100 with a low byte of 0 and reads as false, 257 is
    // 0x101 with a low byte of 1 and reads as true. The call reports success in both cases.
    EXPECT_EQ(property->SetManipulator(256), CIO_OK);
    EXPECT_FALSE(property->IsManipulator());
    property->SetManipulator(257);
    EXPECT_TRUE(property->IsManipulator());

    property->AddEnumLabel("low");
    EXPECT_STREQ(property->GetEnumLabel(0), "low");
    // The count itself is the first index past the end, and like a negative index it gives null.
    EXPECT_EQ(property->GetEnumLabel(property->GetEnumLabelCount()), nullptr);
    EXPECT_EQ(property->GetLink(-1), nullptr);

    void* part = nullptr;
    // Interfaces are asked for by name: a property answers to ICioExtra and gives null for an
    // interface it does not have.
    EXPECT_NE(property->QueryInterface("ICioExtra", &part), nullptr);
    EXPECT_EQ(property->QueryInterface("ICioNode", &part), nullptr);
}

TEST(CioProperty, KeysOutsideTheListAreRefusedWithoutWriting)
{
    CioSmartPtr<ICioProperty> property = new TProperty("bend", nullptr);
    property->AddNumericKey(1, 0.5f, 2.0f);
    property->AddColorKey(2, 1.0f, 0.1f, 0.2f, 0.3f, 0.4f);
    // -7 occurs in neither key, so any write by a refused call would be seen afterwards.
    int interpolation = -7;
    float time = -7;
    float value = -7;
    float g = -7, b = -7, a = -7;
    // Each list has one key at index 0, so -1 and 1 are the nearest wrong indices on either side.
    for (int index : {-1, 1}) {
        EXPECT_FALSE(property->GetNumericKey(index, &interpolation, &time, &value));
        // The variable value stands in for red here, so the one check on it below covers both
        // kinds of key.
        EXPECT_FALSE(property->GetColorKey(index, &interpolation, &time, &value, &g, &b, &a));
    }
    EXPECT_EQ(interpolation, -7);
    EXPECT_EQ(time, -7);
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(property->GetNumericKey(0, &interpolation, &time, &value));
    EXPECT_EQ(interpolation, 1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The key was added as interpolation, time and then four components, so the last number, 0.4,
    // comes back as alpha.
    EXPECT_TRUE(property->GetColorKey(0, &interpolation, &time, &value, &g, &b, &a));
    EXPECT_FLOAT_EQ(a, 0.4f);
}

TEST(CioProperty, PathIsTheHolderIdAndName)
{
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioTestNode* hip = document->AddNode("hip");
    CioSmartPtr<ICioProperty> scale;
    ASSERT_EQ(hip->CreateProperty("scale", scale.Slot()), CIO_OK);
    // The path is the holder's id, the fixed part "/properties/" and the property's name. A
    // property made through its holder has it from the start.
    EXPECT_STREQ(scale->GetPath(), "hip/properties/scale");
    EXPECT_EQ(scale->GetDocument(), document.Get());

    CioSmartPtr<TProperty> loose = new TProperty("scale", nullptr);
    EXPECT_EQ(loose->BuildPath(), "");
    // Setting the holder does not touch the stored path that GetPath returns; it is filled in by
    // Resolve. Code that sets a holder by hand must call Resolve before it relies on the path.
    loose->SetHolder(hip);
    EXPECT_STREQ(loose->GetPath(), "");
    EXPECT_EQ(loose->Resolve(), CIO_OK);
    EXPECT_STREQ(loose->GetPath(), "hip/properties/scale");
}

TEST(CioProperty, ResolveFindsTheReferencesInTheirOrder)
{
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioTestNode* hip = document->AddNode("hip");
    CioTestMaterial* skin = document->AddMaterial("skin");
    CioSmartPtr<ICioProperty> master;
    skin->CreateProperty("gloss", master.Slot());
    CioSmartPtr<ICioImage> map;
    ASSERT_EQ(document->CreateImage("map", map.Slot()), CIO_OK);
    CioSmartPtr<ICioGeometry> target;
    ASSERT_EQ(document->CreateGeometry("smile", target.Slot()), CIO_OK);

    CioSmartPtr<TProperty> property = new TProperty("dial", nullptr);
    TProperty::ReferenceIds& ids = property->GetReferenceIds();
    // The fields are, in order, image, source, morph target, master path and target node. The "#"
    // in front is optional, as "smile" shows.
    ids = {"#map", "#skin", "smile", "#skin/properties/gloss", "#hip"};
    // Without a holder there is no document to search, so resolving fails and the ids stay as they
    // are for a later try.
    EXPECT_EQ(property->Resolve(), CIO_E_FAILED);
    EXPECT_EQ(ids.source, "#skin");

    property->SetHolder(hip);
    EXPECT_EQ(property->Resolve(), CIO_OK);
    // The casts choose the base class the getter returns: an object with several bases can have a
    // different address for each, and the comparison needs the same one.
    EXPECT_EQ(property->GetSource(), static_cast<ICioDom*>(skin));
    EXPECT_EQ(property->GetMaster(), master.Get());
    EXPECT_EQ(property->GetTargetNode(), static_cast<ICioNode*>(hip));
    EXPECT_EQ(property->GetImage(), map.Get());
    EXPECT_EQ(property->GetMorphTarget(), static_cast<ICioDom*>(target.Get()));
    // A successful resolve uses the ids up, so they must be filled in again before another one can
    // look for something new.
    EXPECT_TRUE(ids.source.empty() && ids.masterPath.empty() && ids.targetNode.empty() && ids.image.empty() &&
                ids.morphTarget.empty());

    // A node wins over a material of the same id; names that find nothing give null.
    CioTestNode* twin = document->AddNode("skin");
    // The property still holds the objects found above. Names that find nothing replace them with
    // null, and the result is nevertheless CIO_OK.
    ids = {"#nothing", "skin", "#none", "hip/properties/absent", "#gone"};
    EXPECT_EQ(property->Resolve(), CIO_OK);
    EXPECT_EQ(property->GetSource(), static_cast<ICioDom*>(twin));
    EXPECT_EQ(property->GetMaster(), nullptr);
    EXPECT_EQ(property->GetTargetNode(), nullptr);
    EXPECT_EQ(property->GetImage(), nullptr);
    EXPECT_EQ(property->GetMorphTarget(), nullptr);
}

TEST(CioProperty, EqualityComparesTheListedFieldsOnly)
{
    CioSmartPtr<ICioProperty> a = new TProperty("dial", nullptr);
    CioSmartPtr<ICioProperty> b = new TProperty("dial", nullptr);
    EXPECT_TRUE(a->IsEqual(b.Get()));
    // Each difference is made and then undone, so that every check depends on one field.
    b->SetDefaultValue(0.5);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    b->SetDefaultValue(0.0);
    // Modulo and the keys are not part of the comparison, so two properties that differ in them
    // count as equal.
    b->SetModulo(1);
    b->AddNumericKey(0, 1, 1);
    EXPECT_TRUE(a->IsEqual(b.Get()));
    b->SetColor(0, 0, 0, 0.5f);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    EXPECT_FALSE(a->IsEqual(nullptr));

    // Properties that control each other through links still compare, and end.
    ICioPropertyLink* aLink = nullptr;
    ICioPropertyLink* bLink = nullptr;
    CioSmartPtr<ICioProperty> c = new TProperty("dial", nullptr);
    a->CreateLink(&aLink);
    c->CreateLink(&bLink);
    // Each property is made its own controller and its own master. A comparison that followed
    // these references all the way down would not come to an end.
    aLink->SetController(a.Get());
    bLink->SetController(c.Get());
    a->SetMaster(a.Get());
    c->SetMaster(c.Get());
    EXPECT_TRUE(a->IsEqual(c.Get()));
    // The links themselves are compared too: one scalar of 2 is enough to make the properties
    // differ.
    bLink->SetScalar(2);
    EXPECT_FALSE(a->IsEqual(c.Get()));
    // CreateLink hands the caller a reference in a plain pointer, so it has to be given back by
    // hand.
    aLink->Release();
    bLink->Release();
}

TEST(CioPropertyLink, DefaultsAndTheLinkElement)
{
    CioSmartPtr<ICioProperty> owner = new TProperty("dial", nullptr);
    ICioPropertyLink* link = nullptr;
    ASSERT_EQ(owner->CreateLink(&link), CIO_OK);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(owner->GetLink(0), link);
    CioExpectDefaultLink(link);

    FCDocument kit;
    FCDENode links(&kit, nullptr);
    ASSERT_EQ(link->WriteExtra(&links), CIO_OK);
    FCDENode* element = links.FindChildNode("link");
    ASSERT_NE(element, nullptr);
    // With no controller set the attribute is left out altogether, not written empty.
    EXPECT_EQ(element->FindAttribute("controller"), nullptr);
    EXPECT_EQ(element->ReadAttribute("active"), "true");
    EXPECT_EQ(element->ReadAttribute("auto_override"), "false");
    // The order is fixed: the type by name, then the two numbers, which start as 1 and 0.
    ASSERT_EQ(element->GetChildNodeCount(), 3u);
    EXPECT_EQ(element->GetChildNode(0)->GetName(), "type");
    EXPECT_EQ(element->GetChildNode(0)->GetContent(), "DeltaAdd");
    EXPECT_EQ(element->GetChildNode(1)->GetContent(), "1");
    EXPECT_EQ(element->GetChildNode(2)->GetContent(), "0");
    EXPECT_EQ(link->ReadExtra(nullptr), CIO_E_FAILED);
    // A type number without a name is written as "Unknown" and does not make the write fail.
    link->SetType(9);
    link->WriteExtra(&links);
    // Writing appends: the second link element stands beside the first, at index 1.
    EXPECT_EQ(links.GetChildNode(1)->FindChildNode("type")->GetContent(), "Unknown");
    link->Release();
}

TEST(CioPropertyLink, ReadingKeepsWhatTheElementLeavesOut)
{
    // A null means that the part is not in the element at all. Names ignore case. A type or scalar
    // that is unknown, empty or no number keeps its default: "Divide", "no" and "" give type 0,
    // inactive and scalar 1. An empty "active" leaves the link active.
    const struct {
        const char* type;
        const char* active;
        const char* scalar;
        int wantType;
        bool wantActive;
        float wantScalar;
    } cases[] = {
        {"multiply", nullptr, "2.5", 3, true, 2.5f}, {"Divide", "no", "", 0, false, 1.0f},
        {"SUBTRACT", "", "x", 4, true, 1.0f},        {"Add", "YES", "-1", 5, true, -1.0f},
        {nullptr, "false", nullptr, 0, false, 1.0f},
    };
    for (const auto& c : cases) {
        // A null type cannot be printed, so the trace gets a word for it.
        SCOPED_TRACE(c.type ? c.type : "(none)");
        FCDocument kit;
        FCDENode element(&kit, nullptr);
        element.SetName("link");
        if (c.type)
            element.AddParameter("type", c.type);
        if (c.active)
            element.AddAttribute("active", c.active);
        if (c.scalar)
            element.AddParameter("scalar", c.scalar);
        CioSmartPtr<ICioPropertyLink> link = new TPropertyLink(nullptr);
        EXPECT_EQ(link->ReadExtra(&element), CIO_OK);
        EXPECT_EQ(link->GetType(), c.wantType);
        EXPECT_EQ(link->IsActive(), c.wantActive);
        EXPECT_FLOAT_EQ(link->GetScalar(), c.wantScalar);
        // Having no controller to look for is not an error; the link resolves and simply has none.
        EXPECT_EQ(link->Resolve(), CIO_OK);
        EXPECT_EQ(link->GetController(), nullptr);
    }
}

TEST(CioPropertyLink, ControllerIsFoundByPathOnANodeOrMaterial)
{
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioTestNode* hip = document->AddNode("hip");
    CioTestMaterial* skin = document->AddMaterial("skin");
    CioSmartPtr<ICioProperty> gloss;
    CioSmartPtr<ICioProperty> bend;
    skin->CreateProperty("gloss", gloss.Slot());
    hip->CreateProperty("bend", bend.Slot());

    // The part before "/properties/" may be the id of a node or of a material, with or without
    // "#". An unknown holder and an unknown property both end in null.
    const struct {
        const char* path;
        ICioProperty* want;
    } cases[] = {{"skin/properties/gloss", gloss.Get()},
                 {"#skin/properties/gloss", gloss.Get()},
                 {"hip/properties/bend", bend.Get()},
                 {"skin/properties/absent", nullptr},
                 {"nobody/properties/gloss", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FCDocument kit;
        FCDENode element(&kit, nullptr);
        element.AddAttribute("controller", c.path);
        ICioPropertyLink* link = nullptr;
        // Each turn adds one more link to the same property, so after the loop bend holds five, in
        // the order of the table.
        bend->CreateLink(&link);
        link->ReadExtra(&element);
        // A path that finds nothing still counts as resolved, so callers have to look at the
        // controller and not at the result.
        EXPECT_EQ(link->Resolve(), CIO_OK);
        EXPECT_EQ(link->GetController(), c.want);
        link->Release();
    }
    // Written, the controller is its path without "#".
    FCDocument kit;
    FCDENode links(&kit, nullptr);
    // Link 0 comes from the first row, controlled by gloss. It is still there after the Release in
    // the loop, because the property holds its own reference.
    bend->GetLink(0)->WriteExtra(&links);
    EXPECT_EQ(links.GetChildNode(0)->ReadAttribute("controller"), "skin/properties/gloss");
}

TEST(CioPropertyLink, EqualityIsExactOnScalarAndAddend)
{
    CioSmartPtr<ICioPropertyLink> a = new TPropertyLink(nullptr);
    CioSmartPtr<ICioPropertyLink> b = new TPropertyLink(nullptr);
    EXPECT_TRUE(a->IsEqual(b.Get()));
    // 1.0000001f rounds to the next float above 1, about 1.00000012, so even the smallest step
    // counts as a difference.
    b->SetScalar(1.0000001f);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    // The scalar is put back first, so the active flag is the one thing left that differs.
    b->SetScalar(1.0f);
    b->SetActive(false);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    EXPECT_FALSE(a->IsEqual(nullptr));
    CioSmartPtr<ICioProperty> property = new TProperty("x", nullptr);
    // An object of another kind is unequal, not an error.
    EXPECT_FALSE(a->IsEqual(property.Get()));
}
