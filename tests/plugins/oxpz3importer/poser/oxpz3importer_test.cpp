/*
 * Checks the importer from the choice of a file by its extension to the scene, undo history and
 * log that a read leaves behind. Tests write Poser text into a test folder, read it and inspect
 * the global scene, so a geometry file and the queued answers to questions have to be in place
 * before the read starts. Plain and compressed figures go through the same set of expectations,
 * which keeps the two paths equal. Failure tests record the scene first and compare it afterwards.
 * Two tests go through the application's import manager instead of calling the importer directly.
 */
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxdistantlight.h"
#include "oxgeomsourcefiledata.h"
#include "oximportmgr.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxpolyshape.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxreaderfailures.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// Declared by hand with C linkage, so the name has to match the plugin's entry point or the test
// does not link. The tests that use the import manager register the plugin through it.
extern "C" OxPlugin* getPluginDefinition();

namespace {

// Adds to the shared importer fixture one imported figure and the checks on it. A test calls
// importFigure first and expectTestFigure after it.
class OxPz3ImporterTest : public oxpz3test::ImporterTest {
protected:
    // Null while no figure has been imported, so a check on the result fails cleanly before any
    // bone is looked up.
    OxBone* bone(const char* name) const { return m_figure ? m_figure->findBone(QString::fromLatin1(name)) : nullptr; }

    // The ASSERT macros return from this helper only, not from the test that called it. After a
    // failed read m_figure is still null and the caller runs on, which is why expectTestFigure
    // begins by testing the pointer.
    void importFigure(const QString& path)
    {
        ASSERT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();
        ASSERT_EQ(oxScene->getNumSkeletons(), 1);
        m_figure = oxScene->getSkeleton(0);
    }

    void expectTestFigure()
    {
        ASSERT_TRUE(m_figure);
        EXPECT_EQ(m_figure->getName(), QStringLiteral("fig_14"));
        EXPECT_EQ(m_figure->getLabel(), QStringLiteral("Walker"));
        // Pairs of bone and parent; a null parent means that the bone hangs directly under the
        // figure, as hip does.
        const char* const parents[][2] = {{"hip", nullptr},  {"abdomen", "hip"}, {"chest", "abdomen"},
                                          {"head", "chest"}, {"lArm", "chest"},  {"rArm", "chest"}};
        for (const auto& pair : parents) {
            OxBone* part = bone(pair[0]);
            ASSERT_TRUE(part) << pair[0];
            OxNode* expected = pair[1] ? static_cast<OxNode*>(bone(pair[1])) : m_figure;
            EXPECT_EQ(part->getNodeParent(), expected) << pair[0];
        }
        QList<OxBone*> bones;
        m_figure->getAllBones(bones);
        // Six is the number of rows in the parents table. The loop proves that those bones exist,
        // and this count proves that no others were made.
        EXPECT_EQ(bones.size(), 6);
        EXPECT_EQ(bone("abdomen")->getLabel(), QStringLiteral("Abdomen"));

        // Poser units are 243.84 cm.
        const OxVec3 origin = bone("lArm")->getOrigin();
        // An origin of 0.1, 0.4 in the file's units becomes 24.384, 97.536 in the scene. The
        // factor is written out so that the expected float is rounded like the product.
        EXPECT_FLOAT_EQ(origin.x, 0.1f * 243.84f);
        EXPECT_FLOAT_EQ(origin.y, 0.4f * 243.84f);
        EXPECT_FLOAT_EQ(bone("head")->getEndPoint().y, 0.5f * 243.84f);
        // The two offsets are opposite: A carries the origin's 24.384 in y and B carries -24.384.
        // A change to one without the other would shift the bone.
        EXPECT_FLOAT_EQ(bone("hip")->getOffsetA().y, 0.1f * 243.84f);
        EXPECT_FLOAT_EQ(bone("hip")->getOffsetB().y, -0.1f * 243.84f);

        // One shape per body part, cut from the figure geometry; materials shared by name.
        OxShape* chest = bone("chest")->getObject()->getShape(0);
        auto* head = qobject_cast<OxPolyShape*>(bone("head")->getObject()->getShape(0));
        ASSERT_TRUE(head && head->getPolyMesh());
        // The head's mesh holds only its own four vertices, not those of the whole figure file.
        EXPECT_EQ(head->getPolyMesh()->getNumVertices(), 4);
        EXPECT_EQ(head->getLabel(), QStringLiteral("head"));
        // This data item records which group of the geometry file the shape was cut from, here the
        // group with the bone's name.
        auto* data = qobject_cast<OxGeomSourceFileData*>(head->findDataItem(QStringLiteral("GeomSourceFileData")));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->getGroup(), QStringLiteral("head"));
        // Compares pointers, so equal copies of the material would fail. Two null results would
        // compare equal too, so the next line checks that the material exists.
        EXPECT_EQ(chest->findMaterial(QStringLiteral("Skin")), head->findMaterial(QStringLiteral("Skin")));
        EXPECT_TRUE(head->findMaterial(QStringLiteral("Skin")));
        EXPECT_TRUE(m_figure->findDataItem(QStringLiteral("SourceFileData")));
    }

