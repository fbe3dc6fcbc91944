/*
 * Builds scenes, exports them to COLLADA once for each profile and inspects the written files
 * through OxColladaTools with a schema check, assimp, pycollada and XPath queries. The free
 * helpers turn the output of those readers into values that can be compared, and exportWith writes
 * whatever scene is in place, so a scene has to be built before it is called. The tests repeat the
 * names, angles, colours and key times set in buildScene as expected values, so a change to that
 * scene has to be carried into the assertions, down to the number of rigs.
 */
#include "colladaexportfixture.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolladatools.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxsamplescene.h"
#include "oxskeleton.h"
#include "oxspotlight.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QVector>
#include <QXmlStreamReader>
#include <cmath>

namespace {

// The position key times (milliseconds) of each animated node of an "assimp dump".
QMap<QString, QVector<double>> dumpedKeyTimes(const QString& dump)
{
    // A PositionKey element does not name its node, so the name from the latest NodeAnim start tag
    // is kept and used as the map key for the keys that follow. A node without position keys gets
    // no entry. Malformed XML puts the reader into its error state, which also ends the loop, and
    // the times read so far are returned.
    QMap<QString, QVector<double>> times;
    QString node;
    QXmlStreamReader reader(dump);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("NodeAnim"))
            node = reader.attributes().value(QLatin1String("node")).toString();
        else if (reader.name() == QLatin1String("PositionKey"))
            times[node].append(reader.attributes().value(QLatin1String("time")).toDouble());
    }
    return times;
}

// Whether `times` are the steps of 160 ticks (1/30 s) from 0 to `last` ticks.
bool sampledEveryStep(const QVector<double>& times, int last)
{
    // Both ends count, hence the extra one: 4800 ticks need 4800 / 160 + 1 = 31 keys and 2400
    // ticks need 16. Checking the size first also makes an empty list fail instead of passing the
    // loop unseen.
    if (times.size() != last / 160 + 1)
        return false;
    for (int i = 0; i < times.size(); ++i) {
        // Ticks become milliseconds at 4800 ticks per second, so key 1 is expected at 33.33 and
        // key 30 at 1000. The tolerance of 0.01 ms absorbs rounding in the dumped text.
        if (std::abs(times[i] - i * 160 * 1000.0 / 4800.0) > 0.01)
            return false;
    }
    return true;
}

// The entry of `entities` whose document id was made from `name`.
QJsonObject entityOf(const QJsonObject& entities, const QString& name)
{
    // Only the start of the id is compared, so the exporter may append to the name. The first
    // match in key order wins, which means that no name looked up in one group may be the
    // beginning of another name there.
    for (auto entry = entities.begin(); entry != entities.end(); ++entry) {
        if (entry.key().startsWith(name))
            return entry.value().toObject();
    }
    // An entity that is not found gives an empty object; its fields then read as an empty string,
    // 0 or an empty array, so the type comparison fails without a crash.
    return {};
}

class ColladaNodeFilesTest : public ColladaExportFixture {
protected:
    // Nested groups with rotated, scaled and pivoted children, animated
    // transforms, three kinds of light, two cameras and a figure whose bone
    // has a joint.
    void buildScene()
    {
        // This step is the sampling distance that sampledEveryStep assumes; the two have to change
        // together.
        oxScene->setTimeStep(160);
        auto* outer = new OxNode(QStringLiteral("outer"));
        outer->setOrigin(OxVec3(1, 0, 0));
        outer->getYRotControl()->setValue(30);
        auto* inner = new OxNode(QStringLiteral("inner"));
        inner->setOrigin(OxVec3(0, 2, 0));
        inner->setRotationOrder(OxRotationOrder::ZYX);
        inner->getScaleControl()->setValue(1.5f);
        // Only two keys are set, at 0 and 4800 ticks. The 31 keys expected in the exported file
        // can therefore come only from sampling at every time step.
        inner->getXPosControl()->setValue(0, 0.0f);
        inner->getXPosControl()->setValue(4800, 10.0f);
        auto* spinner = new OxNode(QStringLiteral("spinner"));
        // This animation ends at 2400 ticks, half the length of the one on inner, so the test can
        // tell whether each node is sampled over its own range, here 16 keys.
        spinner->getZRotControl()->setValue(0, 0.0f);
        spinner->getZRotControl()->setValue(2400, 90.0f);
        outer->addNodeChild(inner);
        inner->addNodeChild(spinner);
        oxScene->addNode(outer);

        auto* spot = new OxSpotLight(QStringLiteral("spot"));
        // The full cone is 60 degrees, while the exported falloff_ang is expected to be the half
        // angle, 30.
        spot->getSpreadAngleControl()->setValue(60);
        spot->getDiffuseColorControl()->setColorValue(QColor(255, 0, 0));
        auto* point = new OxPointLight(QStringLiteral("point"));
        point->getDiffuseColorControl()->setColorValue(QColor(0, 255, 0));
        auto* sun = new OxDistantLight(QStringLiteral("sun"));
        sun->getDiffuseColorControl()->setColorValue(QColor(0, 0, 255));
        // The spot light hangs below the animated, scaled inner group, whereas the other two
        // lights are added to the scene directly, so lights are exported from both places.
        inner->addNodeChild(spot);
        oxScene->addNode(point);
        oxScene->addNode(sun);
        auto* perspective = new OxCamera(QStringLiteral("perspective"), OxCamera::Perspective);
        auto* orthographic = new OxCamera(QStringLiteral("orthographic"), OxCamera::Orthographic);
        oxScene->addNode(perspective);
        oxScene->addNode(orthographic);

        auto* figure = new OxSkeleton(QStringLiteral("figure"));
        auto* bone = new OxBone(QStringLiteral("forearm"));
        bone->setLabel(QStringLiteral("Forearm"));
        bone->setOrigin(OxVec3(0, 5, 0));
        // The bone needs an object before the joint can be attached, because the joint is added as
        // a modifier of that object and not of the bone.
        bone->setObject(new OxObject(QStringLiteral("forearmObject")));
        auto* joint = new OxPoserJoint(QStringLiteral("joint"));
        // The parameter drives the z rotation of the same bone that carries the joint. It is the
        // one joint the rig test expects below forearm, with the type "Bend".
        auto* bend = new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setObjectName(QStringLiteral("bend"));
        joint->addJointParam(bend);
        bone->getObject()->addModifier(joint);
        figure->addNodeChild(bone);
        oxScene->addNode(figure);
    }

