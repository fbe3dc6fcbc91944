// The render flow and the render pass of OxDelightRenderer.
#include "oxdelightrenderer.h"

#include "oxapp.h"
#include "oxbackdrop.h"
#include "oxcamera.h"
#include "oxdelightcallbacks.h"
#include "oxdelightoptions.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxlight.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxrenderhandler.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxrenderthread.h"
#include "oxsavefilewriter.h"
#include "oxscene.h"
#include "oxtexture.h"
#include "ri.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <memory>

namespace oxdelightrenderflow {
// Carries a render from the request to its last frame on the GUI thread, leaving just the closing
// of the world and context to a render thread. Lights and nodes become iterators, doRender checks
// the preconditions, and runFlow steps the scene time and calls renderPass once per frame. A pass
// renders the shadow maps first, each in its own context, then opens the main context, issues
// options, camera, lights and nodes, and ends it through runRenderThread. Cancelling, failure
// reasons, image buckets and renderer messages are shared through OxDelightCallbacks, so a pass
// clears the old failure before it starts and asks for a new one afterwards.
const qint64 kLowDiskSpace = 536870912; // 512 MiB

// The busy cursor while a flow runs, when there is a screen to show it on.
class BusyCursor {
public:
    // The cast gives null when the program runs with a plain QCoreApplication, which has no cursor
    // to override.
    BusyCursor() : m_shown(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        // Override cursors form a stack in Qt, so this pop must match exactly one push; the
        // remembered flag keeps the two paired.
        if (m_shown)
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_shown;
};

// Files a RIB names beside it: the RIB's folder and base name, then "_".
QString besideRib(const QString& ribFile)
{
    // Only the last suffix is dropped: "/out/shot.v2.rib" gives "/out/shot.v2_".
    const QFileInfo rib(ribFile);
    return rib.absoluteDir().filePath(rib.completeBaseName() + QLatin1Char('_'));
}

void removeFiles(const QStringList& files)
{
    // The list may hold empty names, which makeShadowMaps adds for lights without a map.
    for (const QString& file : files)
        if (!file.isEmpty())
            QFile::remove(file);
}

// Textures converted for the renderer live in the run's temporary folder,
// which goes when the program ends. While a RIB is written, each texture is
// named by a copy beside the RIB; afterwards it names its converted file again.
class RibTextureCopies {
public:
    // Stops at the first texture that cannot be copied and leaves the reason in failure().
    // Textures renamed before that point are already in m_named, so the destructor still restores
    // them.
    explicit RibTextureCopies(const QString& ribFile)
    {
        OxImageMgr* images = oxApp ? oxApp->getImageMgr() : nullptr;
        if (!images)
            return;
        // The closing slash makes the prefix test match whole folder names: "/tmp/run1/" does not
        // match a file in "/tmp/run12".
        const QString temporary = QDir(oxApp->getTempPath()).absolutePath() + QLatin1Char('/');
        const QString prefix = besideRib(ribFile);
        QSet<QString> taken;
        for (OxTexture* texture : images->getImages()) {
            const QString converted = texture->getTempFilename();
            // Textures without a converted file, with one outside the temporary folder, or with
            // one that no longer exists keep the name they have.
            if (converted.isEmpty() || !QFileInfo(converted).absoluteFilePath().startsWith(temporary) ||
                !QFileInfo::exists(converted))
                continue;
            QString copy = prefix + OxFileIO::getBaseFileName(texture->getFilename());
            // Textures from different folders can share a base name. With the prefix "/out/shot_",
            // two called "wood" become "/out/shot_wood.tdl" and "/out/shot_wood2.tdl". The set
            // holds names without the extension, so it is compared before ".tdl" is added.
            for (int n = 2; taken.contains(copy); ++n)
                copy = prefix + OxFileIO::getBaseFileName(texture->getFilename()) + QString::number(n);
            taken.insert(copy);
            copy += QStringLiteral(".tdl");
            if (!writeCopy(converted, copy))
                return;
            // The old name is recorded before the texture is renamed, because the destructor has
            // no other source for it.
            m_named.append({texture, converted});
            texture->setTempFilename(copy);
        }
    }
    // Runs on whichever path renderPass leaves by, once the object exists. The copies stay on
    // disk, since the written RIB refers to them.
    ~RibTextureCopies()
    {
        for (const auto& named : qAsConst(m_named))
            named.first->setTempFilename(named.second);
    }
    // A copied object would restore the names a second time, possibly while the other one still
    // needs them changed.
    RibTextureCopies(const RibTextureCopies&) = delete;
    RibTextureCopies& operator=(const RibTextureCopies&) = delete;