    // Not owned here: it points into the scene and is valid only while the scene keeps that
    // skeleton.
    OxSkeleton* m_figure = nullptr;
};

TEST_F(OxPz3ImporterTest, AcceptsThePoserExtensionsExactly)
{
    // Whatever the importer lists it must also accept. The fixed positions checked below pin the
    // list itself, since this loop would also pass on an empty one.
    for (int i = 0; i < m_importer.getExtensionCount(); ++i)
        EXPECT_TRUE(m_importer.acceptsFile(QStringLiteral("/a/b.") + m_importer.getExtension(i)));
    EXPECT_EQ(m_importer.getExtension(0), QStringLiteral("pz3"));
    EXPECT_EQ(m_importer.getExtension(17), QStringLiteral("hrz"));
    // An index past the last extension gives an empty string instead of failing; index 17 is the
    // last one in use.
    EXPECT_TRUE(m_importer.getExtension(18).isEmpty());
    // The match is case sensitive at this level, so the upper-case form of a listed extension is
    // refused.
    EXPECT_FALSE(m_importer.acceptsFile(QStringLiteral("b.PZ3")));
    EXPECT_FALSE(m_importer.acceptsFile(QStringLiteral("b.obj")));
}

TEST_F(OxPz3ImporterTest, FindsKindCompressionAndContentFolderFromThePath)
{
    // A compressed extension shares the kind of its plain form, and 9 is the answer for an
    // extension that belongs to no kind. The numbers are checked literally, so reordering the
    // kinds breaks this test.
    EXPECT_EQ(OxPZ3Importer::fileKindOf(QStringLiteral("pzz")), 0);
    EXPECT_EQ(OxPZ3Importer::fileKindOf(QStringLiteral("cr2")), 1);
    EXPECT_EQ(OxPZ3Importer::fileKindOf(QStringLiteral("p2z")), 4);
    EXPECT_EQ(OxPZ3Importer::fileKindOf(QStringLiteral("hdz")), 8);
    EXPECT_EQ(OxPZ3Importer::fileKindOf(QStringLiteral("txt")), 9);
    EXPECT_TRUE(OxPZ3Importer::isCompressedExtension(QStringLiteral("abz")));
    EXPECT_FALSE(OxPZ3Importer::isCompressedExtension(QStringLiteral("cr2")));
    // The content folder is the part of the path before a folder called runtime in any letter
    // case. Without such a folder, or with nothing in front of it as in /runtime/x.cr2, the result
    // is empty.
    EXPECT_EQ(OxPZ3Importer::contentFolderOf(QStringLiteral("/c/Poser/RUNTIME/x.cr2")), QStringLiteral("/c/Poser"));
    EXPECT_TRUE(OxPZ3Importer::contentFolderOf(QStringLiteral("/lib/x.cr2")).isEmpty());
    EXPECT_TRUE(OxPZ3Importer::contentFolderOf(QStringLiteral("/runtime/x.cr2")).isEmpty());
}

TEST_F(OxPz3ImporterTest, ImportsTheTestFigure)
{
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    importFigure(m_folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), oxtest::poserFigureCr2()));
    expectTestFigure();
    // Loading a figure leaves no undo entry.
    EXPECT_FALSE(oxUndoStack->canUndo());
}

