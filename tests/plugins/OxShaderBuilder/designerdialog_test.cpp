// The designer dialog beside the main window on a display: its preview
// viewport and camera, the drawn network, and a thumbnail rendered by the
// staged renderer plug-in.
#include "designertestshader.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshaderdesignerdlg.h"
#include "oxshaderdesignerui.h"
#include "oxstagedplugin.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "tmygridviewitem.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderpreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Wraps the main window fixture: the base is set up first and torn down last, so the questions are
// reset while the main window is there.
class DesignerDialog : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
    }
    void TearDown() override
    {
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }
    // The chain has no null checks, so it may be used only while the main window has an active
    // viewport.
    static Ox3DViewport* activeView() { return oxApp->getViewportMgr()->getActiveViewport()->get3DViewport(); }
};

} // namespace

TEST_F(DesignerDialog, eachOpeningHasItsOwnCameraAndTheActiveBackgroundAndLeavesNoCamera)
{
    // An unusual colour, so that a default background cannot match it by chance.
    const QColor background(12, 34, 56);
    activeView()->setBackground(background);
    // The second pass shows that the first dialog took its camera along: the lookup by name has to
    // return the camera of the preview now open and not a leftover.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        OxShaderDesignerDlg dialog(oxApp->getDialogParent());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : Designer"));
        TShaderPreview* preview = dialog.designer()->getPreview();
        ASSERT_NE(preview->getViewport(), nullptr);
        EXPECT_EQ(preview->getViewport()->get3DViewport()->getBackground(), background);
        OxNode* camera = oxScene->findNode(QStringLiteral("ShaderBuilderCam"));
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera, preview->getCamera());
        EXPECT_EQ(preview->getViewport()->get3DViewport()->getBoundCamera(), camera);
        // The queued result lets exec() return without a user. It has to be queued before the
        // call, which would otherwise block.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    // The dialog of the last pass is destroyed at the end of the loop body, so by now the scene
    // must be free of the camera.
    EXPECT_EQ(oxScene->findNode(QStringLiteral("ShaderBuilderCam")), nullptr);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(DesignerDialog, theDialogDrawsTheBlocksOfASmallSurfaceNetwork)
{
    DesignerShader shader;
    // The globals in a column on the left, the root to their right.
    int row = 0;
    // The places are set before loading, because the canvas takes copies. The globals land at y
    // 20, 100, 180 and so on; row advances for them alone, since the branch for the root does not
    // evaluate it.
    for (TShaderBlock* block : qAsConst(shader.definition->blocks)) {
        const bool root = block == shader.mainRoot();
        block->x = root ? 220 : 20;
        block->y = root ? 30 : 20 + 80 * row++;
    }
    OxShaderDesignerDlg dialog(oxApp->getDialogParent());
    dialog.designer()->loadShaderDef(shader.definition, TUserBlockList());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    TShaderEditorClient* canvas = dialog.designer()->getShaderEditor()->getCanvas();
    // Gives the event loop time to finish layout and painting before the two pictures are taken.
    QTest::qWait(50);
    const QImage shot = dialog.grab().toImage();
    oxtest::saveArtefact(shot, QStringLiteral("DesignerDialog-surface-network.png"));
    const QImage drawn = canvas->grab().toImage();
    // With an empty canvas the loop below would check nothing and pass.
    ASSERT_FALSE(canvas->blocks.isEmpty());
    // Inside every block something other than the background is drawn; the far corner is background.
    const QRgb empty = canvas->color.rgb();
    for (const TShaderBlock* block : qAsConst(canvas->blocks)) {
        SCOPED_TRACE(block->getName().toStdString());
        // A block may reach beyond the visible canvas, and reading pixels outside the image is not
        // valid, so the area is cut to it. QRect's right and bottom are inclusive, hence the <= in
        // the loops.
        const QRect area = QRect(block->x, block->y, block->width, block->height).intersected(drawn.rect());
        ASSERT_FALSE(area.isEmpty());
        int painted = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                painted += drawn.pixel(x, y) != empty;
        // More than half of the pixels must differ from the background: for an area of 100 by 40
        // that is at least 2001. An outline or a caption alone would not reach it.
        EXPECT_GT(painted, area.width() * area.height() / 2);
    }
    EXPECT_EQ(drawn.pixel(drawn.width() - 2, drawn.height() - 2), empty);
    // The dialog shows the canvas where the grab found it.
    const QPoint corner = canvas->mapTo(&dialog, QPoint(0, 0));
    const TShaderBlock* first = canvas->blocks.first();
    // The same point is read from both pictures, once shifted by the canvas's place in the dialog.
    // It lies at half the block's width, 10 pixels below its top.
    EXPECT_EQ(shot.pixel(corner + QPoint(first->x + first->width / 2, first->y + 10)),
              drawn.pixel(first->x + first->width / 2, first->y + 10));
    dialog.reject();
}

