/*
 * Exports small rigged figures to COLLADA and judges the written files from outside the exporter.
 * The tests build a scene with ColladaFigureScene, write it in one of two profiles and then query
 * the file by XPath. Most also run schema validation, and some read the file with pycollada or
 * assimp, so an error shared by our own writer and reader would still show. The scene is global
 * state, so a figure has to be complete before the export call, and a test that exports more than
 * once clears the scene in between. The last two tests cover figures that follow one another and
 * are merged on export.
 */
#include "colladaexportfixture.h"
#include "colladafigurescene.h"
#include "oxbone.h"
#include "oxcolladatools.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace {

// Both helpers write whatever the global scene holds at the time of the call, so the figure must
// already be built and fully set up.
class ColladaFigureFilesTest : public ColladaExportFixture {
protected:
    // Exports the scene with full morph targets into `name`; the file's path.
    QString exportFigure(const QString& name, int profile)
    {
        const QString file = filePath(name);
        OxFileIOSettings options = fullTargetOptions(profile);
        // A fatal ASSERT cannot be used in a function that returns a value. A failed export is
        // therefore recorded, and the caller carries on with a path that may name no file.
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        return file;
    }
    // Exports the scene as generic COLLADA into `file` with the following
    // skeletons merged; the exporter's result.
    auto exportMerged(const QString& file)
    {
        // Unlike exportFigure, this hands the exporter's code back. The callers assert that it is
        // 0 before they query the file.
        OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
        options.setBoolValue(QStringLiteral("MergeFollowingSkeletons"), true);
        return OxOXACOLLADAExporter().write(file, &options);
    }
};

// Figures named Outer, Middle and Inner, each following the one before.
struct FollowingFigures {
    // The body runs after all three members exist, so the figures can be linked here. Inner
    // follows Middle and Middle follows Outer, which leaves Outer as the one figure that follows
    // nothing.
    FollowingFigures()
    {
        middle.figure->setFollowTarget(outer.figure);
        inner.figure->setFollowTarget(middle.figure);
    }

    // Members are built in the order of declaration, so the figures are created as Outer, Middle,
    // Inner. The false leaves the morph out, and the distinct names let the XPath queries tell the
    // three figures apart.
    ColladaFigureScene outer{false, QStringLiteral("Outer")};
    ColladaFigureScene middle{false, QStringLiteral("Middle")};
    ColladaFigureScene inner{false, QStringLiteral("Inner")};
};