TEST_F(OxPz3ImporterTest, ImportsTheCompressedFigureTheSame)
{
    // The figure text is the same as in the plain test, but only fig.obz exists here, so the
    // geometry must be found under its compressed name.
    m_folder.writeGzip(QStringLiteral("Runtime/Geometries/test/fig.obz"), oxtest::poserFigureObj());
    importFigure(m_folder.writeGzip(QStringLiteral("Runtime/Libraries/Character/Walker.crz"), oxtest::poserFigureCr2()));
    expectTestFigure();
}

TEST_F(OxPz3ImporterTest, EmptiesItsCollectionsOnEveryRead)
{
    // A parent recorded by one read must not be applied again by the next.
    const QByteArray first = "prop box\n{\n}\nprop ball\n{\nsmartparent box\n}\n";
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Props/one.pp2"), first)), 0u);
    OxNode* ball = oxScene->findNode(QStringLiteral("ball"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->getNodeParent(), oxScene->findNode(QStringLiteral("box")));
    // Detaches ball by hand. If the importer still held the record "ball goes under box", the
    // second read would attach it again and the last check would see a parent.
    ball->getNodeParent()->removeNodeChild(ball);

    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Props/two.pp2"), "prop cone\n{\n}\n")),
              0u);
    EXPECT_FALSE(ball->getNodeParent());
}

TEST_F(OxPz3ImporterTest, SceneFilesReplaceLightsAndCameras)
{
    // The light that the scene file has to displace; were it kept, the count below would be 2.
    oxScene->addNode(new OxDistantLight(QStringLiteral("old")));
    // The name is the rest of the line, including the space, so the node is called "Light 1".
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("s.pz3"), "light Light 1\n{\noff\n}\n")), 0u);
    ASSERT_EQ(oxScene->getNumLights(), 1);
    EXPECT_EQ(oxScene->getLight(0)->objectName(), QStringLiteral("Light 1"));
    EXPECT_TRUE(oxScene->getLight(0)->isVisible()) << "off leaves a light visible";
}

TEST_F(OxPz3ImporterTest, ATruncatedFileFailsAndLeavesTheSceneAsItWas)
{
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QByteArray figure = oxtest::poserFigureCr2();
    const QByteArray scene = "{\nversion\n{\nnumber 4.01\n}\nprop box\n{\n}\ncamera Main Camera\n{\n}\n}\n";
    struct Case {
        const char* file;
        QByteArray text;
        // Counts bytes as they lie on disk: for a compressed case that is the gzip stream, not the
        // text inside it.
        int keep; // bytes of the file kept
        bool compressed;
        const char* message;
    };
    const Case cases[] = {
        {"Runtime/Libraries/Character/Cut.cr2", figure, int(figure.size()) * 2 / 3, false, "Unexpected end of file: "},
        {"Runtime/Libraries/Character/Cut.crz", figure, 300, true, ""},
        {"Runtime/Libraries/Scene/Cut.pz3", scene, int(scene.size()) - 3, false,
         "Unexpected end of file: 1 blocks not closed, the last opened on line 1"},
    };
    // The open scene, which every failed read must leave as it was.
    oxScene->addNode(new OxDistantLight(QStringLiteral("old light")));
    oxScene->addNode(new OxCamera(QStringLiteral("old camera")));
    auto* keep = new OxNode(QStringLiteral("keep"));
    oxScene->addNode(keep);
    oxScene->selectNode(keep);
    // Holds the node pointers in order. A failed read that removed a node and put back an equal
    // one, or changed the order, would be noticed.
    const QList<OxNode*> nodes = oxScene->getNodeList();
    // Building the scene may have left undo steps; they are dropped so that canUndo speaks of the
    // reads alone.
    oxUndoStack->clear();
    for (const Case& c : cases) {
        const QString path = c.compressed ? m_folder.writeGzip(QString::fromLatin1(c.file), c.text, c.keep)
                                          : m_folder.write(QString::fromLatin1(c.file), c.text.left(c.keep));
        EXPECT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadFailed) << c.file;
        EXPECT_TRUE(oxpz3test::takeLog().contains(QString::fromLatin1(c.message))) << c.file;
        EXPECT_EQ(oxScene->getNodeList(), nodes) << c.file;
        EXPECT_EQ(oxScene->getNumSelectedNodes(), 1) << c.file;
        EXPECT_EQ(oxScene->getPrimarySelection(), keep) << c.file;
        EXPECT_FALSE(oxUndoStack->canUndo()) << c.file;
    }
}

