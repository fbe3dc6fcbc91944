// Properties of every type, their links and nested custom settings on a node
// and a material, saved to a file, checked by outside readers and loaded back.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "ciotestpropertyholder.h"
#include "fcdeffect.h"
#include "fcdeffectprofile.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tcustomsettings.h"
#include "tproperty.h"

namespace {

// The technique the holders' data goes into for this test; the scene node's
// and material's own extra object will carry it in the "OXA" technique.
FCDETechnique* propertyFileTechnique(FCDEntity* entity)
{
    // propertyFileReadHolder goes through the same AddType call on a loaded entity and then finds
    // the technique, so AddType has to hand back an existing "OXA" type and not a second, empty
    // one.
    return entity->GetExtra()->AddType("OXA")->AddTechnique("PROPERTY_TEST");
}

// Plain pointers to the two kit entities that carry the holders' data. The kit's libraries own
// them, so the struct is good only while the document that made them lives.
struct PropertyFileScene {
    FCDSceneNode* hip;
    FCDMaterial* skin;
};

// Builds the least the schema accepts around one node and one material. The ids "hip" and "skin"
// are the ones the test later looks up in the loaded kit.
PropertyFileScene propertyFileKitScene(FCDocument* kit)
{
    FCDSceneNode* world = kit->GetVisualSceneLibrary()->AddEntity();
    world->SetDaeId("world");
    FCDSceneNode* hip = world->AddChildNode();
    hip->SetDaeId("hip");
    // Makes "world" the scene that the file's scene element points to.
    kit->GetVisualSceneRootReference()->SetEntity(world);
    FCDEffect* effect = kit->GetEffectLibrary()->AddEntity();
    effect->SetDaeId("skin-effect");
    // The schema wants at least one profile inside an effect, so an effect without one would fail
    // the validation.
    effect->AddProfile(FCDEffectProfile::COMMON);
    FCDMaterial* skin = kit->GetMaterialLibrary()->AddEntity();
    skin->SetDaeId("skin");
    // A material must instance an effect in COLLADA, which is why the effect is made first.
    skin->SetEffect(effect);
    return {hip, skin};
}

// Stores the holder's settings and properties under two named children of the test technique, the
// names propertyFileReadHolder looks for. An ASSERT here leaves only this function: the caller
// carries on, though the test is marked as failed.
void propertyFileWriteHolder(ICioPropertyHolder* holder, FCDEntity* entity)
{
    FCDETechnique* technique = propertyFileTechnique(entity);
    holder->GetCustomSettings()->WriteExtra(technique->AddChildNode("custom_settings"));
    FCDENode* properties = technique->AddChildNode("properties");
    // Written in index order, and the reader adopts them in file order, so the test can compare
    // saved and loaded properties by index.
    for (int i = 0; i < holder->GetPropertyCount(); ++i)
        ASSERT_EQ(holder->GetProperty(i)->WriteExtra(properties), CIO_OK);
}

// The reverse of propertyFileWriteHolder. It fills the holder with what the file says but resolves
// nothing: references to nodes, materials and other properties wait for ResolveProperties, which
// the tests call once both holders are read.
template <class Holder> void propertyFileReadHolder(Holder* holder, FCDEntity* entity)
{
    // An entity that was not found gives a null technique, so the assertion below reports it and
    // nothing is dereferenced.
    FCDETechnique* technique = entity ? entity->GetExtra()->AddType("OXA")->FindTechnique("PROPERTY_TEST") : nullptr;
    ASSERT_NE(technique, nullptr);
    holder->GetCustomSettings()->ReadExtra(technique->FindChildNode("custom_settings"));
    FCDENode* properties = technique->FindChildNode("properties");
    ASSERT_NE(properties, nullptr);
    // Takes each child in turn without looking at its element name, so anything placed under
    // "properties" is read as a property.
    for (size_t i = 0; i < properties->GetChildNodeCount(); ++i) {
        // Starts without a name or a holder, so whatever the element stores has to come in through
        // ReadExtra. The smart pointer keeps the property alive until the holder has adopted it.
        CioSmartPtr<TProperty> property = new TProperty(nullptr, nullptr);
        ASSERT_EQ(property->ReadExtra(properties->GetChildNode(i)), CIO_OK);
        holder->AdoptReadProperty(property.Get());
    }
}

// Returns a borrowed pointer that is good for as long as the holder keeps the property.
ICioProperty* propertyFileAdd(ICioPropertyHolder* holder, const char* name, int type)
{
    ICioProperty* property = nullptr;
    // EXPECT and not ASSERT, because gtest's fatal assertions can be used only in functions that
    // return void.
    EXPECT_EQ(holder->CreateProperty(name, &property), CIO_OK);
    property->SetPropertyType(type);
    property->Release(); // the holder keeps its own reference
    return property;
}

// The saved side: one property of each type on the node, a link controller
// on the material, and settings nested two deep.
void propertyFileFill(CioTestHolderDocument* document, const PropertyFileScene& kit, const std::string& imagePath)
{
    CioTestNode* hip = document->AddNode("hip");
    CioTestMaterial* skin = document->AddMaterial("skin");
    // Ties the interface objects to the kit entities, so that what is written for them refers to
    // elements that exist in the saved file.
    hip->SetKitObject(kit.hip);
    skin->SetKitObject(kit.skin);
    CioSmartPtr<ICioImage> map;
    ASSERT_EQ(document->CreateImage("map", map.Slot()), CIO_OK);
    map->SetFileName(imagePath.c_str());

    // Made before the node's properties because a link further down takes it as its controller. It
    // sits on the other holder, so that link crosses from the node to the material.
    ICioProperty* gloss = propertyFileAdd(skin, "gloss", 0);
    // 0.1 has no exact binary form. Written with 17 significant digits it becomes
    // 0.10000000000000001, the text the test searches for, so a shorter number format would be
    // noticed.
    gloss->SetValue(0.1);
    // The position in this list is the type number, and the properties are added in the same
    // order. GetProperty(5) is therefore the colour and GetProperty(8) the image; a name inserted
    // in the middle would shift the lookups below.
    const char* const names[] = {"float", "integer",  "bool",  "enum",   "numericNode", "color",
                                 "node",  "skeleton", "image", "string", "file"};
    for (int type = 0; type < 11; ++type) {
        ICioProperty* property = propertyFileAdd(hip, names[type], type);
        if (type <= 4) { // only numeric types keep a number
            // Gives 0, 0.25, 0.5, 0.75 and 1 for types 0 to 4.
            property->SetValue(0.25 * type);
            property->SetDefaultValue(0.1);
        }
        // Two keys, at times 0 and 1, with neighbouring interpolations that wrap at 4: type 3 gets
        // 3 and then 0, type 5 gets 1 and then 2. Types above 4 get them too, though the test
        // expects none of those back after loading.
        property->AddNumericKey(type % 4, 0.0f, 0.5f);
        property->AddNumericKey((type + 1) % 4, 1.0f, 1.5f);
    }
    ICioProperty* enumerated = hip->GetProperty(3);
    enumerated->AddEnumLabel("low");
    enumerated->AddEnumLabel("high");
    ICioProperty* color = hip->GetProperty(5);
    color->SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    // One key for each interpolation from 0 to 3, at the time of the same number. Red to alpha
    // hold four different values, so swapped components would show.
    for (int interpolation = 0; interpolation < 4; ++interpolation)
        color->AddColorKey(interpolation, float(interpolation), 0.1f, 0.2f, 0.3f, 0.4f);
    hip->GetProperty(6)->SetSource(skin);
    // The node's own property points back at the node, a reference to the very holder it is read
    // into.
    hip->GetProperty(7)->SetTargetNode(hip);
    hip->GetProperty(8)->SetImage(map.Get());
    hip->GetProperty(8)->SetMappable(1);
    hip->GetProperty(9)->SetStringValue("text");
    hip->GetProperty(10)->SetFileFilter("*.png");
    // The integer property follows the float one on the same holder, so after loading the master
    // must be found by its stored name.
    hip->GetProperty(1)->SetMaster(hip->GetProperty(0));
    ICioPropertyLink* link = nullptr;
    hip->GetProperty(0)->CreateLink(&link);
    link->SetController(gloss);
    link->SetType(3);
    link->SetScalar(0.1f);
    // CreateLink handed out a reference of its own, as CreateProperty does. The property keeps the
    // link.
    link->Release();

    // The node ends up with five settings: "class", "outer", "scale", "inner" and "deep". With the
    // material's "layers" that makes the six the test counts in the file.
    ICioCustomSettings* settings = hip->GetCustomSettings();
    settings->SetString("class", "OxFigure");
    ICioCustomSettings* outer = settings->CreateSettings("outer");
    outer->SetFloat("scale", 0.1);
    outer->CreateSettings("inner")->SetBool("deep", true);
    skin->GetCustomSettings()->SetInt("layers", 2);

    // Comes last, because the properties are turned into elements at this moment and later changes
    // would not reach the file.
    propertyFileWriteHolder(hip, kit.hip);
    propertyFileWriteHolder(skin, kit.skin);
}

// Queries match by local-name() because COLLADA elements live in a default namespace, which a bare
// name in XPath does not match. Output that is not a number becomes 0, so a query that fails also
// fails the counts expected here.
int propertyFileCount(const QString& file, const QString& expression)
{
    return OxColladaTools::xpath(file, "count(" + expression + ")").output.trimmed().toInt();
}

} // namespace

