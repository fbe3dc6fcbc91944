#pragma once

#include "oxbakersettings.h"

#include <QEvent>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

class OxCamera;
class OxDelightRenderer;
class OxNode;
class OxRenderHandler;

// Asks the GUI thread to frame the bake camera (type 1030) or to issue the
// nodes' bake calls (type 1031) for a bake running on another thread, which
// waits until the handler reports completion.
class OxShaderBakerEvent : public QEvent {
public:
    static constexpr int FrameCameraType = 1030;
    static constexpr int BakeNodesType = 1031;

    // Completion shared by the waiting thread and the handler; lives on the
    // waiting thread's stack, so a completion before the wait is not lost.
    struct Completion {
        QMutex mutex;
        QWaitCondition condition;
        bool done = false;
        void finish();
        // Waits in slices of 500 ms until finish() ran.
        void wait();
    };

    OxShaderBakerEvent(int type, OxRenderHandler* handler, OxDelightRenderer* renderer, OxCamera* camera,
                       const QList<OxNode*>& nodes, Completion* completion, const OxBakerSettings& settings);

    OxRenderHandler* handler;
    OxDelightRenderer* renderer;
    OxCamera* camera;
    QList<OxNode*> nodes;
    Completion* completion;
    OxBakerSettings settings;
};
