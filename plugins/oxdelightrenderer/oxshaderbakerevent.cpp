/*
 * Carries a bake request to its handler and blocks the sender until the shared flag is set under
 * its mutex.
 */
#include "oxshaderbakerevent.h"

#include <QMutexLocker>

void OxShaderBakerEvent::Completion::finish()
{
    QMutexLocker lock(&mutex);
    done = true;
    condition.wakeAll();
}

void OxShaderBakerEvent::Completion::wait()
{
    QMutexLocker lock(&mutex);
    // The flag ends the loop, so a timed-out slice or a spurious wake-up just waits again.
    while (!done)
        condition.wait(&mutex, 500);
}

OxShaderBakerEvent::OxShaderBakerEvent(int type, OxRenderHandler* handler, OxDelightRenderer* renderer, OxCamera* camera,
                                       const QList<OxNode*>& nodes, Completion* completion, const OxBakerSettings& settings)
    : QEvent(QEvent::Type(type)), handler(handler), renderer(renderer), camera(camera), nodes(nodes), completion(completion),
      settings(settings)
{
}
