// Baking and texture conversion of OxDelightRenderer.
#include "oxdelightrenderer.h"

#include "oxapp.h"
#include "oxbakersettings.h"
#include "oxcamera.h"
#include "oxdelightcallbacks.h"
#include "oxdelightoptions.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxlight.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxrenderhandler.h"
#include "oxrenderthread.h"
#include "oxscene.h"
#include "oxshaderbakerevent.h"
#include "oxshaderbakereventhandler.h"
#include "oxtextureconvertorsettings.h"
#include "oxviewportmgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <exception>
#include <utility>
#include <vector>

namespace oxdelightbake {
// The deep-shadow files of a bake, made for its first material and reused by the others.
QStringList g_bakeShadowMaps;

// How many separate passes the progress has to allow for. Four materials baked one by one give 4;
// the same four baked into one texture or simultaneously give 1, and a count of zero is raised to
// 1.
int materialsInBake(const OxBakerOptions& options)
{
    return options.bakeAsOneTexture || options.bakeSimultaneously ? 1 : qMax(1, options.materialCount);
}
} // namespace oxdelightbake

using namespace oxdelightbake;

// Bakes with the lights of the current scene. Without a scene the list is empty, and bakePass then
// falls back to the headlight of the camera.
bool OxDelightRenderer::bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options)
{
    QList<OxLight*> lights = oxScene ? oxScene->getLightList() : QList<OxLight*>();
    return customBake(handler, camera, lights, nodes, options);
}

bool OxDelightRenderer::customBake(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                                   const OxBakerOptions& options)
{
    // A QListIterator keeps its own implicitly shared copy of the list, so later changes to the
    // caller's lists do not reach the bake.
    QListIterator<OxLight*> lightIterator(lights);
    QListIterator<OxNode*> nodeIterator(nodes);
    return doBake(handler, camera, lightIterator, nodeIterator, options);
}

void OxDelightRenderer::issueQualityOptions(const OxRenderQualityOptions& quality)
{
    DiPixelFilter(getPixelFilterFunction(quality.pixelFilter), quality.xFilterWidth, quality.yFilterWidth);
    DiExposure(quality.gain, quality.gamma);
    DiShadingRate(quality.shadingRate);
    DiPixelSamples(quality.xPixelSamples, quality.yPixelSamples);
}

// Shading has to cover the whole surface here, not just what a camera would see. Hidden and
// back-facing parts are therefore not culled, and dicing does not depend on the orientation
// towards the raster.
void OxDelightRenderer::issueTextureSpaceShading(const QString& bucketOrder, int bucketSize)
{
    int off = 0;
    int on = 1;
    DiAttribute(oxDiToken("cull"), oxDiToken("hidden"), &off, nullptr);
    DiAttribute(oxDiToken("cull"), oxDiToken("backfacing"), &off, nullptr);
    DiAttribute(oxDiToken("dice"), oxDiToken("rasterorient"), &off, nullptr);
    DiAttribute(oxDiToken("dice"), oxDiToken("binary"), &on, nullptr);
    // DiOption receives the address of a char pointer, so both the byte array and orderName must
    // stay alive until the call returns.
    const QByteArray order = bucketOrder.toLocal8Bit();
    const char* orderName = order.constData();
    DiOption(oxDiToken("render"), oxDiToken("bucketorder"), &orderName, nullptr);
    int bucketSizes[2] = {bucketSize, bucketSize};
    DiOption(oxDiToken("limits"), oxDiToken("bucketsize"), bucketSizes, nullptr);
}

