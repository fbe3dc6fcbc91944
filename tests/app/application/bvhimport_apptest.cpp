// BVH motion through File > Import, as a user loads it onto a figure: the
// joints drive the figure's bones frame by frame, whichever program named
// them; a file cut in its header is refused with a warning and the scene
// stays as it was.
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
#include "oxtesthelpers.h"
#include "oxundostack.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// The macro has to be a string literal, as the compiler joins it to the path after it. Tests below
// rely on what the file holds: 12 frames and the line "Frame Time: 0.04".
const char kWalk[] = NUVORA_SOURCE_DIR "/tests/plugins/oxbvh/data/walk.bvh";

// Imports BVH files through File > Import and checks the keys, the pictures and the warnings that
// follow. The files are the sample walk, a cut or lengthened copy of it, and skeletons written by
// captureFile. Answers to the file and options dialogs are queued in OxQuestions before the menu
// is triggered. Where an import is refused or cancelled, a dump of the scene taken beforehand is
// compared with one taken afterwards.
class BvhImportInTheWindow : public oxtest::ApplicationTest {
protected:
    // The viewport once it shows the figure (anything but the background's colour).
    QImage viewportPicture()
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, [](const QImage& image) {
            // The top left pixel stands for the background, so the figure must not reach that
            // corner. Testing every fourth pixel both ways is enough to find a figure and reads a
            // sixteenth of the picture.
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
    // The import has set the scene's step from the file's frame time: 192 ticks for 0.04 s is 4800
    // ticks a second, the same rate that gives 160 for the 0.0333333 s of captureFile.
    ASSERT_EQ(step, 192);
    OxNode* hip = figure->getNodeChild(0);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_TRUE(hip && chest);
    // Frames 0 and 11 are the first and last of the twelve. Asking for a key at the exact tick, 11
    // * 192 = 2112 for the last, tells a keyed frame from one merely interpolated.
    for (int frame : {0, 1, 5, 11}) {
        EXPECT_TRUE(hip->getYRotControl()->isKey(frame * step)) << frame;
        EXPECT_TRUE(chest->getZRotControl()->isKey(frame * step)) << frame;
    }
    // The picture taken below as frame 0 relies on the import leaving the current time at the
    // start.
    EXPECT_EQ(oxScene->getTime(), 0);

    // The next File > Import opens in the motion file's folder.
    QString shownFolder;
    // No file is queued this time, so the real file dialog opens. It is looked at and rejected,
    // which leaves the imported motion as it is for the pictures below.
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
    // viewportPicture accepts any picture with a figure in it and cannot tell one frame from
    // another, so the new time has to be drawn before the picture is taken.
    settle();
    const QImage tenth = viewportPicture();
    screenshot(QStringLiteral("frame10"));
    // An empty first picture would differ from any real one and make the comparison below pass for
    // nothing.
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first, tenth) << "the figure has moved by frame 10";
}

TEST_F(BvhImportInTheWindow, AFileCutInItsHeaderIsRefused)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    // Taken after the figure is imported and selected, so that the refused motion file is the one
    // thing that could change the dump.
    const QString before = oxtest::dumpScene(*oxScene);
    QTemporaryDir folder;
    QFile cut(folder.filePath(QStringLiteral("cut.bvh")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    QFile walk{QLatin1String(kWalk)};
    ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
    // The first 400 bytes end inside the joint hierarchy, before the motion part, which is what
    // the expected warning says.
    cut.write(walk.read(400));
    // Closing writes out the buffered bytes; the importer opens the file by name and would
    // otherwise find less than was written.
    cut.close();
    OxQuestions::reset();
    OxQuestions::queueFile(cut.fileName());
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Import..."));
    const QString asked = OxQuestions::askedQuestions().join('\n');
    EXPECT_TRUE(asked.contains(QLatin1String("BVH File Importer: The file ends before its motion"))) << asked.toStdString();
    // The text is looked for in the separate questions here, not in the joined text, so a warning
    // shown twice would give 2.
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("The file ends before its motion")).size(), 1)
        << "one warning: " << asked.toStdString();
    // Compared as std::string, which the test library prints readably when the dumps differ.
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("refused"));
}

