// BVH export through File > Export…, as a user writes a figure's motion: the
// export dialog with one arm switched off, then the file read by an outside
// reader and imported back onto a fresh figure.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "oxbasicdialog.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegExp>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Exports a keyed figure to BVH through the menu and checks the text written, then imports that
// file and compares angles with those keyed before. The file name is queued in OxQuestions, while
// the export options dialog really opens and is worked by switchOffAndAccept, which
// answerModalDialog runs on it. Both helpers hold ASSERT lines, which need a void function and end
// the helper alone, so a test goes on after a failed one.
class BvhExportInTheWindow : public oxtest::ApplicationTest {
protected:
    // Keys the chest and the hip over frames 0 to 30.
    static void animate(OxSkeleton* figure)
    {
        // Times are counted in the scene's ticks, not frames, so a frame number is multiplied by
        // the step before it is used as a time.
        const int step = oxScene->getTimeStep();
        oxScene->setAnimRange(OxTimeRange(0, 30 * step));
        OxNode* hip = figure->getNodeChild(0);
        OxNode* chest = figure->findBone(QStringLiteral("chest"));
        ASSERT_TRUE(hip && chest);
        // The time comes first, then the angle: the chest turns from 0 to 30 and the hip from -20
        // to 40 over the same 30 frames.
        chest->getZRotControl()->setKey(0, 0);
        chest->getZRotControl()->setKey(30 * step, 30);
        hip->getYRotControl()->setKey(0, -20);
        hip->getYRotControl()->setKey(30 * step, 40);
    }
    // Clicks the "E" of the bone named `bone` in the export list, then OK.
    static void switchOffAndAccept(QWidget* dialog, const QString& bone, bool warningFollows = false)
    {
        auto* list = dialog->findChild<QTreeWidget*>();
        ASSERT_TRUE(list);
        // Bones nest under their parents in the list, so the search has to be recursive. Column 0
        // holds the name, and exactly one row may match.
        const QList<QTreeWidgetItem*> found = list->findItems(bone, Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_EQ(found.size(), 1);
        // The row's rectangle is in the viewport's coordinates, so the row must be scrolled into
        // sight before it is measured, or the click would land outside the list.
        list->scrollToItem(found.first());
        const QRect row = list->visualItemRect(found.first());
        // The x comes from the header's section 2, the "E" column, and the y from the row, because
        // visualItemRect alone does not tell the columns apart.
        const int x = list->header()->sectionViewportPosition(2) + list->header()->sectionSize(2) / 2;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
        EXPECT_EQ(found.first()->text(2), QStringLiteral(" "));
        // The warning comes up while the accept click is still being handled, so its answer has to
        // be queued before the click.
        if (warningFollows)
            OxQuestions::queueButton(QMessageBox::Ok);
        qobject_cast<OxBasicDialog*>(dialog)->getAcceptButton()->click();
    }
};

TEST_F(BvhExportInTheWindow, TheMotionGoesOutWithoutTheArmAndComesBack)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    animate(figure);
    oxScene->selectOnly(figure);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.bvh"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    // The options dialog is modal and holds up triggerMenu until it closes. Its answer is
    // therefore handed over beforehand, with the menu call as the last argument.
    const bool answered =
        oxtest::answerModalDialog([](QWidget* dialog) { return dialog->windowTitle() == QStringLiteral("BVH Exporter Options"); },
                                  [](QWidget* dialog) { switchOffAndAccept(dialog, QStringLiteral("lArm")); },
                                  [&] { triggerMenu(QStringLiteral("File/Export...")); });
    ASSERT_TRUE(answered);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing written";
    const QByteArray text = file.readAll();
    // Only lArm was clicked, so a missing lForeArm shows that a bone takes its children with it,
    // and the remaining rArm shows that the other side is untouched.
    EXPECT_FALSE(text.contains("JOINT lArm")) << text.left(2000).toStdString();
    EXPECT_FALSE(text.contains("JOINT lForeArm")) << "the arm's branch is off";
    EXPECT_TRUE(text.contains("JOINT rArm"));
    EXPECT_TRUE(text.contains("Frames:\t30\n"));

    QProcess assimp;
    assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), path});
    // The outside reader is optional: without an assimp program waitForFinished returns false and
    // the check is passed over. The exit code means something only after the process has finished,
    // hence the order of the two conditions.
    if (assimp.waitForFinished(30000) && assimp.exitCode() == 0) {
        const QString out = QString::fromUtf8(assimp.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegExp(QStringLiteral("Animations:\\s+1")))) << out.toStdString();
    }

    // A fresh figure takes the motion back.
    const int step = oxScene->getTimeStep();
    // The angles are read before oxScene->clear() takes the figure away; `figure` is not used
    // after that. Frame 29 is the last of the file's 30 frames, which count from 0.
    QList<float> chest, hip;
    for (int frame : {0, 10, 29}) {
        chest << figure->findBone(QStringLiteral("chest"))->getZRotControl()->getValue(frame * step);
        hip << figure->getNodeChild(0)->getYRotControl()->getValue(frame * step);
    }
    oxScene->clear();
    OxSkeleton* fresh = importSampleFigure();
    ASSERT_NE(fresh, nullptr);
    oxScene->selectOnly(fresh);
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    // Here the options dialog is answered from the queue with its settings left alone, unlike the
    // export's, which is clicked.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    triggerMenu(QStringLiteral("File/Import..."));
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("BVH Importer Options")))
        << OxQuestions::askedQuestions().join('\n').toStdString();
    // Steps through the saved angles alongside the frames, so this loop must name the same frames
    // in the same order as the one that filled the lists: places 0, 1 and 2 belong to frames 0, 10
    // and 29.
    int at = 0;
    for (int frame : {0, 10, 29}) {
        EXPECT_NEAR(fresh->findBone(QStringLiteral("chest"))->getZRotControl()->getValue(frame * step), chest[at], 0.01) << frame;
        EXPECT_NEAR(fresh->getNodeChild(0)->getYRotControl()->getValue(frame * step), hip[at], 0.01) << frame;
        ++at;
    }
    screenshot(QStringLiteral("imported"));
}

// Switching off the hip, the bone the others hang from, leaves nothing to export. The exporter
// must then warn once and create no file, not even an empty one.
TEST_F(BvhExportInTheWindow, AFigureSwitchedOffWholeWritesNothing)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("none.bvh"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    const bool answered =
        oxtest::answerModalDialog([](QWidget* dialog) { return dialog->windowTitle() == QStringLiteral("BVH Exporter Options"); },
                                  [](QWidget* dialog) { switchOffAndAccept(dialog, QStringLiteral("hip"), true); },
                                  [&] { triggerMenu(QStringLiteral("File/Export...")); });
    ASSERT_TRUE(answered);
    // Joined into one text, so that the count covers every question asked and a repeated warning
    // would show as 2.
    const QString asked = OxQuestions::askedQuestions().join('\n');
    EXPECT_EQ(asked.count(QStringLiteral("No bone is selected for export.")), 1) << asked.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
