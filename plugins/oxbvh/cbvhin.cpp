/*
 * Runs a BVH import from the choice of the figure to the final warning. runImport makes one pass
 * over the file: lines go to the reader as hierarchy until the header ends, then the mapping is
 * completed and confirmed and the scene prepared, and each further line is a frame whose values go
 * to the motion. The reader, mapping and motion share m_operation, which importFile empties on
 * every way out. Damage that doesn't stop the import is gathered in m_notes and shown at the end.
 */
#include "cbvhin.h"

#include "cbvhlinereader.h"

#include "cbvhprompt.h"
#include "cimpmapdialog.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfileio.h"
#include "oximportmgr.h"
#include "oxnodedlg.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <climits>

namespace {

const char kImporterCaption[] = "BVH File Importer";

// Clears the operation's lists whichever way the import ends.
struct ClearOnExit {
    CBvhOperation& operation;
    ~ClearOnExit() { operation.clear(); }
};

// The lines after the header, without the blank ones that end the file.
int countMotionLines(const QString& fileName, qint64 motionStart)
{
    // Opens the file a second time, so that the import's own read position doesn't move.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(motionStart))
        return 0;
    CBvhLineReader lines(file);
    QByteArray line;
    int count = 0;
    int written = 0;
    while (lines.readLine(line) && count < INT_MAX) {
        ++count;
        // Remembers the last line that held text. Blank lines between frames still count, those at
        // the end don't: text, blank, text, blank gives 3.
        if (!line.trimmed().isEmpty())
            written = count;
    }
    return written;
}

// Brackets the transform edits of a figure and its bones while an undo step
// records the import, so that its keys make one undo record per channel
// rather than one per key.
class TransformEdits {
public:
    // Without an undo stack that takes items no edit is begun, and the empty list leaves the
    // destructor nothing to finish.
    explicit TransformEdits(OxSkeleton* figure)
    {
        if (!oxUndoStack || !oxUndoStack->canPushItems())
            return;
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        m_nodes << figure;
        for (OxBone* bone : qAsConst(bones))
            m_nodes << bone;
        for (const QPointer<OxNode>& node : qAsConst(m_nodes))
            node->beginEdit();
    }
    ~TransformEdits()
    {
        // Closes the edits begun above; a node deleted meanwhile has become null and is skipped.
        for (const QPointer<OxNode>& node : qAsConst(m_nodes))
            if (node)
                node->finishEdit();
    }
    // A copy would finish the same edits twice.
    TransformEdits(const TransformEdits&) = delete;
    TransformEdits& operator=(const TransformEdits&) = delete;

private:
    QList<QPointer<OxNode>> m_nodes;
};

} // namespace

// The reader appends to the records of m_operation, and the mapping and motion work on the same
// object, so a joint mapped while reading is known to the later stages.
CBvhIn::CBvhIn(QObject* parent)
    : OxImporter(parent), m_reader(m_operation.records), m_mapping(m_operation), m_motion(m_operation, m_mapping)
{
    m_reader.setJointMapper([this](CBvhHeader& current) { m_mapping.mapJointName(current); });
}

CBvhIn::~CBvhIn() = default;

bool CBvhIn::acceptsFile(const QString& path)
{
    return CBvhReader::acceptsFile(path);
}

// Gives 1 for a finished import and 0 for anything else; the exact outcome stays in m_lastOutcome,
// where read picks it up.
int CBvhIn::importFile(const QString& fileName, const OxFileIOSettings&)
{
    const ClearOnExit clear{m_operation};
    m_lastOutcome = runImport(fileName);
    return m_lastOutcome == Outcome::Imported ? 1 : 0;
}

unsigned CBvhIn::read(const QString& path, const OxFileIOSettings& options)
{
    // The core counts 0 as success, where the import entry gives 1.
    if (importFile(path, options) == 1)
        return ReadOk;
    switch (m_lastOutcome) {
    case Outcome::Cancelled:
        return ReadCancelled;
    case Outcome::CannotOpen:
        return CannotOpen;
    default:
        return ReadFailed;
    }
}

// Takes the skeleton of the first selected node, and asks the user only when there is none.
// `outcome` is written only when null is returned, to tell a cancelled choice from a scene without
// figures.
OxSkeleton* CBvhIn::chooseSkeleton(Outcome& outcome) const
{
    OxNode* selected = oxScene->getSelectedNode(0);
    if (selected && qobject_cast<OxSkeleton*>(selected->getSkeleton()))
        return selected->getSkeleton();
    OxNodeDlg chooser(oxApp ? oxApp->getDialogParent() : nullptr, selected, QStringLiteral("OxSkeleton"), false,
                      OxNodeDlg::SingleSelection);
    chooser.setWindowTitle(QStringLiteral("BVH File Importer - Skeleton Node Selector"));
    // Checked before the dialog is shown, so that the user never faces an empty list.
    if (chooser.isEmpty()) {
        CBvhPrompt::warn(QLatin1String(kImporterCaption), QStringLiteral("A figure must exist for import."));
        outcome = Outcome::Failed;
        return nullptr;
    }
    if (chooser.exec() != QDialog::Accepted || !chooser.getNode()) {
        outcome = Outcome::Cancelled;
        return nullptr;
    }
    return chooser.getNode()->getSkeleton();
}

