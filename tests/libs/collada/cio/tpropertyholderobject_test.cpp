// The holder of a node's or material's own data: what it writes and reads in
// the "OXA" technique, whom it resolves, and a real scene node's properties
// and custom settings saved to a valid file and loaded back.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cioextradata.h"
#include "cioinstancelesstestparts.h"
#include "cioloaddocument.h"
#include "ciotestposerrig.h"
#include "ciotestpropertyholder.h"
#include "ciotestscenedocument.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tcustomsettings.h"
#include "tproperty.h"
#include "tpropertyholderobject.h"

namespace {

// A property that refuses every element it is given to read.
class HolderObjectUnreadableProperty : public TProperty {
public:
    using TProperty::TProperty;
    // Fails without touching the element, so the holder has a property to drop while its
    // neighbours stay readable.
    unsigned long ReadExtra(FCDENode*) override { return CIO_E_FAILED; }
};

// The library's parts, except that a property named "broken" cannot be read
// and the rig is a double that counts its reads.
class HolderObjectTestParts : public CioInstancelessTestParts {
public:
    // Passes the call to the parts that Before() returns, and gives null when there are none.
    ICioTransform* MakeTransformWrapper(FCDTransform* transform) override
    {
        return Before() ? Before()->MakeTransformWrapper(transform) : nullptr;
    }
    ICioPoserRig* MakePoserRig(ICioNode*) override { return new CioTestPoserRig; }
    ICioProperty* MakeProperty(const char* name, ICioPropertyHolder* holder) override
    {
        // In the reading test this name comes from the element's "sid", so the stored data decides
        // which property fails.
        if (std::string(name) == "broken")
            return new HolderObjectUnreadableProperty(name, holder);
        return new TProperty(name, holder);
    }
    ICioCustomSettings* MakeCustomSettings(ICioDom* owner) override { return new TCustomSettings(owner); }
    TPropertyHolderContent* MakePropertyHolder() override { return new TPropertyHolderObject; }
};

// A fresh "OXA" technique on a scene node of the document's kit.
FCDETechnique* holderObjectTechnique(ICioDocument* document)
{
    auto* kit = static_cast<FCDocument*>(document->GetNativeObject());
    // Adds a new entity on each call, so two techniques taken from one document never share
    // children.
    return CioOxaTechnique(kit->GetVisualSceneLibrary()->AddEntity()->GetExtra());
}

// The holder is counted by reference, so the unique_ptr must give its reference back and not
// delete the object.
struct HolderObjectRelease {
    void operator()(TExtraObject* object) const { object->Release(); }
};

// A new holder with one reference, released at the end of the scope.
std::unique_ptr<TPropertyHolderObject, HolderObjectRelease> holderObjectMake()
{
    // A new holder starts without a reference. The one added here is what the deleter above
    // releases.
    auto* holder = new TPropertyHolderObject;
    holder->AddRef();
    return std::unique_ptr<TPropertyHolderObject, HolderObjectRelease>(holder);
}

int holderObjectCount(const QString& file, const QString& expression)
{
    return OxColladaTools::xpath(file, "count(" + expression + ")").output.trimmed().toInt();
}

} // namespace

TEST(CioPropertyHolderObject, NodesAndMaterialsReadIntoAHolder)
{
    // Both kit class names must lead to the same holder type, since nodes and materials carry the
    // same kinds of data.
    for (const char* kitClass : {"FCDSceneNode", "FCDMaterial"}) {
        TExtraObject* made = CreateExtraObject(kitClass);
        EXPECT_NE(dynamic_cast<TPropertyHolderObject*>(made), nullptr) << kitClass;
        // Taking one reference and giving it back destroys the object, which nothing else holds.
        made->AddRef();
        made->Release();
    }
}