    // The profile number becomes part of the file name, so a test can export both profiles and
    // still read the first file after writing the second. A failed write is recorded by EXPECT_EQ
    // and the path is returned all the same, since the ASSERT macros cannot be used in a function
    // that returns a value.
    QString exportWith(int profile)
    {
        OxFileIOSettings options = profileOptions(profile);
        options.setBoolValue(QStringLiteral("ExportAnimations"), true);
        options.setBoolValue(QStringLiteral("AnimationIncludesTransformations"), true);
        const QString file = filePath(QStringLiteral("scene%1.dae").arg(profile));
        OxOXACOLLADAExporter exporter;
        EXPECT_EQ(exporter.write(file, &options), 0U);
        return file;
    }

    // The output is trimmed so that a line end printed after the result does not break an exact
    // comparison. The expression is added to the failure text because many queries pass through
    // here.
    static QString xpath(const QString& file, const QString& expression)
    {
        const OxColladaTools::Result result = OxColladaTools::xpath(file, expression);
        EXPECT_TRUE(result.ok()) << expression.toStdString() << ": " << result.output.toStdString();
        return result.output.trimmed();
    }
};

TEST_F(ColladaNodeFilesTest, BothProfilesAreValidAndReadByOtherPrograms)
{
    buildScene();
    for (const int profile : {OxOXACOLLADAExporter::OXACollada, OxOXACOLLADAExporter::GenericCollada}) {
        SCOPED_TRACE(profile);
        const QString file = exportWith(profile);
        const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
        EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(file);
        EXPECT_TRUE(info.ok()) << info.output.toStdString();
        for (const char* name : {"outer", "inner", "spinner", "spot", "point", "sun", "perspective", "orthographic", "forearm"})
            EXPECT_TRUE(info.output.contains(QLatin1String(name))) << name << "\n" << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Lights:\\s+3")))) << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Cameras:\\s+2")))) << info.output.toStdString();

        const OxColladaTools::Result dump = OxColladaTools::assimpDump(file);
        // Stops the test here, since parsing the output of a failed dump would only add misleading
        // key mismatches.
        ASSERT_TRUE(dump.ok()) << dump.output.toStdString();
        const QMap<QString, QVector<double>> keys = dumpedKeyTimes(dump.output);
        // QMap returns its keys sorted, so the expected list has to be in alphabetical order. Full
        // equality also shows that no unanimated node received position keys. The spinner is
        // listed although only its rotation is animated.
        EXPECT_EQ(keys.keys(), QStringList({"inner", "spinner"}));
        EXPECT_TRUE(sampledEveryStep(keys.value("inner"), 4800)) << keys.value("inner").size();
        EXPECT_TRUE(sampledEveryStep(keys.value("spinner"), 2400)) << keys.value("spinner").size();

        const QJsonObject entities = OxColladaTools::pyColladaEntities(file);
        const QJsonObject lights = entities.value("lights").toObject();
        EXPECT_EQ(entityOf(lights, "spot").value("type").toString(), QStringLiteral("SpotLight"));
        EXPECT_NEAR(entityOf(lights, "spot").value("falloff_ang").toDouble(), 30.0, 1e-4);
        EXPECT_NEAR(entityOf(lights, "spot").value("falloff_exp").toDouble(), 17.400, 1e-3);
        // Exact comparison works because the colour channels are either 0 or 255, which map to
        // exactly 0.0 and 1.0.
        EXPECT_EQ(entityOf(lights, "spot").value("color").toArray(), QJsonArray({1.0, 0.0, 0.0}));
        EXPECT_EQ(entityOf(lights, "point").value("type").toString(), QStringLiteral("PointLight"));
        EXPECT_NEAR(entityOf(lights, "point").value("quad_att").toDouble(), 0.001, 1e-6);
        EXPECT_EQ(entityOf(lights, "point").value("color").toArray(), QJsonArray({0.0, 1.0, 0.0}));
        EXPECT_EQ(entityOf(lights, "sun").value("type").toString(), QStringLiteral("DirectionalLight"));
        EXPECT_EQ(entityOf(lights, "sun").value("color").toArray(), QJsonArray({0.0, 0.0, 1.0}));
        const QJsonObject cameras = entities.value("cameras").toObject();
        EXPECT_EQ(entityOf(cameras, "perspective").value("type").toString(), QStringLiteral("PerspectiveCamera"));
        EXPECT_EQ(entityOf(cameras, "orthographic").value("type").toString(), QStringLiteral("OrthographicCamera"));
        EXPECT_TRUE(entities.value("errors").toArray().isEmpty()) << QJsonDocument(entities).toJson().toStdString();
    }
}

