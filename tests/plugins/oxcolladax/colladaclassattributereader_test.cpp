/*
 * Tests how a scene element is made from the custom settings of a COLLADA node: the class comes
 * from "NuvoraClassName", its attributes from the nested "OXAClassAttributes". The fixture builds
 * a document with one node; a test writes into that node's settings and then calls create(). The
 * test classes report through static counters and lastAttributes, which outlive a test, so the
 * tests compare with earlier counts or clear the attributes first.
 */
#include "colladaexportfixture.h"
#include "colladatestclasses.h"
#include "oxcolladaclassattributereader.h"

#include <memory>

namespace {

class ColladaClassAttributeReaderTest : public ColladaExportFixture {
protected:
    void SetUp() override
    {
        ColladaExportFixture::SetUp();
        // The classes are looked up by name, so they must be registered before create() is called.
        // This runs for each test, so registering them again must do no harm.
        registerColladaTestClasses();
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        scene->CreateNode("node", node.Slot());
        settings = node->GetCustomSettings();
        ASSERT_TRUE(settings);
    }
    std::unique_ptr<OxElement> create(const char* required = "OxNode")
    {
        // The caller owns the element that comes back, so it goes straight into a smart pointer; a
        // refused class gives null.
        return std::unique_ptr<OxElement>(OxColladaClassAttributeReader::createClassFromExtras(settings, required));
    }

    CioSmartPtr<ICioDocument> document;
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> node;
    // A plain pointer into `node`, usable only while the node is held.
    ICioCustomSettings* settings = nullptr;
};

// Whatever the file names, only a registered element of the required class is made.
TEST_F(ColladaClassAttributeReaderTest, NamesThatGiveNoElement)
{
    EXPECT_FALSE(OxColladaClassAttributeReader::createClassFromExtras(nullptr, "OxNode"));
    // No class name has been written yet, so the settings exist but name nothing.
    EXPECT_FALSE(create());
    // The cases fail for different reasons: no name, an unknown name, an object that is no
    // element, elements of another class, and a node where a light is required.
    // ColladaCountedObject is also tried with "QObject": fitting the required class does not help
    // when the object is no element.
    const struct {
        const char* className;
        const char* required;
    } cases[] = {
        {"", "OxNode"},
        {"NoSuchClass", "OxNode"},
        {"ColladaCountedObject", "OxNode"},
        {"ColladaCountedObject", "QObject"},
        {"ColladaCountedElement", "OxNode"},
        {"ColladaCountedMaterial", "OxNode"},
        {"ColladaTestNode", "OxLight"},
    };
    // Taken just before the loop, since other tests may have constructed some of these classes
    // already.
    const int constructed[] = {ColladaCountedObject::constructed, ColladaCountedElement::constructed,
                               ColladaCountedMaterial::constructed, ColladaTestNode::constructed};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        settings->SetString("NuvoraClassName", c.className);
        EXPECT_FALSE(create(c.required));
    }
    // Not even constructed and thrown away.
    EXPECT_EQ(ColladaCountedObject::constructed, constructed[0]);
    EXPECT_EQ(ColladaCountedElement::constructed, constructed[1]);
    EXPECT_EQ(ColladaCountedMaterial::constructed, constructed[2]);
    EXPECT_EQ(ColladaTestNode::constructed, constructed[3]);
}

TEST_F(ColladaClassAttributeReaderTest, AClassWithoutAttributesKeepsItsDefaults)
{
    settings->SetString("NuvoraClassName", "ColladaTestNode");
    // The attributes are static, so those of an earlier test must be cleared for the count of 0 to
    // mean anything.
    ColladaTestNode::lastAttributes.clear();
    const std::unique_ptr<OxElement> made = create();
    // The cast gives null for a missing element as well as for one of another class, so this
    // checks both.
    ASSERT_TRUE(qobject_cast<ColladaTestNode*>(made.get()));
    EXPECT_EQ(ColladaTestNode::lastAttributes.getNumValues(), 0);
}

TEST_F(ColladaClassAttributeReaderTest, NestedAttributesArriveTypedAsInTheFile)
{
    settings->SetString("NuvoraClassName", "ColladaTestNode");
    ICioCustomSettings* attributes = settings->CreateSettings("OXAClassAttributes");
    attributes->SetString("AttributesMode", "ColladaExport");
    attributes->SetInt("count", 7);
    ICioCustomSettings* outer = attributes->CreateSettings("outer");
    outer->SetBool("flag", true);
    ICioCustomSettings* inner = outer->CreateSettings("inner");
    // 0.25 is exact as a float too, so nothing is lost on the way from double.
    inner->SetFloat("weight", 0.25);
    // These bytes are "été" in UTF-8, so the check fails if the text is decoded as Latin-1.
    inner->SetString("text", "\xc3\xa9t\xc3\xa9");
    inner->SetInt("steps", -3);

    const std::unique_ptr<OxElement> made = create();
    ASSERT_TRUE(qobject_cast<ColladaTestNode*>(made.get()));
    // A reference to the static attributes, so no further test node may be made while it is in
    // use.
    const OxSettings& read = ColladaTestNode::lastAttributes;
    EXPECT_EQ(read.getStringValue(QStringLiteral("AttributesMode")), QStringLiteral("ColladaExport"));
    // The type is checked apart from the value, because the value alone would not show that the
    // number was stored as an int.
    EXPECT_EQ(read.getValueType(QStringLiteral("count")), OxSettings::IntValue);
    EXPECT_EQ(read.getIntValue(QStringLiteral("count")), 7);
    const OxSettings* first = read.getSettingsValue(QStringLiteral("outer"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getValueType(QStringLiteral("flag")), OxSettings::BoolValue);
    EXPECT_TRUE(first->getBoolValue(QStringLiteral("flag")));
    const OxSettings* second = first->getSettingsValue(QStringLiteral("inner"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getValueType(QStringLiteral("weight")), OxSettings::FloatValue);
    EXPECT_FLOAT_EQ(second->getFloatValue(QStringLiteral("weight")), 0.25f);
    EXPECT_EQ(second->getStringValue(QStringLiteral("text")), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(second->getIntValue(QStringLiteral("steps")), -3);
}

// An element that hands back a replacement is deleted; the replacement is the result.
TEST_F(ColladaClassAttributeReaderTest, AReplacementElementIsUsed)
{
    settings->SetString("NuvoraClassName", "ColladaTestNode");
    settings->CreateSettings("OXAClassAttributes")->SetBool("replace", true);
    const int destroyed = ColladaTestNode::destroyed;
    const std::unique_ptr<OxElement> made = create();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getName(), QStringLiteral("replacement"));
    // Exactly one test node has gone by now, the one that was replaced; `made` is still alive at
    // this point.
    EXPECT_EQ(ColladaTestNode::destroyed, destroyed + 1);
}

} // namespace
