// Weight maps of joint parameters: each vertex takes the sum of the maps'
// values times their strengths, clamped to [0, 1], instead of its zone's
// share; maps share their values until detached, and the scene file keeps
// the maps, their strengths with links, and the sharing.
#include "cylinderpairtest.h"

#include "oxerclink.h"
#include "oxinfile.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxoutfile.h"
#include "oxposerjointsphere.h"
#include "oxposertwistparam.h"
#include "oxquat.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>

namespace {

using oxtest::CylinderPair;

// The lower bone bent about Z by a parameter with two weight maps of
// strengths 0.3 and 0.7 over values that run up and down its vertices.
class WeightMapPair : public CylinderPair {
protected:
    // The base fixture has to be set up first, since it provides the bones used here. The maps are
    // added in a fixed order that the tests rely on: rising is index 0 and falling index 1.
    void SetUp() override
    {
        CylinderPair::SetUp();
        m_bend = addLowerBend();
        const int count = m_lower->getObject()->getGeometry()->getNumVertices();
        QVector<float> rising(count);
        QVector<float> falling(count);
        // Rising runs from 0 at the first vertex to 1 at the last, falling from 1 down to 0.5. The
        // division needs at least two vertices.
        for (int v = 0; v < count; ++v) {
            rising[v] = float(v) / float(count - 1);
            falling[v] = 1.0f - 0.5f * rising[v];
        }
        m_rising.reset(new OxWeightMap(QStringLiteral("rising"), new OxWeightMapValues(QStringLiteral("rising"), rising)));
        m_falling.reset(new OxWeightMap(QStringLiteral("falling"), new OxWeightMapValues(QStringLiteral("falling"), falling)));
        // With these strengths the sum goes from 0.7 at the first vertex to 0.3 + 0.35 = 0.65 at
        // the last, so nothing is clamped at the start.
        m_rising->getStrengthController()->setValue(0.3f);
        m_falling->getStrengthController()->setValue(0.7f);
        m_bend->addWeightMap(m_rising.get());
        m_bend->addWeightMap(m_falling.get());
        m_lower->getZRotControl()->setValue(90.0f);
        // The dial belongs to the figure, so it is saved with the scene and a loaded link can find
        // it again. It starts at 0, where a link that adds a multiple of it changes nothing.
        m_dial = new OxFloatProperty(QStringLiteral("dial"), false, true, 0.0f);
        m_figure->addProperty(m_dial);
    }

    // The strengths are passed in as the values in effect, so a test states what a link should
    // have made of them. For the last vertex, 0.3 and 1.9 give 0.3 + 0.95 = 1.25, which is clamped
    // to 1.
    float expectedShare(int v, float risingStrength, float fallingStrength) const
    {
        const float sum = risingStrength * m_rising->getWeightMapValues()->getValue(v) +
                          fallingStrength * m_falling->getWeightMapValues()->getValue(v);
        return qBound(0.0f, sum, 1.0f);
    }

    // Each vertex turned about the joint by its share of the bend.
    void expectPosedByShares(const OxNode* lower, const std::function<float(int)>& share) const
    {
        // The geometry of the object is the unposed mesh; evaluate() returns a separate posed one,
        // which the caller owns.
        const OxVertexMesh* rest = lower->getObject()->getGeometry();
        std::unique_ptr<OxVertexMesh> posed(OxGeomEvaluator::evaluate(*lower, 0));
        const OxVec3 joint(0, 10, 0);
        for (int v = 0; v < rest->getNumVertices(); ++v) {
            // A share of 1 is the full 90 degrees that SetUp dials in, and a share of 0.5 is 45
            // degrees. The angle is scaled, not the position, so vertices stay on an arc around
            // the joint.
            const OxQuat turn(OxVec3(0, 0, 1), float(M_PI / 2) * share(v));
            oxtest::expectNear(posed->getVertex(v), joint + turn.multVec(rest->getVertex(v) - joint), 1e-4f);
        }
    }

