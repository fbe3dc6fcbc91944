/*
 * Runs the FBX exporter through its write path: tests set options, queue the answer to the options
 * dialog, write into a temporary folder, then read the file back or check the result code, the
 * printed text and the stored settings. The scene, the question queue, the kit hooks and the
 * stored FileBinary value are shared by the whole process, so the fixture puts them into a known
 * state before a test. An answer has to be queued before write() is called, because the dialog is
 * asked for during that call.
 */
#include "fbxexportfixture.h"

#include "fbxtreequery.h"
#include "kfbxscene.h"
#include "kfbxtesthooks.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxdistantlight.h"
#include "oxexportmgr.h"
#include "oxfileiosettings.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "smalldisk.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Exports through write() with a queued answer for the options dialog.
class FbxWriteFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        KFbxTestHooks::reset();
        // A known stored value lets a test tell a save from no save. storedBinary() gives -1 if
        // the key is missing, which matches neither choice.
        OxAppSettings(QStringLiteral("OxFbxExport")).setIntValue(QStringLiteral("FileBinary"), 1);
        exporter = std::make_unique<LuExportAliasFbx>();
        options().resetDefaults();
    }
    void TearDown() override
    {
        KFbxTestHooks::reset();
        OxQuestions::reset();
        oxScene->clear();
    }
    LuExportOptions& options() { return *exporter->getExportOptions(); }
    // The answer is queued first because write() asks for it before it returns. No settings are
    // passed, so the values set through options() are the ones that count.
    unsigned accepted(const QString& path)
    {
        OxQuestions::queueDialogResult(QDialog::Accepted);
        return exporter->write(path, nullptr);
    }
    static int storedBinary()
    {
        return OxAppSettings(QStringLiteral("OxFbxExport")).getIntValue(QStringLiteral("FileBinary"), -1);
    }
    static const FbxRecord* model(const FbxTreeQuery& query, const char* name)
    {
        return query.object("Model", "Model", QString::fromLatin1(name));
    }

    // QTemporaryDir removes the folder when the fixture is destroyed. Each test starts with an
    // empty one, so a check that a file does not exist cannot meet the output of another test.
    QTemporaryDir folder;
    std::unique_ptr<LuExportAliasFbx> exporter;
};

