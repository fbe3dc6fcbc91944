// Runs any bytes through the brick canvas's drag-and-drop handlers, as
// catalogue rows, as a parameter drag, or both (the first byte chooses):
// drag enter, drag move and drop onto a brick material's scene. Whatever the
// bytes say, the material may only gain bricks of brick classes.
#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "oxbrickmaterial.h"
#include "oxbrickparammime.h"
#include "oxbrickuserscene.h"
#include "oxfuzzapp.h"
#include "oxitemmodelreader.h"
#include "oxshaderbrick.h"
#include "testbricks.h"

namespace {

void sendBrickSceneDrag(QGraphicsScene& scene, QEvent::Type type, const QMimeData* data)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(data);
    event.setScenePos(QPointF(40, 40));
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
        sendBrickSceneDrag(scene, QEvent::GraphicsSceneDragEnter, &drag);
        sendBrickSceneDrag(scene, QEvent::GraphicsSceneDragMove, &drag);
        sendBrickSceneDrag(scene, QEvent::GraphicsSceneDrop, &drag);
        for (OxShaderBrick* brick : material.getBricks())
            if (!brick || !brick->metaObject()->inherits(&OxShaderBrick::staticMetaObject) ||
                !scene.findBrick(uint(brick->getBrickID())))
                abort();
        if (material.getBricks().size() > 1)
            abort();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
