/*
 * Saves a pose as a script in two stages that hand over through stored state. In the options stage
 * a frame is shown in a dialog, and its choices go to the "PoseFilter" settings group, the
 * process-wide OxPoseFilterChoices and the compress flag of this object. The write stage reads
 * them back, looks the node up again from the primary selection and limits an animated range to
 * the scene's animation. The script is then put together from a fixed library text that stops
 * inside begin(), the lines that finish that function, and the part written for the node.
 */
#include "oxposefilter.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfileiodlg.h"
#include "oxfileiosettings.h"
#include "oxposefilterchoices.h"
#include "oxposefilterframe.h"
#include "oxposescriptwriter.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"

#include <algorithm>
#include <memory>

namespace {

const char kPoseBeginClosing[] = "\tfor( var i = 0; i < this.m_aNodes.length; i++ ){\n"
                                 "\t\tthis.setProperties( this.m_aNodes[ i ].getSkeleton(), this.m_aNodes[ i ], bRecurse );\n"
                                 "\t}\n"
                                 "\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\n"
                                 "\tclearBusyCursor();\n"
                                 "}\n"
                                 "\n";

} // namespace

OxPoseFilter::OxPoseFilter() : OxPresetSaveFilter(tr("Pose Preset...")) {}

// Looks at the scene's selection on every call and keeps nothing, so the check before the save and
// the write both see the selection of their own moment. The frame's populateListview makes the
// same step from bone to figure; the two must agree, or the rows shown would belong to another
// node than the one written.
OxNode* OxPoseFilter::poseNode()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    // qobject_cast gives null for a null node, so an empty selection falls through and is returned
    // as null.
    if (qobject_cast<OxBone*>(node))
        return node->getSkeleton();
    return node;
}

// An empty string stands for no error. The test goes through poseNode, so a bone whose getSkeleton
// gives null counts as nothing selected.
QString OxPoseFilter::getPreIOErrorString()
{
    return poseNode() ? QString() : tr("Please select an item in the scene");
}

OxFileIOFrame* OxPoseFilter::getOptionsFrame()
{
    // Building the frame has side effects: it clears the custom rows chosen before and may run a
    // node chooser. The smart pointer deletes a frame that ended up without a node; release hands
    // a filled one over to the caller.
    auto frame = std::make_unique<OxPoseFilterFrame>(this);
    return frame->isPopulated() ? frame.release() : nullptr;
}

// Returns false to cancel the save and true to go on. The saved options are loaded first, so they
// are the starting values of the dialog and the result when no dialog is wanted.
bool OxPoseFilter::getOptions(OxFileIOSettings& options, bool useInterface)
{
    getSavedOptions(options);
    // Without the dialog no frame is built, so the write uses the stored settings together with
    // the range, rows and compress flag left in memory by an earlier frame, or their initial
    // values if there was none.
    if (!useInterface)
        return true;
    OxFileIOFrame* frame = getOptionsFrame();
    if (!frame)
        return false;
    frame->setFrameOptions(options);
    OxFileIODlg dialog(frame, oxApp ? oxApp->getDialogParent() : nullptr);
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // Read back after acceptance and while the dialog still exists. A cancelled dialog has
    // returned above, so saveOptions does not run for it.
    frame->getFrameOptions(options);
    saveOptions(options);
    return true;
}

// Ignores the options passed in; what it needs comes from the settings group and the shared
// choices. Returns false, with nothing added to the script, when no node is selected.
bool OxPoseFilter::buildScript(OxScript& script, const OxFileIOSettings&)
{
    const OxAppSettings settings(QStringLiteral("PoseFilter"));
    // The keys and the default true repeat those of OxPoseFilterFrame::resetOptions. If they
    // differed, a save with nothing stored yet would not match what the frame shows.
    m_saveCustom = settings.getBoolValue(QStringLiteral("SaveCustom"), true);
    m_saveCurFrame = settings.getBoolValue(QStringLiteral("SaveCurFrame"), true);
    OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    // A node also proves that oxScene is set, which the range lookup below relies on.
    OxNode* node = poseNode();
    if (!node)
        return false;
    if (!m_saveCurFrame) {
        // Choices is a reference, so the limited range replaces the one the frame stored. With an
        // animation from 0 to 4800, a choice of -160 to 9600 becomes 0 to 4800.
        const OxTimeRange range = oxScene->getAnimRange();
        choices.rangeStart = std::max(choices.rangeStart, range.start);
        // Compared with the start already raised above. An end before the start collapses to a
        // single time: 320 to 160 becomes 320 to 320.
        choices.rangeEnd = choices.rangeEnd < choices.rangeStart ? choices.rangeStart : std::min(choices.rangeEnd, range.end);
    }
    writePoseScript(node, script);
    return true;
}

// The order of the pieces is the order of the script: the library opens begin(), the optional
// range check and the closing text are still inside it, and the node's own part follows after its
// closing brace.
void OxPoseFilter::writePoseScript(OxNode* node, OxScript& script)
{
    const OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    script.addCode(presetScriptText(QStringLiteral("posefilterfunctions")));
    // Has to come between the library text and the closing text, where it is a statement of
    // begin() that runs before the loop over the nodes. The end it passes has already been limited
    // by buildScript.
    if (!m_saveCurFrame)
        script.addLine(QStringLiteral("\tg_oPresetHelper.checkAnimationRange( %1 );")
                           .arg(OxPresetScriptWriter::number(qint64(choices.rangeEnd))),
                       0);
    script.addCode(QLatin1String(kPoseBeginClosing));
    OxPoseScriptWriter::Options options;
    options.saveCustom = m_saveCustom;
    options.currentFrameOnly = m_saveCurFrame;
    options.compressKeys = m_compressKeys;
    options.start = choices.rangeStart;
    options.end = choices.rangeEnd;
    // Writes the setProperties that the loop in the closing text calls for each target node, so it
    // must follow that text at the top level of the script. The range is passed in either mode;
    // currentFrameOnly tells the writer which one applies.
    OxPoseScriptWriter(script, options, choices).writeSetPropertiesAndStart(node);
}
