/*
 * Runs bake requests in the application object's thread and releases the waiting sender after each
 * one.
 */
#include "oxshaderbakereventhandler.h"

#include "oxdelightrenderer.h"
#include "oxrenderhandler.h"
#include "oxshaderbakerevent.h"

#include <QCoreApplication>

OxShaderBakerEventHandler* OxShaderBakerEventHandler::instance()
{
    static OxShaderBakerEventHandler* handler = [] {
        auto* made = new OxShaderBakerEventHandler;
        // moveToThread() works from the thread that owns the object, so the creating thread,
        // whichever it is, hands it over here.
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return handler;
}

bool OxShaderBakerEventHandler::event(QEvent* e)
{
    const int type = int(e->type());
    if (type != OxShaderBakerEvent::FrameCameraType && type != OxShaderBakerEvent::BakeNodesType)
        return QObject::event(e);
    auto* bake = static_cast<OxShaderBakerEvent*>(e);
    QListIterator<OxNode*> nodes(bake->nodes);
    if (type == OxShaderBakerEvent::FrameCameraType) {
        const QSize size = bake->handler->getSize();
        bake->renderer->frameCamera(bake->camera, bake->settings, nodes, float(size.width()), float(size.height()));
    } else {
        bake->renderer->bakeNodes(bake->settings, nodes);
    }
    // This comes last: the completion lives on the sender's stack, and the sender may go on as
    // soon as it is set.
    bake->completion->finish();
    return true;
}
