/*
 * Exports a scene holding one node with properties of many kinds to a .dae file and checks the
 * written result from two sides. The first test leaves the file to outside tools: schema
 * validation, XPath queries and an animation listing. The second loads it into a new document and
 * compares it property by property with the scene node that is still in memory. buildScene has to
 * run before exportOwnProfile, since the exporter is given only a path and options.
 */
#include "colladaexportfixture.h"
#include "colladapropertyscene.h"
#include "icio.h"
#include "oxboolproperty.h"
#include "oxcolladatools.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxstringproperty.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

class ColladaPropertyFilesTest : public ColladaExportFixture {
protected:
    void buildScene() { holder = buildPropertyScene(); }

    QString exportOwnProfile()
    {
        // Animations are switched on over the profile's own options, since the tests expect
        // animations and keys in the file.
        OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
        options.setBoolValue(QStringLiteral("ExportAnimations"), true);
        const QString file = filePath(QStringLiteral("properties.dae"));
        // A return value of 0 means success. On failure the path is still returned, and the checks
        // that read the file fail after it.
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        return file;
    }

    static QString xpath(const QString& file, const QString& expression)
    {
        // Output is trimmed so that a line end from the tool does not spoil the comparison. If the
        // query fails, its message is returned and shows up in the caller's failure.
        const OxColladaTools::Result result = OxColladaTools::xpath(file, expression);
        EXPECT_TRUE(result.ok()) << expression.toStdString() << ": " << result.output.toStdString();
        return result.output.trimmed();
    }

    // Null until buildScene has run.
    OxNode* holder = nullptr;
};

TEST_F(ColladaPropertyFilesTest, PropertiesAreValidFoundByXPathAndAnimated)
{
    buildScene();
    const QString file = exportOwnProfile();
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // COLLADA elements are in a default namespace, which a plain name in XPath does not match, so
    // elements are picked by local-name(). The %1 takes the property's name, as in [@sid='bend'].
    const QString property = QStringLiteral("//*[local-name()='property'][@sid='%1']");
    // A missing element or attribute makes string() return an empty text, so a property that was
    // not written fails its row.
    const struct {
        QString expression;
        QString value;
    } cases[] = {
        {"string(" + property.arg("bend") + "/@property_type)", "Float"},
        {"string(" + property.arg("bend") + "/*[local-name()='numeric']/@interest)", "Z_INTEREST"},
        {"string(" + property.arg("bend") + "/*[local-name()='numeric']/@min)", "-2"},
        {"string(" + property.arg("bend") + "/*[local-name()='numeric']/@max)", "2"},
        {"string(" + property.arg("count") + "/@property_type)", "Integer"},
        {"string(" + property.arg("count") + "/*[local-name()='numeric']/@interest)", "NO_INTEREST"},
        {"string(" + property.arg("choice") + "/@property_type)", "Enum"},
        {"count(" + property.arg("choice") + "/*[local-name()='value_enum']/*)", "3"},
        {"normalize-space(" + property.arg("choice") + "//*[local-name()='value_comp'])", "1"},
        {"string(" + property.arg("tint") + "/@property_type)", "Color"},
        {"string(" + property.arg("reach") + "/@property_type)", "NumericNode"},
        {"string(" + property.arg("reach") + "/*[local-name()='numeric']/@max)", "10"},
        {"string(" + property.arg("file") + "/@property_type)", "File"},
        {"normalize-space(" + property.arg("file") + "/*[local-name()='file_filter'])", "*.png"},
        {"normalize-space(" + property.arg("note") + "//*[local-name()='value_comp'])", "hello"},
        {"string(" + property.arg("target") + "/@property_type)", "Node"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xpath(file, c.expression), c.value) << c.expression.toStdString();

    // One animation per keyed property: bend, count, tint and reach; a single key makes none.
    const QJsonObject animations = OxColladaTools::pyColladaAnimations(file);
    EXPECT_EQ(animations.value("errors").toArray(), QJsonArray());
    EXPECT_EQ(animations.value("animations").toArray().size(), 4) << QJsonDocument(animations).toJson().toStdString();
}

TEST_F(ColladaPropertyFilesTest, ReadBackGivesTheSceneProperties)
{
    buildScene();
    const QString file = exportOwnProfile();
    CioSmartPtr<ICioDocument> document;
    *document.Slot() = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(document->Load(file.toUtf8().constData()), CIO_OK);
    ICioNode* node = document->FindNode("holder");
    ASSERT_NE(node, nullptr);
    // Indexed by the core's interest value: 0, no interest, is 3 in the document, and X, Y and Z
    // become 0, 1 and 2.
    const int documentInterest[] = {3, 0, 1, 2};
    for (OxProperty* scene : holder->propertyList()) {
        SCOPED_TRACE(scene->getName().toStdString());
        const int index = node->FindProperty(scene->getName().toUtf8().constData());
        ASSERT_GE(index, 0);
        ICioProperty* read = node->GetProperty(index);
        EXPECT_EQ(QString::fromUtf8(read->GetLabel()), scene->getLabel());
        EXPECT_EQ(read->CanAnimate(), scene->canAnimate());
        EXPECT_EQ(read->IsHidden(), scene->isHidden());
        // Properties that are not numeric, such as strings and files, are done after the general
        // checks, as they have no interest, limits or keys to compare.
        auto* numeric = qobject_cast<OxNumericProperty*>(scene);
        if (!numeric)
            continue;
        EXPECT_EQ(read->GetInterest(), documentInterest[numeric->getXYZInterest()]);
        // Colours and flags carry no limits.
        if (!qobject_cast<OxColorProperty*>(scene) && !qobject_cast<OxBoolProperty*>(scene)) {
            EXPECT_DOUBLE_EQ(read->GetMin(), numeric->getMinDouble());
            EXPECT_DOUBLE_EQ(read->GetMax(), numeric->getMaxDouble());
            EXPECT_NEAR(read->GetValue(), numeric->getRawDoubleValue(), 1e-6);
        }
        // A single key is not exported as animation, so one key in the scene means none in the
        // file.
        const int keys = numeric->getNumKeys() < 2 ? 0 : numeric->getNumKeys();
        // Colour keys are read through calls of their own, so the kind of property decides which
        // count applies.
        const int readKeys = qobject_cast<OxColorProperty*>(scene) ? read->GetColorKeyCount() : read->GetNumericKeyCount();
        ASSERT_EQ(readKeys, keys);
        for (int i = 0; i < keys; ++i) {
            int interpolation = 0;
            float time = -1, r = 0, g = 0, b = 0, a = 0;
            if (qobject_cast<OxColorProperty*>(scene))
                ASSERT_TRUE(read->GetColorKey(i, &interpolation, &time, &r, &g, &b, &a));
            else
                ASSERT_TRUE(read->GetNumericKey(i, &interpolation, &time, &r));
            // Ticks become seconds on export. The tolerance of 1/4800 allows a difference of one
            // tick from rounding in the file.
            EXPECT_NEAR(time, numeric->getKeyTime(i) / 4800.0, 1.0 / 4800) << i;
            // For a number r holds the key's value. For a colour it is just the red part, so
            // colour keys are compared by count and time.
            if (!qobject_cast<OxColorProperty*>(scene)) {
                EXPECT_NEAR(r, numeric->getKeyDoubleValue(i), 1e-5) << i;
            }
        }
    }
}

} // namespace
