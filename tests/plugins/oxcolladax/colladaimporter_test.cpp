/*
 * Tests the COLLADA importer from the recognition of a file name to the finished scene nodes.
 * Tests that start from text write a file and read it through OxCOLLADAImporter or the import
 * manager; those about single nodes build a MemoryDocument and run the node walk on it through
 * MemoryImport. A read returns 0 on success. Refused files are checked for their result code, for
 * the reason given and for a scene left as it was, and takeReports() is called before such an
 * import to drop the reports of earlier steps.
 */
#include "colladaimportfixture.h"

#include "oxbasiccamera.h"
#include "oxcolladaimportdata.h"
#include "oxcolladanodeimport.h"
#include "oxcolladareaddriver.h"
#include "oxfloatproperty.h"
#include "oximportmgr.h"
#include "oxwarpenzone.h"
#include <QtMath>

#include <QRegularExpression>
#include <QtMath>

namespace {

// A translate of (1, 2, 3) in a document of `metres` per unit.
QByteArray translatedNode()
{
    return "<node id=\"moved\" name=\"moved\"><translate>1 2 3</translate></node>";
}

// The unit is passed as attribute text, so a value such as "0.0254" reaches the parser just as the
// test spells it.
QByteArray unitAsset(const char* metres)
{
    return QByteArray("<asset><unit meter=\"") + metres + "\"/><up_axis>Y_UP</up_axis></asset>\n";
}

// Reads the position controls one by one rather than a matrix, so a test sees the values the
// importer stored in them.
OxVec3 translateControls(const OxNode* node)
{
    return OxVec3(node->getXPosControl()->getValue(), node->getYPosControl()->getValue(), node->getZPosControl()->getValue());
}

// A document built in memory, with one scene and its root node "root".
struct MemoryDocument {
    MemoryDocument()
    {
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        scene->CreateNode("root", root.Slot());
    }
    // The caller gets a reference of its own, so the child stays usable for as long as the
    // returned pointer is kept.
    CioSmartPtr<ICioNode> child(ICioNode* parent, const char* name)
    {
        CioSmartPtr<ICioNode> made;
        parent->CreateChild(name, made.Slot());
        return made;
    }
    CioSmartPtr<ICioDocument> document;
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> root;
};

// The node walk over a document in memory, with an import state of its own.
struct MemoryImport {
    explicit MemoryImport(ICioDocument* document) { state.document = document; }
    // The nodes made by the walk are discarded with this struct, so a pointer from importTree()
    // must not be used after it goes out of scope.
    ~MemoryImport() { state.discardCreatedNodes(); }
    // Each call makes a new walker over the same state, so nodes imported by an earlier call are
    // still known. The test that imports a node twice relies on this.
    OxNode* importTree(ICioNode* node) { return OxColladaNodeImport(state).importNodeTree(node); }
    OxColladaImportData state;
};

class ColladaImporterTest : public ColladaImportFixture {};

TEST_F(ColladaImporterTest, RecognisesTheExtensionInAnyCase)
{
    OxCOLLADAImporter importer;
    EXPECT_EQ(importer.getExtensionCount(), 1);
    EXPECT_EQ(importer.getExtension(0), QStringLiteral("dae"));
    EXPECT_EQ(importer.getFilterDescription(), QStringLiteral("OXA COLLADA .dae"));
    // Only the last suffix counts, whatever its case: "scene.dae.xml" ends in xml and is refused,
    // and so is "dae", which has no dot and thus no extension.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"scene.dae", true}, {"scene.DAE", true}, {"scene.Dae", true}, {"scene.dae.xml", false}, {"dae", false}};
    for (const auto& c : cases)
        EXPECT_EQ(importer.acceptsFile(QLatin1String(c.name)), c.accepted) << c.name;

    // Files of other programs often carry the extension in capitals.
    const QString capitals = writeFile(QStringLiteral("scene.DAE"), documentText(translatedNode()));
    EXPECT_EQ(importer.read(capitals, OxFileIOSettings()), 0U);
    EXPECT_EQ(oxScene->getNumNodes(), 1);
    // This test writes no scene.xml, yet the expected code is NotRecognised and not CannotOpen:
    // the name has to be turned down before a missing file is reported.
    EXPECT_EQ(importer.read(QStringLiteral("scene.xml"), OxFileIOSettings()), unsigned(OxImporter::NotRecognised));

    for (const char* name : {"/data/scene.dae", "/data/teapot.DAE", "/data/scene.Dae"}) {
        // The importer found is owned by the caller, hence the unique_ptr. When none is found the
        // cast gives null as well, and the check fails.
        std::unique_ptr<OxImporter> found(oxApp->getImportMgr()->findImporter(QLatin1String(name)));
        EXPECT_TRUE(qobject_cast<OxCOLLADAImporter*>(found.get())) << name;
    }
}

TEST_F(ColladaImporterTest, LengthsAreScaledToCentimetres)
{
    // The scene counts in centimetres, so lengths are multiplied by metres * 100. With 0.0254 the
    // factor is 2.54, and the translate's 2 becomes 5.08.
    const struct {
        const char* metres;
        OxVec3 expected;
    } cases[] = {{"0.01", OxVec3(1, 2, 3)}, {"1", OxVec3(100, 200, 300)}, {"0.0254", OxVec3(2.54f, 5.08f, 7.62f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        // Removes the node of the previous case, so that node("moved") can only find the one
        // imported next.
        oxScene->clear();
        ASSERT_EQ(importFile(writeFile(QStringLiteral("unit.dae"), documentText(translatedNode(), unitAsset(c.metres)))), 0U);
        ASSERT_TRUE(node("moved"));
        const OxVec3 moved = translateControls(node("moved"));
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(moved[axis], c.expected[axis], 1e-4);
    }
    // Without a document the scale falls back to 1.
    EXPECT_EQ(OxColladaReadDriver::unitScale(nullptr), 1.0);
}

TEST_F(ColladaImporterTest, ADocumentWithoutScenesIsRefused)
{
    const QByteArray empty = "<?xml version=\"1.0\"?>\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" "
                             "version=\"1.4.1\">" +
                             defaultAsset() + "</COLLADA>\n";
    // A new document without a scene counts no nodes, while the memory document counts one for its
    // root.
    CioSmartPtr<ICioDocument> none;
    *none.Slot() = CioCreateDocument();
    none->NewDocument(nullptr);
    EXPECT_EQ(OxColladaReadDriver::countNodes(none), 0);
    EXPECT_EQ(OxColladaReadDriver::countNodes(MemoryDocument().document), 1);
    OxFileIO::takeReports();
    EXPECT_EQ(importFile(writeFile(QStringLiteral("empty.dae"), empty)), unsigned(OxCOLLADAImporter::ImportFailed));
    EXPECT_TRUE(OxFileIO::takeReports().join(QLatin1Char(' ')).contains(QStringLiteral("holds no visual scene")));
    EXPECT_EQ(oxScene->getNumNodes(), 0);
}

TEST_F(ColladaImporterTest, EveryReadMakesItsOwnNodes)
{
    const QString path = writeFile(QStringLiteral("twice.dae"), documentText(translatedNode()));
    // One importer object does both reads, so anything left over from the first, such as a record
    // of nodes already made, would show in the second. Afterwards its state holds neither created
    // objects nor a document.
    OxCOLLADAImporter importer;
    ASSERT_EQ(importer.read(path, OxFileIOSettings()), 0U);
    ASSERT_EQ(importer.read(path, OxFileIOSettings()), 0U);
    ASSERT_EQ(oxScene->getNumNodes(), 2);
    EXPECT_NE(oxScene->getNode(0), oxScene->getNode(1));
    EXPECT_TRUE(oxScene->getNode(0)->isRootNode() && oxScene->getNode(1)->isRootNode());
    EXPECT_TRUE(importer.state().createdObjects.empty());
    EXPECT_FALSE(importer.state().document);
}

TEST_F(ColladaImporterTest, LogsTheReadTime)
{
    // The time is given in milliseconds: 1234 splits into 1 second and 234 milliseconds, while 999
    // stays below one second and gives 0 and 999.
    EXPECT_EQ(OxColladaReadDriver::timingText(QStringLiteral("a.dae"), 1234),
              QStringLiteral("Collada file a.dae loaded in 1 secs 234 msecs"));
    EXPECT_EQ(OxColladaReadDriver::timingText(QStringLiteral("a.dae"), 999),
              QStringLiteral("Collada file a.dae loaded in 0 secs 999 msecs"));
    importFile(writeFile(QStringLiteral("logged.dae"), documentText(translatedNode())));
    // Matches only the shape of the message, because the measured time differs from run to run.
    EXPECT_TRUE(oxtest::readLog().contains(QRegularExpression(QStringLiteral("Collada file .*logged.dae loaded in \\d+ secs"))));
}

// Bad files fail with their code, say why, and leave the scene as it was.
TEST_F(ColladaImporterTest, BadFilesLeaveTheSceneUnchanged)
{
    QByteArray deep;
    // The index runs from 0 to kMaxDepth + 1, which nests kMaxDepth + 2 nodes, deeper than the
    // walk accepts.
    for (int i = 0; i <= OxColladaNodeImport::kMaxDepth + 1; ++i)
        deep += "<node id=\"n" + QByteArray::number(i) + "\">";
    for (int i = 0; i <= OxColladaNodeImport::kMaxDepth + 1; ++i)
        deep += "</node>";
    // The first two files cannot be parsed and give CannotOpen. The deep one is well-formed, so it
    // is refused only later, during the import, and gives ImportFailed.
    const struct {
        const char* file;
        QByteArray text;
        unsigned result;
    } cases[] = {
        {"damaged.dae", documentText(translatedNode()).left(200), OxImporter::CannotOpen},
        {"notxml.dae", "\x01\x02 not a document", OxImporter::CannotOpen},
        {"deep.dae", documentText(deep), OxCOLLADAImporter::ImportFailed},
    };
    // A node that was there before the imports shows both that a failed read adds nothing and that
    // it removes nothing.
    auto* existing = new OxNode(QStringLiteral("existing"));
    oxScene->addNode(existing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        OxFileIO::takeReports();
        OxCOLLADAImporter importer;
        EXPECT_EQ(importer.read(writeFile(QLatin1String(c.file), c.text), OxFileIOSettings()), c.result);
        EXPECT_FALSE(OxFileIO::takeReports().isEmpty());
        EXPECT_EQ(oxScene->getNumNodes(), 1);
        EXPECT_EQ(oxScene->getNode(0), existing);
        EXPECT_TRUE(importer.state().createdObjects.empty());
    }
    OxCOLLADAImporter importer;
    EXPECT_EQ(importer.read(filePath(QStringLiteral("missing.dae")), OxFileIOSettings()), unsigned(OxImporter::CannotOpen));
}

// Damaged files through the import a user starts: each is refused with the
// parser's reason and where it stopped, and the scene stays as it was.
TEST_F(ColladaImporterTest, DamagedFilesAreRefusedWithTheParsersReasonAndTheSceneKept)
{
    const QByteArray whole = documentText(translatedNode());
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason; // a regular expression, after "is no readable COLLADA document: "
    } cases[] = {
        {"empty", "", "the document is empty\\."},
        {"NUL bytes", QByteArray(64, '\0'), "not well-formed \\(invalid token\\) \\(line 1, column 1\\)\\."},
        {"truncated at 25%", whole.left(whole.size() / 4), ".+ \\(line \\d+, column \\d+\\)\\."},
        {"truncated at 50%", whole.left(whole.size() / 2), ".+ \\(line \\d+, column \\d+\\)\\."},
        {"truncated at 75%", whole.left(whole.size() * 3 / 4), ".+ \\(line \\d+, column \\d+\\)\\."},
        {"rootless", "<?xml version=\"1.0\"?>\n", "no element found \\(line 2, column 1\\)\\."},
        {"another root", "<library/>", "the root element is <library>, not <COLLADA> \\(line 1, column 1\\)\\."},
    };
    auto* existing = new OxNode(QStringLiteral("existing"));
    oxScene->addNode(existing);
    OxImportMgr* manager = oxApp->getImportMgr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(QStringLiteral("damaged.dae"), c.bytes);
        EXPECT_EQ(manager->importFile(path), unsigned(OxImporter::CannotOpen));
        const QString error = manager->getLastError();
        // The path and the fixed text are escaped, because characters such as the dot would act as
        // a pattern. The reason stays a pattern, and the $ ties it to the end, so nothing more may
        // follow it in the message.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(path + " is no readable COLLADA document: ") + c.reason + "$")
                        .match(error)
                        .hasMatch())
            << error.toStdString();
        EXPECT_EQ(oxScene->getNumNodes(), 1);
        EXPECT_EQ(oxScene->getNode(0), existing);
    }
}

