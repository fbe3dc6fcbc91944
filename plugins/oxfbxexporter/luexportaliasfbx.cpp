/*
 * Runs an FBX export from the options dialog to the finished file. write() lays the caller's
 * settings over the kept options, shows the dialog unless asked to be silent, builds a kit scene
 * node by node, copies the images and hands the scene to writeSceneFile(). The SDK manager is
 * created once and serves later exports too, while the scene and the pointers into it last for one
 * export and are dropped by endScene(). The dialog has to be read back before buildSceneFrame(),
 * which takes the layout and animation choices from the options.
 */
#include "luexportaliasfbx.h"

#include "luexportoptions.h"
#include "luoptionsdlg.h"
#include "lusmatxrefitem.h"

#include "kfbxdocumentinfo.h"
#include "kfbxexporter.h"
#include "kfbxnode.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "oxapp.h"
#include "oxfileiodlg.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxprogresshold.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// What the exporter prints goes to the standard output at once, in order.
void printLine(const QByteArray& text)
{
    std::fputs(text.constData(), stdout);
    std::fflush(stdout);
}

// A failure of the write, printed as ever and reported with its reason, so
// that the export's message says why rather than giving a code.
void reportFailure(const QByteArray& printed, const QString& reason)
{
    printLine(printed);
    OxFileIO::error(reason);
}

// A file that could not be written is named in a box in the window, as the other writers do.
void showWriteFailure(const QString& reason)
{
    OxFileIO::error(reason);
    if (oxApp && oxApp->getInterface())
        OxMessageBox::warning(oxApp->getDialogParent(), QCoreApplication::translate("LuExportAliasFbx", "Exporter Error"),
                              reason);
}

QString lastThree(const QString& path)
{
    // The dot is not looked for: "scene.fbx" gives "fbx" because its extension has three letters.
    return path.right(3);
}

// The first writer whose description holds the extension, or -1.
int firstWriterFor(const KFbxIOPluginRegistry* registry, const QString& extension, const QString& form)
{
    // Writers are tried in registry order with a case-sensitive substring test. An empty form
    // accepts the first description that holds the extension.
    for (int i = 0; i < registry->getWriterFormatCount(); ++i) {
        const QString description = registry->getWriterFormatDescription(i);
        if (description.contains(extension) && (form.isEmpty() || description.contains(form)))
            return i;
    }
    return -1;
}

} // namespace

LuExportAliasFbx::LuExportAliasFbx(const QString& extension) : OxExporter(extension), options(new LuExportOptions)
{
    options->loadSettings();
}

LuExportAliasFbx::~LuExportAliasFbx()
{
    // The scene was created through the manager, so it goes first.
    endScene();
    if (sdkManager)
        sdkManager->destroy();
    delete options;
}

void LuExportAliasFbx::getDefaultOptions(OxFileIOSettings& settings)
{
    LuExportOptions().putSettings(settings);
    settings.setIntValue(QLatin1String(OxFileIOKeys::RunSilent), 0);
}

bool LuExportAliasFbx::getOptions(OxFileIOSettings& settings, bool)
{
    // The choices this exporter keeps stand over the defaults; its dialog comes in write().
    getDefaultOptions(settings);
    options->putSettings(settings);
    return true;
}

QString LuExportAliasFbx::getDescription()
{
    return QStringLiteral("Autodesk FBX");
}

bool LuExportAliasFbx::canExport(OxScene*)
{
    return true;
}

bool LuExportAliasFbx::layoutIsLightWave() const
{
    return options->getFileFormat() == 1;
}

// The manager is created only when the reference is null, so later calls reuse it. newScene is
// overwritten without destroying the scene it pointed to, which is why beginScene() and write()
// call endScene() first. On failure it is left untouched.
bool LuExportAliasFbx::createSdkObjects(KFbxSdkManager*& manager, KFbxScene*& newScene)
{
    if (!manager)
        manager = KFbxSdkManager::create();
    if (!manager) {
        reportFailure("Unable to create the FBX SDK manager\n", tr("the FBX writer kit could not be started"));
        return false;
    }
    manager->loadPluginsDirectory(QCoreApplication::applicationDirPath() + QLatin1Char('/'), QStringLiteral("dll"));
    newScene = KFbxScene::create(manager, QString());
    return true;
}