// A skeleton as motion-capture files of a common kind name it, standing as
// the sample figure stands (legs and arms straight down): each joint turns
// about one axis by its own angle, 10 degrees more each frame.
struct CaptureJoint {
    // Without any prefix; captureFile puts one in front, so the same table serves several naming
    // styles.
    const char* name;
    // Place of the parent in kCapture, or -1 for the root.
    int parent;
    // Copied as it stands into the OFFSET line, relative to the parent.
    const char* offset;
    const char* axis; // the one channel that moves, or null
};
// The order matters in two ways. It must be depth first, because captureFile writes the hierarchy
// by recursion but the motion columns by place, and the two have to agree. A joint's place is also
// its angle at frame 0, so moving a row changes both the parent numbers and the angles expected.
const CaptureJoint kCapture[] = {
    {"Hips", -1, "0 0 0", nullptr},      {"LHipJoint", 0, "0 0 0", nullptr},  {"LeftUpLeg", 1, "1.5 -1 0", "X"},
    {"LeftLeg", 2, "0 -8 0", "X"},       {"LeftFoot", 3, "0 -7 0", "Z"},      {"LowerBack", 0, "0 1 0", "Z"},
    {"Spine", 5, "0 2 0", "Y"},          {"Spine1", 6, "0 2 0", "X"},         {"Neck", 7, "0 1 0", "Z"},
    {"Head", 8, "0 1 0", "Y"},           {"LeftShoulder", 7, "1 0 0", "Y"},   {"LeftArm", 10, "1 0 0", "Z"},
    {"LeftForeArm", 11, "0 -4 0", "X"},  {"RightShoulder", 7, "-1 0 0", "Y"}, {"RightArm", 13, "-1 0 0", "Z"},
    {"RightForeArm", 14, "0 -4 0", "X"},
};
// Taken from the table itself, so an added joint is written to the file without another change.
constexpr int kCaptureJoints = int(sizeof(kCapture) / sizeof(kCapture[0]));

// Builds a whole BVH file as text: the hierarchy from the parent numbers in kCapture, then one
// line per frame. A line holds 3 + 16 * 3 = 51 numbers, the root's position and three angles per
// joint, which matches the channels declared: 6 for the root and 3 for each of the other 15
// joints.
QByteArray captureFile(const QString& prefix, int frames)
{
    // Needs a named std::function type rather than auto, since the lambda calls itself through the
    // captured reference.
    const std::function<QByteArray(int, int)> joint = [&](int index, int level) {
        const CaptureJoint& j = kCapture[index];
        // Level 0 is the root, the one joint with position channels. The rotations are declared in
        // the order Z, Y, X, and the motion lines below must keep to it.
        QByteArray text = QByteArray(level ? "JOINT " : "ROOT ") + prefix.toLatin1() + j.name + "\n{\nOFFSET " + j.offset +
                          "\nCHANNELS " + (level ? "3" : "6 Xposition Yposition Zposition") + " Zrotation Yrotation Xrotation\n";
        // Stays true when no row names this joint as its parent; BVH closes such a joint with an
        // End Site in place of children.
        bool leaf = true;
        for (int child = 0; child < kCaptureJoints; ++child)
            if (kCapture[child].parent == index) {
                text += joint(child, level + 1);
                leaf = false;
            }
        return text + (leaf ? "End Site\n{\nOFFSET 0 -1 0\n}\n" : "") + "}\n";
    };
    QByteArray text = "HIERARCHY\n" + joint(0, 0) + "MOTION\nFrames: " + QByteArray::number(frames) + "\nFrame Time: 0.0333333\n";
    for (int frame = 0; frame < frames; ++frame) {
        // The root walks 2 units a frame along X.
        text += QByteArray::number(2 * frame) + " 20 0";
        for (int index = 0; index < kCaptureJoints; ++index)
            for (const char axis : {'Z', 'Y', 'X'}) {
                const char* moving = kCapture[index].axis;
                // A joint without an axis gets three zeros. LeftArm, at place 11 and turning about
                // Z, gets "11 0 0" in frame 0 and "21 0 0" in frame 1, so each moving joint has
                // angles that show which one a bone follows.
                text += ' ' + QByteArray::number(moving && *moving == axis ? index + 10 * frame : 0);
            }
        text += '\n';
    }
    return text;
}