    // Why a texture could not be copied; empty when all were.
    QString failure() const { return m_failure; }

private:
    bool writeCopy(const QString& from, const QString& to)
    {
        QFile source(from);
        OxSaveFileWriter target(to);
        if (!source.open(QIODevice::ReadOnly)) {
            m_failure = QStringLiteral("cannot read the converted texture %1").arg(from);
            return false;
        }
        // The short circuit means commit is reached only after a successful open and write; the
        // reason for a failure is then taken from the writer.
        if (target.open() && target.write(source.readAll()) && target.commit())
            return true;
        m_failure = target.getError();
        return false;
    }

    QList<QPair<OxTexture*, QString>> m_named; // each texture with its converted file
    QString m_failure;
};
} // namespace oxdelightrenderflow

using namespace oxdelightrenderflow;

// Without a scene both lists are empty; an empty light list makes renderPass fall back on the
// camera's headlight.
bool OxDelightRenderer::render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options)
{
    QList<OxLight*> lights = oxScene ? oxScene->getLightList() : QList<OxLight*>();
    QList<OxNode*> nodes = oxScene ? oxScene->getNodeList() : QList<OxNode*>();
    return customRender(handler, camera, lights, nodes, options);
}

bool OxDelightRenderer::customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                                     const OxRenderOptions& options)
{
    // A QListIterator holds its own implicitly shared copy of the list, so changes to the caller's
    // list during event processing do not disturb the iteration. The same two iterators serve
    // every frame, so each user must rewind them first.
    QListIterator<OxLight*> lightIterator(lights);
    QListIterator<OxNode*> nodeIterator(nodes);
    return doRender(handler, camera, lightIterator, nodeIterator, options);
}

bool OxDelightRenderer::checkDiskSpace()
{
    qint64 total = 0;
    qint64 free = 0;
    // When the free space cannot be determined the render goes ahead without a question.
    if (!oxApp || !oxApp->getDiskSpace(oxApp->getTempPath(), total, free))
        return true;
    return checkDiskSpace(free);
}

bool OxDelightRenderer::checkDiskSpace(qint64 freeBytes)
{
    // The limit itself still passes: 536870912 bytes free asks nothing, one byte less brings up
    // the question.
    if (freeBytes >= kLowDiskSpace)
        return true;
    const int choice = OxMessageBox::askChoice(QMessageBox::Warning, oxApp ? oxApp->getDialogParent() : nullptr,
                                               QStringLiteral("Low Disk Space"),
                                               QStringLiteral("Your disk space is getting low! You may not have enough\n"
                                                              "disk space available for temporary files during rendering."),
                                               {QStringLiteral("Contin&ue"), QStringLiteral("&Cancel")}, 1);
    // The answer is the index in the button list above: 0 is Continue, and any other value stops
    // the render.
    return choice == 0;
}

