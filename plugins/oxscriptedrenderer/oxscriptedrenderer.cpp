/*
 * Links the callbacks of the 3Delight library with the GUI thread and waits for a render to end.
 * Library threads queue finished buckets, while waitForRender() drains them into the handler and
 * keeps events running. A cancel goes the other way: polling latches the shared flag, and the
 * stopper function reports it to the library. Shader compiling and image preparation are passed to
 * another renderer, and baking is declined. Queue, flag and progress total are shared by all
 * instances, whereas script names and render state belong to one renderer.
 */
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oxbucketqueue.h"
#include "oxelement.h"
#include "oxlogevent.h"
#include "oxposttoapp.h"
#include "oxprogressevent.h"
#include "oxrendercancel.h"
#include "oxrenderermessages.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscriptedrendereroptionsframe.h"
#include "oxscriptedrendererprivate.h"
#include "oxutilitypath.h"
#include "oxwrappedrenderthread.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>
#include <exception>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace oxscriptedrenderer {
// One set for all scripted renderers: one scripted render runs at a time.
// Library threads set the cancel flag while the GUI thread reads it.
OxRenderCancel g_cancel;
OxBucketQueue g_buckets;
// Atomic because the total is set outside the progress callback, which reads it on a library
// thread.
std::atomic<int> g_progressTotal{0};

// The library takes pointer parameters as the address of a variable holding the pointer.
OxScriptedRenderer::BucketFunction g_bucketParam = &OxScriptedRenderer::bucketFunction;

// Raises the GUI thread above the render thread for the wait where the
// platform allows it, and puts it back afterwards.
class GuiThreadPriority {
public:
    GuiThreadPriority()
    {
#ifdef Q_OS_WIN
        m_previous = GetThreadPriority(GetCurrentThread());
        // Remembers whether the change succeeded, so that the destructor restores only a priority
        // that was really raised.
        m_raised = SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_ABOVE_NORMAL) != 0;
#endif
    }
    ~GuiThreadPriority()
    {
#ifdef Q_OS_WIN
        // The earlier query may have failed; its error value is no valid priority, so normal
        // priority is used in that case.
        if (m_raised)
            SetThreadPriority(GetCurrentThread(),
                              m_previous == THREAD_PRIORITY_ERROR_RETURN ? THREAD_PRIORITY_NORMAL : m_previous);
#endif
    }
    // A copy would put the priority back when it is destroyed, while the original still needs it
    // raised.
    GuiThreadPriority(const GuiThreadPriority&) = delete;
    GuiThreadPriority& operator=(const GuiThreadPriority&) = delete;

private:
#ifdef Q_OS_WIN
    int m_previous = THREAD_PRIORITY_NORMAL;
    bool m_raised = false;
#endif
};
} // namespace oxscriptedrenderer

using namespace oxscriptedrenderer;

OxScriptedRenderer::OxScriptedRenderer() : d(new OxScriptedRendererPrivate) {}

// Defaulted here and not in the header, because unique_ptr needs the complete private struct to
// delete it.
OxScriptedRenderer::~OxScriptedRenderer() = default;

// The library's callbacks.

void OxScriptedRenderer::kitErrorHandler(int code, int severity, char* message)
{
    if (!oxReportsRendererMessage(severity))
        return;
    // The library's text is inserted last, so a marker such as %1 inside it is not replaced by the
    // code or the severity. A null message becomes empty text.
    const QString text = QStringLiteral("3Delight message #%1 (Severity %2):\n%3")
                             .arg(code)
                             .arg(severity)
                             .arg(QString::fromLocal8Bit(message ? message : ""));
    // Errors and severe errors also reach the status line.
    postToApp(new OxLogEvent(text, severity >= 2));
}

int OxScriptedRenderer::stopperFunction()
{
    return g_cancel.isSet() ? 1 : 0;
}

void OxScriptedRenderer::renderProgressCallback(float percentDone)
{
    // Turns the percentage into whole steps, rounding down: 37.5 percent of a total of 250 is
    // 93.75 and gives step 93.
    if (oxApp && oxApp->progressIsActive())
        oxApp->setProgress(int(std::trunc(percentDone / 100.0 * g_progressTotal)));
}

