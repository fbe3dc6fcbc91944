/*
 * Exports the selected figure's bones and their animation as BVH text. One operation record,
 * filled at the start of a run and cleared at its end, holds the bone list that the hierarchy and
 * the motion are written from. Both walk that list in the same order and skip the same bones,
 * which is what matches each number in a motion line to its channel. The frame count has to be
 * computed before the progress total and the motion, which both depend on it.
 */
#include "cbvhout.h"

#include "cbvhprompt.h"
#include "cexpmapdialog.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxprogresshold.h"
#include "oxquestions.h"
#include "oxsavefilewriter.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QFileInfo>
#include <QtMath>

namespace {

const char kExporterCaption[] = "BVH File Exporter";

QByteArray indented(int level, const QByteArray& text)
{
    return QByteArray(level, '\t') + text;
}

QByteArray fixed(float value)
{
    // Fixed notation with six decimals keeps exponents out of the file, and QByteArray::number
    // ignores the locale, so the decimal separator is always a point.
    return QByteArray::number(double(value), 'f', 6);
}

QByteArray triple(const OxVec3& v)
{
    return fixed(v.x) + ' ' + fixed(v.y) + ' ' + fixed(v.z) + ' ';
}

const OxNode* parentBone(const OxNode* node)
{
    // A parent that is not a bone, such as the figure itself, counts as none, so a top bone's
    // offset is its own point less a default OxVec3.
    return qobject_cast<const OxBone*>(node->getNodeParent()) ? node->getNodeParent() : nullptr;
}

// A joint's place relative to its parent's, or an end site's end relative to its parent's end.
QByteArray offsetText(const OxNode* bone, bool endSite)
{
    const OxNode* parent = parentBone(bone);
    const OxVec3 own = endSite ? bone->getEndPoint() : bone->getOrigin();
    const OxVec3 parents = parent ? (endSite ? parent->getEndPoint() : parent->getOrigin()) : OxVec3();
    const OxVec3 offset = own - parents;
    return "OFFSET " + fixed(offset.x) + ' ' + fixed(offset.y) + ' ' + fixed(offset.z) + '\n';
}

// The bone's local rotation at `time` in degrees, as the file's Z X Y channels turn it.
OxVec3 fileAngles(const OxNode* bone, OxTime time)
{
    OxVec3 radians;
    bone->getLocalRotation(time).getValue(OxRotationOrder::YXZ, radians);
    // 57.29578 is 180 / pi, degrees per radian.
    return radians * 57.29578f;
}

QByteArray zxy(const OxVec3& degrees)
{
    // The order must match "Zrotation Xrotation Yrotation" in the CHANNELS lines: angles x=10,
    // y=20, z=30 are written as 30 10 20.
    return triple(OxVec3(degrees.z, degrees.x, degrees.y));
}

OxVec3 localPosition(const OxNode* bone, OxTime time)
{
    return OxVec3(bone->getXPosControl()->getValue(time), bone->getYPosControl()->getValue(time),
                  bone->getZPosControl()->getValue(time));
}

} // namespace

CBvhOut::CBvhOut(QObject* parent) : OxExporter(QStringLiteral("bvh"), parent), m_mapping(m_operation) {}

CBvhOut::~CBvhOut() = default;

unsigned CBvhOut::write(const QString& fileName, const OxFileIOSettings*)
{
    const unsigned result = runExport(fileName);
    // Clearing here covers each way out of runExport(), so no bone or figure pointer outlives the
    // export.
    m_operation.clear();
    return result;
}

bool CBvhOut::confirmBones()
{
    CExpMapDialog dialog(m_operation, oxApp ? oxApp->getDialogParent() : nullptr);
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // Taken over only when the dialog is accepted; it then replaces what setSecondLife() had set.
    m_secondLife = dialog.secondLife();
    return true;
}

