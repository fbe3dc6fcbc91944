/*
 * Turns the current selection into a preset script in two stages: an analysis sorts the selection
 * into a mode with lists of deformers, target nodes and figures, then the writers emit script text
 * from those lists. getPreIOErrorString runs the analysis, so it has to come before
 * getOptionsFrame and writeFile, which use whatever the last analysis left. In between, the
 * options frame stores its switches in the WarpenFilter settings and blanks rows of the shared
 * name list, and the figure writer reads both back.
 */
#include "oxwarpenfilter.h"

#include "oxappsettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpeneredits.h"
#include "oxwarpenfilterframe.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenpresetwriter.h"
#include "oxwarpenzone.h"

#include <QListIterator>

namespace {

template <class T> void appendOnce(QList<T*>& list, T* item)
{
    if (item && !list.contains(item))
        list.append(item);
}

// The deformer a selected node stands for, if any.
OxWarpen* warpenOf(OxNode* node)
{
    // A deformer can be picked through itself, its base or its zone; selecting all three still
    // gives one entry, because the caller adds through appendOnce.
    if (auto* warpen = qobject_cast<OxWarpen*>(node))
        return warpen;
    if (auto* base = qobject_cast<OxWarpenBase*>(node))
        return base->getWarpen();
    if (auto* zone = qobject_cast<OxWarpenZone*>(node))
        return zone->getWarpen();
    return nullptr;
}

OxNode* nodeOf(const OxWarpenModifier* modifier)
{
    const OxObject* object = modifier->getObject();
    return object ? object->getNode() : nullptr;
}

QString parentName(const OxNode* node)
{
    const OxNode* parent = node ? node->getNodeParent() : nullptr;
    return parent ? parent->getName() : QString();
}

const char kNothingToSave[] = "Please select one of the following before saving:\n\t-Figure(s) with Warpens applied\n\t-Specific "
                              "parts of a figure with Warpens applied\n\t-Prop(s) with Warpens applied\n\t-Warpen(s) applied to "
                              "item(s) in scene";

// The result is a single statement, so it can be the body of an else without braces. The text goes
// between double quotes unescaped and must contain none itself.
QString warning(const char* text)
{
    return QStringLiteral("\tMessageBox.warning( \"%1\", \"Selection Error\", \"OK\", \"\" );\n").arg(QLatin1String(text));
}

struct Settings {
    bool saveAll = true;
    bool saveAllConformers = true;
    bool saveCurrentFrame = true;
};

// Read afresh at each use, so choices applied after the analysis take effect. A missing key counts
// as true, as it does in the options frame. The initialiser order must follow the fields of
// Settings.
Settings readSettings()
{
    const OxAppSettings settings(QStringLiteral("WarpenFilter"));
    return {settings.getBoolValue(QStringLiteral("SaveAll"), true),
            settings.getBoolValue(QStringLiteral("SaveAllConformers"), true),
            settings.getBoolValue(QStringLiteral("SaveCurFrame"), true)};
}

} // namespace

OxWarpenFilter::OxWarpenFilter() : OxSaveFilter(tr("Warpen Preset...")) {}

// One list for the whole process, shared by filter and frame; getOptionsFrame refills it, so two
// saves cannot be prepared side by side.
QStringList& OxWarpenFilter::sharedNames()
{
    static QStringList names;
    return names;
}

// A deformer already listed keeps its place. Otherwise it goes directly ahead of `before`, or to
// the end when `before` is null or not listed.
void OxWarpenFilter::insertWarpenBefore(OxWarpen* warpen, OxWarpen* before)
{
    if (!warpen || m_warpens.contains(warpen))
        return;
    const int at = before ? m_warpens.indexOf(before) : -1;
    m_warpens.insert(at >= 0 ? at : m_warpens.size(), warpen);
}

