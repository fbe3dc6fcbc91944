/*
 * Tests the COLLADA export, mostly by writing the scene to a file and examining the result with
 * schema validation, XPath queries and the log. A test fills the global scene, takes the options
 * of a profile and calls write, which returns 0 on success. The merging of a follower's children
 * is tested without a file: ColladaMergeDocument builds the nodes and the element table that the
 * driver works on, and the driver is then called directly.
 */
#include "colladaexportfixture.h"
#include "oxbone.h"
#include "oxcolladaexportdriver.h"
#include "oxcolladatools.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxskeleton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

namespace {

using ColladaExportDriverTest = ColladaExportFixture;

QString colladaElement(const char* name)
{
    // Elements of a COLLADA file are in a namespace, and a plain name in XPath 1.0 matches only
    // elements without one, so the local name is compared instead.
    return QStringLiteral("//*[local-name()='%1']").arg(QLatin1String(name));
}

int colladaTimingLines(const QString& log, const QString& file)
{
    // The path is escaped because its dots and other special characters would otherwise act as
    // part of the pattern.
    const QRegularExpression line(
        QStringLiteral("Collada file %1 exported in 0 secs \\d+ msecs").arg(QRegularExpression::escape(file)));
    int count = 0;
    for (QRegularExpressionMatchIterator it = line.globalMatch(log); it.hasNext(); it.next())
        ++count;
    return count;
}

TEST_F(ColladaExportDriverTest, TheEmptySceneIsAValidDocumentWithItsAssetSceneAndRootNode)
{
    oxApp->setCurrentAuthor(QStringLiteral("Zoë Ångström"));
    const QString file = filePath(QStringLiteral("empty.dae"));
    OxOXACOLLADAExporter exporter;
    const OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
    ASSERT_EQ(exporter.write(file, &options), 0U);
    // The author belongs to the application, not to the scene, so it is reset as soon as the file
    // is written; the next test expects a document without an author.
    oxApp->setCurrentAuthor(QString());

    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // Read as it is: the post-processed reading refuses a scene without meshes.
    const OxColladaTools::Result assimp = OxColladaTools::assimpRawInfo(file);
    EXPECT_TRUE(assimp.ok()) << assimp.output.toStdString();
    EXPECT_TRUE(assimp.output.contains(QStringLiteral("RootNode"))) << assimp.output.toStdString();

    // string() of an element that is not there is empty, so a missing element fails the comparison
    // like a wrong one.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("up_axis") + ")"), QStringLiteral("Y_UP"));
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("unit") + "/@name)"), QStringLiteral("cm"));
    // Compared as a number, so that digits from rounding, such as 0.0099999998, do not matter.
    const double meter = ColladaExportFixture::xpathText(file, "string(" + colladaElement("unit") + "/@meter)").toDouble();
    EXPECT_NEAR(meter, 0.01, 1e-7);
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("authoring_tool") + ")"),
              QStringLiteral("Nuvora ") + oxApp->getVersionString());
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("author") + ")"), QStringLiteral("Zoë Ångström"));
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + colladaElement("visual_scene") + ")"), QStringLiteral("1"));
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("visual_scene") + "/@id)"),
              QStringLiteral("DefaultScene"));
    // The step after visual_scene is a single slash, so only nodes directly below the scene are
    // counted and deeper ones are not.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + colladaElement("visual_scene") + "/*[local-name()='node'])"),
              QStringLiteral("1"));
    EXPECT_EQ(
        ColladaExportFixture::xpathText(file, "string(" + colladaElement("visual_scene") + "/*[local-name()='node']/@name)"),
        QStringLiteral("RootNode"));
    EXPECT_EQ(colladaTimingLines(oxtest::readLog(), file), 1);
}

TEST_F(ColladaExportDriverTest, TheGenericProfileWritesNoExtrasAndNoAuthorWhenThereIsNone)
{
    oxScene->addNode(new OxNode(QStringLiteral("ball")));
    const QString file = filePath(QStringLiteral("generic.dae"));
    OxOXACOLLADAExporter exporter;
    const OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
    ASSERT_EQ(exporter.write(file, &options), 0U);
    EXPECT_TRUE(OxColladaTools::validateSchema(file).ok());
    // This counts techniques of the OXA profile anywhere in the file, so one extra on any element
    // would be noticed.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(//*[local-name()='technique'][@profile='OXA'])"), QStringLiteral("0"));
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + colladaElement("author") + ")"), QStringLiteral("0"));
    // The root node of the scene is below the document's root node.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "string(" + colladaElement("visual_scene") +
                                                        "/*[local-name()='node']/*[local-name()='node']/@name)"),
              QStringLiteral("ball"));
}

