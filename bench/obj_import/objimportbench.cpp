// Generates an OBJ file of 1 M triangles (4 M with "--triangles 4M";
// positions, UVs, normals, 10 groups, 5 materials) in a temporary folder and
// reads it with our OBJ and MTL readers alone in one pass, with our OBJ reader
// on every hardware thread, with our whole importer
// (readers and the shape with its mesh, groups and materials), with assimp
// and, when they were built in, with rapidobj (all hardware threads) and
// fast_obj (one thread). Prints the median of five runs of each, our
// importer's time as a ratio of each other reader's, and the peak memory of
// each read (its rise above the memory in use before it) against the file size.
// "--only importer,anchors" runs only the readers named (readers, threaded,
// importer, assimp, rapidobj, fast_obj, or anchors for both of those), for
// profiling one of them.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <functional>
#include <vector>

#include "oxfileiosettings.h"
#include "oxpolyshape.h"

#include "oxmtlreader.h"
#include "oxobjimporter.h"
#include "oxobjreadcode.h"
#include "oxobjreader.h"

#include "benchmemory.h"
#ifdef NUVORA_HAVE_OBJ_ANCHORS
#include "referenceobjreaders.h"
#endif

namespace {

constexpr int kColumns = 500; // quads across; each quad is two triangles
constexpr int kRuns = 5;
constexpr int kGroups = 10;
constexpr int kMaterials = 5;

bool writeBenchFiles(const QString& objPath, const QString& mtlPath, int rows)
{
    QFile mtl(mtlPath);
    if (!mtl.open(QIODevice::WriteOnly))
        return false;
    QTextStream mtlOut(&mtl);
    for (int m = 0; m < kMaterials; ++m)
        mtlOut << "newmtl mat" << m << "\nKd 0." << m << " 0.5 0.5\nKs 0.1 0.1 0.1\nNs 20\nd 1\n";

    QFile obj(objPath);
    if (!obj.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&obj);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(6);
    out << "mtllib bench.mtl\n";
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= kColumns; ++c) {
            const double u = double(c) / kColumns;
            const double v = double(r) / rows;
            out << "v " << u * 100.0 << ' ' << v * 200.0 << ' ' << u * v * 3.0 << '\n';
            out << "vt " << u << ' ' << v << '\n';
            out << "vn 0.000000 0.000000 1.000000\n";
        }
    }
    for (int r = 0; r < rows; ++r) {
        if (r % (rows / kGroups) == 0)
            out << "g band" << r / (rows / kGroups) << '\n';
        if (r % 20 == 0)
            out << "usemtl mat" << (r / 20) % kMaterials << '\n';
        for (int c = 0; c < kColumns; ++c) {
            const int a = r * (kColumns + 1) + c + 1;
            const int b = a + 1;
            const int d = a + kColumns + 1;
            const int e = d + 1;
            out << "f " << a << '/' << a << '/' << a << ' ' << b << '/' << b << '/' << b << ' ' << e << '/' << e << '/' << e
                << '\n';
            out << "f " << a << '/' << a << '/' << a << ' ' << e << '/' << e << '/' << e << ' ' << d << '/' << d << '/' << d
                << '\n';
        }
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}

struct Measure {
    double ms = -1.0;      // median of the runs; -1 when a run failed
    double peakMiB = -1.0; // the largest peak of the runs
};

// The readers named with "--only <readers,threaded,importer,assimp,rapidobj,fast_obj,anchors>"
// (any of them), for profiling; empty for all.
QStringList g_only;

// `group` also selects the reader ("anchors" for each reference reader).
Measure measure(const char* name, const std::function<bool()>& read, const char* group = nullptr)
{
    Measure result;
    if (!g_only.isEmpty() && !g_only.contains(QLatin1String(name)) && !(group && g_only.contains(QLatin1String(group))))
        return {0.0, 0.0};
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        benchmemory::resetPeak();
        QElapsedTimer timer;
        timer.start();
        if (!read())
            return result;
        times.push_back(timer.nsecsElapsed() / 1e6);
        result.peakMiB = std::max(result.peakMiB, benchmemory::peakMiB());
    }
    std::sort(times.begin(), times.end());
    result.ms = times[times.size() / 2];
    return result;
}

void printMeasure(const char* name, const Measure& m, size_t faces, double fileMiB)
{
    std::printf("%-14s %8.1f ms  peak %7.1f MiB (%.2f x file)  %zu faces\n", name, m.ms, m.peakMiB, m.peakMiB / fileMiB, faces);
}

// The machine's load average over the last minute, for judging how noisy the
// timings are; -1 when unknown.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : -1.0;
}

// The triangle count asked for on the command line ("--triangles 4M"), 1 M by default.
int requestedTriangles(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--triangles"));
    if (at < 0 || at + 1 >= arguments.size())
        return 1000000;
    QString text = arguments.at(at + 1).toUpper();
    const bool millions = text.endsWith(QLatin1Char('M'));
    if (millions)
        text.chop(1);
    const double count = text.toDouble();
    return count > 0 ? int(count * (millions ? 1e6 : 1.0)) : 1000000;
}