TEST_F(FbxWriteFlow, theWriterFollowsTheBinaryChoiceAndTheExtensionsCase)
{
    const struct {
        const char* file;
        int binaryOption;
        int embed;
        bool binaryFile;
        // The choice left in the options and in the stored settings after the write. It can differ
        // from binaryFile: upper.FBX gives a binary file while the choice stays 0.
        int savedBinary;
    } cases[] = {
        {"scene.fbx", 1, 0, true, 1},
        {"scene-ascii.fbx", 0, 0, false, 0},
        // No writer's description holds "FBX": the kit's first writer (binary) takes it.
        {"upper.FBX", 0, 0, true, 0},
        // Embedded images need the binary form, which is then kept.
        {"embedded.fbx", 0, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // One exporter serves all the cases, and write() changes its options: upper.FBX empties
        // the version and embedded.fbx turns binary from 0 to 1. Each round therefore sets all
        // three again.
        options().setFileBinary(c.binaryOption);
        options().setFileEmbedTex(c.embed);
        options().setFileVersion(QStringLiteral("FBX 7.3"));
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        ASSERT_EQ(accepted(path), 0u);
        bool binary = false;
        const FbxRecord document = FbxExportFiles::read(path, &binary);
        EXPECT_EQ(binary, c.binaryFile);
        EXPECT_EQ(storedBinary(), c.savedBinary);
        EXPECT_EQ(options().getFileBinary(), c.savedBinary);
        // The version box is empty for "FBX": the chosen version is then none.
        const bool upper = QString::fromLatin1(c.file).endsWith(QLatin1String("FBX"));
        EXPECT_EQ(options().getFileVersion(), upper ? QString() : QStringLiteral("FBX 7.3"));
        EXPECT_EQ(OxAppSettings(QStringLiteral("OxFbxExport")).getStringValue(QStringLiteral("FileVersion"), QStringLiteral("?")),
                  options().getFileVersion());
        // The mask asks for two bits only, both of them set; the other component bits may hold any
        // value.
        EXPECT_EQ(options().getFigureComponents() & 0x30u, 0x30u);
        const FbxRecord* header = document.child("FBXHeaderExtension");
        ASSERT_TRUE(header);
        EXPECT_TRUE(header->child("SceneInfo"));
    }
}

TEST_F(FbxWriteFlow, aRejectedOrUnansweredDialogWritesAndSavesNothing)
{
    // This differs from the 1 that SetUp() stored, so finding 1 in the settings at the end of the
    // dialog cases shows that neither write saved its options.
    options().setFileBinary(0);
    OxQuestions::queueDialogResult(QDialog::Rejected);
    const QString rejected = folder.filePath(QStringLiteral("rejected.fbx"));
    EXPECT_EQ(exporter->write(rejected, nullptr), unsigned(OxExporter::WriteCancelled));
    EXPECT_FALSE(QFile::exists(rejected));
    // No answer is queued for this write. An unattended dialog then counts as a cancel, with the
    // same result code as a rejected one.
    OxQuestions::setUnattended(true);
    const QString unattended = folder.filePath(QStringLiteral("unattended.fbx"));
    EXPECT_EQ(exporter->write(unattended, nullptr), unsigned(OxExporter::WriteCancelled));
    OxQuestions::setUnattended(false);
    EXPECT_FALSE(QFile::exists(unattended));
    EXPECT_FALSE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_EQ(storedBinary(), 1);
    EXPECT_FALSE(exporter->getScene());

    // Options that say "RunSilent" are taken as they are, without a dialog.
    OxQuestions::reset();
    OxFileIOSettings silent;
    exporter->getOptions(silent, false);
    // The two keys are set after getOptions() has worked on the same settings, so that it cannot
    // replace them.
    silent.setIntValue(QStringLiteral("RunSilent"), 1);
    silent.setIntValue(QStringLiteral("FileBinary"), 0);
    const QString quiet = folder.filePath(QStringLiteral("quiet.fbx"));
    EXPECT_EQ(exporter->write(quiet, &silent), 0u);
    OxQuestions::setUnattended(false);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    QFile written(quiet);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An ASCII FBX file opens with a comment line and a binary one does not, so the first bytes
    // are enough to tell which form was written.
    EXPECT_TRUE(written.readAll().startsWith("; FBX"));
}

// Through the export manager as File > Export... runs it: a write that fails
// says why, and a cancelled dialog is a cancel, not a failure.
TEST_F(FbxWriteFlow, theExportManagerReportsTheReasonOfAFailureAndACancelAsSuch)
{
    SmallDisk disk(64);
    // The file put here has content of its own, so that the check after the loop can show that a
    // write failing for lack of space leaves the old bytes in place. An empty path stands for a
    // disk that is not available, and the loop skips that case.
    const QString full = disk.available() ? disk.putAndFill(QStringLiteral("full.fbx"), "old file", 0) : QString();
    SmallDisk readOnly(64, true);
    const QString refused = readOnly.available() ? readOnly.filePath(QStringLiteral("scene.fbx")) : QString();
    const struct {
        const char* name;
        QString path;
        int answer;
        unsigned result;
        QString reason;
    } cases[] = {
        {"missing folder", folder.filePath(QStringLiteral("gone/scene.fbx")), QDialog::Accepted, 1,
         QStringLiteral("the folder %1 does not exist").arg(folder.filePath(QStringLiteral("gone")))},
        {"no permission", refused, QDialog::Accepted, 1,
         QStringLiteral("no permission to write in the folder %1").arg(QFileInfo(refused).absolutePath())},
        {"full disk", full, QDialog::Accepted, 1, QStringLiteral("not enough space on the disk")},
        {"cancelled", folder.filePath(QStringLiteral("cancelled.fbx")), QDialog::Rejected, OxExporter::WriteCancelled,
         QStringLiteral("was cancelled")},
    };
    OxExportMgr* manager = oxApp->getExportMgr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.isEmpty())
            continue; // no small disk can be mounted here
        options().setFileBinary(1);
        // Each case starts from a fresh question state, so an answer that one case leaves unused
        // cannot reach the next.
        OxQuestions::reset();
        OxQuestions::queueDialogResult(c.answer);
        testing::internal::CaptureStdout();
        EXPECT_EQ(manager->exportWith(*exporter, c.path, false), c.result);
        // Nothing but a failure's own lines reaches the standard output.
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("FBX version number"), std::string::npos) << printed;
        EXPECT_TRUE(manager->getLastError().contains(c.reason)) << manager->getLastError().toStdString();
        // The reason has to be given in words; a message that falls back on an error code fails
        // here even if it also holds the expected text.
        EXPECT_FALSE(manager->getLastError().contains(QStringLiteral("code"))) << manager->getLastError().toStdString();
        if (c.result == OxExporter::WriteCancelled)
            EXPECT_FALSE(QFile::exists(c.path));
    }
    if (!full.isEmpty())
        EXPECT_EQ(SmallDisk::contents(full), QByteArray("old file"));
}

