// Runs any bytes through the brick canvas's drag-and-drop handlers, as
// catalogue rows, as a parameter drag, or both (the first byte chooses):
// drag enter, drag move and drop onto a brick material's scene, once on
// empty canvas and once on each connector of a brick already there. Whatever
// the bytes say, the material may only gain bricks of brick classes and no
// parameter may gain a link.
#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickparammime.h"
#include "oxbrickuserscene.h"
#include "oxconnectoritem.h"
#include "oxfuzzapp.h"
#include "oxitemmodelreader.h"
#include "oxshaderbrick.h"
#include "testbricks.h"

namespace {

void sendBrickSceneDrag(QGraphicsScene& scene, QEvent::Type type, const QMimeData* data, QPointF pos)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(data);
    event.setScenePos(pos);
    event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(&scene, &event);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        oxtest::registerTestBricks();
        return true;
    }();
    Q_UNUSED(registered)
    if (size < 1)
        return 0;
    const QByteArray payload(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QMimeData drag;
    if (data[0] & 1)
        drag.setData(OxItemModelReader().mimeTypes().value(0), payload);
    if (data[0] & 2)
        drag.setData(OxBrickParamMime::s_mimeType, payload);

    OxFuzzApp::reset();
    {
        OxBrickMaterial material;
        QGraphicsView view;
        OxBrickUserScene scene(&material, &view, nullptr);
        // A brick whose connectors take the drag too, far from the empty spot.
        auto* target = new OxTestMultiplyBrick;
        QPointF targetPos(400, 400);
        scene.insertBrick(target, targetPos);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QList<QPointF> spots{QPointF(40, 40)};
        for (int i = 0; i < target->getNumParameters(); ++i)
            if (OxConnectorItem* connector = scene.findBrick(uint(target->getBrickID()))->getConnector(i))
                spots << connector->mapToScene(connector->rect().center());
        for (const QPointF& spot : qAsConst(spots))
            for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop})
                sendBrickSceneDrag(scene, type, &drag, spot);
        for (OxShaderBrick* brick : material.getBricks()) {
            if (!brick || !brick->metaObject()->inherits(&OxShaderBrick::staticMetaObject) ||
                !scene.findBrick(uint(brick->getBrickID())))
                abort();
            for (int i = 0; i < brick->getNumParameters(); ++i)
                if (brick->getParameter(i)->getNumConnections() != 0)
                    abort();
        }
        if (material.getBricks().size() > 1 + spots.size())
            abort();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
