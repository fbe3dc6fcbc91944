// Render > Render to Image… as a user runs it in the window: the finished
// picture is shown, and a cancelled render leaves the saved file intact.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxquestions.h"
#include "oxrenderimagewindow.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxskeleton.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class RenderInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // A copy by value, since the test changes the manager's own options through the pointer it
        // gets; TearDown writes this copy back.
        saved = *oxApp->getRenderMgr()->getRenderOptions();
    }
    void TearDown() override
    {
        *oxApp->getRenderMgr()->getRenderOptions() = saved;
        ApplicationTest::TearDown();
        // imageWindow() takes the first visible one it meets, so a window left open could be
        // mistaken by a later test in the same process for its own.
        if (OxRenderImageWindow* shown = imageWindow())
            shown->close();
    }
    // The render image window on the screen, or null.
    static OxRenderImageWindow* imageWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<OxRenderImageWindow*>(widget))
                if (candidate->isVisible())
                    return candidate;
        return nullptr;
    }
    OxRenderOptions saved;
};

// Distinct colours among the picture's pixels, up to `enough`.
int distinctColours(const QImage& image, int enough)
{
    // Samples every third pixel in both directions and stops as soon as `enough` colours are
    // found. That limit also keeps the linear search of the list short.
    QList<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < enough; y += 3)
        for (int x = 0; x < image.width() && seen.size() < enough; x += 3)
            if (!seen.contains(image.pixel(x, y)))
                seen << image.pixel(x, y);
    return seen.size();
}

TEST_F(RenderInTheWindow, AFinishedRenderIsShownAndACancelledOneLeavesItsFileIntact)
{
    ASSERT_NE(importSampleFigure(), nullptr) << "File > Import of the sample figure";
    OxRenderOptions* options = oxApp->getRenderMgr()->getRenderOptions();
    options->setImageSize(QSize(320, 240));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.png"));

    // The spy has to exist before the render starts, as it records just the signals sent after its
    // creation. The checks read the last entry because other status lines may come before it.
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("Render/Render to Image..."));
    settle();
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << oxtest::readLog().right(2000).toStdString();
    EXPECT_EQ(image.size(), QSize(320, 240));
    EXPECT_GT(distinctColours(image, 20), 10) << "the picture shows the figure, not one flat colour";
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Rendered to %1").arg(path));
    OxRenderImageWindow* shown = imageWindow();
    ASSERT_NE(shown, nullptr) << "the finished render is shown";
    EXPECT_EQ(shown->getFileName(), path);
    EXPECT_EQ(shown->getImage(), image);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    oxtest::saveArtefact(
        shown->grab().toImage(),
        QStringLiteral("%1.%2-image-window.png").arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name())));
    screenshot(QStringLiteral("rendered"));
    // The raw bytes are kept, not the decoded picture, so that even a rewrite with equal pixels
    // but another encoding would show.
    const QByteArray first = oxtest::fileBytes(path);

    // A slower second render into the same file, cancelled as the window's
    // Cancel does once its progress has started.
    options->setImageSize(QSize(1200, 900));
    // 1200 x 900 is 1,080,000 pixels against 76,800 before, about 14 times as many, which gives
    // the timer below time to see progress.
    options->setPixelSamples(8.0f, 8.0f);
    bool cancelled = false;
    QTimer cancel;
    cancel.setInterval(5);
    // Waiting for a value above 0 makes the cancel land in a render already under way. The flag
    // keeps it to a single cancel and later proves that one was sent.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (!cancelled && oxApp->progressIsActive() && oxApp->getProgressValue() > 0) {
            cancelled = true;
            oxApp->cancelProgress();
        }
    });
    // The timer starts before the menu command because the render runs inside that call; its ticks
    // arrive when the render lets events through.
    cancel.start();
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("Render/Render to Image..."));
    cancel.stop();
    settle();
    // Stops here if nothing was cancelled, since the checks below would then be judging a render
    // that had finished.
    ASSERT_TRUE(cancelled) << "the second render showed no progress to cancel";
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Render Cancelled"));
    EXPECT_EQ(oxtest::fileBytes(path), first) << "the cancelled render changed the saved image";
    // Hidden files are listed too, so a leftover whose name starts with a dot is also found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("figure.png")))
        << "no temporary file is left";
    // The same window object must still be the one on screen, holding the first picture.
    ASSERT_EQ(imageWindow(), shown);
    EXPECT_EQ(shown->getImage(), image) << "the window still shows the finished render";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