// Opens the render context and leaves it open in the state before the world block. The caller adds
// display and projection and must close the context on every way out, as bakePass does with DiEnd
// when it is cancelled early.
void OxDelightRenderer::issueBakeOptions(const OxBakerOptions& options)
{
    DiBegin(nullptr);
    DiErrorHandler(&OxDelightCallbacks::messageCollector);
    issueQualityOptions(options);
    DiSides(1);
    issueTextureSpaceShading(options.renderOrder, options.bucketSize);
    int off = 0;
    DiOption(oxDiToken("render"), oxDiToken("integer standardatmosphere"), &off, nullptr);
    setShaderSearchPath();
    DiOption(oxDiToken("render"), oxDiToken("stopper_function"), OxDelightCallbacks::stopperParam(), nullptr);
    int maxDepth = options.rayTraceDepth;
    DiOption(oxDiToken("trace"), oxDiToken("maxdepth"), &maxDepth, nullptr);
}

// Renders the nodes once per light to fill g_bakeShadowMaps, whose order bakePass later relies on
// to match maps to lights. The sampling values come from the bake options, not from a separate
// shadow setting.
void OxDelightRenderer::renderBakeShadowMaps(OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                                             const OxBakerOptions& options)
{
    OxBakerSettings settings(this, options);
    settings.setShadowPass(true);
    settings.setBackgroundColor(Qt::black);
    QList<OxNode*> ordered;
    sortedNodes(nodes, ordered);
    settings.setSceneNodes(ordered);
    const ShadowQuality quality{options.shadingRate, options.xPixelSamples, options.yPixelSamples};
    makeShadowMaps(lights, g_bakeShadowMaps, quality, [&](OxLight* light) {
        // The view from the light belongs to the camera state, which the world block freezes, so
        // it is set before DiWorldBegin.
        light->setShadowTransform(settings, camera);
        DiWorldBegin();
        bakeNodes(settings, nodes);
    });
}

// Checks the arguments and the disk space, then lets runFlow drive two callbacks: one that makes
// the shadow maps and one that does the actual bake pass. The lights iterator is shared by both,
// which is why bakePass rewinds it.
bool OxDelightRenderer::doBake(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights,
                               QListIterator<OxNode*>& nodes, const OxBakerOptions& options)
{
    if (!handler || !camera)
        return false;
    if (!checkDiskSpace())
        return false;
    auto makeShadowMaps = [&] {
        // Only the first material of a bake with baker type 0 or 2 makes maps. With three
        // materials, numbers 1 and 2 return here and bakePass gets the list filled for number 0.
        if (options.currentMaterial != 0 || (options.bakerType != 0 && options.bakerType != 2))
            return;
        g_bakeShadowMaps.clear();
        // All nodes of the scene go into the shadow maps, not just the baked ones, so that
        // neighbouring objects cast shadows on the result.
        const QList<OxNode*> all = oxScene ? oxScene->getNodeList() : QList<OxNode*>();
        QListIterator<OxNode*> sceneNodes(all);
        renderBakeShadowMaps(camera, lights, sceneNodes, options);
    };
    const FlowTexts texts{QStringLiteral("Baking"), QStringLiteral("Baking frame %1"), QStringLiteral("Baking image"), false};
    bool result = runFlow(handler, texts, makeShadowMaps,
                          [&] { return bakePass(handler, camera, lights, nodes, options, g_bakeShadowMaps); });
    // A cancel counts as failure whatever the flow returned.
    if (OxDelightCallbacks::isCancelled()) {
        status(QStringLiteral("Bake Cancelled"));
        result = false;
    }
    return result;
}

