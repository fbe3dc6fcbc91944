// Saves and loads a scene of 100 figures of 50,000 vertices, each with 20
// morphs that move a tenth of its vertices, and prints the time and the peak
// memory of each. The load runs in a fresh process so that its peak is its own.

#include "oxapp.h"
#include "oxbone.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kFigures = 100;
constexpr int kGridSide = 224; // 224 x 224 = 50,176 vertices
constexpr int kMorphs = 20;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

OxPolyMesh* makeGrid()
{
    auto* mesh = new OxPolyMesh;
    mesh->preSizeVertexArray(kGridSide * kGridSide);
    for (int r = 0; r < kGridSide; ++r)
        for (int c = 0; c < kGridSide; ++c)
            mesh->addVertex(OxVec3(float(c), float(r), 0.0f));
    mesh->beginEdit(true);
    mesh->preSizeQuads((kGridSide - 1) * (kGridSide - 1));
    for (int r = 0; r + 1 < kGridSide; ++r)
        for (int c = 0; c + 1 < kGridSide; ++c) {
            const int v = r * kGridSide + c;
            mesh->startFace();
            for (int corner : {v, v + 1, v + kGridSide + 1, v + kGridSide})
                mesh->addFaceEdge(corner);
            mesh->finishFace();
        }
    mesh->finishEdit();
    return mesh;
}

void buildScene(OxScene& scene)
{
    const int vertices = kGridSide * kGridSide;
    for (int f = 0; f < kFigures; ++f) {
        auto* figure = new OxSkeleton(QStringLiteral("Figure %1").arg(f + 1));
        auto* body = new OxBone(QStringLiteral("body"));
        figure->addNodeChild(body);
        auto* shape = new OxPolyShape(QStringLiteral("body"));
        shape->setPolyMesh(makeGrid());
        auto* object = new OxObject(QStringLiteral("body"));
        object->addShape(shape);
        for (int m = 0; m < kMorphs; ++m) {
            auto* deltas = new OxMorphDeltas(QStringLiteral("morph %1").arg(m), vertices);
            for (int v = m; v < vertices; v += 10)
                deltas->addDelta(v, OxVec3(0.01f * float(m), 0.0f, 0.5f), false);
            auto* morph = new OxMorph(deltas);
            morph->setName(deltas->getName());
            object->addModifier(morph);
        }
        object->addModifier(new OxPoserJoint(QStringLiteral("joint")));
        body->setObject(object);
        scene.addNode(figure);
    }
}

void report(const char* what, qint64 milliseconds, qint64 bytes)
{
    std::printf("%-5s %8.2f s  peak %8.1f MB  file %8.1f MB\n", what, double(milliseconds) / 1000.0,
                double(peakKilobytes()) / 1024.0, double(bytes) / (1024.0 * 1024.0));
    std::fflush(stdout);
}

int loadScene(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    if (oxScene->loadScene(path) != OxScene::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(oxScene->getLastError()));
        return 1;
    }
    report("load", timer.elapsed(), QFileInfo(path).size());
    return oxScene->getNumNodes() == 2 * kFigures ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir appData;
    if (qEnvironmentVariableIsEmpty("NUVORA_APPDATA"))
        qputenv("NUVORA_APPDATA", appData.path().toLocal8Bit());
    OxApp app(argc, argv, false, false);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--load"))
        return loadScene(arguments.at(2));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.kys"));
    buildScene(*oxScene);
    std::printf("%d figures x %d vertices, %d morphs each touching a tenth of the vertices\n", kFigures, kGridSide * kGridSide,
                kMorphs);
    QElapsedTimer timer;
    timer.start();
    if (!oxScene->saveScene(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(oxScene->getLastError()));
        return 1;
    }
    report("save", timer.elapsed(), QFileInfo(path).size());

    QProcess loader;
    loader.setProcessChannelMode(QProcess::ForwardedChannels);
    loader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
    if (!loader.waitForFinished(-1) || loader.exitStatus() != QProcess::NormalExit)
        return 1;
    return loader.exitCode();
}
