// Generates a 1 M-triangle OBJ (positions, UVs, normals, 10 groups, 5
// materials) in a temporary folder, reads it with our OBJ and MTL readers
// alone, with our whole importer (readers and the shape with its mesh, groups
// and materials) and with assimp, and prints the best of three times of each
// and the ratio of assimp to our importer.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <functional>

#include "oxfileiosettings.h"
#include "oxpolyshape.h"

#include "oxmtlreader.h"
#include "oxobjimporter.h"
#include "oxobjreadcode.h"
#include "oxobjreader.h"

namespace {

constexpr int kColumns = 500; // quads across
constexpr int kRows = 1000;   // quads down; each quad is two triangles
constexpr int kGroups = 10;
constexpr int kMaterials = 5;

bool writeBenchFiles(const QString& objPath, const QString& mtlPath)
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
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c <= kColumns; ++c) {
            const double u = double(c) / kColumns;
            const double v = double(r) / kRows;
            out << "v " << u * 100.0 << ' ' << v * 200.0 << ' ' << u * v * 3.0 << '\n';
            out << "vt " << u << ' ' << v << '\n';
            out << "vn 0.000000 0.000000 1.000000\n";
        }
    }
    for (int r = 0; r < kRows; ++r) {
        if (r % (kRows / kGroups) == 0)
            out << "g band" << r / (kRows / kGroups) << '\n';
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

// The best of three runs of `read`, in milliseconds; -1 when a run fails.
double bestTime(const std::function<bool()>& read)
{
    double best = -1.0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!read())
            return -1.0;
        const double ms = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString objPath = dir.filePath("bench.obj");
    const QString mtlPath = dir.filePath("bench.mtl");
    if (!dir.isValid() || !writeBenchFiles(objPath, mtlPath)) {
        std::fprintf(stderr, "Could not write the benchmark files in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("file: %.1f MB, %d triangles\n", QFile(objPath).size() / 1e6, 2 * kRows * kColumns);

    size_t ourTriangles = 0;
    const double ours = bestTime([&] {
        OxObjGeometry geometry;
        OxObjReader reader;
        if (reader.readObjFile(objPath, geometry) != ObjReadOk) {
            std::fprintf(stderr, "%s\n", qPrintable(reader.errorMessage()));
            return false;
        }
        OxMtlLibrary library;
        const QString libraryPath = OxObjReader::findMaterialLibrary(objPath, geometry.materialLibrary);
        ourTriangles = geometry.triangles.size();
        return OxMtlReader().readMaterialLibrary(libraryPath, library) == ObjReadOk;
    });

    size_t importedTriangles = 0;
    const double imported = bestTime([&] {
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
    const double theirs = bestTime([&] {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(QFile::encodeName(objPath).constData(), 0);
        if (!scene) {
            std::fprintf(stderr, "assimp: %s\n", importer.GetErrorString());
            return false;
        }
        theirTriangles = 0;
        for (unsigned i = 0; i < scene->mNumMeshes; ++i)
            theirTriangles += scene->mMeshes[i]->mNumFaces;
        return true;
    });

    if (ours < 0 || imported < 0 || theirs < 0)
        return 1;
    std::printf("our readers:  %8.1f ms (%zu triangles)\nour importer: %8.1f ms (%zu triangles in the mesh)\n"
                "assimp:       %8.1f ms (%zu faces)\nassimp / our importer: %.2f\n",
                ours, ourTriangles, imported, importedTriangles, theirs, theirTriangles, theirs / imported);
    return 0;
}
