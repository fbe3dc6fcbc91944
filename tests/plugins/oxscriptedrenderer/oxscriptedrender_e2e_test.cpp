// The scripted-render example through the staged program: the picture the
// scripted renderer makes with its shadow-mapped spot light, the same
// script's RIB rendered by renderdl, and a surface pre-process script that
// replaces every surface.
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kExample = QStringLiteral(NUVORA_SOURCE_DIR "/examples/scripted-render.kya");

class ScriptedRenderExample : public ::testing::Test {
protected:
    // Runs `script` headless in the test's folder.
    void runHeadless(const QString& script)
    {
        const oxtest::ProcessResult result =
            oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
                               {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path());
        ASSERT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
    }

    // A script that runs the example after `setUp` (script text).
    QString wrapper(const QString& name, const QString& setUp)
    {
        return folder.write(name, (setUp + QStringLiteral("\nif (!oxApp.runScriptFile(\"%1\"))\n"
                                                          "    throw new Error(\"the example failed\");\n")
                                               .arg(kExample))
                                      .toUtf8());
    }

    QImage picture() const { return QImage(folder.filePath(QStringLiteral("scripted-render.png"))); }

    OxTestFolder folder;
};

bool isBall(const QColor& c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

double meanGray(const QImage& image, const QRect& rect)
{
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (rect.width() * rect.height());
}

// The ball stands in the middle of the picture and its shadow darkens the
// floor to its left, which is lit nearer the camera, farther from the light.
void expectBallAndShadow(const QImage& image)
{
    ASSERT_EQ(image.size(), QSize(320, 240));
    QRect ball;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBall(image.pixelColor(x, y)))
                ball |= QRect(x, y, 1, 1);
    EXPECT_TRUE(ball.contains(QPoint(160, 100))) << ball.x() << "," << ball.y() << " " << ball.width() << "x" << ball.height();
    EXPECT_GT(ball.width(), 40);
    const double shadow = meanGray(image, QRect(20, 125, 80, 25));
    const double lit = meanGray(image, QRect(20, 185, 80, 50));
    EXPECT_GT(lit, 30);
    EXPECT_LT(shadow, lit * 0.3) << "shadow " << shadow << ", lit " << lit;
}

TEST_F(ScriptedRenderExample, rendersTheBallWithTheSpotLightsShadow)
{
    runHeadless(kExample);
    expectBallAndShadow(picture());
}

TEST_F(ScriptedRenderExample, theScriptsRibRendersToTheSamePicture)
{
    runHeadless(kExample);
    const QImage inProcess = picture();
    const QString rib = folder.filePath(QStringLiteral("rib/scene.rib"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("rib"))));
    runHeadless(wrapper(QStringLiteral("rib.kya"), QStringLiteral("var scriptedRenderRib = \"%1\";").arg(rib)));
    ASSERT_TRUE(QFile::exists(rib));
    // The shadow map beside it, made for the renderer that reads the RIB.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("rib/Spot1.shd"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("rib/scene.png")))) << "nothing is rendered into the file yet";

    QProcess renderdl;
    renderdl.setWorkingDirectory(folder.filePath(QStringLiteral("rib")));
    renderdl.start(oxtest::stageFolder() + QStringLiteral("/utilities/renderdl"), {QStringLiteral("scene.rib")});
    ASSERT_TRUE(renderdl.waitForFinished(120000));
    ASSERT_EQ(renderdl.exitCode(), 0) << renderdl.readAllStandardError().toStdString();
    const QImage fromRib(folder.filePath(QStringLiteral("rib/scene.png")));
    expectBallAndShadow(fromRib);
    ASSERT_EQ(fromRib.size(), inProcess.size());
    double difference = 0;
    for (int y = 0; y < fromRib.height(); ++y)
        for (int x = 0; x < fromRib.width(); ++x)
            difference += std::abs(qGray(fromRib.pixel(x, y)) - qGray(inProcess.pixel(x, y)));
    EXPECT_LT(difference / (fromRib.width() * fromRib.height()), 2.0);
}

TEST_F(ScriptedRenderExample, aSurfacePreProcessScriptReplacesEverySurface)
{
    const QString constant = folder.write(QStringLiteral("constant.kya"), "Renderer.riColor(new Color(40, 200, 90));\n"
                                                                          "Renderer.riSurface('constant', [], []);\n"
                                                                          "Renderer.setContinueAfterPreProcess(false);\n");
    runHeadless(
        wrapper(QStringLiteral("constant-run.kya"),
                QStringLiteral("oxApp.getRenderMgr().findRenderer(\"OxScriptedRenderer\").setSurfacePreProcessScript(\"%1\");")
                    .arg(constant)));
    const QImage image = picture();
    ASSERT_EQ(image.size(), QSize(320, 240));
    // The ball in the middle and the floor below it, in the one colour, shadow or not.
    for (const QPoint& p : {QPoint(160, 100), QPoint(160, 225), QPoint(60, 140), QPoint(280, 200)}) {
        const QColor c = image.pixelColor(p);
        EXPECT_NEAR(c.red(), 40, 3) << p.x() << "," << p.y();
        EXPECT_NEAR(c.green(), 200, 3) << p.x() << "," << p.y();
        EXPECT_NEAR(c.blue(), 90, 3) << p.x() << "," << p.y();
    }
    EXPECT_EQ(image.pixelColor(2, 2).value(), 0) << "the background";
}

} // namespace