    OxPoserBendParam* m_bend = nullptr;
    // Held here too, so that the test reads them after the parameter let go.
    OxTSharedPointer<OxWeightMap> m_rising;
    OxTSharedPointer<OxWeightMap> m_falling;
    OxFloatProperty* m_dial = nullptr;
};

// The steps build on each other: both maps, then a driven strength, then one map, then none. The
// pose is evaluated anew after each, so a result kept from the step before would show.
TEST_F(WeightMapPair, eachVertexTakesItsWeightedShareAndALinkedStrengthActs)
{
    EXPECT_EQ(m_bend->getNumWeightMaps(), 2);
    expectPosedByShares(m_lower, [this](int v) { return expectedShare(v, 0.3f, 0.7f); });

    // The falling map's strength driven up to 1.9: the sums pass 1 and clamp.
    m_falling->getStrengthController()->insertController(new OxERCLink(OxERCLink::DeltaAdd, m_dial, 1.2f, 0.0f));
    // The link adds 1.2 times the dial to the strength: 0.7 + 1.2 * 1 = 1.9. The smallest sum is
    // then 1.25, at the last vertex, so every vertex takes the full turn.
    m_dial->setValue(1.0f);
    expectPosedByShares(m_lower, [this](int v) { return expectedShare(v, 0.3f, 1.9f); });

    // The falling map goes first, which leaves rising at index 0. Its strength still reads 1.9
    // outside the parameter, but it must no longer count, hence the 0 passed below.
    ASSERT_TRUE(m_bend->removeWeightMap(1));
    expectPosedByShares(m_lower, [this](int v) { return expectedShare(v, 0.3f, 0.0f); });
    ASSERT_TRUE(m_bend->removeWeightMap(0));
    // Removing from an empty list reports false and changes nothing.
    EXPECT_FALSE(m_bend->removeWeightMap(0));
    EXPECT_EQ(m_bend->getNumWeightMaps(), 0);
    // Without maps the zones decide again: on the bone past the blend, a full turn.
    oxtest::expectNear(posed(m_lower, OxVec3(0, 15, 0)), OxVec3(-5, 10, 0), 1e-4f);
}

// Sharing is tested by the identity of the values object, then by writing through one map and
// reading through the other, before and after detach().
TEST(WeightMap, aCopySharesTheValuesUntilItIsDetached)
{
    OxTSharedPointer<OxWeightMap> map(new OxWeightMap(QStringLiteral("map"), new OxWeightMapValues(QString(), {0.1f, 0.2f})));
    map->getStrengthController()->setValue(0.4f);
    map->getWeightMapValues()->setFilename(QStringLiteral("/content/maps/arm.wmap"));
    const OxTSharedPointer<OxWeightMap> copy = map->copy();
    EXPECT_EQ(copy->getName(), QStringLiteral("map"));
    EXPECT_FLOAT_EQ(copy->getStrengthController()->getValue(), 0.4f);
    EXPECT_EQ(copy->getWeightMapValues(), map->getWeightMapValues());
    // Written through the original and read through the copy: both hold the same object, so the
    // copy sees 0.6.
    map->getWeightMapValues()->setValues({0.5f, 0.6f});
    EXPECT_EQ(copy->getWeightMapValues()->getValue(1), 0.6f);

    // Detaching gives the copy a values object of its own with equal contents, and it keeps the
    // extension that came from the file name set above.
    copy->detach();
    ASSERT_NE(copy->getWeightMapValues(), map->getWeightMapValues());
    EXPECT_EQ(copy->getWeightMapValues()->getValues(), map->getWeightMapValues()->getValues());
    EXPECT_EQ(copy->getWeightMapValues()->getExtension(), QStringLiteral("wmap"));
    map->getWeightMapValues()->setValues({0.9f, 0.9f});
    // Still the 0.5 from before the split, since the 0.9 was written only to the original's
    // values.
    EXPECT_EQ(copy->getWeightMapValues()->getValue(0), 0.5f);
    // Only the local pointer still refers to the original map: neither copying nor detaching may
    // leave a reference behind.
    EXPECT_EQ(map->getRefCount(), 1);
}

TEST_F(WeightMapPair, theSceneFileKeepsMapsStrengthsLinksAndSharing)
{
    // A twist of the same joint uses the rising values too.
    auto* twist = new OxPoserTwistParam(m_lower->getYRotControl(), OxPoserJointParam::YAxis);
    // Added after the bend, so the twist is parameter 1 of the joint and the bend stays parameter
    // 0, also in the loaded scene.
    m_lowerJoint->addJointParam(twist);
    // The copy has its own strength but shares the values. The temporary pointer lets go at the
    // end of the statement, so the parameter has to hold a reference itself.
    twist->addWeightMap(m_rising->copy().get());
    // Inserted after the twist took its copy, so only the bend's map is driven. With the dial at
    // 0.2 its strength is 0.3 + 0.5 * 0.2 = 0.4.
    m_rising->getStrengthController()->insertController(new OxERCLink(OxERCLink::DeltaAdd, m_dial, 0.5f, 0.0f));
    m_dial->setValue(0.2f);
    std::unique_ptr<OxVertexMesh> before(OxGeomEvaluator::evaluate(*m_lower, 0));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("maps.kys"));
    ASSERT_TRUE(m_scene.saveScene(path)) << m_scene.getLastError().toStdString();
    OxScene loaded;
    ASSERT_EQ(loaded.loadScene(path), OxScene::Ok) << loaded.getLastError().toStdString();
    OxNode* lower = loaded.findNode(QStringLiteral("lower"));
    OxPoserJoint* joint = OxPoserJoint::findJoint(lower);
    ASSERT_EQ(joint->getNumParams(), 2);
    OxPoserJointParam* bend = joint->getParam(0);
    OxPoserJointParam* twistLoaded = joint->getParam(1);
    ASSERT_EQ(bend->getNumWeightMaps(), 2);
    ASSERT_EQ(twistLoaded->getNumWeightMaps(), 1);
    EXPECT_EQ(bend->getWeightMap(0)->getName(), QStringLiteral("rising"));
    // The same object, not merely equal numbers: values used by two parameters must come back as
    // one. The next check rules out a loader that gives every map the same values.
    EXPECT_EQ(bend->getWeightMap(0)->getWeightMapValues(), twistLoaded->getWeightMap(0)->getWeightMapValues());
    EXPECT_NE(bend->getWeightMap(0)->getWeightMapValues(), bend->getWeightMap(1)->getWeightMapValues());
    OxFloatProperty* strength = bend->getWeightMap(0)->getStrengthController();
    EXPECT_FLOAT_EQ(strength->getValue(), 0.3f + 0.1f);
    // The link must survive as a controller. The strength of 0.4 alone would also match a file
    // that stored the driven result as a plain number.
    auto* link = qobject_cast<OxERCLink*>(strength->getController(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getProperty()->getName(), QStringLiteral("dial"));
    EXPECT_FLOAT_EQ(bend->getWeightMap(1)->getStrengthController()->getValue(), 0.7f);

    // Comparing the meshes covers what the single checks leave out, such as the bend's angle and
    // the twist's share.
    std::unique_ptr<OxVertexMesh> after(OxGeomEvaluator::evaluate(*lower, 0));
    ASSERT_EQ(after->getNumVertices(), before->getNumVertices());
    for (int v = 0; v < after->getNumVertices(); ++v)
        oxtest::expectNear(after->getVertex(v), before->getVertex(v), 1e-6f);
}

TEST_F(WeightMapPair, theWeightMapModifierMarkTravelsWithTheModifierAndChangesNoPose)
{
    std::unique_ptr<OxVertexMesh> unmarked(OxGeomEvaluator::evaluate(*m_lower, 0));
    EXPECT_FALSE(m_lowerJoint->isWeightMapModifier());
    m_lowerJoint->setIsWeightMapModifier(true);
    std::unique_ptr<OxVertexMesh> marked(OxGeomEvaluator::evaluate(*m_lower, 0));
    // Compared exactly, without a tolerance, because the mark must not enter the calculation at
    // all.
    EXPECT_EQ(marked->getVertices(), unmarked->getVertices());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mark.kys"));
    ASSERT_TRUE(m_scene.saveScene(path));
    OxScene loaded;
    ASSERT_EQ(loaded.loadScene(path), OxScene::Ok);
    EXPECT_TRUE(OxPoserJoint::findJoint(loaded.findNode(QStringLiteral("lower")))->isWeightMapModifier());
    // The upper joint was never marked, so the mark has to be stored for each joint and not for
    // the figure.
    EXPECT_FALSE(OxPoserJoint::findJoint(loaded.findNode(QStringLiteral("upper")))->isWeightMapModifier());
}

// A node hands its storable folder to its morphs' deltas and its joint's
// weight-map values; an override path wins; the file keeps all of them.
TEST_F(WeightMapPair, storablePathsComeFromTheNodeUnlessOverriddenAndAreSaved)
{
    auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Dent"), 0));
    // The lookup further down finds the morph by this name, in the original scene and in the
    // loaded one.
    morph->setName(QStringLiteral("Dent"));
    m_lower->getObject()->addModifier(morph);
    m_rising->getWeightMapValues()->setFilename(QStringLiteral("/content/maps/rising.wmap"));
    // Set before the node hands out its folder, so the test shows that a later setStorablePaths()
    // does not replace an override.
    m_falling->getWeightMapValues()->setOverrideStorablePath(QStringLiteral("/over/falling_default.wmap"));
    m_lower->setStorablePaths(QStringLiteral("/store/figure/"));
    // One reader for both scenes, so the saved and the loaded paths are collected in the same way
    // and the same order.
    const auto paths = [](const OxNode* lower) {
        const OxPoserJointParam* bend = OxPoserJoint::findJoint(lower)->getParam(0);
        const auto* dent = qobject_cast<OxMorph*>(lower->getObject()->findModifier(QStringLiteral("Dent")));
        return QStringList{dent->getDeltas()->getStorablePath(), bend->getWeightMap(0)->getWeightMapValues()->getStorablePath(),
                           bend->getWeightMap(1)->getWeightMapValues()->getStorablePath(),
                           bend->getWeightMap(0)->getWeightMapValues()->getFilename()};
    };
    // The folder is joined with the deltas' name, or with the last part of the map's file name:
    // "/content/maps/rising.wmap" becomes "/store/figure/rising.wmap". The file name itself stays
    // as it was.
    const QStringList expected = {QStringLiteral("/store/figure/Dent"), QStringLiteral("/store/figure/rising.wmap"),
                                  QStringLiteral("/over/falling_default.wmap"), QStringLiteral("/content/maps/rising.wmap")};
    EXPECT_EQ(paths(m_lower), expected);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paths.kys"));
    ASSERT_TRUE(m_scene.saveScene(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("paths.kys")})
        << "nothing is written beside the scene";
    OxScene loaded;
    ASSERT_EQ(loaded.loadScene(path), OxScene::Ok);
    EXPECT_EQ(paths(loaded.findNode(QStringLiteral("lower"))), expected);
}

TEST_F(WeightMapPair, valuesThatDoNotFitTheMeshFailTheLoadWhole)
{
    // SetUp gave one value for each vertex; two values no longer match the mesh. Saving still
    // succeeds, and it is the load that has to refuse them.
    m_falling->getWeightMapValues()->setValues({0.5f, 0.5f});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unfit.kys"));
    ASSERT_TRUE(m_scene.saveScene(path));
    OxScene target;
    // A node that is in the scene before the load shows whether a failed load cleared it or left
    // part of the file behind.
    target.addNode(new OxNode(QStringLiteral("keep")));
    EXPECT_EQ(target.loadScene(path), OxScene::Failed);
    EXPECT_TRUE(target.getLastError().contains(QStringLiteral("weight map falling"))) << target.getLastError().toStdString();
    ASSERT_EQ(target.getNodeList().size(), 1);
    EXPECT_EQ(target.getNodeList().first()->getName(), QStringLiteral("keep"));
}

} // namespace

