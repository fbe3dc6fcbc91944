/*
 * Builds the text of a script function that sets a saved pose: a switch on the node's name, where
 * each written node gets a case that sets its channels and then its morphs. Both the figure form
 * and the node form append opening, cases and closing in that order, because the fixed pieces open
 * and close each other's braces. With saveCustom the choices are asked twice, first for the node's
 * case and then for each channel and morph inside it. Everything goes to one shared script, so the
 * order of calls is the order of the output.
 */
#include "oxposescriptwriter.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpresethelper.h"
#include "oxpresetrowchoices.h"
#include "oxpresetscriptwriter.h"
#include "oxscript.h"
#include "oxskeleton.h"

namespace {

const char kPoseSetProperties[] = "KyActions.prototype.setProperties = function( oSkeleton, oNode, bRecurse ){";

// The pose preset's figure form has no blank after "=".
const char kPoseSetPropertiesUnspaced[] = "KyActions.prototype.setProperties =function( oSkeleton, oNode, bRecurse ){";

// sSkeleton gets the figure's name when the script runs, so the figure's case also fits a figure
// with another name. The function and the switch stay open until kPoseFigureCasesClosing.
const char kPoseFigureCasesOpening[] = "\tvar sSkeleton = \"\";\n"
                                       "\tif( oSkeleton ){\n"
                                       "\t\tthis.m_oSkeleton = oSkeleton;\n"
                                       "\t\tsSkeleton = this.m_oSkeleton.name;\n"
                                       "\t}\n"
                                       "\tthis.m_oElement = oNode;\n"
                                       "\tthis.m_oObject = ( this.m_oElement ? this.m_oElement.getObject() : undefined );\n"
                                       "\tg_oPresetHelper.setTargetElement( this.m_oElement );\n"
                                       "\tswitch( this.m_oElement.name ){\n";

// The script walks the bones with a stack. Each child bone gets its own setProperties call with
// bRecurse false, so that call sets one bone and starts no second walk; only bones that have
// children are pushed.
const char kPoseFigureCasesClosing[] = "\t\tdefault:\n"
                                       "\t\t\tbreak;\n"
                                       "\t}\n"
                                       "\tif( bRecurse ){\n"
                                       "\t\tvar aStack = [ oNode ];\n"
                                       "\t\twhile(aStack.length>0){\n"
                                       "\t\t\tvar oParent = aStack.pop();\n"
                                       "\t\t\tvar nNodes = oParent.getNumNodeChildren();\n"
                                       "\t\t\tvar oChild;\n"
                                       "\t\t\tfor( var n = 0; n < nNodes; n++ ){\n"
                                       "\t\t\t\toChild = oParent.getNodeChild( n );\n"
                                       "\t\t\t\tif( oChild.inherits( \"OxBone\" ) ){\n"
                                       "\t\t\t\t\tif(oChild.getNumNodeChildren()>0){\n"
                                       "\t\t\t\t\t\taStack.push( oChild );\n"
                                       "\t\t\t\t\t}\n"
                                       "\t\t\t\t\tthis.setProperties( oSkeleton, oChild, false );\n"
                                       "\t\t\t\t}\n"
                                       "\t\t\t}\n"
                                       "\t\t}\n"
                                       "\t}\n"
                                       "}\n";

// A named node that is no bone is compared with its own name and so meets the case. A bone starts
// with an empty sSkeleton and takes the name of the skeleton passed in, if there is one.
const char kPoseNodeCaseOpening[] =
    "\tthis.m_oElement = oNode;\n"
    "\tvar sSkeleton = ( this.m_oElement.inherits( \"OxBone\" ) ? \"\" : this.m_oElement.name );\n"
    "\tif( oSkeleton && !sSkeleton ){\n"
    "\t\tthis.m_oSkeleton = oSkeleton;\n"
    "\t\tsSkeleton = this.m_oSkeleton.name;\n"
    "\t}\n"
    "\tthis.m_oObject = ( this.m_oElement ? this.m_oElement.getObject() : undefined );\n"
    "\tg_oPresetHelper.setTargetElement( this.m_oElement );\n"
    "\tswitch( this.m_oElement.name ){\n";

// There is no walk over the children here, so bRecurse has no effect in this form.
const char kPoseNodeCaseClosing[] = "\t\tdefault:\n"
                                    "\t\t\tbreak;\n"
                                    "\t}\n"
                                    "}\n";

const char kPoseBanner[] = "/*********************************************************************/";

const char kPoseDialogStart[] = "\ng_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();";

const char kPoseSkeletonCase[] = "\t\tcase sSkeleton:";

// Keeps the order of the modifiers and leaves out those that are no morphs. A node without an
// object gives an empty list.
QList<OxMorph*> poseWriterMorphsOf(OxNode* node)
{
    QList<OxMorph*> morphs;
    OxObject* object = node->getObject();
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        if (auto* morph = qobject_cast<OxMorph*>(object->getModifier(i)))
            morphs.append(morph);
    }
    return morphs;
}

} // namespace