TEST_F(BvhImportInTheWindow, OtherProgramsSkeletonsDriveTheSampleFiguresTrunkArmsAndLegs)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QTemporaryDir folder;
    // Which joint drives which bone, by the bones' names.
    const QList<QPair<const char*, const char*>> driven = {
        {"LeftUpLeg", "lThigh"},     {"LeftLeg", "lShin"}, {"LowerBack", "abdomen"},
        {"Spine1", "chest"},         {"Head", "head"},     {"LeftArm", "lArm"},
        {"LeftForeArm", "lForeArm"}, {"RightArm", "rArm"}, {"RightForeArm", "rForeArm"}};
    // Both namings go onto the same figure and must give the same result. The file is written anew
    // under the same name in each pass.
    for (const QString& prefix : {QString(), QStringLiteral("mixamorig:")}) {
        oxScene->selectOnly(figure);
        const QString path = folder.filePath(QStringLiteral("capture.bvh"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(captureFile(prefix, 3));
        file.close();
        // The log keeps growing from pass to pass; its length now marks where this import's own
        // lines begin.
        const int logged = oxtest::readLog().size();
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        triggerMenu(QStringLiteral("File/Import..."));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        const int step = oxScene->getTimeStep();
        // 0.0333333 s at 4800 ticks a second is 160 ticks.
        ASSERT_EQ(step, 160);
        for (const auto& [jointName, boneName] : driven) {
            // Finds the joint's place in the table, which is also its angle at frame 0. The loop
            // has no other end, so each name in `driven` must stand in kCapture.
            int index = 0;
            while (QByteArray(kCapture[index].name) != jointName)
                ++index;
            OxNode* bone = figure->findBone(QLatin1String(boneName));
            ASSERT_NE(bone, nullptr) << boneName;
            // Read without a null check: the nine joints in `driven` all have a moving axis.
            const char axis = *kCapture[index].axis;
            const OxFloatProperty* turning = axis == 'X'   ? bone->getXRotControl()
                                             : axis == 'Y' ? bone->getYRotControl()
                                                           : bone->getZRotControl();
            // For LeftForeArm, at place 12, lForeArm must turn about X by 12, 22 and 32.
            for (int frame = 0; frame < 3; ++frame)
                EXPECT_NEAR(turning->getValue(frame * step), float(index + 10 * frame), 0.05f)
                    << prefix.toStdString() << jointName << " drives " << boneName << " at frame " << frame;
        }
        // The root's walk is scaled by the figure's leg (thigh and shin: the figure has no feet) to the
        // file's, 8.16 by the differences of the thigh's, shin's and foot's offsets.
        OxNode* hip = figure->getNodeChild(0);
        // Adds up the lengths of thigh and shin from each bone's origin to its end point, measured
        // on the figure itself instead of written down as a number.
        float figureLeg = 0.0f;
        for (const char* name : {"lThigh", "lShin"})
            figureLeg +=
                (figure->findBone(QLatin1String(name))->getEndPoint() - figure->findBone(QLatin1String(name))->getOrigin())
                    .length();
        // From (1.5, -1) to (0, -8) is 1.5 across and 7 down, about 7.16; from (0, -8) to (0, -7)
        // is 1 more.
        const float fileLeg = std::sqrt(1.5f * 1.5f + 7.0f * 7.0f) + 1.0f;
        // Taken as a difference, so that wherever the hip starts drops out. The file's root goes
        // from 0 to 4 between frames 0 and 2.
        const float walked = hip->getXPosControl()->getValue(2 * step) - hip->getXPosControl()->getValue(0);
        EXPECT_NEAR(walked, 4.0f * figureLeg / fileLeg * 0.619904f, 1e-2f);
        const QStringList warnings = oxtest::readLog().mid(logged).split('\n').filter(QStringLiteral("Warning: "));
        // Of the 16 joints nine drive the bones listed and the root drives the hip. The six left
        // are LHipJoint, LeftFoot, Spine, Neck and the two shoulders, gathered in one warning
        // instead of six.
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings.first().contains(QLatin1String("6 joint(s) of the file drive no bone")))
            << warnings.first().toStdString();
    }
    screenshot(QStringLiteral("captured"));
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
    // Place of the first motion line. A missing line makes indexOf return -1 and this 0, which the
    // assertion below catches.
    const int header = lines.indexOf("Frame Time: 0.04") + 1;
    ASSERT_GT(header, 1);
    const int repeats = 400;
    QTemporaryDir folder;
    QFile longWalk(folder.filePath(QStringLiteral("long.bvh")));
    ASSERT_TRUE(longWalk.open(QIODevice::WriteOnly));
    // The header is copied line by line with its frame count replaced: 12 * 400 = 4800, which must
    // match the number of motion lines written after it.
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
    // Called from within the running import, whose progress signal is the test's way in. Waiting
    // for half the steps means there are keys on the figure to be taken back, where an early
    // cancel would have little to undo.
    const QMetaObject::Connection pressing = QObject::connect(oxApp, &OxApp::progressChanged, window, [&](int value, int steps) {
        if (pressed || value < steps / 2)
            return;
        // Set before the click, because handling the click may report progress again and would
        // otherwise press the button a second time.
        pressed = true;
        QTest::mouseClick(window->findChild<OxProgressWgt*>()->getCancelButton(), Qt::LeftButton);
    });
    OxQuestions::reset();
    importFile(longWalk.fileName());
    // The lambda refers to the local `pressed`, so it must not be called once the test has
    // returned.
    QObject::disconnect(pressing);
    // Without this, an import that never reached the button would not be told apart from a
    // cancelled one.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    // The caption names the step that Undo would take back; an unchanged one shows that the
    // cancelled import left no step of its own.
    EXPECT_EQ(oxUndoStack->getUndoCaption(), undoBefore);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
