/*
 * Covers choosing a picture for a pose's dot and scaling it. The assign action asks its questions
 * through OxQuestions, where the tests queue the answers beforehand; depending on them it stores a
 * path relative to the resources folder, stores an absolute path, copies the file first, or leaves
 * the pose alone. The path rule is also tested by itself, without a window. The scale dialog
 * changes the pose while its slider moves, so rejecting it has to restore the earlier scale.
 */
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfloatslider.h"
#include "oxfloatvaluedlg.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxskeleton.h"
#include "oxstrinderassignimageaction.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "strinderfigurepanetest.h"
#include "strindertest.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

// A current pose dot on the active layer, viewed at zoom 2, with a folder
// of its own inside the resources folder and one outside it.
class StrinderPoseImage : public oxtest::StrinderFigurePaneTest {
protected:
    // Prepares the dot and the picture files. A fatal assertion here returns from this function
    // alone, so the later members would stay unset.
    void arrange() override
    {
        layer = pane->getActiveLayer();
        pose = layer->addPose(10, 10);
        pose->setImageScale(1.25);
        layer->getView()->setZoom(2.0f, 0, 0);
        ASSERT_TRUE(QDir().mkpath(oxApp->getResourcesPath()));
        // The resources folder must exist before a temporary folder can be made inside it, which
        // is why this one is created here instead of with the other members. The row of X is
        // replaced by random characters.
        inside = std::make_unique<QTemporaryDir>(oxApp->getResourcesPath() + QStringLiteral("/StrinderTestXXXXXX"));
        ASSERT_TRUE(inside->isValid());
        // Stored paths start with a slash and are relative to the resources folder, so the
        // expected results are this name followed by, for instance, "/Poses/Smile.PNG".
        insideName = QLatin1Char('/') + QDir(inside->path()).dirName();
        ASSERT_TRUE(QDir(inside->path()).mkpath(QStringLiteral("Poses")));
        writeImage(inside->filePath(QStringLiteral("Poses/Smile.PNG")), Qt::green);
        writeImage(outside.filePath(QStringLiteral("Wave.png")), Qt::blue);
        writeImage(inside->filePath(QStringLiteral("Exists.png")), Qt::red);
    }