bool OxDelightRenderer::bakePass(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights,
                                 QListIterator<OxNode*>& nodes, const OxBakerOptions& options, const QStringList& shadowMaps)
{
    const QSize size = handler->getSize();
    OxBakerSettings settings(this, options);
    settings.setShadowPass(false);
    settings.setBackgroundColor(handler->getBackColor());
    const int materials = materialsInBake(options);
    OxDelightCallbacks::setBakeProgress(materials, size.width() * size.height());
    const QString bakeName = options.bakeSimultaneously && !options.bakeAsOneTexture && options.materialCount > 1
                                 ? QStringLiteral("surfaces")
                                 : options.materialName;
    // No context has been opened yet, so a plain return is enough here; after issueBakeOptions the
    // context must be closed too.
    if (OxDelightCallbacks::pollCancel())
        return false;

    issueBakeOptions(options);
    // The driver path is kept in a named byte array because DiDisplay reads the raw pointer.
    const QByteArray driver = (oxApp->getHomePath() + QStringLiteral("/displays/bitmap.dpy")).toLocal8Bit();
    DiDisplay(oxDiToken("Nuvora"), const_cast<char*>(driver.constData()), DI_RGBA, oxDiToken("function"),
              OxDelightCallbacks::bakeProgressParam(), nullptr);
    // Camera and crop window must be issued before DiWorldBegin, since they cannot change inside
    // the world block.
    frameCamera(camera, settings, nodes, float(size.width()), float(size.height()));
    if (handler->getUseCropWindow())
        setCropWindow(handler);
    // The world block is not open yet, so DiEnd alone closes what issueBakeOptions opened.
    if (OxDelightCallbacks::pollCancel()) {
        DiEnd();
        return false;
    }
    DiWorldBegin();
    // Rewinds first, because the shadow pass may have left the iterator at its end and the lights
    // would then seem to be missing.
    if (lights.toFront(), !lights.hasNext()) {
        if (OxLight* headlight = camera->getHeadlight())
            headlight->bakeCreate(settings, QString());
    } else {
        // The index pairs each light with its shadow map, so the order of the lights must be the
        // same in both passes. value() also copes with a list shorter than the number of lights.
        for (int i = 0; lights.hasNext(); ++i)
            lights.next()->bakeCreate(settings, shadowMaps.value(i));
    }
    // The timer and the progress started here are ended by issueNodesAndRun, so nothing may return
    // between this point and that call.
    m_messageTimer->start(1);
    const QString text = QStringLiteral("Baking %1...").arg(bakeName);
    oxApp->startProgress(text, 1000, true, true);
    // The bar has 1000 steps for the whole bake, not for one material: material 1 of 4 starts at
    // 250 and material 3 at 750.
    oxApp->stepProgress(int(double(options.currentMaterial) / double(qMax(1, options.materialCount)) * 1000.0));

    QList<OxNode*> ordered;
    sortedNodes(nodes, ordered);
    settings.setSceneNodes(ordered);
    return issueNodesAndRun(handler, ordered, text, [&](OxNode* node) { node->bake(settings); });
}

void OxDelightRenderer::bakeNodes(const OxBakerSettings& settings, QListIterator<OxNode*>& nodes)
{
    QList<OxNode*> ordered;
    sortedNodes(nodes, ordered);
    for (OxNode* node : ordered) {
        // Records which node is being issued; it is reset to null after the loop so that no stale
        // node stays behind.
        m_currentNode = node;
        node->bake(settings);
    }
    m_currentNode = nullptr;
}

// Moves the camera to fit the nodes just long enough to issue the bake projection, then restores
// its position and focal distance. Redraws are locked meanwhile, so the viewports do not show the
// temporary move.
void OxDelightRenderer::frameCamera(OxCamera* camera, OxBakerSettings& settings, QListIterator<OxNode*>& nodes, float width,
                                    float height)
{
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    if (viewports)
        viewports->lockRedraws();
    const OxVec3 position = camera->getWSPos();
    const float focalDistance = camera->getFocalDistance();
    OxBox3 box;
    nodes.toFront();
    while (nodes.hasNext())
        box.extend(nodes.next()->getWSBoundingBox());
    if (!box.isEmpty()) {
        // Adds 20 percent of the size on every side: an extent from 0 to 10 becomes -2 to 12. An
        // empty box skips this and keeps the camera where it is.
        const OxVec3 grow = (box.getMax() - box.getMin()) * 0.2f;
        box.setBounds(box.getMin() - grow, box.getMax() + grow);
        camera->frame(box, height > 0.0f ? width / height : 1.0f);
    }
    // Has to come after framing and before the position is restored, or the projection would be
    // taken from the user's own view.
    camera->setBakeProjection(settings, width, height);
    camera->setWSPos(position);
    camera->setFocalDistance(focalDistance);
    if (viewports)
        viewports->unlockRedraws();
}