TEST_F(OxPz3ImporterTest, ATruncatedLightFileKeepsTheLightsItWouldReplace)
{
    oxScene->addNode(new OxDistantLight(QStringLiteral("old light")));
    oxScene->addNode(new OxCamera(QStringLiteral("old camera")));
    oxUndoStack->clear();
    // Losing the last 3 bytes takes the brace of Light 2 away while Light 1 is complete. A
    // finished light must not replace the old one if the file fails later.
    const QByteArray lights = "light Light 1\n{\nlightType 1\n}\nlight Light 2\n{\nlightType 0\n}\n";
    const QString path = m_folder.write(QStringLiteral("Runtime/Libraries/Light/Cut.lt2"), lights.left(lights.size() - 3));
    EXPECT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadFailed);
    EXPECT_TRUE(oxpz3test::takeLog().contains(QStringLiteral("Unexpected end of file: 1 blocks not closed")));
    ASSERT_EQ(oxScene->getNumLights(), 1);
    EXPECT_EQ(oxScene->getLight(0)->objectName(), QStringLiteral("old light"));
    EXPECT_EQ(oxScene->getNumNodes(), 2);
    EXPECT_FALSE(oxUndoStack->canUndo());
}

TEST_F(OxPz3ImporterTest, PoseFilesNeedATargetAndAreOneUndoStep)
{
    const QString pose = m_folder.write(QStringLiteral("Walk.pz2"), "{\nactor BODY\n{\nhidden 1\n}\n}\n");
    // No figure has been selected here, so the importer asks for a target. Cancelling that
    // question still returns ReadOk, unlike the question for hand files, which returns
    // ReadCancelled.
    OxQuestions::queueCancel();
    EXPECT_EQ(oxpz3test::importFile(m_importer, pose), OxPZ3Importer::ReadOk);
    EXPECT_FALSE(oxUndoStack->canUndo()) << "a cancelled chooser reads nothing";

    oxScene->addNode(new OxSkeleton(QStringLiteral("fig")));
    // The primary selection serves as the target, so no answer has to be queued for the second
    // read.
    oxScene->setPrimarySelection(oxScene->findNode(QStringLiteral("fig")));
    // Removes what the set-up itself may have recorded, so the caption below can come only from
    // the pose.
    oxUndoStack->clear();
    EXPECT_EQ(oxpz3test::importFile(m_importer, pose), OxPZ3Importer::ReadOk);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("\"Walk.pz2\""));
}

TEST_F(OxPz3ImporterTest, HandFilesAskForTheHand)
{
    oxScene->addNode(new OxSkeleton(QStringLiteral("fig")));
    oxScene->setPrimarySelection(oxScene->findNode(QStringLiteral("fig")));
    const QString hand = m_folder.write(QStringLiteral("Fist.hd2"), "{\n}\n");
    // Answers are queued ahead because the question comes up inside the read. Each of the three
    // reads asks again, so each needs its own answer.
    OxQuestions::queueChoice(2); // "&Cancel"
    EXPECT_EQ(oxpz3test::importFile(m_importer, hand), OxPZ3Importer::ReadCancelled);
    OxQuestions::queueCancel(); // Escape
    EXPECT_EQ(oxpz3test::importFile(m_importer, hand), OxPZ3Importer::ReadCancelled);
    OxQuestions::queueChoice(1); // "Left"
    EXPECT_EQ(oxpz3test::importFile(m_importer, hand), OxPZ3Importer::ReadOk);
}

// A path that does not exist has its own result code, separate from ReadFailed, and adds no node.
TEST_F(OxPz3ImporterTest, AMissingFileCannotBeOpened)
{
    EXPECT_EQ(oxpz3test::importFile(m_importer, m_folder.path() + QStringLiteral("/none.cr2")), OxPZ3Importer::CannotOpen);
    EXPECT_EQ(oxScene->getNumNodes(), 0);
}

