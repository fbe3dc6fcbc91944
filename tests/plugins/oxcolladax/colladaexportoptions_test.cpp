/*
 * Checks how export settings turn into the option fields the exporter works with, and how the
 * scene's time and modifiers reach the exporter. The tests of single keys go through one helper,
 * which fills fresh settings, reads them against a fixed target path and returns the fields; they
 * need no scene. The tests of export time and modifier lists use the fixture's cleared scene and
 * look into the exporter's state. The profile matters most: profile 0 replaces several stored
 * choices by its own, while the other values tried here, 1 and 7, keep them.
 */
#include "colladaexportfixture.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladaoptionfields.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxvertexmesh.h"

#include <QSet>
#include <functional>

namespace {

using ColladaExportOptionsTest = ColladaExportFixture;

// Without a stored ImageCopyPath the image folder comes from this path with its extension dropped,
// here "/exports/walk cycle". The blank in the name has to survive that.
const QString optionsTarget = QStringLiteral("/exports/walk cycle.dae");

// A modifier that is no morph: the modifier list must contain it, while the morph list must leave
// it out.
class ColladaOptionsPlainModifier : public OxModifier {
public:
    unsigned int apply(OxVertexMesh&, const OxNode&, OxTime) const override { return 0; }
};

// The settings start without keys, not with the exporter's defaults, so whatever `set` leaves out
// tests how read() treats a missing key.
OxColladaOptionFields readColladaOptions(const std::function<void(OxFileIOSettings&)>& set)
{
    OxFileIOSettings options;
    set(options);
    OxColladaOptionFields fields;
    OxColladaExportOptions::read(fields, options, optionsTarget);
    return fields;
}

TEST(ColladaExportDefaults, TheTwentyKeysComeInOrderWithTheirKinds)
{
    OxFileIOSettings options;
    OxOXACOLLADAExporter().getDefaultOptions(options);
    const struct {
        const char* key;
        OxSettings::ValueType type;
        QVariant value;
    } expected[] = {
        {"RunSilent", OxSettings::IntValue, 0},
        {"SparseMorphs", OxSettings::BoolValue, true},
        {"ExportProfile", OxSettings::IntValue, 0},
        {"CopyImagesToFolder", OxSettings::BoolValue, false},
        {"InvertAlphaImage", OxSettings::BoolValue, false},
        {"MergeMaterials", OxSettings::BoolValue, false},
        {"WeldGeometry", OxSettings::BoolValue, true},
        {"RemoveUnusedVerts", OxSettings::BoolValue, true},
        {"IgnoreInvisibleNodes", OxSettings::BoolValue, false},
        {"ExportAnimations", OxSettings::BoolValue, false},
        {"AnimationIncludesTransformations", OxSettings::BoolValue, false},
        {"AnimationsIncludeMorphs", OxSettings::BoolValue, false},
        {"UseModifierLists", OxSettings::BoolValue, true},
        {"CombineMorphs", OxSettings::BoolValue, true},
        {"BakeScale", OxSettings::BoolValue, false},
        {"ImageCopyPath", OxSettings::StringValue, QString()},
        {"CombineAlphaImageIntoDiffuse", OxSettings::BoolValue, false},
        {"CombineAlphaImageIntoDiffuseExt", OxSettings::StringValue, QStringLiteral("png")},
        {"MergeFollowingSkeletons", OxSettings::BoolValue, false},
        {"FaceGroupsInGeometry", OxSettings::BoolValue, true},
    };
    // The loop below indexes both lists up to 20, so a different count has to stop the test here.
    ASSERT_EQ(options.getNumValues(), 20);
    for (int i = 0; i < 20; ++i) {
        const QString key = QLatin1String(expected[i].key);
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(options.getKey(i), key);
        EXPECT_EQ(options.getValueType(i), expected[i].type);
        // Each value is read with a fallback that differs from the expected one, so a missing key
        // cannot pass for a correct default. RunSilent, expected as 0, would come back as -1, and
        // SparseMorphs, expected as true, as false.
        switch (expected[i].type) {
        case OxSettings::IntValue:
            EXPECT_EQ(options.getIntValue(key, -1), expected[i].value.toInt());
            break;
        case OxSettings::BoolValue:
            EXPECT_EQ(options.getBoolValue(key, !expected[i].value.toBool()), expected[i].value.toBool());
            break;
        default:
            EXPECT_EQ(options.getStringValue(key, QStringLiteral("-")), expected[i].value.toString());
        }
    }
}

TEST(ColladaExportDefaults, SettingsWithoutKeysGiveTheFirstProfileWithItsOverrides)
{
    // A missing profile key reads as 0, so the results below are those of profile 0. They differ
    // from the exporter's stored defaults: WeldGeometry and UseModifierLists are true there, yet
    // weld and useModifierLists come out false.
    const OxColladaOptionFields fields = readColladaOptions([](OxFileIOSettings&) {});
    EXPECT_EQ(fields.profile, 0);
    EXPECT_FALSE(fields.weld);
    EXPECT_FALSE(fields.removeUnusedVertices);
    EXPECT_FALSE(fields.ignoreInvisible);
    EXPECT_FALSE(fields.bakeScale);
    EXPECT_TRUE(fields.sparseMorphs);
    EXPECT_FALSE(fields.combineMorphs);
    EXPECT_FALSE(fields.mergeSkeletons);
    EXPECT_FALSE(fields.useModifierLists);
    EXPECT_FALSE(fields.animateTransforms);
    EXPECT_FALSE(fields.animateMorphs);
    EXPECT_EQ(fields.imageCopyPath, QStringLiteral("/exports/walk cycle"));
    EXPECT_EQ(fields.combineAlphaFormat, QStringLiteral("png"));
}

TEST(ColladaExportDefaults, TheAnimationSwitchGatesBothAnimationKeys)
{
    // ExportAnimations has to be on before either of the other keys counts. In the first row both
    // are stored as true and still come out false; the remaining rows show that with the switch
    // on, each key sets its own field and leaves the other alone.
    const struct {
        bool exportAnimations, transforms, morphs;
        bool expectTransforms, expectMorphs;
    } cases[] = {
        {false, true, true, false, false},
        {true, true, false, true, false},
        {true, false, true, false, true},
        {true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exportAnimations << c.transforms << c.morphs);
        const OxColladaOptionFields fields = readColladaOptions([&](OxFileIOSettings& options) {
            options.setBoolValue(QStringLiteral("ExportAnimations"), c.exportAnimations);
            options.setBoolValue(QStringLiteral("AnimationIncludesTransformations"), c.transforms);
            options.setBoolValue(QStringLiteral("AnimationsIncludeMorphs"), c.morphs);
        });
        EXPECT_EQ(fields.animateTransforms, c.expectTransforms);
        EXPECT_EQ(fields.animateMorphs, c.expectMorphs);
    }
}

TEST(ColladaExportDefaults, OnlyTheGenericProfileKeepsTheGeometryAndSkeletonChoices)
{
    // Profile 7 is there to show that the rule is "anything but 0" and not "exactly 1".
    const struct {
        int profile;
        bool expected;
    } cases[] = {{0, false}, {1, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        // Five of these keys are stored against what profile 0 gives, so an override is visible:
        // IgnoreInvisibleNodes, stored as true, reads false in profile 0 and true in 1 and 7.
        // WeldGeometry and RemoveUnusedVerts are stored as false and stay false in every row.
        const OxColladaOptionFields fields = readColladaOptions([&](OxFileIOSettings& options) {
            options.setIntValue(QStringLiteral("ExportProfile"), c.profile);
            options.setBoolValue(QStringLiteral("WeldGeometry"), false);
            options.setBoolValue(QStringLiteral("RemoveUnusedVerts"), false);
            options.setBoolValue(QStringLiteral("MergeFollowingSkeletons"), true);
            options.setBoolValue(QStringLiteral("IgnoreInvisibleNodes"), true);
            options.setBoolValue(QStringLiteral("BakeScale"), true);
            options.setBoolValue(QStringLiteral("SparseMorphs"), false);
            options.setBoolValue(QStringLiteral("UseModifierLists"), true);
        });
        EXPECT_FALSE(fields.weld);
        EXPECT_FALSE(fields.removeUnusedVertices);
        EXPECT_EQ(fields.mergeSkeletons, c.expected);
        EXPECT_EQ(fields.ignoreInvisible, c.expected);
        EXPECT_EQ(fields.bakeScale, c.expected);
        // The sense is reversed here: profile 0 forces sparse morphs on, while the other profiles
        // keep the stored false.
        EXPECT_EQ(fields.sparseMorphs, !c.expected);
        EXPECT_EQ(fields.useModifierLists, c.expected);
        EXPECT_EQ(fields.profile, c.profile);
    }
}

TEST(ColladaExportDefaults, TheFirstProfileKeepsTheImageMaterialAndAnimationChoices)
{
    const OxColladaOptionFields fields = readColladaOptions([](OxFileIOSettings& options) {
        options.setIntValue(QStringLiteral("ExportProfile"), 0);
        for (const char* key : {"CopyImagesToFolder", "InvertAlphaImage", "MergeMaterials", "CombineAlphaImageIntoDiffuse",
                                "ExportAnimations", "AnimationIncludesTransformations", "AnimationsIncludeMorphs"})
            options.setBoolValue(QLatin1String(key), true);
        // The path is relative and holds a "..", so cleaning it to "maps" or making it absolute
        // would be noticed.
        options.setStringValue(QStringLiteral("ImageCopyPath"), QStringLiteral("relative/../maps"));
        options.setStringValue(QStringLiteral("CombineAlphaImageIntoDiffuseExt"), QStringLiteral("tif"));
    });
    EXPECT_TRUE(fields.copyImages);
    EXPECT_TRUE(fields.invertAlpha);
    EXPECT_TRUE(fields.mergeMaterials);
    EXPECT_TRUE(fields.combineAlpha);
    EXPECT_TRUE(fields.animateTransforms);
    EXPECT_TRUE(fields.animateMorphs);
    EXPECT_EQ(fields.imageCopyPath, QStringLiteral("relative/../maps")) << "a path that is given is used unchanged";
    EXPECT_EQ(fields.combineAlphaFormat, QStringLiteral("tif"));
}

TEST_F(ColladaExportOptionsTest, TheExportTimeIsTheSceneTimeUnlessTheExportIsAnimated)
{
    oxScene->setTime(4800);
    OxOXACOLLADAExporter exporter;
    EXPECT_EQ(exporter.getExportTime(), 4800);
    // The flag is set directly in the exporter's state, without reading options. One kind of
    // animation is enough to move the export time from 4800 to 0.
    exporter.state().options.animateMorphs = true;
    EXPECT_EQ(exporter.getExportTime(), 0);
    // The scene is shared with the tests that follow, so its time is put back.
    oxScene->setTime(0);
}

TEST_F(ColladaExportOptionsTest, ModifiersMetTwiceAreListedOnceAndMorphsAlone)
{
    // The child is met as a scene node and again below its parent.
    auto* parent = new OxNode(QStringLiteral("parent"));
    auto* child = new OxNode(QStringLiteral("child"));
    parent->addNodeChild(child);
    auto* parentObject = new OxObject;
    auto* childObject = new OxObject;
    parent->setObject(parentObject);
    child->setObject(childObject);
    auto* smile = new OxMorph;
    auto* frown = new OxMorph;
    auto* plain = new ColladaOptionsPlainModifier;
    parentObject->addModifier(smile);
    childObject->addModifier(plain);
    childObject->addModifier(frown);
    oxScene->addNode(parent);
    // Adding the parent also enters the child in the scene's list. Were the count 1, the child
    // would be met just once and the check for duplicates would prove nothing.
    ASSERT_EQ(oxScene->getNumNodes(), 2);

    OxOXACOLLADAExporter exporter;
    const QObjectList modifiers = exporter.getAllSceneModifiers();
    // The size is compared as well as the set, because a set would hide a modifier that is listed
    // twice.
    EXPECT_EQ(modifiers.size(), 3);
    EXPECT_EQ(QSet<QObject*>(modifiers.begin(), modifiers.end()), (QSet<QObject*>{smile, frown, plain}));
    const QObjectList morphs = exporter.getAllSceneMorphs();
    EXPECT_EQ(QSet<QObject*>(morphs.begin(), morphs.end()), (QSet<QObject*>{smile, frown}));
    EXPECT_EQ(morphs.size(), 2);

    // Three entries leave one: the repeated morph collapses and the plain modifier is dropped.
    exporter.setMorphList(QObjectList{smile, plain, smile});
    EXPECT_EQ(exporter.state().morphSet, QSet<OxMorph*>{smile});
    // The bake list takes any modifier, morph or not, but the node is no modifier and is dropped.
    exporter.setBakeList(QObjectList{plain, parent});
    EXPECT_EQ(exporter.state().bakeSet, QSet<OxModifier*>{plain});
}

} // namespace

// The face groups move to the geometry's extra only in files for other
// programs: on there unless switched off, never in the first profile.
TEST(ColladaExportDefaults, FaceGroupsGoToTheGeometryOnlyInTheGenericProfile)
{
    const struct {
        int profile;
        int stored; // -1: key missing
        bool expected;
    } cases[] = {{0, -1, false}, {0, 1, false}, {1, -1, true}, {1, 1, true}, {1, 0, false}};
    // A missing key counts as on in profile 1, as the row {1, -1, true} shows, and a stored 0
    // switches it off. In profile 0 even a stored 1 has no effect.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.stored);
        const OxColladaOptionFields fields = readColladaOptions([&](OxFileIOSettings& options) {
            options.setIntValue(QStringLiteral("ExportProfile"), c.profile);
            if (c.stored >= 0)
                options.setBoolValue(QStringLiteral("FaceGroupsInGeometry"), c.stored == 1);
        });
        EXPECT_EQ(fields.faceGroupsInGeometry, c.expected);
    }
}
