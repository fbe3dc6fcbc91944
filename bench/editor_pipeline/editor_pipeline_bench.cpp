// Runs a generated 2048 x 2048 picture through each step of the render
// editor's layer processing (colour, brightness, Blur, levels, a 90 degree
// turn), then the whole processing of a layer and a blend with a second
// layer, and prints the milliseconds of each with their ratio to one plain
// copy of the picture measured in the same run.

#include "lublendoptions.h"
#include "lubrightness.h"
#include "lucoloradjust.h"
#include "luhistogram.h"
#include "luimagefilter.h"
#include "luimagefilterset.h"
#include "luimagelayer.h"
#include "luimageorientation.h"
#include "lulevels.h"
#include "oxbenchapp.h"

#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 2048;

// The seed shifts the red channel alone, which is enough to make the two layers differ. Alpha
// falls from 255 to 192 over each 64 rows, so the steps also meet pixels that are partly
// transparent.
QImage benchPicture(int seed)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x)
            line[x] = qRgba((x * 7 + y + seed) & 255, (x ^ y) & 255, (x * y) & 255, 255 - (y & 63));
    }
    return image;
}

// Runs the step once, so a step that changes its picture does so a single time.
double milliseconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const QImage picture = benchPicture(0);
    const QImage secondary = benchPicture(91);
    QImage work;
    // copy() duplicates the pixels, where a plain assignment would share them until one side is
    // written. The result is also the picture that the steps below change in place, each starting
    // from what the last one left.
    const double copy = milliseconds([&] { work = picture.copy(); });
    const auto report = [copy](const char* name, double ms) {
        std::printf("%-22s %9.1f ms  %8.1f x copy\n", name, ms, copy > 0.0 ? ms / copy : 0.0);
    };
    report("copy", copy);

    // Declared before the layers, so it is destroyed after them: primaryLayer is handed a bare
    // pointer to one of its filters.
    const auto filters = luMakeImageFilterSet();
    LuHistogram first;
    LuHistogram remapped;
    report("colour (HSV)", milliseconds([&] { adjustColors(&work, &work, 1, 1.1f, 0.9f, 1.2f); }));
    report("brightness", milliseconds([&] { applyBrightness(&work, &work, 1.2f, 1.1f, 0.05f); }));
    report("Blur", milliseconds([&] {
               // The blur reads neighbouring pixels, so it needs a source that does not change
               // while work is written. This copy is part of the time reported for Blur.
               const QImage source = work.copy();
               filters[0]->apply(&source, &work, nullptr);
           }));
    // Has to run before the levels step, which takes first as input. It counts the untouched
    // picture, not work.
    report("levels histogram", milliseconds([&] { fillHistogram(&picture, 8, &first); }));
    report("levels", milliseconds([&] { applyLevels(&work, &work, first, remapped, 8, 0.1f, 0.5f, 0.9f); }));
    report("90 degree turn", milliseconds([&] { flipRotate(&work, &work, 0, 1); }));

    LuImageLayer primaryLayer(&picture);
    LuImageLayer secondaryLayer(&secondary);
    // The same settings as the single steps where they overlap, set and processed within one timed
    // span.
    report("whole layer", milliseconds([&] {
               primaryLayer.setColor(1, 1.1f, 0.9f, 1.2f);
               primaryLayer.setBrightValues(1.2f, 1.1f, 1.1f);
               primaryLayer.setFilter(filters[0].get(), 0);
               primaryLayer.setLevels(8, 0.1f, 0.5f, 0.9f);
               primaryLayer.setRotStep(1);
               primaryLayer.process();
           }));
    // Taken outside the timing, as a separate image for the blend to write while it reads the
    // layer's result.
    QImage blended = primaryLayer.getResultImage()->copy();
    LuBlendOptions options;
    options.alignH = Qt::AlignHCenter;
    options.alignV = Qt::AlignVCenter;
    // The second layer is processed inside this span, so its cost, with no adjustments set, is
    // part of the blend's time.
    report("blend (Horizontal)", milliseconds([&] {
               blendPictures(*primaryLayer.getResultImage(), *secondaryLayer.process(), blended, 0.8f, 1, options);
           }));
    return 0;
}
