// Runs the render editor's Blur and Emboss on a generated 2048 x 2048
// picture, then the same 5x5 kernels through PIL's ImageFilter.Kernel on the
// same picture, and prints both times and their ratio.

#include "luimagefilter.h"
#include "luimagefilterset.h"
#include "oxbenchapp.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kSize = 2048;

// Times PIL's kernel filters; prints "<name> <ms>" per line.
const char* kPilScript = R"(
import sys, time
from PIL import Image, ImageFilter
picture = Image.open(sys.argv[1]).convert("RGB")
kernels = {
    "Blur": ImageFilter.Kernel((5, 5), [1.0] * 25, 25, 0),
    "Emboss": ImageFilter.Kernel((5, 5), [0.0] * 7 + [-1.0] + [0.0] * 10 + [1.0] + [0.0] * 6, 1, 128),
}
for name, kernel in kernels.items():
    start = time.perf_counter()
    picture.filter(kernel)
    print(name, (time.perf_counter() - start) * 1000.0)
)";

// The pixels depend on nothing but x and y, so each run filters the same picture. At x = 100, y =
// 3 the masks give red 703 & 255 = 191, green 103 and blue 300 & 255 = 44; qRgb sets alpha to 255.
QImage benchPicture()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x)
            line[x] = qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const QImage picture = benchPicture();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bench.png"));
    // PNG is lossless, so PIL decodes the same colours that our filters read from memory.
    picture.save(file);

    QProcess pil;
    // With -c, Python puts the first argument after the script in sys.argv[1], which is where the
    // script looks for the picture.
    pil.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kPilScript), file});
    // -1 waits without a time limit and keeps PIL's work from overlapping our own timings.
    pil.waitForFinished(-1);
    QMap<QString, double> pilTimes;
    for (const QString& line : QString::fromUtf8(pil.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        pilTimes[line.section(' ', 0, 0)] = line.section(' ', 1, 1).toDouble();
    // The run goes on without PIL: its times then read as 0 and the ratio prints as 0.00.
    if (pilTimes.isEmpty())
        std::fprintf(stderr, "PIL did not run: %s\n", pil.readAllStandardError().constData());

    const auto filters = luMakeImageFilterSet();
    for (const auto& filter : filters) {
        // The names double as keys into pilTimes, so they must match the ones the script prints.
        const QString name = filter->getName();
        if (name != QStringLiteral("Blur") && name != QStringLiteral("Emboss"))
            continue;
        QImage target;
        QElapsedTimer timer;
        timer.start();
        filter->apply(&picture, &target, nullptr);
        // Nanoseconds to milliseconds, the unit the script prints.
        const double ours = double(timer.nsecsElapsed()) / 1e6;
        const double theirs = pilTimes.value(name, 0.0);
        std::printf("%s %dx%d: ours %.1f ms, PIL %.1f ms, ratio %.2f\n", qPrintable(name), kSize, kSize, ours, theirs,
                    theirs > 0.0 ? ours / theirs : 0.0);
    }
    return 0;
}