// Create Thumbnail compiles the network and renders it on the shader
// mixer's preview ball at the tiles' size, into the designer's preview only.
TEST_F(DesignerDialog, aThumbnailIsTheCompiledShaderOnThePreviewBallInThePreviewOnly)
{
    // These checks come before the render, so a missing plug-in is reported as such and not as a
    // missing picture.
    ASSERT_NE(oxtest::stagedDelightRenderer(), nullptr);
    // The ball's box takes its panels' material from the mixer's bricks.
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxshadermixerbase.so")), nullptr);
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxshadermixergui.so")), nullptr);
    OxRenderMgr* manager = oxApp->getRenderMgr();
    // The active renderer is shared by the whole application, so it is remembered here and put
    // back at the end of the test.
    OxRenderer* previous = manager->getActiveRenderer();
    ASSERT_TRUE(manager->setActiveRenderer(QStringLiteral("OxDelightRenderer")));
    DesignerShader shader;
    // Saved first, so that there is a file without the new thumbnail to compare with after the
    // render and again after the dialog is gone.
    ASSERT_TRUE(shader.definition->save());
    const QString definitionFile = shader.definition->getCategoryPath() + QStringLiteral("/Case.oxs");
    const QByteArray saved = oxtest::fileBytes(definitionFile);
    {
        OxShaderDesignerDlg dialog(oxApp->getDialogParent());
        dialog.designer()->loadShaderDef(shader.definition, TUserBlockList());
        TShaderEditor* editor = dialog.designer()->getShaderEditor();
        editor->renderThumbnail();
        // Rendering the thumbnail has to compile the network by itself, as the test does not call
        // compile().
        EXPECT_TRUE(editor->isCompiledAsShown()) << "compiled for the swatch" << oxtest::readLog().right(2000).toStdString();
        const QImage* preview = editor->getCanvas()->previewImage;
        ASSERT_NE(preview, nullptr) << oxtest::readLog().right(2000).toStdString();
        EXPECT_EQ(preview->size(), QSize(TMyGridViewItem::kThumbnailSide, TMyGridViewItem::kThumbnailSide));
        // The middle should show the ball and the corner the box behind it. A picture filled with
        // one colour, such as a failed render, has the same value at both points.
        EXPECT_NE(preview->pixelColor(preview->width() / 2, preview->height() / 2), preview->pixelColor(1, 1))
            << "the ball before its box";
        // The new picture counts as an unsaved change, while the definition and its file still
        // have none.
        EXPECT_TRUE(dialog.designer()->isModified());
        EXPECT_TRUE(shader.definition->thumbnail.isEmpty());
        EXPECT_EQ(oxtest::fileBytes(definitionFile), saved);
        // Leaving discards: the thumbnail reaches the definition only by a save.
        OxQuestions::queueDialogResult(QDialog::Rejected);
        // Choice 1 answers the save prompt with discard. It is needed because the thumbnail left
        // the designer modified.
        OxQuestions::queueChoice(1);
        dialog.exec();
    }
    EXPECT_EQ(oxtest::fileBytes(definitionFile), saved);
    // The class name serves as the key to select the renderer again, just as "OxDelightRenderer"
    // did above.
    if (previous)
        manager->setActiveRenderer(QString::fromLatin1(previous->metaObject()->className()));
}

TEST_F(DesignerDialog, aCloseStaysRefusedWhileTheChangesCannotBeSaved)
{
    DesignerShader shader(VDShaderDef::Surface, QStringLiteral("Unwritable"));
    const QString blocked = shader.definition->getCategoryPath();
    QDir().mkpath(QFileInfo(blocked).path());
    {
        // A plain file where the category folder belongs makes the save fail. The scope closes it
        // before the dialog is used.
        QFile plain(blocked);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    OxShaderDesignerDlg dialog(oxApp->getDialogParent());
    dialog.designer()->loadShaderDef(shader.definition, TUserBlockList());
    dialog.show();
    dialog.designer()->getShaderEditor()->getCanvas()->modified = true;
    // The answers are taken in the order of the questions: 0 chooses to save, then OK closes the
    // error message that follows.
    OxQuestions::queueChoice(0);
    OxQuestions::queueButton(QMessageBox::Ok);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // Question 0 is the save prompt, so the error of the failed save is at index 1.
    EXPECT_EQ(OxQuestions::askedQuestions().value(1), QStringLiteral("Save Error: Cannot save shader to ") + blocked);
    // Discarding lets it close.
    OxQuestions::queueChoice(1);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    // A left-over answer would mean that an expected question was not asked.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    QFile::remove(blocked);
}
