// Builds the canvas of a material whose 300 bricks form one connected
// network (each brick feeds the next two) and prints the time from the
// scene's construction until every brick has its item and every parameter
// its connector, with every link drawn.

#include "oxbenchapp.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickuserscene.h"
#include "oxconnectoritem.h"
#include "oxdefaultinparam.h"
#include "oxoutparam.h"
#include "testbricks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <cstdio>

namespace {

constexpr int kBricks = 300;
constexpr int kInputs = 2;

// The material's bricks: inputs "in0", "in1" and an output "out" each;
// brick i's inputs are fed by bricks i - 1 and i - 2. Returns the number of links.
int buildNetwork(OxBrickMaterial& material)
{
    QList<OxBrickParam*> outputs;
    int links = 0;
    for (int i = 0; i < kBricks; ++i) {
        auto* brick = new OxTestMultiplyBrick;
        QList<OxBrickParam*> inputs;
        for (int k = 0; k < kInputs; ++k)
            inputs << brick->addDefaultInParameter(1, QStringLiteral("in%1").arg(k), QStringLiteral("In %1").arg(k),
                                                   QStringLiteral("0"));
        OxBrickParam* output = brick->addOutParameter(1, QStringLiteral("out"), QStringLiteral("Out"), false);
        brick->getBrickSettings().insert(QStringLiteral("PosX"), float(40 + (i % 20) * 320));
        brick->getBrickSettings().insert(QStringLiteral("PosY"), float(40 + (i / 20) * 240));
        material.addBrick(brick);
        for (int k = 0; k < kInputs && k < i; ++k)
            links += inputs[k]->addConnection(outputs[i - 1 - k]) ? 1 : 0;
        outputs << output;
    }
    return links;
}

// True when every brick has its item, every parameter its connector and every input its line.
bool canvasComplete(OxBrickUserScene& scene, OxBrickMaterial& material)
{
    for (OxShaderBrick* brick : material.getBricks()) {
        OxBrickGraphicsItem* item = scene.findBrick(uint(brick->getBrickID()));
        if (!item)
            return false;
        for (int p = 0; p < brick->getNumParameters(); ++p) {
            OxConnectorItem* connector = item->getConnector(p);
            if (!connector)
                return false;
            if (brick->getParameter(p)->getNumConnections() > 0 && brick->getParameter(p)->isInput() && !connector->getTarget())
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OxBenchApp app(argc, argv);
    oxtest::registerTestBricks();
    OxBrickMaterial material;
    const int links = buildNetwork(material);

    QElapsedTimer timer;
    timer.start();
    QGraphicsView view;
    OxBrickUserScene scene(&material, &view, nullptr);
    for (OxShaderBrick* brick : material.getBricks())
        scene.addBrickFromSettings(brick);
    int rounds = 0;
    while (!canvasComplete(scene, material) && rounds < 100) {
        QCoreApplication::sendPostedEvents();
        ++rounds;
    }
    const qint64 elapsed = timer.elapsed();
    if (!canvasComplete(scene, material)) {
        std::fprintf(stderr, "the canvas was not complete after %d rounds of events\n", rounds);
        return 1;
    }
    std::printf("mixer canvas: %d bricks, %d links: every item and connector in %lld ms\n", kBricks, links,
                static_cast<long long>(elapsed));
    return 0;
}