bool LuExportAliasFbx::createSceneInfo(KFbxSdkManager* manager, KFbxScene* targetScene)
{
    KFbxDocumentInfo* info = KFbxDocumentInfo::create(manager, QStringLiteral("SceneInfo"));
    info->title = QStringLiteral("Nuvora Scene");
    info->author = QStringLiteral("Nuvora export plugin");
    info->revision = QStringLiteral("rev. 1.1");
    targetScene->setDocumentInfo(info);
    return true;
}

// The versions come from a throwaway exporter that is initialised with the path and destroyed
// without exporting. No form is asked for, as binary or ASCII is not settled until the dialog
// closes. Without a matching writer nothing is added to the box.
void LuExportAliasFbx::fillVersionBox(LuOptionsDlg* dialog, const QString& path)
{
    const int writer = firstWriterFor(sdkManager->getIOPluginRegistry(), lastThree(path), QString());
    if (writer < 0)
        return;
    KFbxExporter* probe = KFbxExporter::create(sdkManager, QString());
    probe->initialize(path, writer);
    for (const QString& version : probe->getCurrentWritableVersions())
        dialog->addVersion(version);
    probe->destroy();
}

void LuExportAliasFbx::prepareImageFolder(const QString& path)
{
    // Made when the images are copied: a cancelled export leaves no folder behind.
    imageFolder = changeFileExtension(path, QStringLiteral("images")) + QLatin1Char('/');
}

void LuExportAliasFbx::beginScene()
{
    endScene();
    if (createSdkObjects(sdkManager, scene))
        buildSceneFrame();
}

void LuExportAliasFbx::buildSceneFrame()
{
    createSceneInfo(sdkManager, scene);
    scene->setDefaultViewingMode(1);
    rootNode = KFbxNode::create(sdkManager, QStringLiteral("Fbx_Root"));
    // This turn undoes the axis change (x, y, z) to (-z, -x, y) made in the turned layout. The
    // point (1, 2, 3) is stored as (-3, -1, 2); -90 degrees about X makes it (-3, 2, 1), and 90
    // degrees about Y brings back (1, 2, 3). Changing one side without the other would tilt the
    // whole scene.
    if (layoutIsLightWave())
        rootNode->setDefaultR(KFbxVector4(-90, 90, 0));
    scene->getRootNode()->addChild(rootNode);
    nodeCount = 0;
    // The channel writers return at once on an empty take name, so clearing it here is what keeps
    // an export without animation free of curves.
    takeName.clear();
    if (options->exportAnimations()) {
        takeName = QStringLiteral("Scene Anim");
        scene->createTake(takeName);
    }
}

// Can be called repeatedly, as the scene pointer is nulled. The root node, the rest pose and the
// cross-references point into the scene being destroyed, so they are forgotten rather than
// destroyed one by one.
void LuExportAliasFbx::endScene()
{
    if (scene)
        scene->destroy();
    scene = nullptr;
    rootNode = nullptr;
    restPose = nullptr;
    nodeXref.clear();
}