// Returns the result of the last pass run, or true when the handler asks for no frames. A
// cancelled pass may also return true, so callers must check isCancelled() themselves.
bool OxDelightRenderer::runFlow(OxRenderHandler* handler, const FlowTexts& texts, const std::function<void()>& beforeFrames,
                                const std::function<bool()>& pass)
{
    const int savedTime = oxScene ? oxScene->getTime() : 0;
    // A cancel left over from an earlier run would otherwise end this one in its first pass.
    OxDelightCallbacks::setCancel(false);
    m_rendering = true;
    oxApp->startProgress(texts.progress, 0, true, true);
    if (OxImageMgr* images = oxApp->getImageMgr()) {
        // An exception while preparing images is logged and the render continues.
        try {
            images->prepareAllImages(this);
        } catch (const std::exception&) {
            oxApp->log(QStringLiteral("Error processing images in OxDelightRenderer::doRender()"));
        }
    }
    emit aboutToRender(this);
    handler->beginRender();
    if (beforeFrames)
        beforeFrames();

    // At least 1, because the step is a divisor below and a step of zero would also keep the loop
    // on the same time.
    const int timeStep = oxScene ? qMax(1, oxScene->getTimeStep()) : 1;
    const int start = handler->getStartingTime();
    // With a step of 160 and a start of 1600 the first status line names frame 10, the next frame
    // 11. Zero selects the plain image text, which a single frame uses wherever it lies on the
    // time line.
    int frameNumber = start / timeStep;
    const int count = handler->getNumFrames();
    if (count < 2)
        frameNumber = 0;
    bool result = true;
    int t = start;
    for (int i = 0; i < count; ++i, t += timeStep) {
        if (frameNumber != 0)
            status(texts.frame.arg(frameNumber++));
        else
            status(texts.image);
        // The time is set before the pass, so that the camera, lights and nodes are issued as they
        // stand at this frame.
        if (oxScene)
            oxScene->setTime(t);
        QCoreApplication::processEvents();
        if (texts.callFrameHooks)
            handler->beginFrame(i);
        result = pass();
        QCoreApplication::processEvents();
        if (texts.callFrameHooks) {
            // A failed or cancelled frame is first marked as abandoned, yet finishFrame still
            // follows, so each beginFrame has its counterpart.
            if (!result || OxDelightCallbacks::isCancelled())
                handler->abandonFrame();
            handler->finishFrame();
        }
        if (!result || OxDelightCallbacks::isCancelled())
            break;
    }

    // Reached after a normal end as well as after a break, so the handler is closed, the scene
    // time restored and m_rendering cleared in either case. The flag drops before the signal, so
    // receivers already see isRendering() as false.
    handler->finishRender();
    if (oxScene)
        oxScene->setTime(savedTime);
    m_rendering = false;
    emit renderFinished(this);
    oxApp->finishProgress();
    return result;
}

bool OxDelightRenderer::doRender(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights,
                                 QListIterator<OxNode*>& nodes, const OxRenderOptions& options)
{
    if (!handler || !camera) {
        if (oxApp)
            oxApp->log(QStringLiteral("3Delight: a render needs a render handler and a camera."));
        return false;
    }
    if (!checkDiskSpace())
        return false;
    // Created after the disk space question, so the user answers that with the normal cursor.
    const BusyCursor cursor;
    const FlowTexts texts{QStringLiteral("Rendering in 3Delight"), QStringLiteral("Rendering frame %1"),
                          QStringLiteral("Rendering image"), true};
    // Capturing by reference is fine here, because runFlow calls the function before it returns
    // and does not keep it.
    bool result = runFlow(handler, texts, {}, [&] { return renderPass(handler, camera, lights, nodes, options); });
    // This is where a pass that returned true because of a cancel turns into false. A pass that
    // failed on its own leaves the status line as it is.
    if (OxDelightCallbacks::isCancelled()) {
        status(QStringLiteral("Render Cancelled"));
        result = false;
    } else if (result) {
        status(QStringLiteral("Finished Rendering"));
    }
    return result;
}

void OxDelightRenderer::setShaderSearchPath()
{
    // The application's folders, then the renderer's default ones ('@'): set again for each pass, it stays the same.
    QString path;
    // Folders "C:\shaders" and "D:\lib" end up as "C:/shaders;D:/lib;@".
    for (const QString& folder : getShaderSearchPaths())
        path += folder + QLatin1Char(';');
    path += QLatin1Char('@');
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QByteArray text = path.toLocal8Bit();
    // The option takes an array of strings, hence the address of the pointer. The byte array has
    // to stay alive until the call returns.
    const char* value = text.constData();
    DiOption(oxDiToken("searchpath"), oxDiToken("string shader"), &value, nullptr);
}

// Must be called before the world begins, as the crop is a fixed option from then on. Without crop
// fractions the full frame stays in force. A bottom of 0.93 becomes 1.0, while 0.9 is kept.
void OxDelightRenderer::setCropWindow(OxRenderHandler* handler)
{
    const std::optional<CropFractions> crop = cropFractions(*handler);
    if (!crop)
        return;
    // A bottom past 0.9 is taken to the far edge.
    DiCropWindow(crop->xMin, crop->xMax, crop->yMin, crop->yMax > 0.9f ? 1.0f : crop->yMax);
}