TEST_F(ColladaExportDriverTest, AnUnwritableTargetFailsWithoutFileOrQuestionWhenHeadless)
{
    // A target below a plain file cannot be written by anyone.
    const QString blocker = filePath(QStringLiteral("blocker"));
    QFile block(blocker);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    const QString file = blocker + QStringLiteral("/scene.dae");
    OxOXACOLLADAExporter exporter;
    // Writing without options must fail in the same orderly way, with a result other than 0.
    EXPECT_EQ(exporter.write(file, nullptr), 98U);
    EXPECT_FALSE(QFile::exists(file));
    // The exporter's state outlives the call, so the document has to be released even when the
    // write fails.
    EXPECT_TRUE(exporter.state().document.Get() == nullptr) << "the document goes with the write";
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    // A failed export is no export: the cause is logged, no time.
    EXPECT_EQ(colladaTimingLines(oxtest::readLog(), file), 0);
    // The log calls `blocker` a missing folder, since a plain file of that name does not count as
    // one.
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("the folder %1 does not exist").arg(blocker)));
}

TEST(ColladaExportTiming, SecondsAndMillisecondsAreSplitInWholeNumbers)
{
    const struct {
        qint64 elapsed;
        // 2047 ms splits into 2 seconds and a rest of 47, which is written without a leading zero.
        // Seconds are not carried into minutes: 61000 ms stays 61 secs.
        const char* text;
    } cases[] = {{2047, "2 secs 47 msecs"}, {999, "0 secs 999 msecs"}, {0, "0 secs 0 msecs"}, {61000, "61 secs 0 msecs"}};
    for (const auto& c : cases)
        EXPECT_EQ(OxColladaExportDriver::timingText(QStringLiteral("a.dae"), c.elapsed),
                  QStringLiteral("Collada file a.dae exported in ") + QLatin1String(c.text));
}

TEST_F(ColladaExportDriverTest, AFolderAndFileWithNonLatinNamesAreWrittenThere)
{
    // The folder is made first, because an export into a folder that does not exist fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Größe")));
    const QString file = filePath(QStringLiteral("Größe/練習.dae"));
    OxOXACOLLADAExporter exporter;
    const OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
    ASSERT_EQ(exporter.write(file, &options), 0U);
    EXPECT_TRUE(QFile::exists(file));
    // The folder is listed instead of only asking whether the file exists, so that a badly encoded
    // name or a leftover second file would show.
    EXPECT_EQ(QDir(filePath(QStringLiteral("Größe"))).entryList(QDir::Files), QStringList(QStringLiteral("練習.dae")));
    EXPECT_TRUE(OxColladaTools::validateSchema(file).ok());
}

TEST_F(ColladaExportDriverTest, SkeletonsFollowingEachOtherInACycleExportInFiniteTime)
{
    auto* first = new OxSkeleton(QStringLiteral("first"));
    auto* second = new OxSkeleton(QStringLiteral("second"));
    auto* third = new OxSkeleton(QStringLiteral("third"));
    oxScene->addNode(first);
    oxScene->addNode(second);
    oxScene->addNode(third);
    // The three form a closed ring, so following the targets never reaches a skeleton without one.
    first->setFollowTarget(second);
    second->setFollowTarget(third);
    third->setFollowTarget(first);
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
    options.setBoolValue(QStringLiteral("MergeFollowingSkeletons"), true);
    OxOXACOLLADAExporter exporter;
    const QString file = filePath(QStringLiteral("cycle.dae"));
    ASSERT_EQ(exporter.write(file, &options), 0U);
    // From second the chain goes to third and first, and the next step would be second again, so
    // it stops at first.
    EXPECT_TRUE(
        oxtest::readLog().contains(QStringLiteral("the follow chain from second comes back to second; it ends at first")));
    // The document's root node and the three skeletons: none is lost and none is written twice.
    EXPECT_EQ(ColladaExportFixture::xpathText(file, "count(" + colladaElement("node") + ")"), QStringLiteral("4"));
}

