// Writes a generated prop, a grid of 1 M triangles with UVs in 5 material
// bands, with our COLLADA exporter (generic profile), and the same mesh read
// from an OBJ file with assimp's COLLADA exporter; prints both times and their
// ratio, then the time our archive takes to write the document of our file
// alone (what the export costs beyond its own write). Then the same for the
// sample figure of the examples against assimp writing the figure's OBJ.

#include "farchivesax.h"
#include "fcdocument.h"
#include "oxapp.h"
#include "oxbenchapp.h"
#include "oxbenchcolladaprop.h"
#include "oximportmgr.h"
#include "oxpolyshape.h"
#include "oxscene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSquares = 708; // 708 x 708 x 2 = 1,002,528 triangles
constexpr int kMaterials = 5;
// Each write is timed as the median of several, so that none pays alone for
// the process's first use of its memory; the figure's writes take a few
// milliseconds, so a busy machine's stalls need many of them to fall outside
// the median.
constexpr int kPropRuns = 3;
constexpr int kFigureRuns = 31;

const char* const kFigurePath = NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2";
const char* const kFigureGeometryPath = NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj";

// The seconds `job` takes; negative when it fails.
double seconds(const std::function<bool()>& job)
{
    QElapsedTimer timer;
    timer.start();
    const bool done = job();
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    return done ? elapsed : -1.0;
}

// The median of `runs` timings of `job`; negative when any run fails.
double medianSeconds(int runs, const std::function<bool()>& job)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(seconds(job));
        if (times.back() < 0)
            return -1.0;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The prop's grid (OxBenchColladaProp::gridShape) as an OBJ file.