// Puts each new deformer ahead of the one below it on the stack, so a single stack comes out
// reversed: modifiers A, B, C give A, then B A, then C B A. The node is recorded only if it has a
// Warpen modifier.
void OxWarpenFilter::walkObject(OxNode* node)
{
    OxWarpen* previous = nullptr;
    for (OxWarpenModifier* modifier : OxWarpenerEdits::warpenModifiersOf(node->getObject())) {
        insertWarpenBefore(modifier->getWarpen(), previous);
        appendOnce(m_nodes, node);
        previous = modifier->getWarpen();
    }
}

bool OxWarpenFilter::analyzeSelection()
{
    m_mode = NoMode;
    m_warpens.clear();
    m_nodes.clear();
    m_figures.clear();
    OxNode* primary = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!primary)
        return false;
    const QList<OxNode*> selected = OxWarpenerEdits::selectedNodes();
    if (primary->inherits("OxWarpen") || primary->inherits("OxWarpenBase") || primary->inherits("OxWarpenZone")) {
        m_mode = WarpenMode;
        QList<OxWarpen*> chosen;
        QList<OxObject*> objects;
        for (OxNode* node : selected) {
            OxWarpen* warpen = warpenOf(node);
            if (!warpen)
                continue;
            appendOnce(chosen, warpen);
            for (int i = 0; i < warpen->getNumModifiers(); ++i) {
                OxObject* object = warpen->getModifier(i)->getObject();
                appendOnce(objects, object);
                OxNode* target = object ? object->getNode() : nullptr;
                appendOnce(m_nodes, target);
                // One target inside a figure switches the whole preset to figure mode, and later
                // prop targets do not switch it back. For a fitted item the figure it follows is
                // listed, so a shirt and the body it follows give one entry.
                if (OxSkeleton* figure = target ? target->getSkeleton() : nullptr) {
                    m_mode = WarpenOnFigureMode;
                    appendOnce(m_figures, figure->getFollowTarget() ? figure->getFollowTarget() : figure);
                }
            }
        }
        // Chosen deformers enter the list only here, out of their objects' stacks, because the
        // order comes from the stacks and not from the selection.
        for (const OxObject* object : qAsConst(objects)) {
            OxWarpen* previous = nullptr;
            for (OxWarpenModifier* modifier : OxWarpenerEdits::warpenModifiersOf(object)) {
                if (chosen.contains(modifier->getWarpen()))
                    insertWarpenBefore(modifier->getWarpen(), previous);
                previous = modifier->getWarpen();
            }
        }
        return true;
    }
    auto* figure = qobject_cast<OxSkeleton*>(primary);
    if (!figure)
        figure = primary->getSkeleton();
    if (!figure) {
        m_mode = PropMode;
        if (primary->getObject())
            walkObject(primary);
        return !m_warpens.isEmpty();
    }
    m_mode = FigureMode;
    m_figures.append(figure);
    QList<OxNode*> nodes;
    // With the figure itself as primary its child nodes are searched, whatever else is selected;
    // with another node of the figure as primary, only selected nodes of that same figure are.
    if (primary == figure)
        figure->getNodeChildren(nodes, true);
    else
        for (OxNode* node : selected)
            if (node->getSkeleton() == figure)
                nodes << node;
    for (OxNode* node : qAsConst(nodes))
        if (node->getObject())
            walkObject(node);
    return !m_warpens.isEmpty();
}

QString OxWarpenFilter::getPreIOErrorString()
{
    return analyzeSelection() ? QString() : tr(kNothingToSave);
}

OxFileIOFrame* OxWarpenFilter::getOptionsFrame()
{
    // Has to be filled before the frame is made, since the frame's constructor copies the names.
    // Row i stands for entry i of the list looped over here, which is how the figure writer
    // matches rows to deformers or figures.
    QStringList& names = sharedNames();
    names.clear();
    if (m_mode == WarpenMode)
        for (const OxNode* node : qAsConst(m_nodes))
            names << node->getName();
    else if (m_mode == WarpenOnFigureMode)
        for (const OxSkeleton* figure : qAsConst(m_figures))
            names << figure->getName();
    else
        for (const OxWarpen* warpen : qAsConst(m_warpens))
            names << warpen->getName();
    return new OxWarpenFilterFrame(m_mode);
}