// Files of another kind, or with nothing in them, fail through the import
// manager with a message naming the file, and leave the scene and the undo
// history as they were; the status line does not stay on "Importing".
TEST_F(OxPz3ImporterTest, FilesOfTheWrongKindFailAndChangeNothing)
{
    // The manager can pick this importer only once the plugin is registered; the other tests use
    // m_importer directly and do without.
    oxtest::registerPlugin(getPluginDefinition());
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    QRandomGenerator random(19);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    struct Case {
        const char* file;
        QByteArray content;
        const char* reason;
    };
    const Case cases[] = {
        {"Runtime/Libraries/Character/notes.cr2", "These are my notes.\nNothing to see here.\n", "is not a Poser file"},
        {"Runtime/Libraries/Character/empty.cr2", "", "is not a Poser file"},
        {"scene.pz3", "Just { some } text\n", "is not a Poser file"},
        {"noise.cr2", noise, ""},
        {"noise.obj", noise, ""},
        {"empty.obj", "", "is not an OBJ file"},
    };
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    // A good figure is imported first, so that "nothing changed" is tested on a scene with
    // contents.
    importFigure(m_folder.write(QStringLiteral("Runtime/Libraries/Character/test/fig.cr2"), oxtest::poserFigureCr2()));
    const int nodes = oxScene->getNumNodes();
    const int steps = oxUndoStack->count();
    QString status;
    // The lambda writes to a local variable but is tied to oxApp, which outlives this test, so the
    // connection has to be cut before the function returns.
    QObject::connect(oxApp, &OxApp::statusLineChanged, oxApp, [&status](const QString& text) { status = text; });
    for (const Case& c : cases) {
        const QString path = m_folder.write(QString::fromLatin1(c.file), c.content);
        const QString name = QFileInfo(path).fileName();
        // The manager returns 0 for success, so any other value counts as a refusal.
        EXPECT_NE(oxApp->getImportMgr()->importFile(path), 0u) << c.file;
        const QString error = oxApp->getImportMgr()->getLastError();
        EXPECT_TRUE(error.contains(name)) << c.file << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.file << ": " << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("Ox"))) << "no class names: " << error.toStdString();
        EXPECT_FALSE(status.startsWith(QLatin1String("Importing"))) << c.file << ": " << status.toStdString();
        EXPECT_EQ(oxScene->getNumNodes(), nodes) << c.file;
        EXPECT_EQ(oxUndoStack->count(), steps) << c.file;
    }
    // Without this, a later status message would write into the string that died with this test.
    QObject::disconnect(oxApp, &OxApp::statusLineChanged, oxApp, nullptr);
}

// An import through the import manager leaves one line naming it in the log.
TEST_F(OxPz3ImporterTest, AnImportIsWrittenToTheLogOnce)
{
    oxtest::registerPlugin(getPluginDefinition());
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QString path = m_folder.write(QStringLiteral("Runtime/Libraries/Character/test/once.cr2"), oxtest::poserFigureCr2());
    // The log may already hold such a line, so only the growth in the count is checked: 0 before
    // and 1 after passes, and so does 1 before and 2 after.
    const int before = oxtest::readLog().count(QStringLiteral("Importing once.cr2"));
    ASSERT_EQ(oxApp->getImportMgr()->importFile(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Importing once.cr2")) - before, 1)
        << oxtest::readLog().right(600).toStdString();
}

TEST_F(OxPz3ImporterTest, RefusesFilesItCannotRead)
{
    // The parser skips what it does not know: an empty file or one of another
    // format imports nothing.
    expectReaderRefusesBadFiles(
        [this](const QString& path) {
            // Turns the result code into text for the helper: empty for a read that ended in
            // ReadOk, otherwise the log. The node count is checked for each path passed in, so a
            // file that is accepted still may not add anything.
            const unsigned result = oxpz3test::importFile(m_importer, path);
            EXPECT_EQ(oxScene->getNumNodes(), 0);
            return result == OxPZ3Importer::ReadOk ? QString() : oxpz3test::takeLog();
        },
        QStringLiteral("cr2"), {OxBadFile::Missing, OxBadFile::Unreadable});
}

} // namespace