unsigned LuExportAliasFbx::write(const QString& filename, const OxFileIOSettings* given)
{
    const bool silent = given && given->getIntValue(QLatin1String(OxFileIOKeys::RunSilent), 0) != 0;
    // Taken over before the options reach the page, so the dialog opens with the caller's values.
    if (given)
        options->takeSettings(*given);
    auto* frame = new LuOptionsDlg;
    OxFileIODlg dialog(frame, oxApp ? oxApp->getDialogParent() : nullptr);
    frame->setExportOptions(options);
    endScene();
    // The kit has to be running before the dialog opens, because the version box is filled from
    // its writers. A rejected dialog therefore has an empty scene to discard.
    if (!createSdkObjects(sdkManager, scene))
        return 1;
    fillVersionBox(frame, filename);
    if (!silent && OxQuestions::execDialog(&dialog) != QDialog::Accepted) {
        endScene();
        return WriteCancelled;
    }
    // OK has applied the page already; applying again changes nothing.
    frame->applyChanges();
    frame->readControls();
    // A silent run comes through here as well, so the level and UV settings are taken from the
    // page even when it was never shown.
    frame->getLodSettings(lodSettings, true);
    frame->getUvSettings(uvSettings, true);
    options->addFigureComponents(LuExportOptions::Poses);

    fileName = filename;
    // Only this export's materials are copied: earlier ones may be gone.
    materialXref.clear();
    // Stays empty unless textures are to be copied, so no folder from an earlier export is carried
    // over.
    imageFolder.clear();
    if (options->getFileCopyTex())
        prepareImageFolder(filename);
    buildSceneFrame();
    QList<OxNode*> nodes;
    if (oxScene) {
        QListIterator<OxNode*> listed =
            options->getFileNodeSelOnly() ? oxScene->selectedNodeListIterator() : oxScene->nodeListIterator();
        // Collected into a list first, because the progress needs the number of nodes before the
        // first one is converted.
        while (listed.hasNext())
            nodes.append(listed.next());
    }
    // A step for each node, one for the images, one for the file; nothing
    // reaches the disk before the images, so until then a Cancel leaves it as it was.
    OxProgressHold progress(QStringLiteral("Fbx Export"), nodes.size() + 2, true, false);
    for (int i = 0; i < nodes.size() && !progress.isCancelled(); ++i) {
        convertNode(nodes.at(i));
        progress.step();
    }
    // Waits until the loop is done, since a conformer may be converted before the figure whose
    // bones its clusters are to be linked to.
    if (!progress.isCancelled() && options->lockConformers())
        removeUnusedBones();
    // The last point at which a cancel is honoured; from here on files are written.
    if (progress.isCancelled()) {
        endScene();
        return WriteCancelled;
    }
    copyMaterialImages();
    progress.step();
    if (oxApp)
        oxApp->statusLine(QStringLiteral("Writing FBX file to disk..."), true);
    // Embedding overrules a choice of ASCII. The flag must be set before the call below reads it,
    // and it is also what saveSettings() keeps for the next export.
    if (options->getFileEmbedTex())
        options->setFileBinary(1);
    const bool written = writeSceneFile(sdkManager, scene, filename, options->getFileBinary() != 0,
                                        options->getFileEmbedTex() != 0, options->getFileVersion(), progress);
    endScene();
    // The choices are saved even when the file could not be written, whereas a cancelled export
    // has returned earlier and saves nothing.
    options->saveSettings();
    return written ? 0 : 1;
}

bool LuExportAliasFbx::writeSceneFile(KFbxSdkManager* manager, KFbxScene* targetScene, const QString& path, bool binary,
                                      bool embed, const QString& version, OxProgressHold& progress)
{
    const QString extension = lastThree(path);
    KFbxExporter* exporter = KFbxExporter::create(manager, QString());
    // Only "fbx" is told apart by form: with binary false, the writer's description must hold both
    // "fbx" and "ascii". Other extensions are matched by themselves.
    const QString form =
        extension == QLatin1String("fbx") ? (binary ? QStringLiteral("binary") : QStringLiteral("ascii")) : QString();
    const int writer = firstWriterFor(manager->getIOPluginRegistry(), extension, form);
    KFbxIOSettings* settings = manager->getIOSettings();
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Material"), true);
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Texture"), true);
    // Set for false as well as true, because the settings belong to the manager and a value from
    // an earlier export would otherwise still be in force.
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|EMBEDDED"), embed);
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Shape"), true);
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Gobo"), true);
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Animation"), true);
    settings->setBoolProp(QStringLiteral("Export|AdvOptGrp|Fbx|Global_Settings"), true);
    if (!exporter->initialize(path, writer)) {
        // The reason is fetched while the exporter still exists; it is destroyed a few lines on.
        const QString reason = exporter->getLastErrorString();
        printLine("Call to KFbxExporter::Initialize() failed.\n" +
                  QStringLiteral("Error returned: %1\n\n").arg(reason).toLocal8Bit());
        showWriteFailure(reason);
        exporter->destroy();
        return false;
    }
    // An empty version leaves the exporter at its own default.
    if (!version.isEmpty())
        exporter->setFileExportVersion(version, KFbxSceneRenamer::None);
    bool exported = false;
    progress.runUncancellable([&] { exported = exporter->exportScene(targetScene); });
    if (!exported)
        showWriteFailure(exporter->getLastErrorString());
    exporter->destroy();
    return exported;
}
