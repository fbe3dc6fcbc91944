/*
 * Carries pixels, progress and messages from the renderer library's threads to the GUI thread, and
 * the wish to cancel the other way. The bucket callbacks queue or drop their pixels, poll for
 * cancelling and post step events; the GUI thread later empties the queue with drainBuckets and
 * the message list with flushMessages. The shared state lives as long as the process, so a new
 * pass has to reset what it uses first, with clearFailure, startPercentProgress or
 * setBakeProgress.
 */
#include "oxdelightcallbacks.h"

#include "oxapp.h"
#include "oxbucketqueue.h"
#include "oxposttoapp.h"
#include "oxprogressevent.h"
#include "oxrendercancel.h"
#include "oxrenderermessages.h"
#include "ri.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <atomic>
#include <exception>

namespace oxdelightcallbacks {
OxRenderCancel g_cancel;
OxBucketQueue g_buckets;
QMutex g_messageMutex;
QStringList g_messages;
QString g_failure;
std::atomic<int> g_lastPercentStep{0};

// Bake progress is fed from several renderer threads; the mutex keeps the
// accumulator consistent.
QMutex g_bakeMutex;
int g_bakeMaterials = 1;
int g_bakePixels = 1;
double g_bakeScale = 1000.0;
double g_bakeAccumulator = 0.0;

// These variables have static storage, so the addresses handed out by the Param methods stay valid
// however long the library keeps them.
OxDelightCallbacks::BucketFunction g_bucketParam = &OxDelightCallbacks::bucketFunction;
OxDelightCallbacks::BucketFunction g_bakeParam = &OxDelightCallbacks::bakeProgressFunction;
OxDelightCallbacks::BucketFunction g_conversionParam = &OxDelightCallbacks::conversionProgressFunction;
OxDelightCallbacks::StopperFunction g_stopperParam = &OxDelightCallbacks::stopperFunction;
OxDelightCallbacks::PercentFunction g_percentParam = &OxDelightCallbacks::percentCallback;

// Called from the catch blocks, which keep a std::exception from unwinding into the library. The
// callbacks return true even then, so the render is ended through the cancel flag that
// stopperFunction reports.
void bucketFailed()
{
    qWarning("Unknown Error occurred while receiving bucket from renderer.");
    g_cancel.set(true);
}
} // namespace oxdelightcallbacks

using namespace oxdelightcallbacks;

void OxDelightCallbacks::setCancel(bool cancel)
{
    g_cancel.set(cancel);
}

bool OxDelightCallbacks::isCancelled()
{
    return g_cancel.isSet();
}

bool OxDelightCallbacks::pollCancel()
{
    return g_cancel.poll();
}

// The passes of this renderer declare no user data: every bucket is theirs.
bool OxDelightCallbacks::bucketFunction(int x, int y, int width, int height, const unsigned char* rgba, void*)
{
    try {
        g_buckets.queue(x, y, width, height, rgba);
        pollCancel();
        // Steps are counted in pixels: a 16 by 16 bucket advances the progress by 256. The event
        // is posted after the pixels are queued, so they are there for whoever reacts to it.
        postToApp(new OxProgressStepEvent(width * height));
    } catch (const std::exception&) {
        bucketFailed();
    }
    return true;
}

int OxDelightCallbacks::stopperFunction()
{
    return g_cancel.isSet() ? 1 : 0;
}

void OxDelightCallbacks::percentCallback(float percent)
{
    // Two steps per percent: 37.6 percent gives step 75 of 200. The exchange stores the new step
    // and returns the old one in one atomic operation, so a repeated step posts nothing.
    const int step = int(percent * 2.0f);
    if (g_lastPercentStep.exchange(step) == step)
        return;
    postToApp(new OxProgressUpdateEvent(step));
}

void OxDelightCallbacks::messageCollector(int code, int severity, char* message)
{
    if (!oxReportsRendererMessage(severity))
        return;
    const QString text = QStringLiteral("3Delight message #%1 (Severity %2): %3")
                             .arg(code)
                             .arg(severity)
                             .arg(QString::fromLocal8Bit(message ? message : ""));
    QMutexLocker lock(&g_messageMutex);
    g_messages.append(text);
    // File errors and running out of memory leave an output missing or cut short.
    const bool lostOutput = code == RIE_NOFILE || code == RIE_SYSTEM || code == RIE_NOMEM;
    // An earlier failure is kept, so clearFailure must run before a pass that is to be judged by
    // failure().
    if (severity >= RIE_ERROR && lostOutput && g_failure.isEmpty())
        g_failure = QString::fromLocal8Bit(message ? message : "");
}