unsigned CBvhOut::runExport(const QString& fileName)
{
    if (!oxScene)
        return WriteFailed;
    m_operation.clear();
    // Exactly one node must be selected. None or several give null, which ends in the warning
    // below, as does a node without a skeleton.
    OxNode* selected = oxScene->getNumSelectedNodes() == 1 ? oxScene->getSelectedNode(0) : nullptr;
    m_operation.skeleton = selected ? qobject_cast<OxSkeleton*>(selected->getSkeleton()) : nullptr;
    if (!m_operation.skeleton) {
        CBvhPrompt::warn(QLatin1String(kExporterCaption), QStringLiteral("Select a single skeleton node for export."));
        return WriteFailed;
    }
    m_operation.fileName = QFileInfo(fileName).fileName();
    m_mapping.collectSkeletonBones(CBvhMapping::BoneNames::ObjectNames);
    if (!confirmBones()) {
        CBvhPrompt::warn(QLatin1String(kExporterCaption), QStringLiteral("Export operation aborted by user."));
        return WriteCancelled;
    }
    // writeBvhHierarchy() relies on this check: its closing end site reads the last exported bone,
    // which would be null if there were none.
    const bool anyBone = std::any_of(m_operation.bones.begin(), m_operation.bones.end(),
                                     [](const std::unique_ptr<CSkelHeader>& bone) { return bone->node && bone->exported; });
    if (!anyBone) {
        CBvhPrompt::warn(QLatin1String(kExporterCaption), QStringLiteral("No bone is selected for export."));
        return WriteFailed;
    }
    // The file appears whole or not at all.
    OxSaveFileWriter file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return refuseFile(file);
    computeFrameCount();
    // The total is one step for each listed bone, exported or not, and one for each frame. The
    // writers step the bar to match, so the hierarchy steps before it skips a bone.
    const OxProgressHold progress(QStringLiteral("BVH Export [%1]").arg(fileName), int(m_operation.bones.size()) + frameCount,
                                  true, false);
    savedTime = oxScene->getTime();
    oxScene->setTime(oxScene->getAnimRange().start);
    framesWritten = 0;
    writeBvhHierarchy(*file.device());
    writeBvhMotion(*file.device(), progress);
    // The time is put back before the result is judged, so a cancelled export or a failed commit
    // also leaves the scene where it was.
    oxScene->setTime(savedTime);
    // A cancelled export leaves the old file as it was.
    if (progress.isCancelled())
        return WriteCancelled;
    if (!file.commit())
        return refuseFile(file);
    return WriteOk;
}

unsigned CBvhOut::refuseFile(const OxSaveFileWriter& file)
{
    // The writer's error names the file and why it failed (no space, no permission, no folder).
    CBvhPrompt::warn(QLatin1String(kExporterCaption),
                     QStringLiteral("The output file can not be opened or created. %1.").arg(file.getError()));
    return CannotCreate;
}

void CBvhOut::computeFrameCount()
{
    // At least 1, because the step is a divisor below. writeBvhMotion() applies the same limit, so
    // its frame times agree with this count.
    const int step = std::max(1, oxScene->getTimeStep());
    const OxTimeRange range = oxScene->getAnimRange();
    frameTime = float(step) / CBvhOperation::TicksPerSecond;
    // Each end is divided on its own, in whole steps. With a step of 160 ticks, a range of 0 to
    // 4800 gives 30 frames, at 0, 160 and so on up to 4640, each 160 / 4800 = 0.0333 s long.
    frameCount = range.end / step - range.start / step;
}