TEST_F(FbxWriteFlow, theRootNodeTheDocumentAndTheSelection)
{
    auto* sun = new OxDistantLight(QStringLiteral("Sun"));
    sun->setLabel(QStringLiteral("Sun"));
    oxScene->addNode(sun);
    // The light is the scene's only node and is left unselected. With selectedOnly at 1 there is
    // then nothing to export, and the file holds the root model alone.
    oxScene->selectNode(sun, false);
    const struct {
        int format;
        int selectedOnly;
        const char* file;
        bool sunThere;
        double rotation[3];
    } cases[] = {
        {0, 0, "standard.fbx", true, {0, 0, 0}},
        {1, 0, "turned.fbx", true, {-90, 90, 0}},
        {0, 1, "nothing-selected.fbx", false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        options().setFileFormat(c.format);
        options().setFileNodeSelOnly(c.selectedOnly);
        options().setFileBinary(0);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        ASSERT_EQ(accepted(path), 0u);
        const FbxRecord document = FbxExportFiles::read(path);
        const FbxTreeQuery query(document);
        const FbxRecord* root = model(query, "Fbx_Root");
        ASSERT_TRUE(root);
        // An unturned root may leave its rotation out.
        const auto r = FbxTreeQuery::property(*root, "Lcl Rotation");
        // The list has three numbers, or none when the property is left out. With none, the loop
        // below compares nothing, so the check on the format after it makes sure that a turned
        // root cannot pass by leaving its rotation out.
        ASSERT_EQ(r.size(), FbxTreeQuery::hasProperty(*root, "Lcl Rotation") ? 3u : 0u);
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_DOUBLE_EQ(FbxTreeQuery::number(r[i]), c.rotation[i]);
        EXPECT_TRUE(c.format == 0 || r.size() == 3u);
        // The root counts as a model but has no node attribute. With the light there are 2 models
        // and 1 attribute, without it 1 and 0.
        EXPECT_EQ(query.objects("Model").size(), c.sunThere ? 2 : 1);
        EXPECT_EQ(query.objects("NodeAttribute").size(), c.sunThere ? 1 : 0);
        const FbxRecord* meta = document.child("FBXHeaderExtension")->child("SceneInfo")->child("MetaData");
        ASSERT_TRUE(meta);
        EXPECT_EQ(std::get<QByteArray>(meta->child("Title")->values[0]), QByteArray("Nuvora Scene"));
        EXPECT_EQ(std::get<QByteArray>(meta->child("Author")->values[0]), QByteArray("Nuvora export plugin"));
        EXPECT_EQ(std::get<QByteArray>(meta->child("Revision")->values[0]), QByteArray("rev. 1.1"));
        EXPECT_TRUE(std::get<QByteArray>(meta->child("Comment")->values[0]).isEmpty());
    }
}

TEST_F(FbxWriteFlow, aWithoutAnimationsNoTakeIsMade)
{
    // The two values used in this test differ only in the bit 0x10000, so that bit alone decides
    // whether beginScene() makes a take.
    options().setSceneComponents(0x1);
    exporter->beginScene();
    EXPECT_TRUE(exporter->getTakeName().isEmpty());
    EXPECT_TRUE(exporter->getScene()->getTakeNames().isEmpty());
    options().setSceneComponents(0x10001);
    exporter->beginScene();
    EXPECT_EQ(exporter->getScene()->getTakeNames(), QStringList(QStringLiteral("Scene Anim")));
    exporter->endScene();
}

TEST_F(FbxWriteFlow, kitFailuresArePrintedAndGiveOne)
{
    const QString path = folder.filePath(QStringLiteral("failing.fbx"));
    options().setFileBinary(0);
    // This failure comes after the options are saved but before a file exists: the stored value
    // has gone from 1 to 0 while the path is still missing.
    KFbxTestHooks::setInitializeFails(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(accepted(path), 1u);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Call to KFbxExporter::Initialize() failed.\nError returned: "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("FBX version number"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(storedBinary(), 0);
    KFbxTestHooks::reset();

    KFbxTestHooks::setManagerCreationFails(true);
    // The fixture's exporter has already been through a write that got as far as Initialize(). A
    // new one meets the failing manager creation on its first write.
    LuExportAliasFbx fresh;
    testing::internal::CaptureStdout();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(fresh.write(path, nullptr), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to create the FBX SDK manager\n");
    EXPECT_FALSE(QFile::exists(path));
    // The answer is still in the queue, which shows that the exporter gave up before it asked for
    // the dialog.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 1);
    KFbxTestHooks::reset();

    // The answer left over from above is still queued and accepted() adds another; both accept, so
    // it does not matter which one is taken. The exporter that failed earlier has to work again
    // once the hooks are reset, and print nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(accepted(path), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FbxWriteFlow, theExportManagerFindsTheLinkedExporterForFbx)
{
    EXPECT_EQ(exporter->getDescription(), QStringLiteral("Autodesk FBX"));
    EXPECT_EQ(exporter->getExtension(), QStringLiteral("fbx"));
    // SetUp() has cleared the scene, so this also says that an empty scene can be exported.
    EXPECT_TRUE(exporter->canExport(oxScene));
}

} // namespace