bool OxDelightRenderer::autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options)
{
    // Nothing to bake counts as success, and this is decided before the handler and camera are
    // checked.
    if (nodes.isEmpty())
        return true;
    if (!handler || !camera)
        return false;
    // Clears a cancel left over from an earlier run, which would otherwise still be seen by this
    // one.
    OxDelightCallbacks::setCancel(false);
    m_rendering = true;
    emit aboutToRender(this);
    handler->beginRender();
    // The pass turns standard exceptions from the final render into a false result, so
    // finishRender and renderFinished still follow the start calls above.
    const bool result = autoBakePass(handler, camera, nodes, options);
    handler->finishRender();
    m_rendering = false;
    emit renderFinished(this);
    return result;
}

bool OxDelightRenderer::autoBakePass(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes,
                                     const OxBakerOptions& options)
{
    OxBakerSettings settings(this, options);
    settings.setBackgroundColor(handler->getBackColor());
    issueBakeOptions(options);
    DiDisplay(oxDiToken("render.tiff"), oxDiToken("file"), DI_RGBA, nullptr);

    // Scene access belongs to the GUI thread; called there, the events run at once.
    OxShaderBakerEventHandler* eventHandler = OxShaderBakerEventHandler::instance();
    const bool onGuiThread = QThread::currentThread() == eventHandler->thread();
    // Runs one step in the thread of the event handler and returns when it is done. The completion
    // object lives on this stack, and the wait keeps it valid until the handler has finished with
    // it.
    auto handOver = [&](int type) {
        OxShaderBakerEvent::Completion completion;
        auto* event = new OxShaderBakerEvent(type, handler, this, camera, nodes, &completion, settings);
        if (onGuiThread) {
            QCoreApplication::sendEvent(eventHandler, event);
            // sendEvent leaves ownership with the caller, whereas postEvent hands the event over
            // to Qt, which deletes it after delivery.
            delete event;
        } else {
            QCoreApplication::postEvent(eventHandler, event);
        }
        completion.wait();
    };
    // Framing is handed over before the world block and the nodes inside it; waiting for each step
    // keeps the renderer calls in that order.
    handOver(OxShaderBakerEvent::FrameCameraType);
    if (handler->getUseCropWindow())
        setCropWindow(handler);
    DiWorldBegin();
    DiLightSource(oxDiToken("ambwhitelight"), nullptr);
    handOver(OxShaderBakerEvent::BakeNodesType);
    bool result = true;
    try {
        // Closing the world block is what starts the render, so this is where errors of the
        // renderer surface.
        endWorldAndContext();
        OxDelightCallbacks::drainBuckets(handler);
    } catch (const std::exception&) {
        oxApp->log(QStringLiteral("Unknown error occurred in 3Delight while rendering!"));
        result = false;
    }
    return result;
}

// --- Texture conversion -----------------------------------------------------

bool OxDelightRenderer::textureConvert(OxRenderHandler* handler, OxCamera* camera, const OxTextureConvertorOptions& options)
{
    // Climbs from each selected node to its topmost parent and keeps every root once: two selected
    // bones of the same figure give a single entry.
    QList<OxNode*> roots;
    if (oxScene) {
        QListIterator<OxNode*> selected = oxScene->selectedNodeListIterator();
        while (selected.hasNext()) {
            OxNode* root = selected.next();
            while (root->getNodeParent())
                root = root->getNodeParent();
            if (!roots.contains(root))
                roots.append(root);
        }
    }
    return doTextureConversion(handler, camera, roots, options);
}