QString OxWarpenFilter::presetCode()
{
    OxScript script;
    writePreset(script);
    return script.getCode();
}

unsigned OxWarpenFilter::writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings&)
{
    OxScript script;
    writePreset(script);
    return script.saveToFile(path, scriptFileMode, QStringLiteral("Warpen Preset"));
}

void OxWarpenFilter::writePreset(OxScript& script)
{
    const Settings settings = readSettings();
    OxWarpenPresetWriter(script, !settings.saveCurrentFrame).writeTargetCode();
    // The sections below use these script variables, so the declarations must be written first.
    for (const char* line :
         {"var warpen;", "var base;", "var zone;", "var node;", "var bone;", "var target = new WarpenTarget();"})
        script.addLine(QLatin1String(line));
    if (m_mode == WarpenMode)
        writeNodeSection(script, false);
    else if (m_mode == PropMode)
        writeNodeSection(script, true);
    else if (m_mode == WarpenOnFigureMode || m_mode == FigureMode)
        writeFigureSection(script);
}

// Target names are not written: on loading, the script applies its deformers to whichever node is
// then the primary selection.
void OxWarpenFilter::writeNodeSection(OxScript& script, bool primaryOnly)
{
    OxWarpenPresetWriter writer(script, !readSettings().saveCurrentFrame);
    const OxNode* primary = oxScene ? oxScene->getPrimarySelection() : nullptr;
    script.addLine(QStringLiteral("node = Scene.getPrimarySelection();"));
    script.addLine(QStringLiteral("if( node != undefined ){"));
    script.addLine(QStringLiteral("UndoStack.beginHold();"), 1);
    for (const OxWarpen* warpen : qAsConst(m_warpens)) {
        int copies = 1;
        // For a prop, a deformer is written once for each of its modifiers on the primary node, so
        // one applied twice gives two creation blocks. With deformers as the selection it is
        // written once, however many targets it has.
        if (primaryOnly) {
            copies = 0;
            for (int i = 0; i < warpen->getNumModifiers(); ++i)
                copies += nodeOf(warpen->getModifier(i)) == primary ? 1 : 0;
        }
        for (int copy = 0; copy < copies; ++copy) {
            writer.writeCreationBlock(*warpen, 1);
            script.addLine(QStringLiteral("node.addNodeChild( base, true );"), 1);
            script.addLine(QStringLiteral("node.addNodeChild( zone, true );"), 1);
            script.addLine(QStringLiteral("warpen.applyToNode( node );"), 1);
            writer.writeComponentBlock(*warpen, 1);
        }
    }
    script.addLine(QStringLiteral("UndoStack.accept( \"Warpen Preset\" );"), 1);
    script.addLine(QStringLiteral("}"));
    script.addLine(QStringLiteral("else"));
    script.addCode(warning("This action requires an item within the scene to be selected."));
}

