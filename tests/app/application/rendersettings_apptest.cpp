// Render > Render Settings… as a user switches renderers in the window: the
// scripted renderer, given the example's render script in its frame, renders
// from Render to Image the picture the headless example renders, and the
// built-in renderer takes over again when chosen back.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcamera.h"
#include "oxquestions.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxrendersettingsdlg.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include "oxoptionsframe.h"
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compares pictures pixel by pixel to prove that a choice made in the Render Settings dialog
// decides which renderer draws. A child process first runs the example headless for the reference
// image; the same script then runs in the window's own process, its choice of renderer is undone,
// and the dialog has to make it again. The fixture copies the application-wide render options and
// looks up both renderers, so that TearDown can put the options and the built-in renderer back.
// Checks inside the modal dialog travel as a callback through renderSettings(), and
// renderToImage() returns what the renderer then in charge writes.
const QString kScriptedName = QStringLiteral("Scripted 3Delight");
const QString kExample = QStringLiteral(NUVORA_SOURCE_DIR "/examples/scripted-render.kya");
const QString kRenderScript = QStringLiteral(NUVORA_SOURCE_DIR "/examples/scripted/render-script.kya");

class RenderSettingsInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Copied by value: the pointer leads to the live options, which the test goes on to
        // change.
        saved = *oxApp->getRenderMgr()->getRenderOptions();
        // Either lookup may give null; the test asserts on both before it uses them.
        builtIn = oxApp->getRenderMgr()->findRenderer(QStringLiteral("OxDelightRenderer"));
        scripted = oxApp->getRenderMgr()->findRenderer(QStringLiteral("OxScriptedRenderer"));
    }
    // GoogleTest calls this even after an ASSERT has ended the test body early, so the changed
    // options do not leak out of a failed run.
    void TearDown() override
    {
        *oxApp->getRenderMgr()->getRenderOptions() = saved;
        if (builtIn)
            oxApp->getRenderMgr()->chooseRenderer(builtIn);
        ApplicationTest::TearDown();
    }

    // Render > Render Settings…, with `choose` run on the dialog as it shows
    // and OK pressed after it.
    void renderSettings(const std::function<void(OxRenderSettingsDlg*)>& choose)
    {
        // The dialog is recognised by its type; `answer` relies on this and does not check its own
        // cast again.
        const auto isSettings = [](QWidget* dialog) { return qobject_cast<OxRenderSettingsDlg*>(dialog) != nullptr; };
        const auto answer = [&](QWidget* shown) {
            auto* dialog = qobject_cast<OxRenderSettingsDlg*>(shown);
            // An ASSERT that fails inside `choose` returns from that callback only, so the click
            // on OK still follows.
            choose(dialog);
            dialog->getAcceptButton()->click();
        };
        // The menu entry is passed as a callable because a modal dialog keeps its trigger from
        // returning until it is closed; the answer has to be arranged before the entry is
        // triggered.
        const bool answered =
            oxtest::answerModalDialog(isSettings, answer, [&] { triggerMenu(QStringLiteral("Render/Render Settings...")); });
        // A failure here leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(answered) << "Render Settings shows no dialog";
    }
    static void chooseRenderer(OxRenderSettingsDlg* dialog, const QString& name)
    {
        auto* renderers = dialog->findChild<QComboBox*>(QStringLiteral("renderer"));
        ASSERT_NE(renderers, nullptr);
        // findText() gives -1 for a name that is not listed, and setCurrentIndex(-1) would just
        // clear the choice without an error.
        const int index = renderers->findText(name);
        ASSERT_GE(index, 0) << name.toStdString() << " is not offered";
        renderers->setCurrentIndex(index);
    }
    // Render > Render to Image… into `path`; the picture written.
    QImage renderToImage(const QString& path)
    {
        // Queued first, so that the path is waiting when the menu entry asks for a file.
        OxQuestions::queueFile(path);
        triggerMenu(QStringLiteral("Render/Render to Image..."));
        settle();
        // The image is null when the file is missing or cannot be read, which callers check before
        // comparing.
        return QImage(path);
    }

    OxRenderOptions saved;
    OxRenderer* builtIn = nullptr;
    OxRenderer* scripted = nullptr;
};

