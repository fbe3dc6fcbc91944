/*
 * Bakes materials into .tif textures by rendering their nodes through one renderer, with a camera
 * made from the active 3D viewport. Automatic and manual bakes both start with prepareBake, which
 * fills a BakeSetup, and both use setBakeFiles to point the shared bakeOptions at the current
 * material's files. A manual bake then runs one of three modes, each of which renders through
 * renderManualPass, records its images and appends copies of the options. bakeMaterials hands
 * those copies to addMakeEvent after the rendering, when make events are in use.
 */
#include "ox3delighttexturebaker.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oximagerenderhandler.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxvertexmesh.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

namespace ox3delighttexturebaker {
const QString kAuto = QStringLiteral("Texture Baker (auto): ");
const QString kManual = QStringLiteral("Texture Baker (manual): ");
const int kAutoEdge = 512;
const int kManualEdge = 768;
const int kCombinedEdge = 1024;

// Trace lines name this file and the line of the trace. They are the
// developer's: they reach the application log only when the debug level of
// "nuvora.baker" is on (QT_LOGGING_RULES="nuvora.baker.debug=true"), never
// the user's terminal.
Q_LOGGING_CATEGORY(bakerTrace, "nuvora.baker", QtInfoMsg)

void trace(int line, const QString& message)
{
    // Worked out on the first call and kept, as the file name is the same for each trace line.
    static const QString file = QFileInfo(QStringLiteral(__FILE__)).fileName();
    if (oxApp && bakerTrace().isDebugEnabled())
        oxApp->log(QStringLiteral("Debug: %1(%2): %3").arg(file).arg(line).arg(message));
}

OxRenderer* delightRenderer()
{
    // Looked up again on each call rather than cached. The result may be null, which prepareBake
    // answers by abandoning the bake.
    OxRenderMgr* manager = oxApp ? oxApp->getRenderMgr() : nullptr;
    return manager ? manager->findRenderer(QStringLiteral("OxDelightRenderer")) : nullptr;
}

Ox3DViewport* active3DViewport()
{
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    OxViewport* viewport = viewports ? viewports->getActiveViewport() : nullptr;
    return viewport ? viewport->get3DViewport() : nullptr;
}

// The nodes of every material, each once, in material order.
QList<OxNode*> nodesOfAll(const QList<OxMaterial*>& materials)
{
    // A node that carries two of the materials must not be rendered twice in one pass: nodes A, B
    // for the first material and B, C for the second give A, B, C.
    QList<OxNode*> all;
    for (OxMaterial* material : materials) {
        QList<OxNode*> nodes;
        OxAbstractTextureBaker::getNodesByMaterial(material, nodes);
        for (OxNode* node : nodes)
            if (!all.contains(node))
                all.append(node);
    }
    return all;
}
// A bake writes at the texture coordinates of what it shades: a material whose
// geometry has none gets a texture of one colour, which the user hears of.
void warnOfUnmappedMaterials(const QList<OxMaterial*>& materials)
{
    for (OxMaterial* material : materials) {
        QList<OxNode*> nodes;
        OxAbstractTextureBaker::getNodesByMaterial(material, nodes);
        // One node without coordinates is enough for a warning, and a node lacking an object,
        // shape or geometry counts as such. A material with no nodes gives no warning, because
        // any_of is false on an empty list.
        const bool unmapped = std::any_of(nodes.cbegin(), nodes.cend(), [](const OxNode* node) {
            const OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
            const OxMap* uvs = shape && shape->getGeometry() ? shape->getGeometry()->getUVs() : nullptr;
            return !uvs || uvs->getNumValues() == 0;
        });
        if (unmapped)
            oxApp->warning(QStringLiteral("The material %1 has no texture coordinates: its baked texture is one colour")
                               .arg(material->getName()));
    }
}
} // namespace ox3delighttexturebaker

using namespace ox3delighttexturebaker;

QString Ox3DelightTextureBaker::durationText(qint64 milliseconds)
{
    // Each division drops its remainder, so tenths are cut, not rounded: 125678 ms gives 2
    // minutes, 125 % 60 = 5 seconds and 1256 % 10 = 6 tenths, read as "2 min 5.6 sec."
    return QStringLiteral("Baked in %1 min %2.%3 sec.")
        .arg(milliseconds / 60000)
        .arg((milliseconds / 1000) % 60)
        .arg((milliseconds / 100) % 10);
}