bool OxScriptedRenderer::bucketFunction(int x, int y, int width, int height, const unsigned char* rgba, void* userdata)
{
    try {
        // Only displays that declare this renderer as their user data feed the handler.
        if (userdata)
            queueBucket(x, y, width, height, rgba);
        // The result is not needed here; the call matters because it latches a cancel, which the
        // stopper function then reports.
        pollCancel();
        // Progress counts pixels, so a 16 by 16 bucket adds 256 steps. It is posted as an event
        // because this runs on a library thread.
        postToApp(new OxProgressStepEvent(width * height));
    } catch (...) {
        qWarning("Unknown Error occurred while receiving bucket from renderer.");
        // No exception may pass into the library that called this function. The failure becomes a
        // cancel instead, and the bucket is still answered with true.
        g_cancel.set(true);
    }
    return true;
}

bool OxScriptedRenderer::pollCancel()
{
    return g_cancel.poll();
}

void OxScriptedRenderer::queueBucket(int x, int y, int width, int height, const unsigned char* rgba)
{
    g_buckets.queue(x, y, width, height, rgba);
}

void OxScriptedRenderer::drainBuckets(OxRenderHandler* handler)
{
    g_buckets.drain(handler);
}

void OxScriptedRenderer::clearBuckets()
{
    g_buckets.clear();
}

int OxScriptedRenderer::queuedBucketCount()
{
    return g_buckets.count();
}

void OxScriptedRenderer::setCancel(bool cancel)
{
    g_cancel.set(cancel);
}

bool OxScriptedRenderer::isCancelled()
{
    return g_cancel.isSet();
}

void OxScriptedRenderer::setProgressTotal(int total)
{
    g_progressTotal = total;
}

int OxScriptedRenderer::progressTotal()
{
    return g_progressTotal;
}

// The render thread and the GUI thread's wait.

void OxScriptedRenderer::waitForRender(OxRenderHandler* handler)
{
    // Declared before the thread object and so destroyed after it, which keeps the priority raised
    // for the whole wait.
    GuiThreadPriority priority;
    OxWrappedRenderThread thread(this);
    thread.start(QThread::NormalPriority);
    while (!thread.isDone()) {
        if (handler)
            drainBuckets(handler);
        // Handles events for up to 50 ms so that the window stays responsive. Slots can therefore
        // run in the middle of this wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Sleeps for at most a millisecond, or less if the thread ends, so the loop does not spin
        // when there are no events.
        thread.wait(1);
    }
    // A QThread must not be destroyed while it runs, so its real end is awaited. The drain that
    // follows picks up buckets queued after the last round of the loop.
    thread.wait();
    if (handler)
        drainBuckets(handler);
}

void OxScriptedRenderer::declareBucketDisplay(const char* name, void* userdata)
{
    // Kept in a named variable, since the pointer taken from it must stay valid until DiDisplay
    // returns.
    const QByteArray path = (oxApp->getHomePath() + QStringLiteral("/displays/bitmap.dpy")).toLocal8Bit();
    DiDeclare(oxDiToken("userdata"), oxDiToken("pointer"));
    DiDisplay(oxDiToken(name), const_cast<char*>(path.constData()), DI_RGBA, "function", &g_bucketParam, "userdata", &userdata,
              nullptr);
}

void OxScriptedRenderer::doDefaultDisplay()
{
    // Passing this makes the user data non-null, which is what lets bucketFunction queue the
    // pixels. With null it would only poll for a cancel and post progress.
    declareBucketDisplay("Nuvora", this);
}

void OxScriptedRenderer::setStopperOption()
{
    int (*stopper)() = &OxScriptedRenderer::stopperFunction;
    DiOption(oxDiToken("render"), "stopper_function", &stopper, nullptr);
}

void OxScriptedRenderer::DiBegin(char* name)
{
    // Handles from an earlier context have no meaning in the new one, so the list is emptied
    // before the context opens.
    d->lightHandles.setNum(0);
    Ox3DelightDll::DiBegin(name);
    DiErrorHandler(&OxScriptedRenderer::kitErrorHandler);
}

// Renderer operations.

OxRenderer* OxScriptedRenderer::delightRenderer() const
{
    // The result stays null without an application, a render manager or a renderer of that class,
    // so callers must check it. Storing it in a const method works because d points to a non-const
    // struct.
    if (!d->delightRenderer && oxApp && oxApp->getRenderMgr())
        d->delightRenderer = oxApp->getRenderMgr()->findRenderer(QStringLiteral("OxDelightRenderer"));
    return d->delightRenderer;
}