TEST_F(RenderSettingsInTheWindow, TheScriptedRendererChosenThereRendersTheExamplesPictureAndTheBuiltInOneTakesOverAgain)
{
    ASSERT_NE(builtIn, nullptr);
    ASSERT_NE(scripted, nullptr);
    // Deleted with its contents when the test ends, early or not; the child's application data
    // lies in it too.
    QTemporaryDir folder;
    // The picture of the headless example, rendered by a run of its own.
    const oxtest::ProcessResult run =
        oxtest::runProgram(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), kExample},
                           {QStringLiteral("NUVORA_APPDATA=") + folder.filePath("appdata")}, folder.path(), 120000);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // Loaded into memory before the example runs again with this folder as current directory, so a
    // second file of the same name cannot alter the reference.
    const QImage expected(folder.filePath(QStringLiteral("scripted-render.png")));
    ASSERT_FALSE(expected.isNull()) << run.output.toStdString();

    // The example's scene in the window, seen through its camera; the renderer
    // and script the example chose are put back as a fresh start has them.
    const QString previous = QDir::currentPath();
    // Relative file names in the script resolve against the current directory, here the temporary
    // folder.
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(oxApp->runScriptFile(kExample)) << oxtest::readLog().right(1500).toStdString();
    QDir::setCurrent(previous);
    oxApp->getRenderMgr()->chooseRenderer(builtIn);
    // Called by name, since the pointer's static type is just OxRenderer. With the script emptied,
    // the later picture depends on the path typed into the dialog.
    QMetaObject::invokeMethod(scripted, "setRenderScript", Q_ARG(QString, QString()));
    OxCamera* camera = oxScene->findCamera(QStringLiteral("Scripted Camera"));
    ASSERT_NE(camera, nullptr);
    viewport()->setCamera(camera);
    // Images of different sizes never compare equal, so the window has to render at the size of
    // the headless picture.
    oxApp->getRenderMgr()->getRenderOptions()->setImageSize(expected.size());

    renderSettings([&](OxRenderSettingsDlg* dialog) {
        auto* renderers = dialog->findChild<QComboBox*>(QStringLiteral("renderer"));
        ASSERT_NE(renderers, nullptr);
        QStringList offered;
        for (int i = 0; i < renderers->count(); ++i)
            offered << renderers->itemText(i);
        // The whole list is compared, so the order counts and a third renderer would fail the
        // test.
        EXPECT_EQ(offered, QStringList({builtIn->getName(), kScriptedName}));
        EXPECT_EQ(renderers->currentText(), builtIn->getName()) << "the active renderer is shown first";
        chooseRenderer(dialog, kScriptedName);
        // No settle() stands between the choice and this lookup: the dialog has to put up the new
        // frame while it handles the combo box's change.
        auto* note = dialog->findChild<QLabel*>(QStringLiteral("noOptionsNote"));
        ASSERT_NE(note, nullptr) << "the scripted renderer's frame is shown";
        EXPECT_TRUE(note->isVisible()) << "the frame says where the script's options will be";
        EXPECT_EQ(note->text(), QStringLiteral("The render script adds its options here when it runs."));
        auto* script = dialog->findChild<QLineEdit*>(QStringLiteral("renderScript"));
        ASSERT_NE(script, nullptr);
        script->setFocus();
        // Keys are added to whatever the field already holds, so the path comes out right only if
        // the script was emptied beforehand.
        QTest::keyClicks(script, kRenderScript);
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("RenderSettingsInTheWindow.scripted.png"));
    });
    EXPECT_EQ(oxApp->getRenderMgr()->getActiveRenderer(), scripted);
    // The stored value is the name that findRenderer() takes, not the display name listed in the
    // combo box.
    EXPECT_EQ(OxAppSettings(QStringLiteral("RenderMgr")).getStringValue(QStringLiteral("ActiveRenderer")),
              QStringLiteral("OxScriptedRenderer"))
        << "the choice is kept for the next start";

    const QImage scriptedPicture = renderToImage(folder.filePath(QStringLiteral("window-scripted.png")));
    ASSERT_FALSE(scriptedPicture.isNull()) << oxtest::readLog().right(2000).toStdString();
    // Both sides are brought to one pixel format first, since a file may load in another format
    // than its twin; after that no difference in any pixel is tolerated.
    EXPECT_EQ(scriptedPicture.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
        << "the window's scripted render differs from the headless example's";
    screenshot(QStringLiteral("scripted"));

    // Back to the built-in renderer, whose own options frame returns.
    renderSettings([&](OxRenderSettingsDlg* dialog) {
        auto* renderers = dialog->findChild<QComboBox*>(QStringLiteral("renderer"));
        ASSERT_NE(renderers, nullptr);
        EXPECT_EQ(renderers->currentText(), kScriptedName);
        chooseRenderer(dialog, builtIn->getName());
        // Hiding the old frame would not be enough: findChild() also finds hidden widgets and
        // those still waiting for deleteLater().
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("renderScript")), nullptr);
        ASSERT_NE(dialog->getOptionsFrame(), nullptr);
        EXPECT_TRUE(dialog->getOptionsFrame()->isVisible());
    });
    EXPECT_EQ(oxApp->getRenderMgr()->getActiveRenderer(), builtIn);
    const QImage builtInPicture = renderToImage(folder.filePath(QStringLiteral("window-builtin.png")));
    ASSERT_FALSE(builtInPicture.isNull()) << oxtest::readLog().right(2000).toStdString();
    EXPECT_EQ(builtInPicture.size(), expected.size());
    // Guards against a switch that changes the setting but not the renderer at work: the sizes
    // match, so the difference must lie in the pixels.
    EXPECT_NE(builtInPicture.convertToFormat(QImage::Format_ARGB32), scriptedPicture.convertToFormat(QImage::Format_ARGB32))
        << "the built-in renderer composes the picture itself";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