void OxDelightRenderer::sortedNodes(QListIterator<OxNode*>& nodes, QList<OxNode*>& out)
{
    out.clear();
    // The shadow pass and the main pass hand over the same iterator, which the previous use left
    // at its end.
    nodes.toFront();
    while (nodes.hasNext())
        out.append(nodes.next());
    // Stable, so nodes with priorities 0, 5, 0 come out as the 5, then the first 0, then the
    // second.
    std::stable_sort(out.begin(), out.end(),
                     [](const OxNode* a, const OxNode* b) { return a->getRenderPriority() > b->getRenderPriority(); });
}

// Ending the world is what makes the renderer compute the image, so this call can take as long as
// the frame does.
void OxDelightRenderer::endWorldAndContext()
{
    try {
        DiWorldEnd();
    } catch (const std::exception&) {
        // The context is closed even so, so that the next render can begin.
        try {
            // The failed call may already have lost the context, and ending one that does not
            // exist is an error in itself.
            if (DiGetContext())
                DiEnd();
        } catch (const std::exception&) {
        }
        // The inner handler has finished by now, so this passes on the original exception from
        // DiWorldEnd, not one from the clean-up.
        throw;
    }
    DiEnd();
}

void OxDelightRenderer::abandonPass()
{
    // The stopper answers 1 at once, so the world ends without rendering.
    endWorldAndContext();
    // Buckets from the dropped pass must not reach the handler in a later one.
    OxDelightCallbacks::clearBuckets();
    OxDelightCallbacks::flushMessages();
}

// The caller must have opened a context and a world, since the thread ends both. Meanwhile this
// loop keeps the interface alive and passes buckets on from the GUI thread.
int OxDelightRenderer::runRenderThread(OxRenderHandler* handler)
{
    auto thread = std::make_unique<OxRenderThread>(this);
    thread->start(QThread::NormalPriority);
    while (!thread->isFinished()) {
        // Shadow passes deliver no buckets, so a cancelled progress is noticed here too.
        OxDelightCallbacks::pollCancel();
        if (handler)
            OxDelightCallbacks::drainBuckets(handler);
        // Handles events for up to 50 ms, then waits up to 1 ms for the thread, so that the loop
        // does not spin when there is nothing to do.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        thread->wait(1);
    }
    thread->wait();
    const int code = thread->getErrorCode();
    if (code == OxRenderThread::OutOfMemory) {
        OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, tr("Rendering Error"),
                               tr("The renderer encounterd a memory error and the program has become unstable.\n"
                                  "Please close and restart Nuvora as soon as possible.\n"));
    } else if (code != OxRenderThread::NoError) {
        OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, tr("Rendering Error"),
                               tr("An unknown error occured during rendering."));
    }
    // Collects buckets that arrived between the last turn of the loop and the end of the thread;
    // without it the image could miss its final pieces.
    if (handler)
        OxDelightCallbacks::drainBuckets(handler);
    return code;
}

