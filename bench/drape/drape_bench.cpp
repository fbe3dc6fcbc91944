// Times a single-frame drape of 50 iterations through the drape driver: a
// 101 x 101 vertex garment (10 201 vertices) falling onto a sphere body of
// about 51 000 triangles. The same 50 engine steps over the same engine
// scene, without the driver, give its overhead as a ratio (collision export,
// event slices, the garment's re-evaluation after each step).

#include <QElapsedTimer>
#include <cstdio>

#include "cclothmodel.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "csimulationmanager.h"
#include "drapescene.h"
#include "oco.h"
#include "optclothengine.h"
#include "optdrapedriver.h"
#include "oxbenchapp.h"
#include "oxplugin.h"
#include "oxscene.h"

extern "C" OxPlugin* getPluginDefinition();

namespace {

constexpr int kIterations = 50;

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    app.registerPlugin(getPluginDefinition());
    oxtest::addSphere(QStringLiteral("Body"), 50.0f, OxVec3(), 161, 161);
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Garment"), 101, 200.0f, 60.0f);
    if (!garment.model) {
        std::fprintf(stderr, "the garment did not bind\n");
        return 1;
    }
    const std::vector<float> start(garment.model->Positions(), garment.model->Positions() + 3 * garment.model->VertexCount());

    OptDrapeDriver driver;
    QElapsedTimer timer;
    timer.start();
    driver.drape(kIterations, {garment.node}, OptDrapeDriver::SingleFrame, false);
    const double throughDriver = elapsedMs(timer);

    // The engine alone, from the same start, over the bodies the drape left.
    garment.model->SetPositions(start);
    garment.model->SetSimulate(true);
    CSimulationManager manager(&clothSceneGraph(), 1);
    manager.Start(true);
    timer.restart();
    for (int i = 0; i < kIterations; ++i)
        manager.Step(-1.0);
    const double engineAlone = elapsedMs(timer);

    int triangles = 0;
    for (int i = 0; i < clothSceneGraph().ShapeCount(); ++i)
        if (!clothSceneGraph().Shape(i)->Model())
            triangles += clothSceneGraph().Shape(i)->Mesh()->FaceCount();
    std::printf("garment: %d vertices; body: %d triangles; %d iterations\n", garment.model->VertexCount(), triangles,
                kIterations);
    std::printf("drape through the driver: %.1f ms; the engine alone %.1f ms; ratio %.2f\n", throughDriver, engineAlone,
                throughDriver / engineAlone);
    oxScene->clear();
    return 0;
}