OxRenderer* Ox3DelightTextureBaker::getBakeRenderer()
{
    return delightRenderer();
}

void Ox3DelightTextureBaker::prepareImages()
{
    if (oxApp && oxApp->getImageMgr())
        oxApp->getImageMgr()->prepareAllImages(delightRenderer());
}

bool Ox3DelightTextureBaker::prepareBake(int edge, const QString& prefix, BakeSetup& setup)
{
    // Opens the bake's lifecycle before anything is checked, so each failing exit below has to go
    // through abandonBake.
    readyBake();
    setup.renderer = delightRenderer();
    Ox3DViewport* view = active3DViewport();
    if (!setup.renderer || !view) {
        trace(__LINE__,
              prefix + (setup.renderer ? QStringLiteral("There is no active 3D viewport to bake from; nothing is baked.")
                                       : QStringLiteral("The renderer OxDelightRenderer is not loaded; nothing is baked.")));
        abandonBake();
        return false;
    }
    // Reached only with a viewport and a renderer, as both pointers are used without further tests
    // from here on.
    setup.camera = view->makeRenderCamera();
    // The handler is square and has an image path of its own in the temp folder; the texture's
    // path is set separately by setBakeFiles. Without a scene the time is 0.
    setup.handler = std::make_unique<OxImageRenderHandler>(QSize(edge, edge), oxScene ? oxScene->getTime() : 0,
                                                           oxApp->getTempPath() + QStringLiteral("/r.png"));
    setup.handler->setBackColor(view->getBackground());
    setup.folder = getOutputFolder();
    if (OxFileIO::pathExists(setup.folder, true))
        return true;
    // The user sees this failure in a message box, whereas a missing renderer or viewport leaves
    // only a trace line.
    OxMessageBox::critical(oxApp->getDialogParent(), QStringLiteral("Checking And Creating Render Image Path:"),
                           QStringLiteral("Can not create file path: ") + setup.folder, QMessageBox::Ok, QMessageBox::Ok);
    abandonBake();
    return false;
}

void Ox3DelightTextureBaker::abandonBake()
{
    // Closes what readyBake opened, in the same order as autoBakeMaterial does. startBake has not
    // been called yet when this runs.
    endBake();
    finishBake();
}

QString Ox3DelightTextureBaker::setBakeFiles(const QString& folder, const QString& name)
{
    // The material's name becomes two file names; the conversion finds the bake file by the same form.
    const QString safe = OxFileIO::sanitizedPathPart(name);
    // The folder is joined without a slash, so it must already end in one, while the temp path
    // gets its slash here. For the folder "out/" and the name "Wood" the image is "out/Wood.tif".
    const QString imageFile = folder + safe + QStringLiteral(".tif");
    bakeOptions->setRenderImgFilename(imageFile);
    bakeOptions->setBakerFilename(oxApp->getTempPath() + QLatin1Char('/') + safe + QStringLiteral(".bake"));
    return imageFile;
}

void Ox3DelightTextureBaker::record(const QString& imageFile, OxMaterial* material)
{
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they must
    // grow and be cleared together.
    bakedImageFiles.append(imageFile);
    bakedMaterials.append(material);
}

void Ox3DelightTextureBaker::traceFiles(const QString& imageFile)
{
    // Reads the bake file name from the options as they are now, so call this after setBakeFiles
    // for the same material and before the next one.
    trace(__LINE__, kManual + QStringLiteral("bake file name is %1").arg(bakeOptions->bakerFileName));
    trace(__LINE__, kManual + QStringLiteral("image file name is %1").arg(imageFile));
}