void OxDelightRenderer::makeShadowMaps(QListIterator<OxLight*>& lights, QStringList& shadowMaps, const ShadowQuality& quality,
                                       const std::function<void(OxLight*)>& issueScene, const QString& prefix)
{
    const QByteArray driver = (oxApp->getHomePath() + QStringLiteral("/displays/dsm.dpy")).toLocal8Bit();
    lights.toFront();
    while (lights.hasNext()) {
        OxLight* light = lights.next();
        // Leaves the list shorter than the lights. renderPass polls for a cancel before it uses
        // the list.
        if (OxDelightCallbacks::pollCancel())
            return;
        if (!light->isOn() || light->getShadowType() != 1) {
            // The empty entry keeps positions in step with the lights. If the second of three
            // lights is off, the list holds a name, an empty string and a name, and the third
            // light still finds its map at index 2.
            shadowMaps.append(QString());
            continue;
        }
        OxDelightCallbacks::startPercentProgress(QStringLiteral("Creating shadow map for \"%1\"").arg(light->objectName()), true,
                                                 true);
        // With the prefix "/out/shot_" a light named "Key" writes "/out/shot_Key.shd".
        const QString file = (prefix.isEmpty() ? oxApp->getTempFilename() + QLatin1Char('_') : prefix) + light->objectName() +
                             QStringLiteral(".shd");
        // Listed before the map is rendered, so a file left by a failed attempt is removed with
        // the others.
        shadowMaps.append(file);
        const QByteArray fileName = file.toLocal8Bit();

        // Each light gets its own context, and the null name renders at once even when the main
        // pass will write a RIB, since that RIB needs finished maps to refer to.
        DiBegin(nullptr);
        DiErrorHandler(&OxDelightCallbacks::messageCollector);
        DiOption(oxDiToken("render"), oxDiToken("stopper_function"), OxDelightCallbacks::stopperParam(), nullptr);
        DiOption(oxDiToken("statistics"), oxDiToken("progresscallback"), OxDelightCallbacks::percentParam(), nullptr);
        int noAtmosphere = 0;
        DiOption(oxDiToken("render"), oxDiToken("integer standardatmosphere"), &noAtmosphere, nullptr);
        setShaderSearchPath();
        DiPixelFilter(DiBoxFilter, 1.0f, 1.0f);
        DiShadingRate(quality.shadingRate);
        DiPixelSamples(quality.xSamples, quality.ySamples);
        DiSides(2);
        DiDisplay(const_cast<char*>(fileName.constData()), const_cast<char*>(driver.constData()), oxDiToken("rgba"), nullptr);
        DiFormat(1024, 1024, 1.0f);
        // Has to leave the world open, because runRenderThread ends it.
        issueScene(light);

        m_messageTimer->start(1);
        runRenderThread(nullptr);
        m_messageTimer->stop();
        OxDelightCallbacks::flushMessages();
        oxApp->finishProgress();
    }
}

void OxDelightRenderer::renderShadowMaps(OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                                         QStringList& shadowMaps, const OxRenderOptions& options, const QString& prefix)
{
    OxRenderSettings settings(this, &options);
    settings.setShadowPass(true);
    settings.setBackgroundColor(Qt::black);
    QList<OxNode*> ordered;
    sortedNodes(nodes, ordered);
    settings.setSceneNodes(ordered);
    // Shadow maps use the same shading rate and samples as the image, so finer image settings make
    // them slower too.
    const ShadowQuality quality{options.getShadingRate(), options.getXPixelSamples(), options.getYPixelSamples()};
    makeShadowMaps(
        lights, shadowMaps, quality,
        [&](OxLight* light) {
            // The light's view has to be set before the world begins, because the renderer freezes
            // the camera at that point. The whole node list is then issued again for each light.
            light->setShadowTransform(settings, camera);
            DiWorldBegin();
            for (OxNode* node : ordered) {
                // Lets getCurrentNode() answer with the node being issued; it is reset after the
                // loop so that no stale pointer remains.
                m_currentNode = node;
                node->render(settings);
            }
            m_currentNode = nullptr;
        },
        prefix);
}