    // The format is given explicitly, so the content is PNG whatever the file's name looks like.
    // The function returns void because a fatal assertion requires it.
    static void writeImage(const QString& path, Qt::GlobalColor colour)
    {
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // Runs the action as a menu would. Answers must already be queued, since its questions are
    // asked during this call.
    void assignImage() { window->getActionMgr()->findAction(QStringLiteral("OxStrinderAssignImageAction"))->executeAction(); }

    OxStrinderLayer* layer = nullptr;
    OxStrinderPose* pose = nullptr;
    std::unique_ptr<QTemporaryDir> inside;
    QString insideName;
    QTemporaryDir outside;
};

TEST_F(StrinderPoseImage, assignImageStoresPathsAsTheAnswersSay)
{
    const QString wave = QDir(outside.path()).filePath(QStringLiteral("Wave.png"));
    // Answers are queued in the order the action asks: the picture, whether to copy it, the
    // destination, then a confirmation or message where there is one. They are functions so that
    // each row can queue its own after the reset.
    const struct {
        const char* name;
        std::function<void()> answers;
        QString path; // empty: nothing changes
        QString copied;
    } cases[] = {{"inside, case kept",
                  [&] { OxQuestions::queueFile(inside->filePath(QStringLiteral("Poses/../Poses/Smile.PNG"))); },
                  insideName + QStringLiteral("/Poses/Smile.PNG"), QString()},
                 {"outside, kept absolute",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::No);
                  },
                  wave, QString()},
                 {"outside, copied with its own extension",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::Yes);
                      // The destination is typed with .gif but the source is a PNG, and copying
                      // does not convert it, so the source's extension replaces the typed one and
                      // the file becomes Copied.png.
                      OxQuestions::queueFile(inside->filePath(QStringLiteral("Copied.gif")));
                  },
                  insideName + QStringLiteral("/Copied.png"), inside->filePath(QStringLiteral("Copied.png"))},
                 {"a destination outside the resources",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::Yes);
                      // A copy is wanted so that the path can be relative to the resources folder;
                      // a destination elsewhere ends with a message and no change.
                      OxQuestions::queueFile(QDir(outside.path()).filePath(QStringLiteral("Again.png")));
                      OxQuestions::queueButton(QMessageBox::Ok);
                  },
                  QString(), QString()},
                 {"an existing file kept",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::Yes);
                      OxQuestions::queueFile(inside->filePath(QStringLiteral("Exists.png")));
                      // Refusing to overwrite ends the whole assignment, not just the copy. The
                      // red pixel checked after the loop shows that the existing file was left as
                      // it was.
                      OxQuestions::queueButton(QMessageBox::No);
                  },
                  QString(), QString()},
                 {"a failed copy",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::Yes);
                      OxQuestions::queueFile(inside->filePath(QStringLiteral("missing/folder/Wave.png")));
                      OxQuestions::queueButton(QMessageBox::Ok);
                  },
                  QString(), QString()},
                 {"cancelled at the question",
                  [&] {
                      OxQuestions::queueFile(wave);
                      OxQuestions::queueButton(QMessageBox::Cancel);
                  },
                  QString(), QString()},
                 {"no file chosen", [] { OxQuestions::queueCancel(); }, QString(), QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OxQuestions::reset();
        // A known path and scale are put back before each row, so "nothing changes" can be told
        // from values left by the previous row.
        pose->setImagePath(QStringLiteral("/before.png"));
        pose->setImageScale(1.25);
        c.answers();
        assignImage();
        // No leftover answers means each expected question was asked; no unexpected ones means
        // nothing further was.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        if (c.path.isEmpty()) {
            EXPECT_EQ(pose->getImagePath(), QStringLiteral("/before.png"));
            EXPECT_EQ(pose->getImageScale(), 1.25);
        } else {
            EXPECT_EQ(pose->getImagePath(), c.path);
            // A new picture also replaces the old scale: 1.25 becomes 0.5 with the view at zoom 2.
            EXPECT_EQ(pose->getImageScale(), 0.5);
            EXPECT_FALSE(pose->getImage().isNull());
        }
        if (!c.copied.isEmpty()) {
            EXPECT_EQ(QImage(c.copied).pixelColor(0, 0), QColor(Qt::blue));
        }
    }
    EXPECT_EQ(QImage(inside->filePath(QStringLiteral("Exists.png"))).pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(StrinderPoseImage, aFailedCopyIsReportedWithItsDestination)
{
    // The folder "missing" does not exist, so the copy fails. The message has to name the
    // destination in the platform's own separator style, hence the conversion in the check below.
    const QString destination = inside->filePath(QStringLiteral("missing/Wave.png"));
    OxQuestions::queueFile(QDir(outside.path()).filePath(QStringLiteral("Wave.png")));
    OxQuestions::queueButton(QMessageBox::Yes);
    OxQuestions::queueFile(destination);
    OxQuestions::queueButton(QMessageBox::Ok);
    assignImage();
    ASSERT_FALSE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_TRUE(OxQuestions::askedQuestions().last().contains(QDir::toNativeSeparators(destination)))
        << OxQuestions::askedQuestions().last().toStdString();
}

TEST(StrinderImagePaths, insideMeansBelowTheCleanedFolderWithTheCaseKept)
{
    // Both paths are cleaned before comparing: "/res/./x/../A.png" becomes "/res/A.png", the
    // folder "/res/" becomes "/res", and the rest is "/A.png". An empty result means not inside.
    // "/resources" merely shares its first letters with "/res", "/Res" differs in case, and the
    // folder is not inside itself.
    const struct {
        const char* path;
        const char* folder;
        const char* inside;
    } cases[] = {{"/res/Poses/A.png", "/res", "/Poses/A.png"},
                 {"/res/./x/../A.png", "/res/", "/A.png"},
                 {"/resources/A.png", "/res", ""},
                 {"/Res/A.png", "/res", ""},
                 {"/res", "/res", ""},
                 {"/other/A.png", "/res", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OxStrinderAssignImageAction::pathInFolder(QLatin1String(c.path), QLatin1String(c.folder)),
                  QLatin1String(c.inside))
            << c.path;
}

TEST_F(StrinderPoseImage, theScaleDialogScalesAPictureLiveAndCancelRestoresIt)
{
    // Without a picture the slider changes nothing.
    pose->setImagePath(QString());
    {
        // The inner blocks end each dialog before the next one opens on the same pose, so two
        // never act on it together.
        OxFloatValueDlg dialog(pose, layer, window, QString());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Image Scale"));
        EXPECT_EQ(dialog.minimumWidth(), 350);
        EXPECT_TRUE(dialog.getSlider()->getDisplayAsPercent());
        EXPECT_FLOAT_EQ(dialog.getSlider()->getValue(), 1.25f);
        // The signal is emitted directly to exercise the dialog's handler whatever the slider's
        // own range is.
        emit dialog.getSlider()->valueChanged(3.0f);
        EXPECT_EQ(pose->getImageScale(), 1.25);
    }

    pose->setImagePath(inside->filePath(QStringLiteral("Poses/Smile.PNG")));
    // The comparison after rejecting is exact, and 0.37 changes slightly when it passes through a
    // float, so the earlier scale must be kept as a double and not read back from the slider.
    pose->setImageScale(0.37);
    OxStrinderLayerView* view = layer->getView();
    const QImage before = view->grab().toImage();
    {
        OxFloatValueDlg dialog(pose, layer, window, QString());
        emit dialog.getSlider()->valueChanged(4.0f);
        EXPECT_EQ(pose->getImageScale(), 4.0);
        EXPECT_NE(view->grab().toImage(), before);
        // A negative slider value counts by its size, so -2.5 gives a scale of 2.5 and the picture
        // is not mirrored.
        emit dialog.getSlider()->valueChanged(-2.5f);
        EXPECT_EQ(pose->getImageScale(), 2.5);
        dialog.reject();
        EXPECT_EQ(pose->getImageScale(), 0.37);
    }
    {
        OxFloatValueDlg dialog(pose, layer, window, QString());
        // Here the slider is moved through its setter, and accepting keeps the live value, again
        // without the sign.
        dialog.getSlider()->setValue(-1.5f);
        dialog.accept();
        EXPECT_EQ(pose->getImageScale(), 1.5);
    }

    // The action runs the dialog through the question seam.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    window->getActionMgr()->findAction(QStringLiteral("OxStrinderImageScaleAction"))->executeAction();
    EXPECT_EQ(OxQuestions::askedQuestions().last(), QStringLiteral("Set Image Scale"));
    EXPECT_EQ(pose->getImageScale(), 1.5);
}

} // namespace