TEST_F(ColladaNodeFilesTest, RigJointsAndClassExtrasAreWrittenOnlyForTheOwnProfile)
{
    buildScene();
    const QString own = exportWith(OxOXACOLLADAExporter::OXACollada);
    const QString generic = exportWith(OxOXACOLLADAExporter::GenericCollada);
    // Matching on local-name() makes the queries independent of the document's namespace. The %1
    // stays open in the strings built from this one and is filled with a node name for each case;
    // settings adds %2 for the key.
    const QString extra =
        QStringLiteral("//*[local-name()='node'][@name='%1']/*[local-name()='extra']/*[local-name()='technique']");
    const QString rig = extra + "/*[local-name()='poser_rig']";
    const QString attributes = rig + "/*[local-name()='node_attributes']";
    const QString settings = extra + "/*[local-name()='custom_settings']/*[@key='%2']";
    const struct {
        QString expression;
        QString ownValue;
    } cases[] = {
        {"string(" + attributes.arg("forearm") + "/@label)", "Forearm"},
        {"string(" + attributes.arg("inner") + "/@rot_order)", "ZYX"},
        {"string(" + attributes.arg("outer") + "/@rot_order)", "XYZ"},
        {"normalize-space(" + rig.arg("outer") + "/*[local-name()='center_point'])", "1 0 0"},
        {"normalize-space(" + rig.arg("forearm") + "/*[local-name()='center_point'])", "0 5 0"},
        {"count(" + rig.arg("spinner") + "/*[local-name()='orientation'])", "1"},
        {"string(" + rig.arg("forearm") + "/*[local-name()='poser_joints']/*[local-name()='joint']/@type)", "Bend"},
        {"count(" + rig.arg("forearm") + "//*[local-name()='joint']/*[local-name()='static_matrix'])", "1"},
        {"count(" + rig.arg("forearm") + "//*[local-name()='joint']/*[local-name()='dynamic_matrix'])", "1"},
        {"string(" + settings.arg("figure", "NuvoraClassName") + ")", "OxSkeleton"},
        {"string(" + settings.arg("forearm", "NuvoraClassName") + ")", "OxBone"},
        {"string(" + settings.arg("outer", "OXAClassAttributes") + "/*[@key='AttributesMode'])", "ColladaExport"},
        {"string(" + settings.arg("outer", "OXAClassAttributes") + "/*[@key='Label'])", "outer"},
    };
    // Each expression runs against both files: the own profile has to give the exact value, the
    // generic one nothing. For a missing node string() and normalize-space() give an empty text
    // but count() gives "0", so both are accepted as absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        EXPECT_EQ(xpath(own, c.expression), c.ownValue);
        const QString absent = xpath(generic, c.expression);
        EXPECT_TRUE(absent.isEmpty() || absent == QStringLiteral("0")) << absent.toStdString();
    }
    // One rig for each node of buildScene: outer, inner, spinner, three lights, two cameras,
    // figure and forearm make 10.
    EXPECT_EQ(xpath(own, "count(//*[local-name()='poser_rig'])"), QStringLiteral("10"));
    EXPECT_EQ(xpath(generic, "count(//*[local-name()='technique'][@profile='OXA'])"), QStringLiteral("0"));
}

TEST_F(ColladaNodeFilesTest, TheSampleSceneIsValidInBothProfiles)
{
    oxtest::buildSampleScene(*oxScene, folder.filePath(QStringLiteral("maps")));
    for (const int profile : {OxOXACOLLADAExporter::OXACollada, OxOXACOLLADAExporter::GenericCollada}) {
        SCOPED_TRACE(profile);
        const QString file = exportWith(profile);
        // The schema check reads the exported file itself and not the copy made for assimp, so
        // whatever the copy leaves out is still validated.
        const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
        EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
        // The polygon lists of the own profile carry extras assimp refuses.
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(OxColladaTools::copyForAssimp(file));
        EXPECT_TRUE(info.ok()) << info.output.toStdString();
    }
}

} // namespace