// False means failure. A cancelled pass can return true, and doRender sorts that out from the
// cancel flag.
bool OxDelightRenderer::renderPass(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights,
                                   QListIterator<OxNode*>& nodes, const OxRenderOptions& options)
{
    const QSize size = handler->getSize();
    const QString display = oxApp->getHomePath() + QStringLiteral("/displays/bitmap.dpy");
    const int timeStep = oxScene ? oxScene->getTimeStep() : 0;
    const OxDelightOptions* delight = OxDelightOptions::instance();
    OxRenderSettings settings(this, &options);
    settings.setShadowPass(false);
    settings.setBackgroundColor(handler->getBackColor());

    const QString ribFile = delight->getRIBFilename();
    const bool toRib = delight->getRenderToRIB() && !ribFile.isEmpty();
    const bool keepShadows = toRib && delight->getKeepShadows();
    // Cleared before the shadow maps, so the first check below covers them alone and not an
    // earlier frame.
    OxDelightCallbacks::clearFailure();
    QStringList shadowMaps;
    // The shadow maps a RIB keeps lie beside it: the temporary folder goes when the program ends.
    renderShadowMaps(camera, lights, nodes, shadowMaps, options, keepShadows ? besideRib(ribFile) : QString());
    if (OxDelightCallbacks::pollCancel())
        return true;
    if (passFailed(OxDelightCallbacks::failure())) {
        removeFiles(shadowMaps);
        return false;
    }
    // Created after the shadow maps and before any node is issued, so the RIB picks up the copied
    // names. It lives to the end of the pass.
    std::unique_ptr<RibTextureCopies> textures(toRib ? new RibTextureCopies(ribFile) : nullptr);
    if (textures && passFailed(textures->failure())) {
        if (!keepShadows)
            removeFiles(shadowMaps);
        return false;
    }

    // Installed first in both modes: a RIB file that cannot be written is reported by the begin.
    DiErrorHandler(&OxDelightCallbacks::messageCollector);
    const QByteArray ribName = ribFile.toLocal8Bit();
    // A file name makes the library write the calls as RIB; null makes it render them.
    DiBegin(toRib ? const_cast<char*>(ribName.constData()) : nullptr);
    setShaderSearchPath();
    const QByteArray order = delight->getRenderStyleName().toLocal8Bit();
    const char* orderName = order.constData();
    DiOption(oxDiToken("render"), oxDiToken("bucketorder"), &orderName, nullptr);
    int bucketSize[2] = {delight->getBucketSize(), delight->getBucketSize()};
    DiOption(oxDiToken("limits"), oxDiToken("bucketsize"), bucketSize, nullptr);
    int noAtmosphere = 0;
    DiOption(oxDiToken("render"), oxDiToken("integer standardatmosphere"), &noAtmosphere, nullptr);
    // The stopper is a function in this process, so it is left out of a RIB, which may be rendered
    // elsewhere.
    if (!toRib)
        DiOption(oxDiToken("render"), oxDiToken("stopper_function"), OxDelightCallbacks::stopperParam(), nullptr);
    int maxDepth = options.getRayTraceDepth();
    DiOption(oxDiToken("trace"), oxDiToken("maxdepth"), &maxDepth, nullptr);
    DiPixelFilter(getPixelFilterFunction(options.getPixelFilter()), options.getXFilterWidth(), options.getYFilterWidth());
    DiExposure(options.getGain(), options.getGamma());
    DiShadingRate(options.getShadingRate());
    DiPixelSamples(options.getXPixelSamples(), options.getYPixelSamples());
    DiSides(options.getDoubleSided() ? 2 : 1);
    OxBackdrop* backdrop = oxScene ? oxScene->getBackdrop() : nullptr;
    if (backdrop && backdrop->hasImage()) {
        // A backdrop image replaces the plain background colour; the imager in the other branch
        // fills it in from the handler's colour.
        backdrop->render(settings, size.width(), size.height());
    } else {
        const QByteArray background = processShaderName(QStringLiteral("background")).toLocal8Bit();
        const QColor back = handler->getBackColor();
        float bgcolor[3] = {float(back.redF()), float(back.greenF()), float(back.blueF())};
        DiImager(const_cast<char*>(background.constData()), oxDiToken("color bgcolor"), bgcolor, nullptr);
    }
    const QByteArray driver = display.toLocal8Bit();
    // The bucket callback is an address in this process and would mean nothing in a file, so the
    // RIB names an ordinary image file as its display.
    if (toRib)
        DiDisplay(oxDiToken("render.tiff"), oxDiToken("file"), DI_RGBA, nullptr);
    else
        DiDisplay(oxDiToken("Nuvora"), const_cast<char*>(driver.constData()), DI_RGBA, oxDiToken("function"),
                  OxDelightCallbacks::bucketFunctionParam(), nullptr);
    // Projection and crop come before DiWorldBegin, after which neither can be changed.
    camera->setProjection(settings, size.width(), size.height());
    if (handler->getUseCropWindow())
        setCropWindow(handler);
    DiWorldBegin();
    camera->setRenderGlobals(settings);

    // The comma expression rewinds the iterator first and then tests for an empty list.
    if (lights.toFront(), !lights.hasNext()) {
        if (OxLight* headlight = camera->getHeadlight())
            headlight->create(settings, QString());
    } else {
        for (int i = 0; lights.hasNext(); ++i)
            lights.next()->create(settings, shadowMaps.value(i));
    }

    QList<OxNode*> ordered;
    sortedNodes(nodes, ordered);
    settings.setSceneNodes(ordered);
    for (OxNode* node : ordered) {
        if (OxDelightCallbacks::pollCancel()) {
            m_currentNode = nullptr;
            // The world and context opened above must be closed before leaving, or the next pass
            // would begin with this one still open.
            abandonPass();
            return true;
        }
        if (options.getMotionBlur())
            options.setMotionBlurOffset(options.getMotionBlurPct() / 100.0f * float(timeStep));
        m_currentNode = node;
        node->render(settings);
    }
    m_currentNode = nullptr;

    m_messageTimer->start(1);
    const bool crop = handler->getUseCropWindow();
    const QRect cropRect = handler->getCropWindow();
    // The progress total is a pixel count: 307200 for a 640 by 480 image, 20000 for a crop of 200
    // by 100.
    if (crop)
        oxApp->startProgress(QString(), cropRect.width() * cropRect.height(), true, false);
    else
        oxApp->startProgress(QString(), size.width() * size.height(), true, true);
    status(QStringLiteral("Rendering..."));
    // A thread that failed (out of memory or otherwise) fails the pass after its error box.
    bool result = runRenderThread(handler) == OxRenderThread::NoError;
    m_messageTimer->stop();
    OxDelightCallbacks::flushMessages();
    oxApp->finishProgress();
    // A RIB, image or shadow map the renderer could not write fails the pass too.
    if (passFailed(OxDelightCallbacks::failure()))
        result = false;

    // The main pass reads the maps while it renders, so they can go only after the thread has
    // ended.
    if (!keepShadows)
        removeFiles(shadowMaps);
    // The thread has closed the context by now, so the RIB is complete when the tool reads it.
    if (result && toRib && delight->getCollectAll())
        collectRibDependencies(ribFile);
    return result;
}