void OxDelightCallbacks::clearFailure()
{
    QMutexLocker lock(&g_messageMutex);
    g_failure.clear();
}

QString OxDelightCallbacks::failure()
{
    QMutexLocker lock(&g_messageMutex);
    return g_failure;
}

bool OxDelightCallbacks::bakeProgressFunction(int x, int y, int width, int height, const unsigned char*, void*)
{
    try {
        pollCancel();
        int steps = 0;
        {
            QMutexLocker lock(&g_bakeMutex);
            // The bucket at the origin marks the start of an image; the fraction of a step left
            // over from the previous image is dropped.
            if (x == 0 && y == 0) {
                g_bakeAccumulator = 0.0;
                g_bakeScale = 1000.0 / qMax(1, g_bakeMaterials);
            }
            // One image adds up to g_bakeScale steps. With 2 materials the scale is 500, so a 16
            // by 16 bucket of a 65536 pixel image adds about 1.95: one step is posted and 0.95
            // stays for the next bucket. Without the carried remainder, buckets worth less than a
            // step would never move the bar.
            g_bakeAccumulator += double(width) * g_bakeScale * double(height) / double(qMax(1, g_bakePixels));
            if (g_bakeAccumulator >= 1.0) {
                steps = int(g_bakeAccumulator);
                g_bakeAccumulator -= steps;
            }
        }
        if (steps > 0)
            postToApp(new OxProgressStepEvent(steps));
    } catch (const std::exception&) {
        bucketFailed();
    }
    return true;
}

bool OxDelightCallbacks::conversionProgressFunction(int, int, int width, int height, const unsigned char*, void*)
{
    try {
        pollCancel();
        postToApp(new OxProgressStepEvent(width * height));
    } catch (const std::exception&) {
        bucketFailed();
    }
    return true;
}

OxDelightCallbacks::BucketFunction* OxDelightCallbacks::bucketFunctionParam()
{
    return &g_bucketParam;
}

OxDelightCallbacks::BucketFunction* OxDelightCallbacks::bakeProgressParam()
{
    return &g_bakeParam;
}

OxDelightCallbacks::BucketFunction* OxDelightCallbacks::conversionProgressParam()
{
    return &g_conversionParam;
}

OxDelightCallbacks::StopperFunction* OxDelightCallbacks::stopperParam()
{
    return &g_stopperParam;
}

OxDelightCallbacks::PercentFunction* OxDelightCallbacks::percentParam()
{
    return &g_percentParam;
}

void OxDelightCallbacks::drainBuckets(OxRenderHandler* handler)
{
    g_buckets.drain(handler);
}

void OxDelightCallbacks::clearBuckets()
{
    g_buckets.clear();
}

void OxDelightCallbacks::flushMessages()
{
    QStringList messages;
    {
        // Reported outside the lock: a status-line listener may reach the renderer again.
        QMutexLocker lock(&g_messageMutex);
        messages.swap(g_messages);
    }
    // The list is already emptied at this point, so without an application object the messages are
    // dropped.
    if (messages.isEmpty() || !oxApp)
        return;
    oxApp->statusLine(messages.first(), false);
    oxApp->log(messages.join(QLatin1Char('\n')));
}

void OxDelightCallbacks::startPercentProgress(const QString& text, bool canCancel, bool showBar)
{
    // Forgets the last step of the previous render, which would otherwise suppress an equal first
    // step of this one.
    g_lastPercentStep = 0;
    if (oxApp)
        oxApp->startProgress(text, 200, canCancel, showBar);
}

void OxDelightCallbacks::setBakeProgress(int materials, int pixelsPerImage)
{
    QMutexLocker lock(&g_bakeMutex);
    // Both values are divisors later on, so zero or negative input is raised to 1.
    g_bakeMaterials = qMax(1, materials);
    g_bakePixels = qMax(1, pixelsPerImage);
    g_bakeScale = 1000.0 / g_bakeMaterials;
    g_bakeAccumulator = 0.0;
}