QString OxScriptedRenderer::getName() const
{
    return QStringLiteral("Scripted 3Delight");
}

void OxScriptedRenderer::prepareImage(const OxTexture* texture, const QString& fileName)
{
    if (OxRenderer* renderer = delightRenderer())
        renderer->prepareImage(texture, fileName);
}

QString OxScriptedRenderer::compileShader(const QString& source)
{
    OxRenderer* renderer = delightRenderer();
    return renderer ? renderer->compileShader(source) : QString();
}

QString OxScriptedRenderer::compileShader(const QString& source, QString& output)
{
    OxRenderer* renderer = delightRenderer();
    // Without the other renderer the result is empty and the output string keeps its old content.
    return renderer ? renderer->compileShader(source, output) : QString();
}

OxShaderDescription* OxScriptedRenderer::getShaderInfo(const QString& path)
{
    OxRenderer* renderer = delightRenderer();
    return renderer ? renderer->getShaderInfo(path) : nullptr;
}

// The render stops when the user cancels the progress.
void OxScriptedRenderer::killRender() {}

bool OxScriptedRenderer::textureConvert(OxRenderHandler*, OxCamera*, const OxTextureConvertorOptions&)
{
    // Texture conversion and the three bake calls below do no work and report false to the caller.
    return false;
}

bool OxScriptedRenderer::bake(OxRenderHandler*, OxCamera*, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

bool OxScriptedRenderer::autoBake(OxRenderHandler*, OxCamera*, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

void OxScriptedRenderer::stopBaking() {}

void OxScriptedRenderer::saveBakeImage(const OxBakerOptions&, bool) {}

bool OxScriptedRenderer::customBake(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

QString OxScriptedRenderer::getShaderCompilerPath() const
{
    return oxUtilityPath(QStringLiteral("shaderdl"));
}

QString OxScriptedRenderer::getTextureUtilityPath() const
{
    return oxUtilityPath(QStringLiteral("tdlmake"));
}

QString OxScriptedRenderer::getShaderExtension() const
{
    return QStringLiteral("sdl");
}

bool OxScriptedRenderer::isRendering() const
{
    return d->rendering;
}

OxNode* OxScriptedRenderer::getCurrentNode() const
{
    return d->currentNode;
}

OxOptionsFrame* OxScriptedRenderer::getOptionsFrame()
{
    // The frame is created without a parent, so nothing here deletes it. It keeps a plain pointer
    // to this renderer.
    return new OxScriptedRendererOptionsFrame(this);
}

OxElement* OxScriptedRenderer::getPropertyHolder() const
{
    // The options frame uses this element without a null check, so it must exist before a frame is
    // built.
    return d->propertyHolder.get();
}

// Script settings.

void OxScriptedRenderer::setSurfacePreProcessScript(const QString& fileName)
{
    d->surfacePreProcessScript = fileName;
}

void OxScriptedRenderer::setLightPreProcessScript(const QString& fileName)
{
    d->lightPreProcessScript = fileName;
}

void OxScriptedRenderer::setDisplacementPreProcessScript(const QString& fileName)
{
    d->displacementPreProcessScript = fileName;
}

QString OxScriptedRenderer::getDisplacementPreProcessScript() const
{
    return d->displacementPreProcessScript;
}

QString OxScriptedRenderer::getSurfacePreProcessScript() const
{
    return d->surfacePreProcessScript;
}

QString OxScriptedRenderer::getLightPreProcessScript() const
{
    return d->lightPreProcessScript;
}

void OxScriptedRenderer::setRenderScript(const QString& fileName)
{
    // Stored as given, with no check that the file exists. The options frame calls this on each
    // text change, so half-typed names arrive too.
    d->renderScript = fileName;
}

QString OxScriptedRenderer::getRenderScript() const
{
    return d->renderScript;
}

bool OxScriptedRenderer::continueAfterPreProcess() const
{
    return d->continueAfterPreProcess;
}

void OxScriptedRenderer::setContinueAfterPreProcess(bool on)
{
    d->continueAfterPreProcess = on;
}