bool OxDelightRenderer::doTextureConversion(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& roots,
                                            const OxTextureConvertorOptions& options)
{
    // Without roots or a UV map name there is nothing to convert, which is reported as success.
    if (roots.isEmpty() || options.uvMapName.isEmpty())
        return true;
    if (!handler || !camera)
        return false;
    if (!checkDiskSpace())
        return false;
    const FlowTexts texts{QStringLiteral("Converting in 3Delight"), QStringLiteral("Converting frame %1"),
                          QStringLiteral("Converting image"), false};
    // The empty callback stands in the place of the shadow step, which a conversion does not have.
    const bool result = runFlow(handler, texts, {}, [&] { return textureConvertPass(handler, camera, roots, options); });
    // The short circuit keeps saveTextures from running after a cancelled pass. It returns false
    // only when the user cancels the saving itself, so both cases end in the same status.
    if (OxDelightCallbacks::isCancelled() || !saveTextures(options)) {
        status(QStringLiteral("Convert Cancelled"));
        return false;
    }
    status(QStringLiteral("Finished Converting"));
    return result;
}

bool OxDelightRenderer::textureConvertPass(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& roots,
                                           const OxTextureConvertorOptions& options)
{
    const QSize size = handler->getSize();
    OxTextureConvertorSettings settings(this, options);
    settings.setShadowPass(false);
    settings.setBackgroundColor(handler->getBackColor());
    const OxDelightOptions* delight = OxDelightOptions::instance();
    if (OxDelightCallbacks::pollCancel())
        return false;

    DiBegin(nullptr);
    DiErrorHandler(&OxDelightCallbacks::messageCollector);
    // Bucket order and size come from the general renderer options here, while a bake takes them
    // from its own options.
    issueTextureSpaceShading(delight->getRenderStyleName(), delight->getBucketSize());
    int off = 0;
    DiOption(oxDiToken("render"), oxDiToken("stopper_function"), OxDelightCallbacks::stopperParam(), nullptr);
    int maxDepth = options.rayTraceDepth;
    DiOption(oxDiToken("trace"), oxDiToken("maxdepth"), &maxDepth, nullptr);
    DiOption(oxDiToken("render"), oxDiToken("integer standardatmosphere"), &off, nullptr);
    setShaderSearchPath();
    issueQualityOptions(options);
    DiSides(options.doubleSided ? 2 : 1);
    DiDeclare(oxDiToken("secondU"), oxDiToken("varying float"));
    DiDeclare(oxDiToken("secondV"), oxDiToken("varying float"));
    camera->setTextureConvertProjection(settings, roots, float(size.width()), float(size.height()));
    const QByteArray driver = (oxApp->getHomePath() + QStringLiteral("/displays/bitmap.dpy")).toLocal8Bit();
    DiDisplay(oxDiToken("Nuvora"), const_cast<char*>(driver.constData()), DI_RGBA, oxDiToken("function"),
              OxDelightCallbacks::conversionProgressParam(), nullptr);
    DiWorldBegin();

    QList<OxNode*> nodes;
    roots.first()->getNodeChildren(nodes, true);
    nodes.append(roots.first());
    const QString text = QStringLiteral("Converting texture with %1...").arg(options.templateName);
    // The bar counts pixels: a 1024 by 1024 image gives 1048576 steps.
    oxApp->startProgress(text, size.width() * size.height(), true, true);
    m_messageTimer->start(1);
    return issueNodesAndRun(handler, nodes, text, [&](OxNode* node) { node->textureConvert(settings); });
}

// Issues the nodes into the open world block and then renders in the render thread. It expects the
// progress and the message timer to be running and ends both, whether the pass succeeds, fails or
// is cancelled.
bool OxDelightRenderer::issueNodesAndRun(OxRenderHandler* handler, const QList<OxNode*>& nodes, const QString& text,
                                         const std::function<void(OxNode*)>& issueNode)
{
    bool result = true;
    for (OxNode* node : nodes) {
        // Polled before each node, so a cancel takes effect between two nodes. The pass is then
        // abandoned and the render thread is not started.
        if (OxDelightCallbacks::pollCancel()) {
            m_currentNode = nullptr;
            abandonPass();
            result = false;
            break;
        }
        m_currentNode = node;
        issueNode(node);
    }
    m_currentNode = nullptr;
    if (result) {
        status(text);
        result = runRenderThread(handler) == OxRenderThread::NoError;
    }
    // The timer stops first, and the flush then delivers what has been collected since its last
    // tick.
    m_messageTimer->stop();
    OxDelightCallbacks::flushMessages();
    oxApp->finishProgress();
    // A cancel during rendering may still end without an error code, so the flag is checked once
    // more.
    return result && !OxDelightCallbacks::isCancelled();
}

