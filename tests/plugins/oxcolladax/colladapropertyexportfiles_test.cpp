#include "colladaexportfixture.h"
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
    // A node with a property of every class, keyed with each interpolation.
    void buildScene()
    {
        holder = new OxNode(QStringLiteral("holder"));
        auto* bend = new OxFloatProperty(QStringLiteral("bend"), true);
        bend->setMinMaxDouble(-2, 2);
        bend->setXYZInterest(OxNumericProperty::ZInterest);
        bend->setValue(0, 0.5f, OxPropertyKey::Linear);
        bend->setValue(1600, 1.0f, OxPropertyKey::Step);
        bend->setValue(3200, 1.5f, OxPropertyKey::Spline);
        bend->setValue(4800, 2.0f, OxPropertyKey::TCB);
        auto* single = new OxFloatProperty(QStringLiteral("single"), true);
        single->setValue(960, 0.25f);
        auto* count = new OxIntProperty(QStringLiteral("count"), true);
        count->setMinMaxDouble(0, 9);
        count->setValue(0, 1);
        count->setValue(2400, 5);
        auto* choice = new OxEnumProperty(QStringLiteral("choice"));
        for (const char* item : {"near", "middle", "far"})
            choice->addItem(QString::fromLatin1(item));
        choice->setMinMaxDouble(0, 2);
        choice->setDoubleValue(1);
        auto* tint = new OxColorProperty(QStringLiteral("tint"), true);
        tint->setColorValue(0, QColor(255, 0, 0));
        tint->setColorValue(4800, QColor(0, 0, 255));
        auto* reach = new OxNumericNodeProperty(QStringLiteral("reach"), true);
        reach->setMinMaxDouble(0, 10);
        reach->setValue(480, 2.0f);
        reach->setValue(960, 4.0f);
        auto* driven = new OxFloatProperty(QStringLiteral("driven"), true);
        driven->insertController(new OxERCLink(bend, 1.0f, 0.0f));
        auto* file = new OxFileProperty(QStringLiteral("file"));
        file->setFilter(QStringLiteral("*.png"));
        file->setValue(QStringLiteral("/tmp/a.png"));
        auto* note = new OxStringProperty(QStringLiteral("note"));
        note->setValue(QStringLiteral("hello"));
        auto* target = new OxNodeProperty(QStringLiteral("target"));
        for (OxProperty* property : QList<OxProperty*>{bend, single, count, choice, tint, reach, driven, file, note, target})
            EXPECT_EQ(holder->addProperty(property), 0) << property->getName().toStdString();
        oxScene->addNode(holder);
    }

    QString exportOwnProfile()
    {
        OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
        options.setBoolValue(QStringLiteral("ExportAnimations"), true);
        const QString file = filePath(QStringLiteral("properties.dae"));
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        return file;
    }

    static QString xpath(const QString& file, const QString& expression)
    {
        const OxColladaTools::Result result = OxColladaTools::xpath(file, expression);
        EXPECT_TRUE(result.ok()) << expression.toStdString() << ": " << result.output.toStdString();
        return result.output.trimmed();
    }

    OxNode* holder = nullptr;
};

TEST_F(ColladaPropertyFilesTest, PropertiesAreValidFoundByXPathAndAnimated)
{
    buildScene();
    const QString file = exportOwnProfile();
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QString property = QStringLiteral("//*[local-name()='property'][@sid='%1']");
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
    const int documentInterest[] = {3, 0, 1, 2};
    for (OxProperty* scene : holder->propertyList()) {
        SCOPED_TRACE(scene->getName().toStdString());
        const int index = node->FindProperty(scene->getName().toUtf8().constData());
        ASSERT_GE(index, 0);
        ICioProperty* read = node->GetProperty(index);
        EXPECT_EQ(QString::fromUtf8(read->GetLabel()), scene->getLabel());
        EXPECT_EQ(read->CanAnimate(), scene->canAnimate());
        EXPECT_EQ(read->IsHidden(), scene->isHidden());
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
        const int keys = numeric->getNumKeys() < 2 ? 0 : numeric->getNumKeys();
        const int readKeys = qobject_cast<OxColorProperty*>(scene) ? read->GetColorKeyCount() : read->GetNumericKeyCount();
        ASSERT_EQ(readKeys, keys);
        for (int i = 0; i < keys; ++i) {
            int interpolation = 0;
            float time = -1, r = 0, g = 0, b = 0, a = 0;
            if (qobject_cast<OxColorProperty*>(scene))
                ASSERT_TRUE(read->GetColorKey(i, &interpolation, &time, &r, &g, &b, &a));
            else
                ASSERT_TRUE(read->GetNumericKey(i, &interpolation, &time, &r));
            EXPECT_NEAR(time, numeric->getKeyTime(i) / 4800.0, 1.0 / 4800) << i;
            if (!qobject_cast<OxColorProperty*>(scene))
                EXPECT_NEAR(r, numeric->getKeyDoubleValue(i), 1e-5) << i;
        }
    }
}

} // namespace