bool writeGridObj(const QString& path)
{
    std::string text;
    char line[96];
    auto add = [&](int length) { text.append(line, size_t(length)); };
    for (int row = 0; row <= kSquares; ++row)
        for (int column = 0; column <= kSquares; ++column)
            add(std::snprintf(line, sizeof(line), "v %d %g 0\n", column, double(row) * 0.5));
    for (int row = 0; row <= kSquares; ++row)
        for (int column = 0; column <= kSquares; ++column)
            add(std::snprintf(line, sizeof(line), "vt %g %g\n", double(column) / kSquares, double(row) / kSquares));
    int band = -1;
    for (int row = 0; row < kSquares; ++row) {
        if (row * kMaterials / kSquares != band) {
            band = row * kMaterials / kSquares;
            add(std::snprintf(line, sizeof(line), "usemtl band%d\n", band));
        }
        for (int column = 0; column < kSquares; ++column) {
            const int low = row * (kSquares + 1) + column + 1; // OBJ counts from 1
            const int high = low + kSquares + 1;
            add(std::snprintf(line, sizeof(line), "f %d/%d %d/%d %d/%d\n", low, low, low + 1, low + 1, high + 1, high + 1));
            add(std::snprintf(line, sizeof(line), "f %d/%d %d/%d %d/%d\n", low, low, high + 1, high + 1, high, high));
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// The median seconds our archive takes to write the document of the file `path` to `copy`.
double writeDocument(const QString& path, const QString& copy, int runs)
{
    FArchiveSAX archive;
    FCDocument document;
    if (!archive.ImportFile(path.toUtf8().constData(), &document))
        return -1.0;
    return medianSeconds(runs, [&] { return archive.ExportFile(copy.toUtf8().constData(), &document); });
}

// The median seconds assimp takes to write the OBJ file `obj`, read with its
// vertices shared as in ours, to `path` as COLLADA.
double writeAssimp(const QString& obj, const QString& path, int runs)
{
    Assimp::Importer reader;
    const aiScene* scene = reader.ReadFile(obj.toStdString(), aiProcess_JoinIdenticalVertices);
    if (!scene) {
        std::fprintf(stderr, "assimp did not read %s: %s\n", qPrintable(obj), reader.GetErrorString());
        return -1.0;
    }
    Assimp::Exporter exporter;
    const double elapsed =
        medianSeconds(runs, [&] { return exporter.Export(scene, "collada", path.toStdString()) == aiReturn_SUCCESS; });
    if (elapsed < 0)
        std::fprintf(stderr, "assimp did not write %s: %s\n", qPrintable(path), exporter.GetErrorString());
    return elapsed;
}

// Prints our export's seconds against assimp's and against our document write.
void report(const char* what, double ours, double theirs, double document)
{
    std::printf("%s write: ours %.4f s, assimp %.4f s, ours/assimp %.2f\n", what, ours, theirs, ours / theirs);
    std::printf("%s document write: %.4f s, export/document write %.2f\n", what, document, ours / document);
}

bool benchProp(const QTemporaryDir& folder)
{
    std::printf("prop: %d triangles, %d materials\n", kSquares * kSquares * 2, kMaterials);
    const QString path = folder.filePath(QStringLiteral("prop.dae"));
    OxBenchColladaProp::addToScene(OxBenchColladaProp::gridShape(kSquares, kMaterials));
    const double ours = medianSeconds(kPropRuns, [&path] { return OxBenchColladaProp::exportGenericProfile(path) == 0; });
    oxScene->clear();
    if (ours < 0) {
        std::fprintf(stderr, "our exporter failed on the prop\n");
        return false;
    }
    const QString obj = folder.filePath(QStringLiteral("prop.obj"));
    const double theirs =
        writeGridObj(obj) ? writeAssimp(obj, folder.filePath(QStringLiteral("prop-assimp.dae")), kPropRuns) : -1.0;
    const double document = writeDocument(path, folder.filePath(QStringLiteral("prop-document.dae")), kPropRuns);
    if (theirs < 0 || document < 0) {
        std::fprintf(stderr, "the prop's reference writes failed\n");
        return false;
    }
    report("prop", ours, theirs, document);
    return true;
}

// The figure comes through the staged Poser importer: its plug-in cannot be
// linked next to the exporter's.
bool loadFigure(const QTemporaryDir& folder)
{
    const QString plugins = folder.filePath(QStringLiteral("plugins"));
    const QString importer = QStringLiteral("/oxpz3importer.so");
    return QDir().mkpath(plugins) && QFile::copy(QStringLiteral(NUVORA_PLUGIN_DIR) + importer, plugins + importer) &&
           oxApp->loadPlugins(plugins) == 1 && oxApp->getImportMgr()->importFile(QString::fromUtf8(kFigurePath)) == 0;
}

bool benchFigure(const QTemporaryDir& folder)
{
    if (!loadFigure(folder)) {
        std::fprintf(stderr, "the sample figure did not load\n");
        return false;
    }
    const QString path = folder.filePath(QStringLiteral("figure.dae"));
    const double ours = medianSeconds(kFigureRuns, [&path] { return OxBenchColladaProp::exportGenericProfile(path) == 0; });
    oxScene->clear();
    if (ours < 0) {
        std::fprintf(stderr, "our exporter failed on the figure\n");
        return false;
    }
    const double theirs =
        writeAssimp(QString::fromUtf8(kFigureGeometryPath), folder.filePath(QStringLiteral("figure-assimp.dae")), kFigureRuns);
    const double document = writeDocument(path, folder.filePath(QStringLiteral("figure-document.dae")), kFigureRuns);
    if (theirs < 0 || document < 0) {
        std::fprintf(stderr, "the figure's reference writes failed\n");
        return false;
    }
    report("sample figure", ours, theirs, document);
    // A second reference that writes what ours writes: assimp reads our file,
    // bones and skin included, and writes it again.
    const double skinned = writeAssimp(path, folder.filePath(QStringLiteral("figure-skin-assimp.dae")), kFigureRuns);
    if (skinned < 0) {
        std::fprintf(stderr, "assimp did not rewrite our figure\n");
        return false;
    }
    std::printf("sample figure with bones and skin (assimp rewriting our file): ours %.4f s, assimp %.4f s, ours/assimp %.2f\n",
                ours, skinned, ours / skinned);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    // A folder named on the command line keeps the exported files for comparing.
    const bool keep = argc > 1;
    QTemporaryDir folder((keep ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath()) + QStringLiteral("/collada-export-XXXXXX"));
    folder.setAutoRemove(!keep);
    return benchProp(folder) && benchFigure(folder) ? 0 : 1;
}