void OxDelightRenderer::status(const QString& text)
{
    if (oxApp)
        oxApp->statusLine(text, true);
}

bool OxDelightRenderer::passFailed(const QString& reason)
{
    if (reason.isEmpty())
        return false;
    if (oxApp)
        oxApp->warning(tr("The render failed: %1").arg(reason));
    return true;
}

// Problems in here show up as status lines and messages and do not fail the pass, whose RIB is
// already written.
void OxDelightRenderer::collectRibDependencies(const QString& ribFile)
{
    status(QStringLiteral("Collecting RIB dependencies."));
    const QFileInfo rib(ribFile);
    QDir folder = rib.absoluteDir();
    const QString collectName = rib.completeBaseName() + QStringLiteral("_collected");
    // For "/out/shot.rib" the folder is "/out/shot_collected"; one that exists from an earlier run
    // is used again.
    if (!folder.exists(collectName) && !folder.mkdir(collectName)) {
        status(QStringLiteral("Failed to make directory for RIB localization."));
        return;
    }
    const QString utilities = oxApp->getUtilitiesPath();
    QProcess process;
    process.setWorkingDirectory(utilities);
    process.start(utilityPath(QStringLiteral("ribdepends")),
                  {QStringLiteral("-noinit"), QStringLiteral("-package"), folder.absoluteFilePath(collectName), ribFile});
    if (!process.waitForStarted()) {
        status(QStringLiteral("Failed to start ribdepends process."));
        return;
    }
    // Waits in slices of up to 20 ms, so the interface stays responsive while the tool runs.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(20))
        QCoreApplication::processEvents();
    // What the RIB names but the tool did not find joins the renderer's messages.
    const QList<QByteArray> problems = process.readAllStandardError().split('\n');
    // Taken by value, because the collector is given a writable pointer into the text.
    for (QByteArray problem : problems) {
        // Splitting leaves an empty piece after the last newline, which is skipped with other
        // blank lines.
        if (!problem.trimmed().isEmpty())
            OxDelightCallbacks::messageCollector(RIE_NOFILE, RIE_WARNING, problem.data());
    }
    OxDelightCallbacks::flushMessages();
    oxApp->log(QStringLiteral("Finished collecting RIB dependencies."));
}