TEST_F(ColladaImporterTest, NamesAndPathsKeepEveryCharacter)
{
    // The literal is split in two because a hexadecimal escape takes in every hex digit that
    // follows: without the break, the "e" after \x9f would be read as part of the escape.
    const QString name = QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                           "e_\xe7\xb7\xb4\xe7\xbf\x92");
    const QByteArray nodes = "<node id=\"wide\" name=\"" + name.toUtf8() + "\"/>";
    // The file name holds characters outside ASCII too, so the path is tested along with the
    // node's name.
    ASSERT_EQ(importFile(writeFile(QString::fromUtf8("\xe5\x90\x8d\xe5\x89\x8d.dae"), documentText(nodes))), 0U);
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    EXPECT_EQ(oxScene->getNode(0)->getName(), name);
}

TEST_F(ColladaImporterTest, MatricesAreSplitIntoTheControls)
{
    const QByteArray nodes = "<node id=\"turned\"><rotate>1 0 0 90</rotate></node>"
                             "<node id=\"scaled\"><translate>4 0 0</translate><scale>2 3 4</scale></node>";
    ASSERT_EQ(importFile(writeFile(QStringLiteral("matrices.dae"), documentText(nodes))), 0U);
    ASSERT_TRUE(node("turned") && node("scaled"));
    // A quarter turn about x alone has to come back as 90 on x and 0 on y, not as another set of
    // angles for the same turn.
    EXPECT_NEAR(node("turned")->getXRotControl()->getValue(), 90.0, 1e-3);
    EXPECT_NEAR(node("turned")->getYRotControl()->getValue(), 0.0, 1e-3);
    EXPECT_EQ(node("turned")->getRotationOrder().getOrder(), OxRotationOrder::XYZ);
    EXPECT_NEAR(node("scaled")->getXPosControl()->getValue(), 4.0, 1e-4);
    EXPECT_NEAR(node("scaled")->getYScaleControl()->getValue(), 3.0, 1e-4);
    EXPECT_NEAR(node("scaled")->getZScaleControl()->getValue(), 4.0, 1e-4);
}

