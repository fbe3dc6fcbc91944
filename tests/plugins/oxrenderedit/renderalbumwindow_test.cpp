// The album in a shown main window: renders of the staged renderer captured
// as JPEG files at the render's size, and saving a picture through the
// image dialog.
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "ox3dviewport.h"
#include "ox3dviewrenderhandler.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oximagemgr.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace {

// Gives each test a scene with one camera and an album pane of its own inside the main window
// fixture. The queued answers are reset before and after a test, so one left over cannot answer a
// dialog of the next.
class AlbumWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        oxScene->clear();
        camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("Main"), QStringLiteral("Main"));
        oxScene->addNode(camera);
        pane = std::make_unique<LuRendAlbumPane>();
    }
    void TearDown() override
    {
        pane.reset();
        OxQuestions::reset();
        oxScene->clear();
        MainWindowTest::TearDown();
    }
    // A picture in the album with its icon current.
    void addCurrentPicture()
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QString name = QStringLiteral("Saved Render");
        ASSERT_EQ(pane->addImage(&image, name), 0);
        // In an album that was empty, row 0 is the picture just added; the save tests need it to
        // be current.
        pane->getIconView()->setCurrentRow(0);
    }

    std::unique_ptr<LuRendAlbumPane> pane;
    OxCamera* camera = nullptr;
    QTemporaryDir dir;
};

} // namespace

TEST_F(AlbumWindow, rendersToFilesOfTheStagedRendererAreCapturedAsJpegsAtTheirSize)
{
    OxRenderer* renderer = oxtest::stagedDelightRenderer();
    ASSERT_NE(renderer, nullptr);
    OxRenderMgr* manager = oxApp->getRenderMgr();
    OxRenderer* previous = manager->getActiveRenderer();
    ASSERT_TRUE(manager->setActiveRenderer(QString::fromLatin1(renderer->metaObject()->className())));
    // One size is wide and the other tall, so swapped width and height would show in the result.
    const QSize sizes[] = {QSize(64, 48), QSize(30, 40)};
    // Both renders go to the same path, the second over the first. The album can report both sizes
    // later only if it keeps a picture of its own for each.
    for (const QSize& size : sizes)
        ASSERT_TRUE(manager->renderToFile(dir.filePath(QStringLiteral("render.png")), size.width(), size.height(), camera))
            << oxtest::readLog().right(2000).toStdString();
    // A render into a viewport writes no file and adds nothing.
    OxViewport* viewport = oxApp->getViewportMgr()->getActiveViewport();
    ASSERT_NE(viewport, nullptr);
    Ox3DViewRenderHandler handler(viewport->get3DViewport(), 0);
    EXPECT_TRUE(manager->render(&handler, camera));
    // Put back before the checks on the album, since a failed assertion there would leave the
    // staged renderer active for later tests.
    if (previous)
        manager->setActiveRenderer(QString::fromLatin1(previous->metaObject()->className()));

    ASSERT_EQ(pane->getImageCount(), 2);
    // The format is read from the file's content by a separate program, so a wrong format under a
    // .jpg name would be noticed. With -c, sys.argv[0] is "-c" itself, hence the slice from 1.
    QStringList arguments = {QStringLiteral("-c"),
                             QStringLiteral("import sys\nfrom PIL import Image\nfor p in sys.argv[1:]:\n"
                                            "    i = Image.open(p)\n    print(i.format, i.size[0], i.size[1])\n")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pane->getImageItem(i)->getName(), QStringLiteral("Render %1").arg(i + 1));
        arguments << pane->getImageItem(i)->getFilePath();
    }
    const oxtest::ProcessResult opened = oxtest::runProgram(QStringLiteral("/usr/bin/python3"), arguments);
    ASSERT_EQ(opened.exitCode, 0) << opened.error.toStdString();
    EXPECT_EQ(opened.output, QStringLiteral("JPEG 64 48\nJPEG 30 40\n"));
}

TEST_F(AlbumWindow, aCancelledSaveAsWritesNothingAndKeepsTheSaveFolder)
{
    addCurrentPicture();
    OxImageMgr* images = oxApp->getImageMgr();
    images->setImageSavePath(dir.path());
    const QString target = dir.filePath(QStringLiteral("sub/picture.png"));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    // The answer has to be queued before the slot runs: invoked in the pane's own thread, the slot
    // returns only after its dialog has been answered.
    OxQuestions::queueCancel();
    QMetaObject::invokeMethod(pane.get(), "fileSaveAs");
    // Nothing pending proves that the dialog was asked and took the cancel. A save that stopped
    // before asking would also write no file.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files), QStringList());
    EXPECT_EQ(images->getImageSavePath(), dir.path());

    // The same steps with a file as the answer show that there was a picture to save, so the empty
    // folders above are the effect of the cancel.
    OxQuestions::queueFile(target);
    QMetaObject::invokeMethod(pane.get(), "fileSaveAs");
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    QImage saved;
    ASSERT_EQ(OxImageMgr::loadImage(target, saved), 0u);
    EXPECT_EQ(saved.size(), QSize(20, 10));
    // The save folder follows the chosen file into "sub" once a save goes through.
    EXPECT_EQ(images->getImageSavePath(), dir.filePath(QStringLiteral("sub")));
}
