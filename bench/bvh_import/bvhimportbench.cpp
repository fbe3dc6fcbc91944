// Generates a BVH file of 60 joints (a root with six channels, the others
// with three rotations) and 20 000 frames in a temporary folder, reads it with
// our reader (header records and every motion line split over the channels)
// and with assimp, prints the median of three runs of each and their ratio,
// then the time of the whole import onto a generated figure of 60 bones.
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <functional>
#include <vector>

#include "cbvhin.h"
#include "cbvhlinereader.h"
#include "cbvhreader.h"
#include "oxbenchapp.h"
#include "oxbone.h"
#include "oxfileiosettings.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

constexpr int kJoints = 60;
constexpr int kFrames = 20000;
constexpr int kRuns = 3;

// Names the joints in the file as well as the figure's bones and their labels, so both sides
// agree.
QString jointName(int joint)
{
    return QStringLiteral("joint%1").arg(joint);
}

// Joints in chains of six below the root, each 10 units along Y.
bool writeBenchFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "HIERARCHY\nROOT joint0\n{\nOFFSET 0 0 0\nCHANNELS 6 Xposition Yposition Zposition Zrotation "
                      "Xrotation Yrotation\n";
    // Counts the blocks not yet closed, starting with the root's.
    int open = 1;
    for (int joint = 1; joint < kJoints; ++joint) {
        // Joints 1, 7, 13 and so on up to 55 hang from the root, so the previous chain's blocks
        // are closed first, leaving just the root's open. The last chain has five joints, 55 to
        // 59.
        if (joint % 6 == 1) {
            for (; open > 1; --open)
                text += "}\n";
        }
        text += "JOINT " + jointName(joint).toLatin1() + "\n{\nOFFSET 0 10 0\nCHANNELS 3 Zrotation Xrotation Yrotation\n";
        ++open;
    }
    for (; open > 0; --open)
        text += "End Site\n{\nOFFSET 0 1 0\n}\n}\n";
    text += "MOTION\nFrames: " + QByteArray::number(kFrames) + "\nFrame Time: 0.033333\n";
    file.write(text);
    QByteArray line;
    for (int frame = 0; frame < kFrames; ++frame) {
        line.clear();
        // Three positions here and 180 rotations below make 183 numbers, matching the declared
        // channels: 6 for the root and 3 for each of the other 59 joints.
        line += QByteArray::number(frame * 0.01, 'f', 4) + " 35.0 0.5";
        // The angles run from -90 to 89.75 in quarter degrees and then wrap: frame 700, value 30
        // gives 730 % 720 = 10, so -87.5.
        for (int value = 0; value < 3 * kJoints; ++value)
            line += ' ' + QByteArray::number(((frame + value) % 720) * 0.25 - 90.0, 'f', 4);
        line += '\n';
        file.write(line);
    }
    return file.error() == QFile::NoError;
}

double median(const std::function<bool()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        // One failed run gives up the whole measurement; the negative result is what main tests
        // for.
        if (!run())
            return -1.0;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With three runs, 3 / 2 is index 1, the middle time.
    return times[times.size() / 2];
}

bool readWithOurs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CBvhReader::Records records;
    CBvhReader reader(records);
    CBvhLineReader lines(file);
    QByteArray line;
    double sum = 0.0;
    int frames = 0;
    const auto add = [&](const CBvhReader::BoneValues& values) { sum += values.rotation.x; };
    while (lines.readLine(line)) {
        // The reader itself decides when the header ends, so the mode is asked again before each
        // line. Every line after that counts as a frame.
        if (reader.headerMode()) {
            reader.readBvhHierarchy(line);
            continue;
        }
        reader.readMotionLine(line, add);
        ++frames;
    }
    // Including the sum makes the result depend on the parsed values, so that work cannot be
    // dropped as unused.
    return frames == kFrames && sum != 0.123;
}

bool readWithAssimp(const QString& path)
{
    Assimp::Importer importer;
    // Zero flags ask for no post-processing, so the time is that of reading alone. The importer
    // owns the scene, which must not be used after this function returns.
    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    return scene && scene->mNumAnimations == 1;
}

// A figure of one bone per joint, in the file's hierarchy.
OxSkeleton* addBenchFigure()
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    QList<OxBone*> bones;
    for (int joint = 0; joint < kJoints; ++joint) {
        auto* bone = new OxBone(jointName(joint));
        bone->setLabel(jointName(joint));
        // Follows the file's layout: joint 0 goes under the figure, joints 1, 7, 13 and so on
        // under the root bone, and the others under the bone made just before.
        OxNode* parent = joint == 0 ? static_cast<OxNode*>(figure) : joint % 6 == 1 ? bones[0] : bones.last();
        bone->setOrigin(OxVec3(0, float(joint % 6) * 10, 0));
        bone->setEndPoint(OxVec3(0, float(joint % 6) * 10 + 10, 0));
        parent->addNodeChild(bone);
        bones << bone;
    }
    oxScene->addNode(figure);
    oxScene->selectOnly(figure);
    return figure;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.bvh"));
    if (!writeBenchFile(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const double ours = median([&] { return readWithOurs(path); });
    const double assimp = median([&] { return readWithAssimp(path); });
    // Assimp's time is divided by ours, so a ratio above 1 means our reader is faster; 0 is
    // printed when ours failed.
    std::printf("BVH reader, %d joints, %d frames (%.1f MB): ours %.1f ms, assimp %.1f ms, ratio %.2f\n", kJoints, kFrames,
                QFile(path).size() / 1e6, ours, assimp, ours > 0 ? assimp / ours : 0.0);
    addBenchFigure();
    QElapsedTimer timer;
    timer.start();
    // Queued before the import starts, so the answer is already there if a dialog asks for it.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    CBvhIn importer;
    // Timed once, unlike the median of the two readers, and the clock also covers the importer's
    // construction.
    const unsigned result = importer.read(path, OxFileIOSettings());
    std::printf("BVH import onto a figure of %d bones: %.1f ms (result %u)\n", kJoints, timer.nsecsElapsed() / 1e6, result);
    // Succeeds if both readers finished and the import returned 0; the ratio itself is not judged.
    return ours > 0 && assimp > 0 && result == 0 ? 0 : 1;
}
