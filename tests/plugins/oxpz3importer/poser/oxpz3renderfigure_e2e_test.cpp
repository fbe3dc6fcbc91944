// The example of the README: the staged program imports the sample figure
// with its lights and camera and renders it.
#include "oxtesthelpers.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(OxPz3RenderFigureExample, ImportsTheSampleFigureAndRendersIt)
{
    QTemporaryDir folder;
    const oxtest::ProcessResult result =
        oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"),
                           {QStringLiteral("--headless"), QStringLiteral(NUVORA_SOURCE_DIR "/examples/render-figure.kya")},
                           {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("Figures: 1 lights: 2 cameras: 1"))) << result.output.toStdString();

    const QImage image(folder.filePath(QStringLiteral("render-figure.png")));
    ASSERT_EQ(image.size(), QSize(320, 400));
    // The figure stands in the middle: its blue shirt at the centre, nothing in the corner.
    const QColor shirt = image.pixelColor(160, 150);
    EXPECT_GT(shirt.blue(), shirt.red() + 50) << qPrintable(shirt.name());
    EXPECT_EQ(image.pixelColor(5, 5).value(), 0);
}

} // namespace