// Turns the flat bone list into nested blocks using the depths alone, so each bone must come after
// its parent and before the next branch. `level` is the depth of the last bone written, which is
// also the number of blocks still open.
void CBvhOut::writeBvhHierarchy(QIODevice& out)
{
    out.write("HIERARCHY\n");
    int level = 0;
    const OxNode* previous = nullptr;
    const auto endSite = [&]() {
        out.write(indented(level, "End Site\n"));
        out.write(indented(level, "{\n"));
        out.write(indented(level + 1, offsetText(previous, true)));
        out.write(indented(level, "}\n"));
    };
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
        if (oxApp)
            oxApp->stepProgress();
        if (!bone->node || !bone->exported)
            continue;
        const int depth = bone->depth;
        if (previous && depth <= level) {
            // The previous bone ended a branch.
            endSite();
            // Closes blocks until only the new bone's ancestors are open. Going from depth 3 to
            // depth 2, level drops from 3 to 1 and writes two braces, for the old bone and for its
            // parent, the new bone's sibling.
            while (level > depth - 1)
                out.write(indented(--level, "}\n"));
        }
        const QByteArray name = bone->tname.toLatin1();
        if (depth == 1) {
            out.write("ROOT " + name + "\n{\n");
            out.write(indented(1, offsetText(bone->node, false)));
            out.write(indented(1, "CHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"));
        } else {
            out.write(indented(depth - 1, "JOINT " + name + '\n'));
            out.write(indented(depth - 1, "{\n"));
            out.write(indented(depth, offsetText(bone->node, false)));
            out.write(indented(depth, "CHANNELS 3 Zrotation Xrotation Yrotation\n"));
        }
        level = depth;
        previous = bone->node;
    }
    // The last bone has no successor to end its branch, so its end site and the blocks still open
    // are closed here.
    endSite();
    for (int closing = level - 1; closing >= 0; --closing)
        out.write(indented(closing, "}\n"));
}

void CBvhOut::writeBvhMotion(QIODevice& out, const OxProgressHold& progress)
{
    out.write("MOTION\n");
    // The reference frame is an extra line on top of frameCount, so the header has to count it
    // too.
    out.write("Frames:\t" + QByteArray::number(frameCount + (m_secondLife ? 1 : 0)) + '\n');
    out.write(QStringLiteral("Frame Time:\t%1\n").arg(double(frameTime)).toLatin1());
    const int step = std::max(1, oxScene->getTimeStep());
    // Frames count from the range's start, as "Frames:" does.
    const OxTime start = oxScene->getAnimRange().start;
    if (m_secondLife && framesWritten == 0)
        writeReferenceFrame(out, start);
    // The member counts only finished frames; after a cancel it holds the number written so far.
    for (; framesWritten < frameCount && !progress.isCancelled(); ++framesWritten) {
        if (oxApp)
            oxApp->stepProgress();
        const OxTime time = start + OxTime(step) * framesWritten;
        QByteArray line;
        for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
            if (!bone->node || !bone->exported)
                continue;
            // Only roots have six channels, so only they put a position before their angles.
            if (bone->depth == 1)
                line += triple(localPosition(bone->node, time));
            line += zxy(fileAngles(bone->node, time));
        }
        out.write(line + '\n');
    }
}

void CBvhOut::writeReferenceFrame(QIODevice& out, OxTime time) const
{
    // Differs from the first frame in the root's Y place and every joint's X angle.
    QByteArray line;
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
        if (!bone->node || !bone->exported)
            continue;
        const OxVec3 angles = fileAngles(bone->node, time);
        if (bone->depth == 1) {
            const float y = localPosition(bone->node, time).y;
            // A height beyond 0.002 becomes 0, and a smaller one is raised by 0.002: 95 gives 0,
            // while 0.001 gives 0.003. A plain 0 would equal a root already at 0. The X angle
            // below follows the same scheme with 0.06.
            line += triple(OxVec3(0, std::fabs(y) > 0.002f ? 0.0f : y + 0.002f, 0));
            line += zxy(OxVec3(std::fabs(angles.x) > 0.06f ? 0.0f : angles.x + 0.06f, 0, 0));
        } else {
            // Other joints keep their pose apart from the X angle, which always shifts: 12 becomes
            // 12.06.
            line += zxy(OxVec3(angles.x + 0.06f, angles.y, angles.z));
        }
    }
    out.write(line + '\n');
}