void Ox3DelightTextureBaker::autoBakeMaterial(OxMaterial* material)
{
    // Automatic baking stays out of the way while make events are in use.
    if (useMakeEvents || !material || !bakeOptions)
        return;
    QList<OxNode*> nodes;
    getNodesByMaterial(material, nodes);
    if (nodes.isEmpty())
        return;
    const QString name = material->getName();
    trace(__LINE__, kAuto + QStringLiteral("Starting auto baking the material ") + name);
    trace(__LINE__, kAuto + QStringLiteral("%1 nodes are set for baking.").arg(nodes.size()));
    const QString interrupted = kAuto + QStringLiteral("Auto baking in autoBakeNodes interrupted.");
    // Asked before prepareBake, while no lifecycle is open, so a plain return is enough. It is
    // asked again after the render.
    if (!shouldContinueAutoBake()) {
        trace(__LINE__, interrupted);
        return;
    }
    BakeSetup setup;
    // On false prepareBake has already closed the lifecycle; calling endBake here would close it
    // twice.
    if (!prepareBake(kAutoEdge, kAuto, setup))
        return;
    bakedImageFiles.clear();
    bakedMaterials.clear();
    startBake();
    // The options are shared with manual bakes, so the reset must come before the setters below,
    // or it would undo them.
    bakeOptions->resetOptions();
    bakeOptions->setBakerType(OxBakerOptions::IlluminationAndShaders);
    bakeOptions->addBakeMaterialName(name);
    bakeOptions->setAutoBakeMode(true);
    const QString imageFile = setBakeFiles(setup.folder, name);
    QElapsedTimer clock;
    clock.start();
    const bool ok = setup.renderer->autoBake(setup.handler.get(), setup.camera.get(), nodes, *bakeOptions);
    const qint64 elapsed = clock.elapsed();
    // A render that succeeds but is no longer wanted is dropped: it is neither recorded nor saved.
    if (ok && shouldContinueAutoBake()) {
        trace(__LINE__, kAuto + durationText(elapsed));
        record(imageFile, material);
        endBake();
        finishBake();
        // Saving comes after the bake is closed but before the material's name is removed, so the
        // options passed still describe what was baked.
        saveBakeImage(*bakeOptions, true);
        bakeOptions->removeBakeMaterialName(name);
        finishBaking();
        trace(__LINE__, kAuto + QStringLiteral("Nodes auto baking finished..."));
        return;
    }
    trace(__LINE__, interrupted);
    endBake();
    finishBake();
    bakeOptions->removeBakeMaterialName(name);
}

void Ox3DelightTextureBaker::bakeMaterials(const QList<OxMaterial*>& materials)
{
    // With the type NoBake there can still be work to do, namely when a normal map is asked for.
    if (materials.isEmpty() || !bakeOptions ||
        (bakeOptions->getBakerType() == OxBakerOptions::NoBake && !bakeOptions->getBakeNormalMap()))
        return;
    QString names;
    for (OxMaterial* material : materials)
        names += material->getName() + QStringLiteral(", ");
    trace(__LINE__, QStringLiteral("Texture Baker: Starting manual baking of next materials: ") + names);
    BakeSetup setup;
    // Modes that put several materials into one pass render at 1024 pixels, the one-by-one mode at
    // 768. This must agree with the choice of mode further down.
    const bool combined = bakeOptions->getBakeAsOneTexture() || bakeOptions->getBakeSimultaneously();
    if (!prepareBake(combined ? kCombinedEdge : kManualEdge, kManual, setup))
        return;
    warnOfUnmappedMaterials(materials);
    bakedImageFiles.clear();
    bakedMaterials.clear();
    startBake();
    bakeOptions->setAutoBakeMode(false);
    bakeOptions->clearBakeMaterials();
    // The names go in by list order; bakeSimultaneously relies on that when it passes a position
    // in the materials to setCurBakeMaterial.
    for (OxMaterial* material : materials)
        bakeOptions->addBakeMaterialName(material->getName());
    prepareImages();
    oxApp->startProgress(QStringLiteral("Baking..."), 0, true, false);
    // Holds options by value, because bakeOptions is changed again for each material. Copies made
    // before a failed pass stay here, so those materials still get their make events.
    QList<OxBakerOptions> copies;
    // One texture wins when both this and simultaneous baking are switched on.
    if (bakeOptions->getBakeAsOneTexture())
        bakeAsOneTexture(materials, setup, copies);
    else if (bakeOptions->getBakeSimultaneously())
        bakeSimultaneously(materials, setup, copies);
    else
        bakeOneAtATime(materials, setup, copies);
    oxApp->finishProgress();
    if (useMakeEvents)
        for (const OxBakerOptions& copy : qAsConst(copies))
            addMakeEvent(copy);
    // Cleared only now, since the copies had to be taken while the names were still in the
    // options.
    bakeOptions->clearBakeMaterials();
    endBake();
    // There is something to wait for only when make events were added above.
    if (useMakeEvents)
        waitBakeTexturesReady();
    useOptionsFolder = false;
}