// Checks the file twice, first from outside with the schema, XPath and pycollada, then by loading
// it into a second document and comparing with the first. An error made alike in writing and
// reading would pass the second check but not the first.
TEST(CioPropertyFile, SavedPropertiesAreValidAndLoadBackEqual)
{
    // The folder and the files in it are removed when the test ends.
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("properties.dae").toStdString();
    const QString file = QString::fromStdString(path);
    CioSmartPtr<CioTestHolderDocument> saved = new CioTestHolderDocument;
    auto* kit = static_cast<FCDocument*>(saved->GetNativeObject());
    propertyFileFill(saved.Get(), propertyFileKitScene(kit), QDir(folder.path()).filePath("skin.png").toStdString());
    ASSERT_EQ(saved->Save(path.c_str()), CIO_OK);

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // Eleven on the node, one per type, and "gloss" on the material.
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='property']"), 12);
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='setting']"), 6);
    // The settings must nest as elements: "deep" is the one setting inside "inner", which is
    // itself a direct child of "outer".
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='setting'][@key='outer']/*[local-name()='setting'][@key='inner']"
                                      "/*[local-name()='setting']"),
              1);
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='property'][@sid='gloss']//*[local-name()='value_comp']"
                                      "[text()='0.10000000000000001']"),
              1);
    // Pins the order of the children: the value is the sixth element and the file filter comes
    // directly after it.
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='property'][@sid='file']/*[6][local-name()='value']"
                                      "/following-sibling::*[1][local-name()='file_filter']"),
              1);
    // A controller is stored as the holder's id, then "properties", then the property's name.
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='link'][@controller='skin/properties/gloss']"), 1);
    // Types 0 to 4 animate their value, the colour its four components.
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='animation']"), 6);
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='animation'][count(*[local-name()='channel'])=4]"), 1);
    // At least two sources in each of the six, as a curve needs its key times apart from its
    // values.
    EXPECT_EQ(propertyFileCount(file, "//*[local-name()='animation'][count(*[local-name()='source'])>=2]"), 6);
    const QJsonObject summary = OxColladaTools::pyColladaSummary(file);
    EXPECT_EQ(summary.value("counts").toObject().value("animations").toInt(), 6)
        << summary.value("errors").toString().toStdString();

    CioSmartPtr<CioTestHolderDocument> loaded = new CioTestHolderDocument;
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    auto* loadedKit = static_cast<FCDocument*>(loaded->GetNativeObject());
    CioTestNode* hip = loaded->AddNode("hip");
    CioTestMaterial* skin = loaded->AddMaterial("skin");
    // Both holders are read before either is resolved. The node's link names "gloss" on the
    // material, which has to be there when the node looks for it.
    propertyFileReadHolder(hip, loadedKit->FindSceneNode("hip"));
    propertyFileReadHolder(skin, loadedKit->FindMaterial("skin"));
    hip->ResolveProperties();
    skin->ResolveProperties();

    CioTestNode* savedHip = static_cast<CioTestNode*>(saved->FindNode("hip"));
    // Fatal, because the loop uses the same index on both holders.
    ASSERT_EQ(hip->GetPropertyCount(), savedHip->GetPropertyCount());
    for (int i = 0; i < hip->GetPropertyCount(); ++i) {
        ICioProperty* before = savedHip->GetProperty(i);
        ICioProperty* after = hip->GetProperty(i);
        SCOPED_TRACE(before->GetName());
        EXPECT_TRUE(after->IsEqual(before));
        const int type = before->GetPropertyType();
        // The numeric keys given to types 5 to 10 are not expected back; those of types 0 to 4
        // return in full.
        EXPECT_EQ(after->GetNumericKeyCount(), type <= 4 ? before->GetNumericKeyCount() : 0);
        EXPECT_EQ(after->GetColorKeyCount(), before->GetColorKeyCount());
    }
    EXPECT_TRUE(hip->GetCustomSettings()->IsEqual(savedHip->GetCustomSettings()));
    EXPECT_TRUE(skin->GetCustomSettings()->IsEqual(saved->FindMaterial("skin")->GetCustomSettings()));
    // Compared by address with the second document's objects: the references must lead into the
    // loaded document and not merely carry the right names.
    EXPECT_EQ(hip->GetProperty(6)->GetSource(), static_cast<ICioDom*>(skin));
    EXPECT_EQ(hip->GetProperty(7)->GetTargetNode(), static_cast<ICioNode*>(hip));
    EXPECT_EQ(hip->GetProperty(8)->GetImage(), loaded->FindImage("map"));
    EXPECT_EQ(hip->GetProperty(1)->GetMaster(), hip->GetProperty(0));
    EXPECT_EQ(hip->GetProperty(0)->GetLink(0)->GetController(), skin->GetProperty(0));
    // Starts at a value no key has, so the comparison with 3 shows that GetColorKey filled it in.
    int interpolation = -1;
    float time = 0, r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(hip->GetProperty(5)->GetColorKey(3, &interpolation, &time, &r, &g, &b, &a));
    EXPECT_EQ(interpolation, 3);
    EXPECT_FLOAT_EQ(a, 0.4f);
}

// Feeds in data with names that lead nowhere and properties that refer to themselves. Reading,
// resolving and comparing must all come to an end, with null where a name finds nothing.
TEST(CioPropertyFile, OddElementsReadToAnEndAndNamesOfNothingResolveToNull)
{
    // The seed's "OXA" techniques belong to the node's and material's own
    // extra objects; this reads a copy whose techniques nobody takes.
    QFile seed(CIO_SEED_FOLDER "/properties-odd.dae");
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("odd.dae");
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    // Renames the profile to the one propertyFileReadHolder looks for.
    copy.write(seed.readAll().replace("profile=\"OXA\"", "profile=\"PROPERTY_TEST\""));
    // Closed before loading, so that buffered bytes are on disk when the document opens the path.
    copy.close();
    CioSmartPtr<CioTestHolderDocument> loaded = new CioTestHolderDocument;
    ASSERT_EQ(loaded->Load(path.toUtf8().constData()), CIO_OK);
    auto* kit = static_cast<FCDocument*>(loaded->GetNativeObject());
    CioTestNode* hip = loaded->AddNode("hip");
    CioTestMaterial* skin = loaded->AddMaterial("skin");
    propertyFileReadHolder(hip, kit->FindSceneNode("hip"));
    propertyFileReadHolder(skin, kit->FindMaterial("skin"));
    hip->ResolveProperties();
    skin->ResolveProperties();

    ICioCustomSettings* settings = hip->GetCustomSettings();
    EXPECT_EQ(settings->GetCount(), 2);
    EXPECT_EQ(settings->FindIndex("a"), -1);
    ASSERT_NE(settings->GetSettings("b"), nullptr);
    // The fallback is 7, so a result of 0 shows that "c" was found and read as zero; a missing
    // setting would have given 7.
    EXPECT_FLOAT_EQ(settings->GetSettings("b")->GetSettings("b")->GetFloat("c", 7.0f), 0.0f);
    // The fallback is false, so true can only come from the file.
    EXPECT_TRUE(settings->GetBool("d", false));

    ASSERT_EQ(skin->GetPropertyCount(), 1);
    ICioProperty* gloss = skin->GetProperty(0);
    EXPECT_EQ(gloss->GetPropertyType(), 0); // "colour" is no type name
    EXPECT_EQ(gloss->GetMaster(), nullptr);
    EXPECT_EQ(gloss->GetSource(), nullptr);
    // A link whose controller is not found still counts; it just has no controller.
    ASSERT_EQ(gloss->GetLinkCount(), 2);
    EXPECT_EQ(gloss->GetLink(0)->GetController(), nullptr);
    EXPECT_EQ(gloss->GetLink(1)->GetController(), gloss);
    EXPECT_EQ(gloss->GetLink(1)->GetType(), 0);
    EXPECT_TRUE(gloss->GetLink(1)->IsActive());
    EXPECT_TRUE(gloss->GetLink(1)->GetAutoOverride());
    EXPECT_FLOAT_EQ(gloss->GetLink(1)->GetScalar(), 1.0f);
    // The second link's controller is the property itself, so a comparison that followed
    // controllers without a stop would never return.
    EXPECT_TRUE(gloss->IsEqual(gloss));

    ASSERT_EQ(hip->GetPropertyCount(), 3);
    ICioProperty* tint = hip->GetProperty(0);
    float r = 0, g = 0, b = 0, a = 0;
    tint->GetColor(&r, &g, &b, &a);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_EQ(tint->GetEnumLabelCount(), 1);
    ICioProperty* dial = hip->GetProperty(1);
    EXPECT_EQ(dial->GetInterest(), 3);
    EXPECT_DOUBLE_EQ(dial->GetMin(), 0.0);
    EXPECT_EQ(dial->GetTargetNode(), static_cast<ICioNode*>(hip));
    // Its own master and its own controller as well, two loops that the IsEqual call below has to
    // get through.
    EXPECT_EQ(dial->GetMaster(), dial);
    EXPECT_EQ(dial->GetLink(0)->GetController(), dial);
    EXPECT_EQ(dial->GetLink(0)->GetType(), 3);
    EXPECT_TRUE(dial->IsEqual(dial));
    ICioProperty* file = hip->GetProperty(2);
    EXPECT_STREQ(file->GetName(), "");
    EXPECT_EQ(file->GetFileFilterType(), 1);
    EXPECT_STREQ(file->GetStringValue(), "t");
    EXPECT_STREQ(file->GetDefaultStringValue(), "");
}