void OxWarpenFilter::writeFigureSection(OxScript& script)
{
    const Settings settings = readSettings();
    OxWarpenPresetWriter writer(script, !settings.saveCurrentFrame);
    const bool figureMode = m_mode == FigureMode;
    const QStringList& names = sharedNames();
    // With two or more figures listed, the row left unblanked picks the figure: names "" and "B"
    // pick entry 1. With a single figure entry 0 stands, even if its row was blanked.
    OxSkeleton* figure = m_figures.value(0);
    if (!figureMode && names.size() >= 2)
        // The figure of the last row chosen; the first when none was.
        for (int row = names.size() - 1; row >= 0; --row)
            if (!names[row].trimmed().isEmpty()) {
                figure = m_figures.value(row, figure);
                break;
            }
    script.addLine(QStringLiteral("var skeleton;"));
    script.addCode(
        QStringLiteral("node = Scene.getPrimarySelection();\nif( node != undefined )\n\tskeleton = "
                       "node.getSkeleton();\nif( node != undefined && skeleton != undefined ){\n\tUndoStack.beginHold();\n"));
    if (!figureMode)
        script.addLine(QStringLiteral("var target = new WarpenTarget( skeleton );"), 1);
    script.addLine(QStringLiteral("target.setTarget( skeleton );"), 1);
    // Writes script that hangs a part under the bone named like its saved parent, or under the
    // skeleton when that bone is not found. `child` holds the call's arguments; the fallback keeps
    // what precedes the comma, so "base, true" becomes "base".
    const auto placeOnBone = [&](const QString& boneName, const char* test, const char* child) {
        script.addLine(QStringLiteral("bone = target.findBone( %1 );").arg(OxWarpenPresetWriter::quoted(boneName)), 1);
        script.addLine(QLatin1String(test), 1);
        script.addLine(QStringLiteral("bone.addNodeChild( %1 );").arg(QLatin1String(child)), 2);
        script.addLine(QStringLiteral("else"), 1);
        script.addLine(
            QStringLiteral("skeleton.addNodeChild( %1, true );").arg(QString::fromLatin1(child).section(QLatin1Char(','), 0, 0)),
            2);
    };
    for (int index = 0; index < m_warpens.size(); ++index) {
        const OxWarpen* warpen = m_warpens[index];
        // Names pair with deformers only in figure mode; in the other mode the rows are figures,
        // so this test must not run there.
        if (figureMode && !settings.saveAll && names.value(index).trimmed().isEmpty())
            continue;
        writer.writeCreationBlock(*warpen, 1);
        placeOnBone(parentName(warpen->getBase()), "if( bone != undefined )", "base, true");
        placeOnBone(parentName(warpen->getZone()), figureMode ? "if( bone != undefined )" : "if(bone != undefined )",
                    figureMode ? "zone,true" : "zone, true");
        QStringList fitted;
        for (int i = 0; i < warpen->getNumModifiers(); ++i) {
            OxNode* node = nodeOf(warpen->getModifier(i));
            if (!node)
                continue;
            OxSkeleton* nodeFigure = node->getSkeleton();
            const bool listed = m_nodes.contains(node);
            const bool wanted = settings.saveAllConformers || oxScene->isNodeSelected(node);
            // Targets on the chosen figure are found again by bone name and do not depend on the
            // fitted-items setting.
            if (listed && nodeFigure == figure) {
                script.addLine(QStringLiteral("bone = target.findBone( %1 );").arg(OxWarpenPresetWriter::quoted(node->getName())),
                               1);
                script.addLine(QStringLiteral("if( bone != undefined )"), 1);
                script.addLine(QStringLiteral("warpen.applyToNode( bone );"), 2);
            } else if (wanted && !fitted.contains(node->getName()) &&
                       (figureMode ? !listed && nodeFigure && nodeFigure->getFollowTarget() == figure : listed)) {
                // In figure mode this takes nodes whose figure follows the chosen one; a node of
                // the figure itself that the analysis did not record gets no line. In the other
                // mode recorded targets outside the chosen figure land here. A name is kept once,
                // so two items that both have a "hip" node give one line.
                fitted << node->getName();
            }
        }
        for (const QString& name : qAsConst(fitted))
            script.addLine(QStringLiteral("target.addConformerTarget( warpen, %1 );").arg(OxWarpenPresetWriter::quoted(name)), 1);
        writer.writeComponentBlock(*warpen, 1);
    }
    script.addLine(QStringLiteral("UndoStack.accept( \"Warpen Preset\" );"), 1);
    script.addLine(QStringLiteral("}"));
    script.addLine(QStringLiteral("else"));
    script.addCode(warning("This action requires a figure within the scene to be selected."));
}
