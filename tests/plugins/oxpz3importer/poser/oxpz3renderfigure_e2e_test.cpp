// The example of the README: the staged program imports the sample figure
// with its lights and camera and renders it.
#include "oxtesthelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Renders `script` with the staged program in `folder`; the image it wrote.
QImage renderScript(const QTemporaryDir& folder, const QString& script)
{
    QFile::remove(folder.filePath(QStringLiteral("render-figure.png")));
    const oxtest::ProcessResult result =
        oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
                           {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path());
    EXPECT_EQ(result.exitCode, 0) << qPrintable(script) << result.output.toStdString() << result.error.toStdString();
    return QImage(folder.filePath(QStringLiteral("render-figure.png")));
}

// What a render of the sample shows of its arms (skin beside the head and
// body) and of the whole figure.
struct FigureShape {
    int armReach = 0;      // columns from the middle to the outermost arm pixel
    int lowestArmRow = -1; // lowest row an arm reaches
    int lowestRow = -1;    // lowest row of the figure
    int armPieces = 0;     // separate pieces of arm (of more than 10 pixels)
};

FigureShape shapeOf(const QImage& image)
{
    FigureShape shape;
    const int middle = image.width() / 2;
    auto isArm = [&image, middle](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(x - middle) > 30 && c.red() > 60 && c.red() > c.blue() + 30;
    };
    QVector<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).value() > 0)
                shape.lowestRow = y;
            if (!isArm(x, y))
                continue;
            shape.armReach = std::max(shape.armReach, std::abs(x - middle));
            shape.lowestArmRow = y;
            if (seen[y * image.width() + x])
                continue;
            // Flood the piece this pixel starts.
            int size = 0;
            QVector<QPoint> stack{QPoint(x, y)};
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++size;
                for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(n) || seen[n.y() * image.width() + n.x()] || !isArm(n.x(), n.y()))
                        continue;
                    seen[n.y() * image.width() + n.x()] = true;
                    stack.append(n);
                }
            }
            if (size > 10)
                ++shape.armPieces;
        }
    }
    return shape;
}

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
        // What the script prints and nothing else: no platform warning, no pane lookup.
        EXPECT_EQ(
            result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            QStringList({QStringLiteral("Imported Character/sample/Blockman.cr2"),
                         QStringLiteral("Imported Light/sample/Studio.lt2"), QStringLiteral("Imported Camera/sample/Front.cm2"),
                         QStringLiteral("Figures: 1 lights: 2 cameras: 1"), QStringLiteral("Rendered render-figure.png")}))
            << result.output.toStdString();
        EXPECT_EQ(result.error.toStdString(), "");

        const QImage image(folder.filePath(QStringLiteral("render-figure.png")));
        ASSERT_EQ(image.size(), QSize(320, 400)) << qPrintable(script);
        // The figure stands in the middle: its blue shirt at the centre, nothing in the corner.
        const QColor shirt = image.pixelColor(160, 150);
        EXPECT_GT(shirt.blue(), shirt.red() + 50) << qPrintable(shirt.name());
        EXPECT_EQ(image.pixelColor(5, 5).value(), 0);
    }
}

// The example poses the figure with bent elbows and knees; with its angles at
// 0 the figure stands straight. Bent, the forearms come in and up, the feet
// rise, and each arm is still one piece (a torn elbow would split it).
TEST(OxPz3RenderFigureExample, BendsElbowsAndKneesInOnePiece)
{
    QTemporaryDir folder;
    QFile example(QStringLiteral(NUVORA_SOURCE_DIR "/examples/render-figure.kya"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QString straightText = QString::fromUtf8(example.readAll());
    ASSERT_TRUE(straightText.contains(QStringLiteral(".setValue(pose[bone][1])")));
    straightText.replace(QStringLiteral(".setValue(pose[bone][1])"), QStringLiteral(".setValue(0)"));
    QFile straightScript(folder.filePath(QStringLiteral("straight.kya")));
    ASSERT_TRUE(straightScript.open(QIODevice::WriteOnly));
    straightScript.write(
        straightText
            .replace(QStringLiteral("scriptFolder + \"/sample"), QStringLiteral("\"" NUVORA_SOURCE_DIR "/examples/sample"))
            .toUtf8());
    straightScript.close();

    const QImage bentImage = renderScript(folder, example.fileName());
    const QImage straightImage = renderScript(folder, straightScript.fileName());
    ASSERT_EQ(bentImage.size(), QSize(320, 400));
    ASSERT_EQ(straightImage.size(), QSize(320, 400));
    const FigureShape bent = shapeOf(bentImage);
    const FigureShape straight = shapeOf(straightImage);
    EXPECT_EQ(straight.armPieces, 2);
    EXPECT_EQ(bent.armPieces, 2);
    EXPECT_GE(straight.armReach, bent.armReach + 10);
    EXPECT_GE(straight.lowestArmRow, bent.lowestArmRow + 10);
    EXPECT_GE(straight.lowestRow, bent.lowestRow + 8);
}

// The sample's shirt takes a texture whose path holds blanks, written as
// Poser writes it (quoted): the render shows the texture's colour.
TEST(OxPz3RenderFigureExample, AShirtTextureWhosePathHasBlanksRenders)
{
    QTemporaryDir folder;
    const QDir source(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample"));
    for (QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString target = folder.filePath(QStringLiteral("sample/") + source.relativeFilePath(it.next()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(it.filePath(), target));
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUVORA_SOURCE_DIR "/examples/render-figure.kya"),
                            folder.filePath(QStringLiteral("render-figure.kya"))));
    const QString textures = folder.filePath(QStringLiteral("sample/Runtime/Textures/My Maps"));
    ASSERT_TRUE(QDir().mkpath(textures));
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(textures + QStringLiteral("/green shirt.png")));

    QFile figure(folder.filePath(QStringLiteral("sample/Runtime/Libraries/Character/sample/Blockman.cr2")));
    ASSERT_TRUE(figure.open(QIODevice::ReadOnly));
    QByteArray text = figure.readAll();
    figure.close();
    const QByteArray shirt = "\tmaterial Shirt\n\t\t{\n\t\tKdColor 0.2 0.4 0.8 1\n";
    ASSERT_TRUE(text.contains(shirt));
    text.replace(shirt, "\tmaterial Shirt\n\t\t{\n\t\tKdColor 1 1 1 1\n"
                        "\t\ttextureMap \":Runtime:Textures:My Maps:green shirt.png\"\n");
    ASSERT_TRUE(figure.open(QIODevice::WriteOnly | QIODevice::Truncate));
    figure.write(text);
    figure.close();

    const QImage image = renderScript(folder, folder.filePath(QStringLiteral("render-figure.kya")));
    ASSERT_EQ(image.size(), QSize(320, 400));
    const QColor shirtColor = image.pixelColor(160, 150);
    EXPECT_GT(shirtColor.green(), shirtColor.red() + 50) << qPrintable(shirtColor.name());
    EXPECT_GT(shirtColor.green(), shirtColor.blue() + 50) << qPrintable(shirtColor.name());
}

} // namespace
