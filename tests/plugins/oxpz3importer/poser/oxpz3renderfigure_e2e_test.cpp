// The example of the README: the staged program imports the sample figure
// with its lights and camera and renders it.
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The script finds the sample beside itself, whatever it is called, wherever
// it lies and whichever folder the program starts in.
TEST(OxPz3RenderFigureExample, ImportsTheSampleFigureAndRendersIt)
{
    QTemporaryDir folder;
    const QString example = QStringLiteral(NUVORA_SOURCE_DIR "/examples/render-figure.kya");
    QDir(folder.path()).mkdir(QStringLiteral("my scripts"));
    ASSERT_TRUE(QFile::copy(example, folder.filePath(QStringLiteral("my scripts/Portrait.kya"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample"), folder.filePath(QStringLiteral("my scripts/sample"))));
    for (const QString& script : {example, QStringLiteral("my scripts/Portrait.kya")}) {
        QFile::remove(folder.filePath(QStringLiteral("render-figure.png")));
        const oxtest::ProcessResult result =
            oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
                               {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path());
        ASSERT_EQ(result.exitCode, 0) << qPrintable(script) << result.output.toStdString() << result.error.toStdString();
        EXPECT_TRUE(result.output.contains(QStringLiteral("Figures: 1 lights: 2 cameras: 1"))) << result.output.toStdString();

        const QImage image(folder.filePath(QStringLiteral("render-figure.png")));
        ASSERT_EQ(image.size(), QSize(320, 400)) << qPrintable(script);
        // The figure stands in the middle: its blue shirt at the centre, nothing in the corner.
        const QColor shirt = image.pixelColor(160, 150);
        EXPECT_GT(shirt.blue(), shirt.red() + 50) << qPrintable(shirt.name());
        EXPECT_EQ(image.pixelColor(5, 5).value(), 0);
    }
}

} // namespace