bool CBvhIn::confirmMapping()
{
    CImpMapDialog dialog(m_operation, m_motion.options, m_motion.armsAlongX, oxApp ? oxApp->getDialogParent() : nullptr);
    return OxQuestions::execDialog(&dialog) == QDialog::Accepted;
}

// Runs once, after the user has confirmed the mapping, so that aborting at the dialog leaves the
// figure's animation uncleared. The result tells whether a translation scale was found; false
// doesn't stop the import, it only leads to a note.
bool CBvhIn::prepareForMotion()
{
    m_motion.frameTime = m_reader.frameTime();
    m_motion.clearAnimation();
    m_motion.prepareScene();
    m_motion.alignRestPose();
    return m_motion.computeTranslationScale();
}

// Ends the progress display before the warning appears, and returns Failed so that the caller can
// leave in one statement.
CBvhIn::Outcome CBvhIn::refuse(const QString& reason)
{
    if (oxApp)
        oxApp->finishProgress();
    CBvhPrompt::warn(QLatin1String(kImporterCaption), reason);
    return Outcome::Failed;
}

// Settles how many frames to read: the smaller of the declared and the present count. 100 declared
// and 80 present give 80 and a note; 50 declared and 80 present give 50 without one. A negative
// declared count means none could be read, and the lines present decide.
void CBvhIn::takeFrameCount(const QString& fileName, qint64 motionStart)
{
    const int declared = m_reader.frameCount();
    const int present = countMotionLines(fileName, motionStart);
    m_motion.frameCount = declared < 0 ? present : std::min(declared, present);
    if (declared < 0)
        m_notes << QStringLiteral("The frame count is missing or no count: the %1 frames present were read.").arg(present);
    else if (declared > present)
        m_notes << QStringLiteral("The file declares %1 frames but holds %2: those were read.").arg(declared).arg(present);
}

// Called after the last motion line, since short lines and frames left out are known only then.
void CBvhIn::noteDamage()
{
    const CBvhReader::Damage& damage = m_reader.damage();
    if (damage.channelCounts > 0)
        m_notes << QStringLiteral("%1 CHANNELS count(s) disagree with the channel names that follow: the names were read.")
                       .arg(damage.channelCounts);
    if (damage.badNumbers > 0)
        m_notes << QStringLiteral("%1 value(s) that are no finite numbers were read as 0.").arg(damage.badNumbers);
    if (damage.shortLines > 0)
        m_notes << QStringLiteral("%1 motion line(s) hold fewer values than the file has channels.").arg(damage.shortLines);
    int step = 0;
    // Only the success of the conversion matters here; the step itself is not used.
    if (!CBvhMotion::stepOfFrameTime(m_reader.frameTime(), step))
        m_notes << QStringLiteral("The frame time %1 is no usable time: the scene's frame rate was kept.")
                       .arg(double(m_reader.frameTime()));
    if (m_motion.framesBeyondTimeline > 0)
        m_notes << QStringLiteral("%1 frame(s) beyond the end of the scene's time line were left out.")
                       .arg(m_motion.framesBeyondTimeline);
}

void CBvhIn::noteMapping(bool scaleFound)
{
    int unmapped = 0;
    bool translated = false;
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        // Counts joint records alone, as channel records carry the same name and would count a
        // joint several times.
        if (record->channelFlags == CBvhHeader::Names && !record->node && !CBvhReader::isIgnoredJoint(record->sname))
            ++unmapped;
        // True once a position channel belongs to a mapped joint; without one a missing scale has
        // no effect worth a note.
        translated =
            translated || (record->node && record->channelFlags >= CBvhHeader::XPos && record->channelFlags <= CBvhHeader::ZPos);
    }
    if (unmapped > 0)
        m_notes << QStringLiteral("%1 joint(s) of the file drive no bone of the figure.").arg(unmapped);
    if (translated && !scaleFound)
        m_notes << QStringLiteral("No scale for the root's translation could be found (the figure and the file share no leg "
                                  "or hip height): the file's units were taken as the figure's.");
}