// A document with one node per scene node, entered in the element table
// below their scene parents' nodes.
class ColladaMergeDocument {
public:
    explicit ColladaMergeDocument(OxOXACOLLADAExporter::Private& state) : d(state)
    {
        *d.document.Slot() = CioCreateDocument();
        d.document->NewDocument(nullptr);
        d.document->CreateScene("merge", scene.Slot());
        scene->CreateNode("RootNode", root.Slot());
    }
    // The node and the scene are released before the document they belong to. Left to the members'
    // own destructors they would go after this body, when the state has already let go of the
    // document.
    ~ColladaMergeDocument()
    {
        root = nullptr;
        scene = nullptr;
        d.document = nullptr;
    }

    // Works from the parent down: a child is created below its parent's node, so the parent must
    // already be in the table. A node without a parent goes below the document's root.
    void add(OxNode* node)
    {
        OxNode* parent = node->getNodeParent();
        ICioNode* parentNode = parent ? nodeOf(parent) : root.Get();
        CioSmartPtr<ICioNode> made;
        parentNode->CreateChild(node->getName().toUtf8().constData(), made.Slot());
        d.elements[node] = static_cast<ICioUnknown*>(made.Get());
        QListIterator<OxNode*> children = node->nodeChildrenIterator();
        while (children.hasNext())
            add(children.next());
    }
    // Valid only for nodes that have been through add(), because the table entry is used at once.
    // The interface is taken from the return value; `part` merely serves the call's second
    // argument.
    ICioNode* nodeOf(OxNode* node)
    {
        void* part = nullptr;
        return static_cast<ICioNode*>(d.elements[node]->QueryInterface("ICioNode", &part));
    }

private:
    OxOXACOLLADAExporter::Private& d;
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> root;
};

TEST_F(ColladaExportDriverTest, FollowerChildrenMoveUnderTheBonesTheyFollowAndCyclesEnd)
{
    for (const bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic bone chain" : "plain bone chain");
        // Objects on the stack are destroyed in reverse order, so declaring parents first means
        // that each child goes before its parent.
        OxSkeleton target(QStringLiteral("target"));
        OxBone targetBone(QStringLiteral("chest"));
        target.addNodeChild(&targetBone);
        OxSkeleton follower(QStringLiteral("follower"));
        OxBone followerBone(QStringLiteral("shirtChest"));
        OxBone followerHand(QStringLiteral("shirtSleeve"));
        OxNode prop(QStringLiteral("button"));
        follower.addNodeChild(&followerBone);
        follower.addNodeChild(&prop);
        followerBone.addNodeChild(&followerHand);
        // Only shirtChest follows a bone. The sleeve and the button follow nothing, so where they
        // end up depends on the parent they hang from.
        followerBone.setFollowBone(&targetBone);
        // Now chest and shirtChest follow each other, and the search for the end of the chain must
        // still stop.
        if (cyclic)
            targetBone.setFollowBone(&followerBone);

        // Declared before the document, whose destructor still writes to the exporter's state.
        OxOXACOLLADAExporter exporter;
        ColladaMergeDocument document(exporter.state());
        // Both figures must be in the table before the merge, which looks up the nodes of the
        // target's bones as well as the follower's.
        document.add(&target);
        document.add(&follower);
        OxColladaExportDriver(exporter.state()).mergeFollowerChildren(document.nodeOf(&target), &target, &follower);

        // The button hangs directly from the follower and is no bone, so it moves to the target
        // skeleton's own node.
        EXPECT_EQ(document.nodeOf(&prop)->GetParent(), document.nodeOf(&target));
        // The bone that follows stays where it was; only what hangs below it can move.
        EXPECT_EQ(document.nodeOf(&followerBone)->GetParent(), document.nodeOf(&follower));
        // Without the cycle the sleeve joins the chest it follows; with it the
        // chain ends at the follower's own bone, where the sleeve already is.
        EXPECT_EQ(document.nodeOf(&followerHand)->GetParent(),
                  cyclic ? document.nodeOf(&followerBone) : document.nodeOf(&targetBone));
    }
}

} // namespace
