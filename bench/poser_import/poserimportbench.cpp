// Generates a figure file of 60 actors, each one face group of a 200k-quad
// geometry file below a content folder, imports it into the scene and prints
// the best of three times.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxpz3importer.h"
#include "oxscene.h"
#include "oxundostack.h"

namespace {

constexpr int kActors = 60;
constexpr int kColumns = 400; // quads across
constexpr int kRows = 500;    // quads down: 200k quads in all

bool writeGeometry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(5);
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c <= kColumns; ++c) {
            out << "v " << double(c) / kColumns << ' ' << double(r) / kRows << " 0\n";
            out << "vt " << double(c) / kColumns << ' ' << double(r) / kRows << '\n';
        }
    }
    int actor = -1;
    for (int r = 0; r < kRows; ++r) {
        // Integer division spreads the rows over the actors, 8 or 9 each: row 8 gives 480 / 500 =
        // 0 and row 9 gives 540 / 500 = 1. The start value of -1 matches no row, so row 0 also
        // writes its group line.
        if (r * kActors / kRows != actor) {
            actor = r * kActors / kRows;
            out << "g part" << actor << "\nusemtl mat" << actor % 4 << '\n';
        }
        for (int c = 0; c < kColumns; ++c) {
            // OBJ counts from 1 and each row holds kColumns + 1 points, so d lies one row after a:
            // for r = 1, c = 0, a is 402 and d is 803. One number serves position and UV because
            // they are written in pairs.
            const int a = r * (kColumns + 1) + c + 1;
            const int d = a + kColumns + 1;
            out << "f " << a << '/' << a << ' ' << a + 1 << '/' << a + 1 << ' ' << d + 1 << '/' << d + 1 << ' ' << d << '/' << d
                << '\n';
        }
    }
    return true;
}

bool writeFigure(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << "{\nversion\n\t{\n\tnumber 4.01\n\t}\nfigureResFile :Runtime:Geometries:bench:bench.obj\n";
    // These names have to match the "g part" lines of writeGeometry(), which tie each actor to its
    // faces.
    for (int a = 0; a < kActors; ++a)
        out << "actor part" << a << ":1\n\t{\n\tgeomHandlerGeom 13 part" << a << "\n\t}\n";
    for (int a = 0; a < kActors; ++a) {
        out << "actor part" << a << ":1\n\t{\n\tname Part " << a << "\n\ton\n\tbend 1\n";
        // The actors form one chain 60 deep: part0 hangs from BODY, part5 from part4.
        out << "\tparent " << (a == 0 ? QStringLiteral("BODY") : QStringLiteral("part%1").arg(a - 1)) << ":1\n";
        // Each end point is the next actor's origin, so the chain spans the same 0 to 1 in height
        // as the grid; actor 30 starts at 0.5, as does its first row, 250.
        out << "\torigin 0 " << double(a) / kActors << " 0\n\tendPoint 0 " << double(a + 1) / kActors << " 0\n";
        out << "\torientation 0 0 0\n\t}\n";
    }
    out << "}\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    // Qt reads the platform name when the application object is made, so this has to be set before
    // OxApp; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("NUVORA_APPDATA", folder.filePath(QStringLiteral("appdata")).toLocal8Bit());
    OxApp app(argc, argv, false, false);
    QDir().mkpath(folder.filePath(QStringLiteral("Runtime/Geometries/bench")));
    const QString figurePath = folder.filePath(QStringLiteral("Runtime/bench.cr2"));
    if (!writeGeometry(folder.filePath(QStringLiteral("Runtime/Geometries/bench/bench.obj"))) || !writeFigure(figurePath)) {
        std::fprintf(stderr, "cannot write the bench files in %s\n", qPrintable(folder.path()));
        return 1;
    }
    qint64 best = -1;
    for (int run = 0; run < 3; ++run) {
        // Without clearing, the figure of the run before would still be counted and the check for
        // exactly one skeleton would fail. It happens before the timer starts, so it isn't part of
        // the time.
        oxScene->clear();
        oxUndoStack->clear();
        // A fresh importer each time, so the geometry is read every run.
        OxPZ3Importer importer;
        QElapsedTimer timer;
        timer.start();
        const unsigned result = importer.read(figurePath, OxFileIOSettings());
        const qint64 elapsed = timer.elapsed();
        if (result != 0 || oxScene->getNumSkeletons() != 1) {
            std::fprintf(stderr, "import failed with code %u\n", result);
            return 1;
        }
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    std::printf("poser import: %d actors, %d polygons: %lld ms (best of 3)\n", kActors, kColumns * kRows,
                static_cast<long long>(best));
    return 0;
}