CBvhIn::Outcome CBvhIn::runImport(const QString& fileName)
{
    if (!oxScene)
        return Outcome::Failed;
    // The result if chooseSkeleton returns null without a more exact reason.
    Outcome outcome = Outcome::Failed;
    m_operation.clear();
    m_notes.clear();
    m_operation.skeleton = chooseSkeleton(outcome);
    if (!m_operation.skeleton)
        return outcome;
    m_mapping.collectSkeletonBones();
    // Lives until runImport returns, so the edits cover all keys and are finished before
    // importFile empties the operation.
    const TransformEdits edits(m_operation.skeleton);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        CBvhPrompt::warn(QLatin1String(kImporterCaption), QStringLiteral("The selected file can not be opened."));
        return Outcome::CannotOpen;
    }
    const QFileInfo info(fileName);
    m_operation.fileName = info.fileName();
    if (oxApp)
        oxApp->getImportMgr()->setImportPath(info.absolutePath());
    // The time the import found is the one it leaves, whatever the file holds.
    m_motion.savedTime = oxScene->getTime();
    // Progress is counted in bytes. The total and the position are both capped at INT_MAX, as the
    // display takes an int.
    if (oxApp)
        oxApp->startProgress(QStringLiteral("BVH Import [%1]").arg(m_operation.fileName),
                             int(std::min<qint64>(file.size(), INT_MAX)), true, false);
    m_reader.resetReader();
    CBvhLineReader lines(file);
    QByteArray line;
    // An empty file fails here too. The line read is not used up: the loop tests at its end, so
    // this first line still reaches the reader.
    if (!lines.readLine(line) || !CBvhReader::beginsBvhFile(line))
        return refuse(QStringLiteral("%1 is not a BVH file: it does not begin with HIERARCHY.").arg(m_operation.fileName));
    bool scaleFound = false;
    const auto apply = [this](const CBvhReader::BoneValues& values) { m_motion.applyBone(values); };
    int lineNumber = 0;
    do {
        // Progress now and then: a frame is a line.
        if (oxApp && lineNumber++ % 256 == 0) {
            oxApp->setProgress(int(std::min<qint64>(lines.position(), INT_MAX)));
            // The core takes back what a cancelled import changed.
            if (oxApp->progressIsCancelled()) {
                // The motion may have moved the scene's time by now, so it is put back before
                // leaving.
                oxScene->setTime(m_motion.savedTime);
                oxApp->finishProgress();
                return Outcome::Cancelled;
            }
        }
        if (m_reader.headerMode()) {
            m_reader.readBvhHierarchy(line);
            if (!m_reader.refusal().isEmpty())
                return refuse(m_reader.refusal());
            // In this loop `continue` goes on to the condition, which reads the next line. Below
            // this point the header has just ended, and the code runs once per file.
            if (m_reader.headerMode())
                continue;
            if (m_reader.jointCount() == 0)
                return refuse(QStringLiteral("The file's hierarchy holds no joint."));
            // The position is now just past the last header line, where the frames begin.
            takeFrameCount(fileName, lines.position());
            m_mapping.completeMapping();
            // Comes before the dialog, which is given the arm orientation found here.
            m_mapping.detectArmOrientation(m_motion.armsAlongX, m_motion.hipTurn);
            if (!confirmMapping()) {
                if (oxApp)
                    oxApp->finishProgress();
                CBvhPrompt::warn(QLatin1String(kImporterCaption), QStringLiteral("Import operation aborted by user."));
                return Outcome::Cancelled;
            }
            scaleFound = prepareForMotion();
            // The line that ended the header is no frame, so it must not reach the motion code.
            continue;
        }
        m_motion.discardPendingTwist();
        // Frames out of range are passed over, but the loop goes on reading, so progress and
        // cancelling still work.
        if (!m_motion.isFrameInRange())
            continue;
        // Hands the line's values to the motion through `apply`; the frame advances only after the
        // whole line is applied.
        m_reader.readMotionLine(line, apply);
        m_motion.advanceFrame();
    } while (lines.readLine(line));
    oxScene->setTime(m_motion.savedTime);
    if (oxApp)
        oxApp->finishProgress();
    // A file cut before its motion holds nothing to import: that is no success.
    if (m_reader.headerMode()) {
        CBvhPrompt::warn(QLatin1String(kImporterCaption),
                         QStringLiteral("The file ends before its motion: it holds no frame time and no frames."));
        return Outcome::Failed;
    }
    m_motion.restoreRotationLimits();
    // The order of these two calls sets the order of the notes, after any note on the frame count.
    noteMapping(scaleFound);
    noteDamage();
    // One warning names all the file held that the figure did not take.
    if (!m_notes.isEmpty() && oxApp)
        oxApp->warning(QStringLiteral("%1: %2").arg(fileName, m_notes.join(QLatin1Char(' '))));
    // Notes don't change the outcome: a damaged file whose motion was reached counts as imported.
    return Outcome::Imported;
}
