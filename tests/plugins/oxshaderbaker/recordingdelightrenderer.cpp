/*
 * Stands in for the renderer and renders nothing: each bake or conversion is written to a list of
 * calls, and to the event list if there is one. Renders are numbered by that list, which decides
 * whether they succeed.
 */
#include "recordingdelightrenderer.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxrenderhandler.h"
#include "oxrendermgr.h"
#include "oxtexturebakermgr.h"

#include <QPointer>
#include <QTimer>

// The renderer is made and registered on the first call only; later calls empty its record. The
// event pointer is reset too, so it must be set after this call.
OxDelightRenderer* OxDelightRenderer::registered()
{
    static OxDelightRenderer* renderer = [] {
        auto* made = new OxDelightRenderer;
        oxApp->getRenderMgr()->addRenderer(made);
        return made;
    }();
    renderer->calls.clear();
    renderer->failing.clear();
    renderer->events = nullptr;
    return renderer;
}

bool OxDelightRenderer::record(const QString& kind, OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes,
                               const OxBakerOptions& options)
{
    if (events)
        events->append(kind);
    // The size is taken only when both handler and camera are given, so a valid size proves that
    // both were.
    calls.append({kind, handler && camera ? handler->getSize() : QSize(), nodes, options, false});
    // The call just added is counted: with 3 in the list, the third render fails. Conversions do
    // not count.
    return !failing.contains(bakes().size());
}

bool OxDelightRenderer::bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options)
{
    return record(QStringLiteral("bake"), handler, camera, nodes, options);
}

bool OxDelightRenderer::autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options)
{
    return record(QStringLiteral("autoBake"), handler, camera, nodes, options);
}

void OxDelightRenderer::saveBakeImage(const OxBakerOptions& options, bool wait)
{
    if (events)
        events->append(wait ? QStringLiteral("saveBakeImage(wait)") : QStringLiteral("saveBakeImage"));
    calls.append({QStringLiteral("saveBakeImage"), QSize(), {}, options, wait});
    if (wait)
        return;
    // The guarded pointer becomes null if the baker is destroyed before the timer fires.
    QPointer<OxAbstractTextureBaker> baker = oxApp->getTextureBakerMgr()->findBaker(QStringLiteral("Ox3DelightTextureBaker"));
    QTimer::singleShot(5, [baker] {
        if (baker)
            baker->saveFileFinished();
    });
}

QList<OxDelightRenderer::Call> OxDelightRenderer::bakes() const
{
    QList<Call> found;
    for (const Call& call : calls)
        if (call.kind != QLatin1String("saveBakeImage"))
            found.append(call);
    return found;
}

QList<OxDelightRenderer::Call> OxDelightRenderer::conversions() const
{
    QList<Call> found;
    for (const Call& call : calls)
        if (call.kind == QLatin1String("saveBakeImage"))
            found.append(call);
    return found;
}
