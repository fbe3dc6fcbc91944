// Saves and loads a scene of 100 figures of 50,000 vertices, each with 20
// morphs that move a tenth of its vertices, and prints the time and the peak
// memory of each. The load runs in a fresh process so that its peak is its own.
// Each time is set against the floor measured in the same run: writing the
// file's number of bytes to a file of the same folder and syncing it, and
// reading the saved file into memory. The goals: save within 1.3x and load
// within 2x of the floor, and a peak within the scene's own memory + 64 MiB.

#include "oxbenchapp.h"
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
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kFigures = 100;
constexpr int kGridSide = 224; // 224 x 224 = 50,176 vertices
constexpr int kMorphs = 20;

constexpr int kChunk = 1 << 20;
constexpr double kMiB = 1024.0 * 1024.0;

// Resident memory now ("VmRSS") or at its peak ("VmHWM"), in bytes.
double residentBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() * 1024.0;
    return 0.0;
}

// Starts a new peak from the memory in use now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Writing `bytes` in large blocks and syncing them: the least a save can take.
double writeFloor(const QString& path, qint64 bytes)
{
    const QByteArray block(kChunk, 'x');
    ::sync(); // the save's own write-back must not slow the floor down
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 0.0;
    for (qint64 done = 0; done < bytes; done += block.size())
        file.write(block.constData(), qMin<qint64>(block.size(), bytes - done));
    fdatasync(file.handle());
    file.close();
    const double elapsed = seconds(timer);
    QFile::remove(path);
    return elapsed;
}

// Reading the whole file into memory of its own: the least a load can take.
double readFloor(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0.0;
    QByteArray bytes(int(file.size()), Qt::Uninitialized);
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 got = file.read(bytes.data() + done, qMin<qint64>(kChunk, bytes.size() - done));
        if (got <= 0)
            return 0.0;
        done += got;
    }
    return seconds(timer);
}

void report(const char* what, double elapsed, double floor, double peak, double sceneBytes)
{
    std::printf("%-5s %7.2f s  %s/floor %5.2f (floor %.2f s)  peak %7.1f MiB = scene %7.1f MiB + %6.1f MiB\n", what, elapsed,
                what, floor > 0.0 ? elapsed / floor : 0.0, floor, peak / kMiB, sceneBytes / kMiB, (peak - sceneBytes) / kMiB);
    std::fflush(stdout);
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

// The loaded scene's own memory is what the process holds once it is loaded;
// the floor is read after the peak is taken, so that it does not count in it.
int loadScene(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    if (oxScene->loadScene(path) != OxScene::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(oxScene->getLastError()));
        return 1;
    }
    const double elapsed = seconds(timer);
    const double sceneBytes = residentBytes("VmRSS:");
    const double peak = residentBytes("VmHWM:");
    report("load", elapsed, readFloor(path), peak, sceneBytes);
    return oxScene->getNumNodes() == 2 * kFigures ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--load"))
        return loadScene(arguments.at(2));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.kys"));
    buildScene(*oxScene);
    std::printf("%d figures x %d vertices, %d morphs each touching a tenth of the vertices\n", kFigures, kGridSide * kGridSide,
                kMorphs);
    const double sceneBytes = residentBytes("VmRSS:");
    resetPeak();
    ::sync();
    QElapsedTimer timer;
    timer.start();
    if (!oxScene->saveScene(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(oxScene->getLastError()));
        return 1;
    }
    const double elapsed = seconds(timer);
    const double peak = residentBytes("VmHWM:");
    const qint64 fileBytes = QFileInfo(path).size();
    std::printf("file  %7.1f MiB\n", double(fileBytes) / kMiB);
    report("save", elapsed, writeFloor(folder.filePath(QStringLiteral("floor.bin")), fileBytes), peak, sceneBytes);

    QProcess loader;
    loader.setProcessChannelMode(QProcess::ForwardedChannels);
    loader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
    if (!loader.waitForFinished(-1) || loader.exitStatus() != QProcess::NormalExit)
        return 1;
    return loader.exitCode();
}