TEST_F(ColladaImporterTest, RotationOrdersComeFromTheRig)
{
    for (const int order : {0, 5}) {
        SCOPED_TRACE(order);
        MemoryDocument document;
        CioSmartPtr<ICioPoserRig> rig;
        ASSERT_EQ(document.root->GetOrCreatePoserRig(rig.Slot()), unsigned(CIO_OK));
        document.root->SetRotationOrder(order);
        MemoryImport import(document.document);
        OxNode* made = import.importTree(document.root);
        ASSERT_TRUE(made);
        // Compares the document's number directly with the enum value, so both have to use the
        // same numbering.
        EXPECT_EQ(int(made->getRotationOrder().getOrder()), order);
    }
}

TEST_F(ColladaImporterTest, LightsCamerasZonesAndNames)
{
    const QByteArray libraries = "<library_lights><light id=\"glow\"><technique_common><ambient><color>1 1 1</color>"
                                 "</ambient></technique_common></light></library_lights>"
                                 "<library_cameras><camera id=\"eye\"><optics><technique_common><perspective>"
                                 "<yfov>40</yfov><znear>1</znear><zfar>100</zfar></perspective></technique_common>"
                                 "</optics></camera></library_cameras>";
    const QByteArray nodes = "<node id=\"ambient\" name=\"ambient\"><instance_light url=\"#glow\"/></node>"
                             "<node id=\"camera\" name=\"camera\"><instance_camera url=\"#eye\"/></node>"
                             "<node id=\"idonly\"/>"
                             "<node id=\"lost\" name=\"lost\"><instance_light url=\"#nowhere\"/></node>";
    ASSERT_EQ(importFile(writeFile(QStringLiteral("kinds.dae"), documentText(nodes, defaultAsset() + libraries))), 0U);
    // The scene has no ambient colour: the light's node stays, as a plain node.
    ASSERT_TRUE(node("ambient"));
    // Compares the exact class name, since a cast to OxNode would also succeed for a class derived
    // from it.
    EXPECT_STREQ(node("ambient")->metaObject()->className(), "OxNode");
    auto* camera = qobject_cast<OxBasicCamera*>(node("camera"));
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->getType(), int(OxCamera::Perspective));
    // The file gives the angle in degrees and the camera returns radians: 40 degrees are about
    // 0.698.
    EXPECT_NEAR(camera->getFieldOfView(), qDegreesToRadians(40.0f), 1e-4);
    EXPECT_FLOAT_EQ(camera->getFarPlane(), 100.0f);
    EXPECT_TRUE(node("idonly"));
    // A light instance whose light is missing makes a plain node.
    ASSERT_TRUE(node("lost"));
    EXPECT_STREQ(node("lost")->metaObject()->className(), "OxNode");

    MemoryDocument document;
    document.root->SetDeformerZone();
    MemoryImport import(document.document);
    auto* zone = qobject_cast<OxWarpenZone*>(import.importTree(document.root));
    ASSERT_TRUE(zone);
    // The document marks the node as a zone and sets nothing else, so its spline has to equal that
    // of a default-constructed zone. The point counts are compared first, because the loop reads
    // both splines by the same index.
    const OxWarpenZone standard;
    ASSERT_EQ(zone->getSpline().getNumPoints(), standard.getSpline().getNumPoints());
    for (int i = 0; i < standard.getSpline().getNumPoints(); ++i)
        EXPECT_EQ(zone->getSpline().getY(i), standard.getSpline().getY(i));
}

// A node met again is handed back as it was: neither set up nor walked again.
TEST_F(ColladaImporterTest, ANodeMetTwiceIsImportedOnce)
{
    MemoryDocument document;
    CioSmartPtr<ICioNode> child = document.child(document.root, "child");
    MemoryImport import(document.document);
    OxNode* first = import.importTree(document.root);
    ASSERT_TRUE(first);
    // The new name serves as a marker: setting the node up a second time would replace it with the
    // document's name.
    first->setName(QStringLiteral("renamed"));
    EXPECT_EQ(import.importTree(document.root), first);
    EXPECT_EQ(first->getName(), QStringLiteral("renamed"));
    EXPECT_EQ(first->getNumNodeChildren(), 1);
    // Root and child make two created objects. Walking the tree again would raise this number or
    // give the root a second child.
    EXPECT_EQ(import.state.createdObjects.size(), 2U);
    // The child was already made during the walk from the root, so asking for it directly has to
    // return that same object.
    EXPECT_EQ(import.importTree(child), import.state.findImportedNode(child));
}

} // namespace
