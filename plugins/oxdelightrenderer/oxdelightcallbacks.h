#pragma once

#include <QString>

class OxRenderHandler;

// The state shared between the GUI thread and the renderer library's threads
// while a pass runs, and the callbacks the library calls on its own threads:
// the plug-in's own bucket queue, the message list (message mutex; the two
// are never held together) and the process-wide cancel flag (atomic).
// Off the GUI thread these report only by posting progress events.
class OxDelightCallbacks {
public:
    using BucketFunction = bool (*)(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);
    using StopperFunction = int (*)();
    using PercentFunction = void (*)(float percent);

    static void setCancel(bool cancel);
    static bool isCancelled();
    // True when cancelled; a cancelled progress sets the flag.
    static bool pollCancel();

    // The library's callbacks.
    static bool bucketFunction(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);
    static int stopperFunction();
    static void percentCallback(float percent);
    static void messageCollector(int code, int severity, char* message);
    // The first error message since clearFailure() that says an output (a RIB,
    // an image or a shadow map) was not written whole; empty when none was.
    static void clearFailure();
    static QString failure();
    // Bake and texture-conversion displays: pixels are dropped, progress is posted.
    static bool bakeProgressFunction(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);
    static bool conversionProgressFunction(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);

    // The renderer library takes pointer parameters as the address of a
    // variable holding the pointer; these are those variables.
    static BucketFunction* bucketFunctionParam();
    static BucketFunction* bakeProgressParam();
    static BucketFunction* conversionProgressParam();
    static StopperFunction* stopperParam();
    static PercentFunction* percentParam();

    // GUI thread: hands queued buckets to the handler, offset by its crop window.
    static void drainBuckets(OxRenderHandler* handler);
    static void clearBuckets();
    // GUI thread: first message on the status line, all of them in the log.
    static void flushMessages();
    // A 200-step progress fed by percentCallback.
    static void startPercentProgress(const QString& text, bool canCancel, bool showBar);
    // Bake progress: materials in this bake and pixels of one image.
    static void setBakeProgress(int materials, int pixelsPerImage);
};