// Works in two phases: each bake file is converted to an intermediate TIFF and loaded into memory,
// and only then are the final images written. A cancel in the first phase leaves the existing
// textures untouched.
bool OxDelightRenderer::saveTextures(const OxTextureConvertorOptions& options)
{
    const QDir folder(oxApp->getTempTextureConvertPath());
    const QStringList files = folder.entryList({QStringLiteral("*.bake")}, QDir::Files, QDir::Name);
    oxApp->startProgress(QStringLiteral("Saving textures"), files.size(), true, true);
    // The tool gets a single resolution, so the longer side is used: 2048 by 1024 asks for 2048,
    // and the scaling below brings the image to its exact size.
    const int resolution = qMax(options.imageSize.width(), options.imageSize.height());
    bool cancelled = false;
    std::vector<std::pair<QString, QImage>> converted;
    for (const QString& file : files) {
        const QString name = OxFileIO::getBaseFileName(file);
        const QString bakeFile = folder.filePath(file);
        const QString intermediate = folder.path() + QLatin1Char('/') + name + QStringLiteral(".tif");
        const QString final = options.convertedImageFolder + QLatin1Char('/') + name + QLatin1Char('.') + options.imageType;
        status(QStringLiteral("Saving textures: ") + OxFileIO::getShortFileName(final));
        QProcess tool;
        tool.start(getTextureUtilityPath(), {QStringLiteral("-ushort"), QStringLiteral("-bakeres"), QString::number(resolution),
                                             QStringLiteral("-nomipmap"), bakeFile, intermediate});
        if (tool.waitForStarted()) {
            // waitForFinished is false too once the events below have seen the tool end.
            while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(20)) {
                // Waiting in slices of 20 milliseconds lets the loop notice a cancel and keep the
                // interface responsive while the tool works.
                if (oxApp->progressIsCancelled())
                    break;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
        }
        QFile::remove(bakeFile);
        if (oxApp->progressIsCancelled()) {
            // The tool must be gone before its partly written output is removed, since it may
            // still hold that file open.
            tool.kill();
            tool.waitForFinished();
            QFile::remove(intermediate);
            cancelled = true;
            break;
        }
        oxApp->stepProgress(1);
        QImage image;
        // An intermediate that cannot be loaded, for instance because the tool did not start, only
        // drops this texture; the others go on.
        if (OxImageMgr::loadImage(intermediate, image) != OxImageMgr::Ok)
            continue;
        QFile::remove(intermediate);
        converted.push_back({final, image.scaled(options.imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)});
    }
    oxApp->finishProgress();
    if (cancelled)
        return false;
    // Only a bake that was not cancelled replaces the textures on disk, all of them at once.
    for (const auto& [final, image] : converted) {
        // A failed write is reported and the loop continues, so one bad target does not cost the
        // other textures. The result stays true, because false is read as a cancel by
        // doTextureConversion.
        const unsigned int saved = OxImageMgr::saveImage(final, image);
        if (saved == OxImageMgr::Ok)
            continue;
        const QString message = saved == OxImageMgr::CannotOpen
                                    ? QStringLiteral("Unable to open file \"%1\" for writing! The texture could not be saved.")
                                    : QStringLiteral("Error saving file \"%1\". The texture could not be saved.");
        OxMessageBox::critical(oxApp->getDialogParent(), QStringLiteral("Error Saving"), message.arg(final), QMessageBox::Cancel,
                               QMessageBox::Cancel);
    }
    return true;
}