namespace {

// The scene fuzz harness's seed of rigging data loads with its sharing.
TEST(RiggingSeed, loadsWithItsMapsSpheresLinksAndSharedDeltas)
{
    OxScene scene;
    ASSERT_EQ(scene.loadScene(QStringLiteral(SCENE_SEED_FOLDER "/rigging.kys")), OxScene::Ok)
        << scene.getLastError().toStdString();
    OxNode* lower = scene.findNode(QStringLiteral("lower"));
    OxNode* upper = scene.findNode(QStringLiteral("upper"));
    ASSERT_TRUE(lower && upper);
    const OxPoserJointParam* bend = OxPoserJoint::findJoint(lower)->getParam(0);
    EXPECT_EQ(bend->getNumWeightMaps(), 2);
    // One controller each on the sphere's control and on the bone's origin: links outside the
    // weight maps must load too.
    EXPECT_EQ(bend->getDynamicSphere()->getXTransControl()->getNumControllers(), 1);
    EXPECT_EQ(lower->getFrameControl(OxNode::FrameOrigin, 0)->getNumControllers(), 1);
    const auto* lowerDent = qobject_cast<OxMorph*>(lower->getObject()->findModifier(QStringLiteral("Dent")));
    const auto* upperDent = qobject_cast<OxMorph*>(upper->getObject()->findModifier(QStringLiteral("Dent")));
    ASSERT_TRUE(lowerDent && upperDent);
    // Two bones with one deltas object: the sharing has to hold across nodes, not only within a
    // joint.
    EXPECT_EQ(lowerDent->getDeltas(), upperDent->getDeltas());
}

// Cut anywhere (inside a sphere's controls, a weight map or its values), the
// seed is refused whole and the open scene stays as it was.
TEST(RiggingSeed, aFileCutShortFailsWholeAndLeavesTheSceneAlone)
{
    QFile seed(QStringLiteral(SCENE_SEED_FOLDER "/rigging.kys"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.kys"));
    // The same scene takes every attempt, so anything that one failed load leaves behind is caught
    // by the size check.
    OxScene target;
    target.addNode(new OxNode(QStringLiteral("keep")));
    // Starts with an empty file and stays below the full size, so the whole seed is never loaded.
    // The odd step moves the cut through different offsets within the four-byte fields.
    for (int length = 0; length < bytes.size(); length += 61) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(bytes.left(length));
        // Closed before the load, so that all bytes have reached the file when it is opened again.
        cut.close();
        ASSERT_EQ(target.loadScene(path), OxScene::Failed) << length;
        ASSERT_EQ(target.getNodeList().size(), 1) << length;
        EXPECT_EQ(target.getNodeList().first()->getName(), QStringLiteral("keep"));
    }
}

// A weight map's values whose section holds fewer values than it says,
// behind a valid checksum, fail the load whole rather than read past it.
TEST(RiggingSeed, weightMapValuesCutShortInsideTheirSectionFailTheLoad)
{
    QFile seed(QStringLiteral(SCENE_SEED_FOLDER "/rigging.kys"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    QByteArray bytes = seed.readAll();
    QByteArray id(2, '\0');
    qToLittleEndian<qint16>(OxWeightMapValues::SectionValues, id.data());
    // The section: its id, its length, then the count of values and the values.
    int at = OxSceneFileFormat::kHeaderSize;
    quint32 length = 0;
    // The two id bytes can also turn up by chance inside other data. A match counts only if the
    // length fits the count, for example 4 + 4 * 3 = 16 for three values; otherwise the search
    // goes on one byte later. With no match left, the check on the position ends the test.
    for (;; ++at) {
        at = bytes.indexOf(id, at);
        ASSERT_GE(at, 0);
        length = qFromLittleEndian<quint32>(bytes.constData() + at + 2);
        const qint32 count = qFromLittleEndian<qint32>(bytes.constData() + at + 6);
        if (count > 1 && length == 4u + 4u * quint32(count))
            break;
    }
    // The length shrinks by one value and the last value's four bytes are cut out, but the count
    // stays. With three values the section then says 12 bytes and still claims three, while it
    // holds two.
    qToLittleEndian<quint32>(length - 4, bytes.data() + at + 2);
    bytes.remove(at + 6 + int(length) - 4, 4);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("short.kys"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The checksum is made to fit the changed bytes; otherwise the load would stop at the seal and
    // never reach the count.
    out.write(oxtest::resealedSceneFile(bytes));
    out.close();
    OxScene target;
    target.addNode(new OxNode(QStringLiteral("keep")));
    EXPECT_EQ(target.loadScene(path), OxScene::Failed);
    EXPECT_FALSE(target.getLastError().isEmpty());
    ASSERT_EQ(target.getNodeList().size(), 1);
    EXPECT_EQ(target.getNodeList().first()->getName(), QStringLiteral("keep"));
}

} // namespace