bool Ox3DelightTextureBaker::renderManualPass(BakeSetup& setup, QList<OxNode*>& nodes)
{
    QElapsedTimer clock;
    clock.start();
    // The render reads bakeOptions as it stands, so the caller must have set the files and the
    // current material first. The clock covers this call alone.
    const bool ok = setup.renderer->bake(setup.handler.get(), setup.camera.get(), nodes, *bakeOptions);
    const qint64 elapsed = clock.elapsed();
    if (!ok) {
        trace(__LINE__, QStringLiteral("Manual baking canceled or error occurred."));
        finishBake();
        return false;
    }
    trace(__LINE__, kManual + durationText(elapsed));
    return true;
}

void Ox3DelightTextureBaker::bakeAsOneTexture(const QList<OxMaterial*>& materials, BakeSetup& setup,
                                              QList<OxBakerOptions>& copies)
{
    QList<OxNode*> nodes = nodesOfAll(materials);
    if (nodes.isEmpty())
        return;
    // The first material stands for the whole set: its index is current and its name goes into the
    // files.
    bakeOptions->setCurBakeMaterial(0);
    const QString imageFile = setBakeFiles(setup.folder, materials.first()->getName());
    if (!renderManualPass(setup, nodes))
        return;
    // Three materials give three records that share one image file, but a single copy of the
    // options, as there is just one texture to make.
    for (OxMaterial* material : materials)
        record(imageFile, material);
    traceFiles(imageFile);
    copies.append(*bakeOptions);
}

void Ox3DelightTextureBaker::bakeSimultaneously(const QList<OxMaterial*>& materials, BakeSetup& setup,
                                                QList<OxBakerOptions>& copies)
{
    QList<OxNode*> nodes = nodesOfAll(materials);
    if (nodes.isEmpty())
        return;
    bakeOptions->setCurBakeMaterial(0);
    // Each material writes its own bake file beside the first one's (OxMaterial::getBakeFileName).
    setBakeFiles(setup.folder, materials.first()->getName());
    if (!renderManualPass(setup, nodes))
        return;
    // After the shared render the options are pointed at each material in turn, so each copy
    // carries its own files and index. For "Wood" and "Tin" the copies hold Wood.tif with index 0
    // and Tin.tif with index 1.
    for (int i = 0; i < materials.size(); ++i) {
        const QString imageFile = setBakeFiles(setup.folder, materials.at(i)->getName());
        bakeOptions->setCurBakeMaterial(i);
        record(imageFile, materials.at(i));
        copies.append(*bakeOptions);
        traceFiles(imageFile);
    }
}

void Ox3DelightTextureBaker::bakeOneAtATime(const QList<OxMaterial*>& materials, BakeSetup& setup, QList<OxBakerOptions>& copies)
{
    for (OxMaterial* material : materials) {
        QList<OxNode*> nodes;
        getNodesByMaterial(material, nodes);
        // A material without nodes is skipped and the rest go on, whereas a failed render below
        // ends the loop and keeps what was baked before it.
        if (nodes.isEmpty())
            continue;
        // Replaces the full list set by bakeMaterials, so that this pass names one material and
        // its index is 0.
        bakeOptions->clearBakeMaterials();
        bakeOptions->addBakeMaterialName(material->getName());
        bakeOptions->setCurBakeMaterial(0);
        const QString imageFile = setBakeFiles(setup.folder, material->getName());
        if (!renderManualPass(setup, nodes))
            return;
        record(imageFile, material);
        traceFiles(imageFile);
        copies.append(*bakeOptions);
    }
}
