// BVH motion through File > Import, as a user loads it onto a figure: the
// joints drive the figure's bones frame by frame; a file cut in its header is
// refused with a warning and the scene stays as it was.
#include "oxapplicationtest.h"

#include "oxapp.h"

#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char kWalk[] = NUVORA_SOURCE_DIR "/tests/plugins/oxbvh/data/walk.bvh";

class BvhImportInTheWindow : public oxtest::ApplicationTest {
protected:
    // The viewport once it shows the figure (anything but the background's colour).
    QImage viewportPicture()
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, [](const QImage& image) {
            const QRgb corner = image.pixel(0, 0);
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    if (image.pixel(x, y) != corner)
                        return true;
            return false;
        });
        return shown;
    }
};

TEST_F(BvhImportInTheWindow, TheFigureMovesWithTheFilesFrames)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    OxQuestions::reset();
    OxQuestions::queueFile(QLatin1String(kWalk));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    triggerMenu(QStringLiteral("File/Import..."));
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("BVH Importer Options")))
        << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    // The file's root and chest drive the figure's hip and chest at each of its 12 frames.
    const int step = oxScene->getTimeStep();
    ASSERT_EQ(step, 192);
    OxNode* hip = figure->getNodeChild(0);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_TRUE(hip && chest);
    for (int frame : {0, 1, 5, 11}) {
        EXPECT_TRUE(hip->getYRotControl()->isKey(frame * step)) << frame;
        EXPECT_TRUE(chest->getZRotControl()->isKey(frame * step)) << frame;
    }
    EXPECT_EQ(oxScene->getTime(), 0);

    // The next File > Import opens in the motion file's folder.
    QString shownFolder;
    oxtest::answerModalDialog([](QWidget* dialog) { return qobject_cast<QFileDialog*>(dialog) != nullptr; },
                              [&](QWidget* dialog) {
                                  auto* files = qobject_cast<QFileDialog*>(dialog);
                                  shownFolder = files->directory().absolutePath();
                                  files->reject();
                              },
                              [&] { triggerMenu(QStringLiteral("File/Import...")); });
    EXPECT_EQ(shownFolder, QFileInfo(QLatin1String(kWalk)).absolutePath());

    const QImage first = viewportPicture();
    screenshot(QStringLiteral("frame0"));
    oxScene->setTime(10 * step);
    settle();
    const QImage tenth = viewportPicture();
    screenshot(QStringLiteral("frame10"));
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first, tenth) << "the figure has moved by frame 10";
}

TEST_F(BvhImportInTheWindow, AFileCutInItsHeaderIsRefused)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    const QString before = oxtest::dumpScene(*oxScene);
    QTemporaryDir folder;
    QFile cut(folder.filePath(QStringLiteral("cut.bvh")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    QFile walk{QLatin1String(kWalk)};
    ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
    cut.write(walk.read(400));
    cut.close();
    OxQuestions::reset();
    OxQuestions::queueFile(cut.fileName());
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Import..."));
    const QString asked = OxQuestions::askedQuestions().join('\n');
    EXPECT_TRUE(asked.contains(QLatin1String("BVH File Importer: The file ends before its motion"))) << asked.toStdString();
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("The file ends before its motion")).size(), 1)
        << "one warning: " << asked.toStdString();
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("refused"));
}

TEST_F(BvhImportInTheWindow, ACancelledImportLeavesTheSceneAsItWasWithoutAnUndoStep)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    // The walk's twelve frames over and over: a motion long enough to be cancelled part-way.
    QFile walk{QLatin1String(kWalk)};
    ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = walk.readAll().split('\n');
    const int header = lines.indexOf("Frame Time: 0.04") + 1;
    ASSERT_GT(header, 1);
    const int repeats = 400;
    QTemporaryDir folder;
    QFile longWalk(folder.filePath(QStringLiteral("long.bvh")));
    ASSERT_TRUE(longWalk.open(QIODevice::WriteOnly));
    for (int i = 0; i < header; ++i)
        longWalk.write(lines.at(i).startsWith("Frames:") ? QByteArray("Frames: ") + QByteArray::number(12 * repeats) + '\n'
                                                         : lines.at(i) + '\n');
    for (int r = 0; r < repeats; ++r)
        for (int i = header; i < lines.size(); ++i)
            if (!lines.at(i).trimmed().isEmpty())
                longWalk.write(lines.at(i) + '\n');
    longWalk.close();
    const QString before = oxtest::dumpScene(*oxScene);
    const QString undoBefore = oxUndoStack->getUndoCaption();

    // The status bar's Cancel pressed once the motion is partly on the figure.
    bool pressed = false;
    const QMetaObject::Connection pressing = QObject::connect(oxApp, &OxApp::progressChanged, window, [&](int value, int steps) {
        if (pressed || value < steps / 2)
            return;
        pressed = true;
        QTest::mouseClick(window->findChild<OxProgressWgt*>()->getCancelButton(), Qt::LeftButton);
    });
    OxQuestions::reset();
    importFile(longWalk.fileName());
    QObject::disconnect(pressing);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    EXPECT_EQ(oxUndoStack->getUndoCaption(), undoBefore);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