// The options are copied, but the script and the choices are held by reference, so both must
// outlive the writer.
OxPoseScriptWriter::OxPoseScriptWriter(OxScript& script, const Options& options, const OxPresetRowChoices& choices)
    : m_script(script), m_options(options), m_choices(choices)
{
}

// A ticked node with nothing ticked among its properties and morphs gives false, which keeps a
// case holding only "break;" out of a custom save.
bool OxPoseScriptWriter::isNodeChosen(OxNode* node) const
{
    if (!m_choices.isChosen(node))
        return false;
    for (int i = 0; i < node->getNumProperties(); ++i) {
        if (m_choices.isChosen(node->getProperty(i)))
            return true;
    }
    for (OxMorph* morph : poseWriterMorphsOf(node)) {
        if (m_choices.isChosen(morph))
            return true;
    }
    return false;
}

// Without saveCustom each node gets its case, even one whose body turns out to be just the break.
bool OxPoseScriptWriter::writes(OxNode* node) const
{
    return !m_options.saveCustom || isNodeChosen(node);
}

void OxPoseScriptWriter::writeFigureCases(OxSkeleton* figure)
{
    writeOpening(m_options.bannerOpening ? kPoseSetProperties : kPoseSetPropertiesUnspaced, kPoseFigureCasesOpening);
    if (writes(figure)) {
        m_script.addLine(QLatin1String(kPoseSkeletonCase), 0);
        writeNodeBody(figure, 4);
    }
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : bones) {
        if (!writes(bone))
            continue;
        // Bones are matched by the literal name they have now, unlike the figure, whose case
        // compares with a script variable.
        m_script.addLine(QStringLiteral("\t\tcase %1:").arg(OxPresetScriptWriter::quoted(bone->getName())), 0);
        writeNodeBody(bone, 4);
    }
    // Needed even if no case was written, since the opening has already opened the function and
    // the switch.
    m_script.addCode(QLatin1String(kPoseFigureCasesClosing));
}

void OxPoseScriptWriter::writeNodeCase(OxNode* node)
{
    // This form keeps the blank after "=" with or without the banner; only the figure form
    // switches between the two.
    writeOpening(kPoseSetProperties, kPoseNodeCaseOpening);
    if (writes(node)) {
        m_script.addLine(QLatin1String(kPoseSkeletonCase), 0);
        writeNodeBody(node, 4);
    }
    m_script.addCode(QLatin1String(kPoseNodeCaseClosing));
}

void OxPoseScriptWriter::writeOpening(const char* firstLine, const char* rest)
{
    if (m_options.bannerOpening)
        m_script.addLine(QLatin1String(kPoseBanner), 0);
    m_script.addLine(QLatin1String(firstLine), 0);
    m_script.addCode(QLatin1String(rest));
}

void OxPoseScriptWriter::writeSetPropertiesAndStart(OxNode* node)
{
    if (auto* figure = qobject_cast<OxSkeleton*>(node))
        writeFigureCases(figure);
    else
        writeNodeCase(node);
    // Has to come last: setProperties is assigned by a statement, so it exists only once that
    // statement has run, and the dialog call must not run before it.
    m_script.addCode(QLatin1String(kPoseDialogStart));
}

void OxPoseScriptWriter::writeNodeBody(OxNode* node, int indent)
{
    for (int i = 0; i < node->getNumProperties(); ++i) {
        OxProperty* property = node->getProperty(i);
        if (!m_options.saveCustom || m_choices.isChosen(property))
            OxPresetHelper::writeChannel(m_script, property, indent, m_options.currentFrameOnly, m_options.start, m_options.end,
                                         true);
    }
    writeMorphLines(node, indent);
    // Without the break the script would fall through and apply the next bone's values to this
    // one.
    m_script.addLine(QStringLiteral("break;"), indent);
}

// Opens the "if" only at the first morph that is really written, so a node without such morphs
// gets no empty block. With two morphs at indent 4, one "if" and one "}" stand at 4 and the two
// calls between them at 5.
void OxPoseScriptWriter::writeMorphLines(OxNode* node, int indent)
{
    bool opened = false;
    for (OxMorph* morph : poseWriterMorphsOf(node)) {
        if (m_options.saveCustom && !m_choices.isChosen(morph))
            continue;
        // The node the preset is applied to may have no object; its morph lines are then skipped
        // while its channels are still set.
        if (!opened)
            m_script.addLine(QStringLiteral("if( this.m_oObject ){"), indent);
        opened = true;
        const QString keys = OxPresetHelper::getKeyArrayString(morph->getValueChannel(), m_options.currentFrameOnly,
                                                               m_options.start, m_options.end, m_options.compressKeys);
        // Both values go into one arg() call, so a "%2" inside a morph's name is not taken for a
        // place marker.
        m_script.addLine(QStringLiteral("g_oPresetHelper.setMorphProperty( %1, [ %2 ] );")
                             .arg(OxPresetScriptWriter::quoted(morph->getName()), keys),
                         indent + 1);
    }
    if (opened)
        m_script.addLine(QStringLiteral("}"), indent);
}