TEST(CioPropertyHolderObject, WritesTheSettingsAndPropertiesOnlyWhenItHasSome)
{
    // Used by nothing below by name: it takes effect through being constructed and must stay in
    // scope while the holder works.
    HolderObjectTestParts parts;
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    auto holder = holderObjectMake();
    holder->SetCustomSettings(new TCustomSettings);
    // The settings object exists but is empty and there are no properties, so not even empty
    // container elements may appear.
    FCDETechnique* empty = holderObjectTechnique(document.Get());
    holder->Write(empty);
    EXPECT_EQ(empty->GetChildNodeCount(), 0u);

    holder->GetCustomSettings()->SetInt("layers", 2);
    holder->Properties().Add(new TProperty("Scale", nullptr));
    // A second technique, so the count of two below owes nothing to the first write.
    FCDETechnique* full = holderObjectTechnique(document.Get());
    holder->Write(full);
    ASSERT_EQ(full->GetChildNodeCount(), 2u);
    EXPECT_EQ(full->GetChildNode(0)->GetName(), std::string("custom_settings"));
    EXPECT_EQ(full->GetChildNode(0)->ReadAttribute("sid"), "custom_settings");
    EXPECT_EQ(full->GetChildNode(0)->GetChildNodeCount(), 1u);
    EXPECT_EQ(full->GetChildNode(1)->GetName(), std::string("properties"));
    // Both containers carry their own element name as "sid"; a property carries its name there.
    EXPECT_EQ(full->GetChildNode(1)->ReadAttribute("sid"), "properties");
    ASSERT_EQ(full->GetChildNode(1)->GetChildNodeCount(), 1u);
    EXPECT_EQ(full->GetChildNode(1)->GetChildNode(0)->ReadAttribute("sid"), "Scale");
}

TEST(CioPropertyHolderObject, ReadingKeepsThePropertiesItCanReadAndGivesEmptySettingsWhenNoneAreStored)
{
    HolderObjectTestParts parts;
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    FCDETechnique* technique = holderObjectTechnique(document.Get());
    // This element is what makes the holder ask the parts for a rig.
    technique->AddChildNode("poser_rig");
    FCDENode* properties = technique->AddChildNode("properties");
    // The unreadable property stands between two good ones, to show that reading goes on after a
    // failure.
    for (const char* sid : {"first", "broken", "last"})
        properties->AddChildNode("property")->AddAttribute("sid", sid);
    // Has a "sid" like a property but another element name, and the holder must pass over it.
    properties->AddChildNode("note")->AddAttribute("sid", "foreign");

    auto holder = holderObjectMake();
    // Settings from before the read. The test's own reference keeps them alive, so the address
    // comparison below cannot be fooled by a new object placed in freed memory.
    CioSmartPtr<ICioCustomSettings> before = new TCustomSettings;
    before->SetInt("stale", 1);
    holder->SetCustomSettings(before.Get());
    holder->Read(technique);
    EXPECT_NE(dynamic_cast<CioTestPoserRig*>(holder->GetRig()), nullptr);
    ASSERT_NE(holder->GetCustomSettings(), nullptr);
    EXPECT_NE(holder->GetCustomSettings(), before.Get());
    // The technique stores no settings, yet the holder replaces the old ones: "stale" must be
    // gone.
    EXPECT_EQ(holder->GetCustomSettings()->GetCount(), 0);
    // Of four children, "broken" and the note are left out, and the rest keep their order.
    ASSERT_EQ(holder->Properties().GetCount(), 2);
    EXPECT_STREQ(holder->Properties()[0]->GetName(), "first");
    EXPECT_STREQ(holder->Properties()[1]->GetName(), "last");
    // Reading sets no holder on the properties. That comes with SetOwner and ResolveContent, as
    // the next test shows.
    EXPECT_EQ(holder->Properties()[0]->GetHolder(), nullptr);
}