// Runs the four combinations of profile and morph. The checks grow narrower on the way: schema and
// controller counts apply to all four, the assimp dump to the generic profile, and the joint and
// weight data to the figures without a morph.
TEST_F(ColladaFigureFilesTest, SkinIsValidAndReadByOtherPrograms)
{
    for (const int profile : {OxOXACOLLADAExporter::OXACollada, OxOXACOLLADAExporter::GenericCollada}) {
        for (const bool withMorph : {false, true}) {
            SCOPED_TRACE(QStringLiteral("profile %1, %2").arg(profile).arg(withMorph ? "morph" : "no morph").toStdString());
            // Removes the previous round's figure. Otherwise the second export would hold two
            // figures and the count of one instance_controller below would fail.
            oxScene->clear();
            ColladaFigureScene scene(withMorph);
            // Profile and morph flag both go into the name, the flag as 0 or 1, so each round
            // writes a file of its own.
            const QString file = exportFigure(QStringLiteral("figure%1%2.dae").arg(profile).arg(withMorph), profile);
            const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
            EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
            // The enhanced profile's facet groups are extras other programs need not read.
            if (profile == OxOXACOLLADAExporter::GenericCollada) {
                const OxColladaTools::Result dump = OxColladaTools::assimpDump(file);
                EXPECT_TRUE(dump.ok()) << dump.output.toStdString();
                // The skinned mesh's bones are the figure's bones.
                for (const char* bone : {"hip", "chest"})
                    EXPECT_TRUE(dump.output.contains(QStringLiteral("<Bone name=\"%1\">").arg(QLatin1String(bone)))) << bone;
            }

            // The queries compare local-name() because COLLADA elements sit in a default XML
            // namespace, which a plain element name in XPath 1.0 would not match.
            EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='controller']/*[local-name()='morph'])"),
                      withMorph ? "1" : "0");
            EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='instance_controller'])"), "1");
            if (withMorph) {
                // The morph keeps one full target.
                EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(//*[local-name()='skin']/@source)"), "#Fig-morph");
                // With a morph in between, the skin's source is the morph controller and not the
                // geometry. The remaining checks are written for a skin that takes the mesh
                // directly.
                continue;
            }
            const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
            const QJsonArray skins = read.value("skins").toArray();
            // Fatal, because first() below needs an element to return.
            ASSERT_EQ(skins.size(), 1) << QJsonDocument(read).toJson().toStdString();
            const QJsonObject skin = skins.first().toObject();
            // The figure's root is itself a joint and comes first, which puts chest at index 2.
            // The bind matrix check below relies on that position.
            EXPECT_EQ(skin.value("joints").toArray(), QJsonArray({"Fig", "hip", "chest"}));
            const QJsonArray influences = skin.value("influences").toArray();
            // One list of joint and weight pairs is expected for each of the mesh's six vertices.
            EXPECT_EQ(influences.size(), 6);
            for (const QJsonValue& vertex : influences) {
                double sum = 0.0;
                for (const QJsonValue& pair : vertex.toArray())
                    sum += pair.toArray().at(1).toDouble();
                // The weight is the second entry of each pair. A vertex's weights must add up to
                // 1, or a reader that does not normalise them would shrink or stretch the mesh.
                EXPECT_NEAR(sum, 1.0, 1e-5);
            }
            // Translations: the root's centre minus each joint's centre.
            const QJsonArray chestBind = skin.value("inverse_bind_matrices").toArray().at(2).toArray();
            // The sixteen values are read row by row, so 3 and 7 are the X and Y translation. The
            // chest's centre lies one unit above the root's, and 0 minus 1 gives the expected -1.
            ASSERT_EQ(chestBind.size(), 16);
            EXPECT_NEAR(chestBind.at(3).toDouble(), 0.0, 1e-5);
            EXPECT_NEAR(chestBind.at(7).toDouble(), -1.0, 1e-5);
            EXPECT_TRUE(read.value("errors").toArray().isEmpty()) << QJsonDocument(read).toJson().toStdString();
        }
    }
}

// A blank in a joint's name would split it in two in the skin's name list.
TEST_F(ColladaFigureFilesTest, BoneNamesWithBlanksAndAccentsStayOneJoint)
{
    ColladaFigureScene scene(false);
    // The name has a blank and a letter outside ASCII, so the identifier written for the joint has
    // to differ from the display name.
    scene.chest->setName(QStringLiteral("upper chest ö"));
    const QString file = exportFigure(QStringLiteral("names.dae"), OxOXACOLLADAExporter::GenericCollada);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // The node is found by its display name, which keeps the original text, and its sid is read
    // from the file. The test thus does not depend on how the exporter replaces the characters.
    const QString sid =
        ColladaExportFixture::xpathText(file, "string(//*[local-name()='node'][starts-with(@name,'upper')]/@sid)");
    EXPECT_FALSE(sid.isEmpty());
    const QJsonObject read = OxColladaTools::pyColladaGeometry(file);
    const QJsonArray skins = read.value("skins").toArray();
    ASSERT_EQ(skins.size(), 1) << QJsonDocument(read).toJson().toStdString();
    // Had the blank reached the name list, the reader would see four entries here, not three. The
    // last one must equal the node's sid, since that is how a skin's joint is matched to its node.
    EXPECT_EQ(skins.first().toObject().value("joints").toArray().toVariantList(), QVariantList({"Fig", "hip", sid}));
    const OxColladaTools::Result dump = OxColladaTools::assimpDump(file);
    EXPECT_TRUE(dump.ok()) << dump.output.toStdString();
    // The skin lists three joints, but two bones are expected in the dump: hip and chest, without
    // the figure's root.
    EXPECT_EQ(dump.output.count("<Bone name="), 2) << dump.output.toStdString();
}

// Gives the figure one of each thing the enhanced profile stores as an extra, then counts each in
// the file. The schema check comes first, because the extras must not make the document invalid.
TEST_F(ColladaFigureFilesTest, EnhancedProfileKeepsGroupsWeldsChainsAndDrivers)
{
    ColladaFigureScene scene;
    scene.figure->addWeld(new OxWeld(scene.chest, scene.hip));
    // The arguments are the bone that gets the twist and the bone that drives it, as the driver
    // check at the end confirms.
    ColladaFigureScene::addTwist(scene.chest, scene.hip);
    auto* chains = new OxPoserIKChains;
    auto* chain = new OxPoserIKChain;
    chain->setLabel(QStringLiteral("Spine"));
    chain->setGoal(scene.chest);
    chain->addLink(scene.hip, 1.0f);
    chains->addChain(chain);
    scene.figure->addDataItem(chains);
    const QString file = exportFigure(QStringLiteral("enhanced.dae"), OxOXACOLLADAExporter::OXACollada);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='face_set'])"), "2") << "one facet group per bone";
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@sid='chest'])"), "1");
    // The prefix limits the next two counts to the skin's own extra, so a weld or chain written
    // elsewhere in the document would not satisfy them.
    const QString skinExtra = "//*[local-name()='skin_extra']";
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + skinExtra + "//*[local-name()='joint_weld'])"), "1");
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + skinExtra + "//*[local-name()='chains']/*)"), "1");
    // The id is read from the file and not assumed. The driver refers to the hip by URL fragment,
    // hence the "#" put before the id below.
    const QString hipId = ColladaExportFixture::xpathText(file, "string(//*[local-name()='node'][@name='hip']/@id)");
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@name='chest']//*[local-name()='poser_rig']//"
                                                    "*[local-name()='joint']/*[local-name()='driver'])"),
              "1");
    EXPECT_EQ(ColladaExportFixture::xpathText(
                  file, "string(//*[local-name()='node'][@name='chest']//*[local-name()='driver']/@target)"),
              "#" + hipId)
        << "the twist is driven by the hip";
}

TEST_F(ColladaFigureFilesTest, FollowingFiguresMergeIntoTheOutermost)
{
    const FollowingFigures figures;
    const QString file = filePath(QStringLiteral("merged.dae"));
    ASSERT_EQ(exportMerged(file), 0U);

    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@name='Inner'])"), "0");
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@name='Middle'])"), "0");
    const QString outerId = ColladaExportFixture::xpathText(file, "string(//*[local-name()='node'][@name='Outer']/@id)");
    // An empty id would turn the next comparison into one against a bare "#", so the test stops
    // here.
    ASSERT_FALSE(outerId.isEmpty());
    // The inner figure's node is gone but its skin instance is still written. It is found by its
    // controller's URL, and its skeleton must now point at the surviving figure.
    const QString innerRoot = ColladaExportFixture::xpathText(
        file, "string(//*[local-name()='instance_controller'][contains(@url,'Inner')]/*[local-name()='skeleton'])");
    EXPECT_EQ(innerRoot, "#" + outerId) << "the skin instance is rooted at the outermost figure";
    // The single slash counts direct children of Outer. The three are its own hip and one each
    // from Middle and Inner, neither of which follows a bone.
    EXPECT_EQ(ColladaExportFixture::xpathText(
                  file, "count(//*[local-name()='node'][@name='Outer']/*[local-name()='node'][@name='hip'])"),
              "3")
        << "the followers' unmatched bones moved under the outermost figure";
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(file);
    EXPECT_TRUE(info.ok()) << info.output.toStdString();
}

// The innermost figure's hip follows the outermost's: the hip leaves with
// its figure's node, the chest under it moves under the followed hip.
TEST_F(ColladaFigureFilesTest, FollowingBonesHandTheirUnmatchedChildrenOn)
{
    const FollowingFigures figures;
    // Set before the export, in addition to the figure links. The middle figure's hip gets no such
    // link, so one follower bone is matched and the other is not.
    figures.inner.hip->setFollowBone(figures.outer.hip);
    const QString file = filePath(QStringLiteral("mergedBones.dae"));
    ASSERT_EQ(exportMerged(file), 0U);

    const QString outerNode = "//*[local-name()='node'][@name='Outer']";
    const QString outerId = ColladaExportFixture::xpathText(file, "string(" + outerNode + "/@id)");
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@name='Inner'])"), "0");
    EXPECT_EQ(ColladaExportFixture::xpathText(
                  file, "string(//*[local-name()='instance_controller'][contains(@url,'Inner')]/*[local-name()='skeleton'])"),
              "#" + outerId);
    // One less than in the test before, where no bone followed another and all three hips ended up
    // under Outer.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + outerNode + "/*[local-name()='node'][@name='hip'])"), "2")
        << "the outer hip and the middle figure's unmatched one; the inner hip is gone";
    // The index 1 picks the first hip under Outer in document order, taken to be its own. Its two
    // chests are the original one and the inner figure's.
    EXPECT_EQ(ColladaExportFixture::xpathText(
                  file, "count(" + outerNode + "/*[local-name()='node'][@name='hip'][1]/*[local-name()='node'][@name='chest'])"),
              "2")
        << "the inner chest moved under the hip its parent follows";
    // No chest is lost in the merge: there is still one for each of the three figures, whichever
    // hip it now hangs under.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='node'][@name='chest'])"), "3");
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(file);
    EXPECT_TRUE(info.ok()) << info.output.toStdString();
}

} // namespace