// Our reader on the file with that many threads (0: one per hardware
// thread), counting the chunks it read; a failure's message goes to stderr.
bool readObj(const QString& objPath, int threads, OxObjGeometry& geometry, int& chunks)
{
    OxObjReadOptions options;
    options.threads = threads;
    OxObjReader reader(options);
    const bool ok = reader.readObjFile(objPath, geometry) == ObjReadOk;
    if (!ok)
        std::fprintf(stderr, "%s\n", qPrintable(reader.errorMessage()));
    chunks = reader.chunksRead();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const int only = arguments.indexOf(QStringLiteral("--only"));
    g_only = only >= 0 ? arguments.value(only + 1).split(QLatin1Char(',')) : QStringList();
    // Rows are whole multiples of the ten groups and the 20-row material bands.
    const int rows = std::max(200, requestedTriangles(arguments) / (2 * kColumns) / 200 * 200);
    QTemporaryDir dir;
    const QString objPath = dir.filePath("bench.obj");
    const QString mtlPath = dir.filePath("bench.mtl");
    if (!dir.isValid() || !writeBenchFiles(objPath, mtlPath, rows)) {
        std::fprintf(stderr, "Could not write the benchmark files in %s\n", qPrintable(dir.path()));
        return 1;
    }
    const double fileMiB = QFile(objPath).size() / (1024.0 * 1024.0);
    std::printf("file: %.1f MiB, %d triangles, %d hardware threads, median of %d runs, load average %.2f\n", fileMiB,
                2 * rows * kColumns, QThread::idealThreadCount(), kRuns, loadAverage());
    const QByteArray objFile = QFile::encodeName(objPath);

    size_t ourTriangles = 0;
    const Measure ours = measure("readers", [&] {
        OxObjGeometry geometry;
        int chunks = 0;
        if (!readObj(objPath, 1, geometry, chunks))
            return false;
        OxMtlLibrary library;
        const QString libraryPath = OxObjReader::findMaterialLibrary(objPath, geometry.materialLibrary);
        ourTriangles = geometry.triangles.size();
        return OxMtlReader().readMaterialLibrary(libraryPath, library) == ObjReadOk;
    });

    size_t parallelTriangles = 0;
    int parts = 0;
    const Measure parallel = measure("threaded", [&] {
        OxObjGeometry geometry;
        const bool ok = readObj(objPath, 0, geometry, parts);
        parallelTriangles = geometry.triangles.size();
        return ok;
    });

    size_t importedTriangles = 0;
    const Measure imported = measure("importer", [&] {
        OxObjImporter importer;
        OxFileIOSettings options;
        importer.getDefaultOptions(options);
        OxShape* shape = nullptr;
        const unsigned result = importer.readGeometry(objPath, &shape, options);
        std::unique_ptr<OxShape> owned(shape);
        auto* polyShape = qobject_cast<OxPolyShape*>(shape);
        importedTriangles = polyShape ? size_t(polyShape->getPolyMesh()->getNumTris()) : 0;
        return result == ObjReadOk && polyShape;
    });

    size_t theirTriangles = 0;
    const Measure assimp = measure("assimp", [&] {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(objFile.constData(), 0);
        if (!scene) {
            std::fprintf(stderr, "assimp: %s\n", importer.GetErrorString());
            return false;
        }
        theirTriangles = 0;
        for (unsigned i = 0; i < scene->mNumMeshes; ++i)
            theirTriangles += scene->mMeshes[i]->mNumFaces;
        return true;
    });

    if (ours.ms < 0 || parallel.ms < 0 || imported.ms < 0 || assimp.ms < 0)
        return 1;
    printMeasure("our readers", ours, ourTriangles, fileMiB);
    printMeasure("OBJ, threaded", parallel, parallelTriangles, fileMiB);
    std::printf("               read in %d parts\n", parts);
    printMeasure("our importer", imported, importedTriangles, fileMiB);
    printMeasure("assimp", assimp, theirTriangles, fileMiB);
    std::printf("our importer / assimp:   %.2f\n", imported.ms / assimp.ms);
#ifdef NUVORA_HAVE_OBJ_ANCHORS
    size_t rapidobjFaces = 0;
    const Measure rapidobj = measure(
        "rapidobj", [&] { return (rapidobjFaces = readWithRapidobj(objFile.constData())) > 0; }, "anchors");
    size_t fastObjFaces = 0;
    const Measure fastObj = measure(
        "fast_obj", [&] { return (fastObjFaces = readWithFastObj(objFile.constData())) > 0; }, "anchors");
    if (rapidobj.ms < 0 || fastObj.ms < 0)
        return 1;
    printMeasure("rapidobj", rapidobj, rapidobjFaces, fileMiB);
    printMeasure("fast_obj", fastObj, fastObjFaces, fileMiB);
    std::printf("our importer / rapidobj: %.2f\nour importer / fast_obj: %.2f\nour readers / fast_obj:  %.2f\n",
                imported.ms / rapidobj.ms, imported.ms / fastObj.ms, ours.ms / fastObj.ms);
#else
    std::printf("rapidobj and fast_obj: not built (NUVORA_OBJ_ANCHORS has no objanchors.h)\n");
#endif
    std::printf("load average at the end: %.2f\n", loadAverage());
    return 0;
}