TEST(CioPropertyHolderObject, ResolvingHandsTheRigOnlyToANodeOwner)
{
    CioSmartPtr<CioTestHolderDocument> document = new CioTestHolderDocument;
    CioTestNode* hip = document->AddNode("hip");
    CioTestMaterial* skin = document->AddMaterial("skin");
    // The same content is resolved for a material and then for a node, so the owner's kind is the
    // one thing that differs between the rounds.
    for (ICioPropertyHolder* owner : {static_cast<ICioPropertyHolder*>(skin), static_cast<ICioPropertyHolder*>(hip)}) {
        SCOPED_TRACE(owner->GetId());
        auto holder = holderObjectMake();
        // Held here as well as by the holder, so the test can ask the rig which node it was given.
        CioSmartPtr<CioTestPoserRig> rig = new CioTestPoserRig;
        holder->SetRig(rig.Get());
        holder->SetCustomSettings(new TCustomSettings);
        holder->Properties().Add(new TProperty("Scale", nullptr));
        // The owner has to be set before ResolveContent, which takes the node, the document and
        // the holder from it.
        holder->SetOwner(owner);
        holder->ResolveContent();
        // A material is no node, so in the first round the rig is left with null.
        EXPECT_EQ(rig->GetNode(), owner == hip ? static_cast<ICioNode*>(hip) : nullptr);
        EXPECT_EQ(holder->GetCustomSettings()->GetDocument(), document.Get());
        EXPECT_EQ(holder->Properties()[0]->GetHolder(), owner);
    }
}

TEST(CioPropertyHolderObject, ASceneNodesPropertiesAndSettingsSaveToAValidFileAndLoadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("holders.dae").toStdString();
    const QString file = QString::fromStdString(path);
    CioTestSceneDocument saved;
    CioSmartPtr<ICioNode> hip;
    // Gets no data of its own, for the contrast between a node with content and one without.
    CioSmartPtr<ICioNode> bare;
    ASSERT_EQ(saved.scene->CreateNode("hip", hip.Slot()), CIO_OK);
    ASSERT_EQ(saved.scene->CreateNode("bare", bare.Slot()), CIO_OK);
    CioSmartPtr<ICioProperty> scale;
    ASSERT_EQ(hip->CreateProperty("Scale", scale.Slot()), CIO_OK);
    scale->SetValue(0.5);
    ASSERT_NE(hip->GetCustomSettings(), nullptr);
    hip->GetCustomSettings()->SetString("class", "OxFigure");
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // Looks for the settings and the properties as siblings in that order, inside the node's own
    // technique.
    EXPECT_EQ(holderObjectCount(file, "//*[local-name()='node'][@id='hip']//*[local-name()='technique'][@profile='OXA']"
                                      "/*[local-name()='custom_settings']/following-sibling::*[local-name()='properties']"
                                      "/*[local-name()='property'][@sid='Scale']"),
              1);
    // Counts the children of the technique, not the technique, which may be there as long as it is
    // empty.
    EXPECT_EQ(holderObjectCount(file, "//*[local-name()='node'][@id='bare']//*[local-name()='technique']/*"), 0);

    CioSmartPtr<ICioDocument> loaded;
    // A fatal assertion inside the helper ends only the helper; this wrapper ends the test too,
    // before an unloaded document is used.
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, path.c_str()));
    ICioNode* hipBack = loaded->FindNode("hip");
    ASSERT_NE(hipBack, nullptr);
    ASSERT_EQ(hipBack->GetPropertyCount(), 1);
    ICioProperty* scaleBack = hipBack->GetProperty(0);
    EXPECT_TRUE(scaleBack->IsEqual(scale.Get()));
    // Loading has resolved the holder by itself; the test calls no resolve step here.
    EXPECT_EQ(scaleBack->GetHolder(), static_cast<ICioPropertyHolder*>(hipBack));
    // An exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(scaleBack->GetValue(), 0.5);
    ASSERT_NE(hipBack->GetCustomSettings(), nullptr);
    EXPECT_STREQ(hipBack->GetCustomSettings()->GetString("class", ""), "OxFigure");
    ICioNode* bareBack = loaded->FindNode("bare");
    ASSERT_NE(bareBack, nullptr);
    EXPECT_EQ(bareBack->GetPropertyCount(), 0);
    // Nothing was stored for this node, but callers still get a settings object, an empty one, and
    // need no null check.
    ASSERT_NE(bareBack->GetCustomSettings(), nullptr);
    EXPECT_EQ(bareBack->GetCustomSettings()->GetCount(), 0);
}
