/*
 * Writes a preset script that rebuilds scene nodes of one kind, taking the texts and the node
 * lister from OxNodePresetKind. The options frame leaves its choices in the settings group and in
 * the kind's state; the pre-save check then gathers the nodes, and buildScript() turns them into
 * text. The script refers to a node by its index, so a node's building case, list entry and
 * channel case must carry the same number.
 */
#include "oxnodepresetfilter.h"

#include "oxappsettings.h"
#include "oxnode.h"
#include "oxnodepresetkind.h"
#include "oxpresetbuildingcase.h"
#include "oxpresethelper.h"
#include "oxpresetscripttext.h"
#include "oxpresetscriptwriter.h"
#include "oxproperty.h"
#include "oxscene.h"
#include "oxscript.h"

#include <QCoreApplication>
#include <QRegularExpression>

OxNodePresetFilter::OxNodePresetFilter(const QString& description, const OxNodePresetKind& kind)
    : OxPresetSaveFilter(description), m_kind(kind)
{
}

OxFileIOFrame* OxNodePresetFilter::getOptionsFrame()
{
    // Set before the frame is made, because the constructor of OxNodePresetFrame reads this flag
    // through resetOptions().
    m_kind.state->selectedExist = oxScene && !m_kind.nodes(*oxScene, true).isEmpty();
    return createFrame();
}

QString OxNodePresetFilter::getPreIOErrorString()
{
    // Asks for any node of the kind, selected or not. With "SaveAll" off and nothing selected the
    // check still passes, and buildScript() returns false on the empty list.
    if (!oxScene || m_kind.nodes(*oxScene, false).isEmpty())
        return QCoreApplication::translate("OxNodePresetFilter", m_kind.noNodesError);
    collectNodes();
    return QString();
}

void OxNodePresetFilter::collectNodes()
{
    m_nodes.clear();
    const bool all = OxAppSettings(QLatin1String(m_kind.settingsGroup)).getBoolValue(QStringLiteral("SaveAll"), true);
    for (OxNode* node : m_kind.nodes(*oxScene, !all))
        m_nodes.append(node);
}

QString OxNodePresetFilter::presetLabel(const QString& label)
{
    // Anchored at the end, so one counter goes at most: "Spot (3)" becomes "Spot", while "Spot (2)
    // (3)" becomes "Spot (2)".
    static const QRegularExpression counter(QStringLiteral(" ?\\(\\d*\\)$"));
    QString cleaned = label;
    return cleaned.remove(counter);
}

OxTimeRange OxNodePresetFilter::fitRange(OxTimeRange range, const OxTimeRange& anim)
{
    // The start is raised first, since the end is then compared with it. In a scene range of 0 to
    // 100, -10 to 40 becomes 0 to 40, 50 to 20 becomes 50 to 50, and 50 to 300 becomes 50 to 100.
    range.start = qMax(range.start, anim.start);
    if (range.end < range.start)
        range.end = range.start;
    else if (range.end > anim.end)
        range.end = anim.end;
    return range;
}

bool OxNodePresetFilter::buildScript(OxScript& script, const OxFileIOSettings&)
{
    QList<OxNode*> nodes;
    // Deleted nodes are dropped once, before any text is written; the loops below share this list
    // and so agree on the indices.
    for (const QPointer<OxNode>& node : m_nodes) {
        if (node)
            nodes.append(node);
    }
    if (nodes.isEmpty())
        return false;
    const bool saveCurFrame =
        OxAppSettings(QLatin1String(m_kind.settingsGroup)).getBoolValue(QStringLiteral("SaveCurFrame"), true);
    if (!saveCurFrame && oxScene) {
        const OxTimeRange range =
            fitRange(OxTimeRange(m_kind.state->rangeStart, m_kind.state->rangeEnd), oxScene->getAnimRange());
        // Written back to the shared state because writeChannelCase() and the range check below
        // read the range from there.
        m_kind.state->rangeStart = range.start;
        m_kind.state->rangeEnd = range.end;
    }

    script.addCode(presetScriptText(QLatin1String(m_kind.libraryStart)));
    // These cases fill the switch that the first library text leaves open; the second text closes
    // it.
    for (int i = 0; i < nodes.size(); ++i)
        writeBuildingCase(script, i, nodes.at(i));
    script.addCode(presetScriptText(QLatin1String(m_kind.libraryEnd)));
    if (!saveCurFrame)
        script.addLine(QStringLiteral("\tg_oPresetHelper.checkAnimationRange( %1 );")
                           .arg(OxPresetScriptWriter::number(m_kind.state->rangeEnd)));
    script.addCode(QLatin1String(m_kind.tailBlock));
    script.addCode(QLatin1String(m_kind.listOpening));
    for (int i = 0; i < nodes.size(); ++i) {
        OxNode* node = nodes.at(i);
        // Gives label, class name and a separating comma, which the last entry goes without. The
        // label loses its counter here, as the script makes names unique again when it adds the
        // nodes.
        script.addLine(QLatin1String(m_kind.listEntry)
                           .arg(OxPresetScriptWriter::quoted(presetLabel(node->getLabel())),
                                OxPresetScriptWriter::quoted(QLatin1String(node->metaObject()->className())),
                                i + 1 < nodes.size() ? QStringLiteral(",") : QString()));
    }
    script.addCode(QLatin1String(m_kind.listEnd));
    for (int i = 0; i < nodes.size(); ++i)
        writeChannelCase(script, i, nodes.at(i), saveCurFrame);
    script.addCode(
        QStringLiteral("\t\tdefault:\n\t\t\tbreak;\n\t}\n}\n\ng_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();"));
    return true;
}

void OxNodePresetFilter::writeBuildingCase(OxScript& script, int index, OxNode* node) const
{
    // Initialised by position, so the texts must follow the field order of OxPresetBuildingLines.
    const OxPresetBuildingLines lines{"this.m_oElement", m_kind.settingsVariable, m_kind.checkLine,
                                      m_kind.deleteLine, m_kind.compareLine,      m_kind.replaceLine};
    writePresetBuildingCase(script, OxPresetScriptWriter::number(index), node, lines);
}

void OxNodePresetFilter::writeChannelCase(OxScript& script, int index, OxNode* node, bool saveCurFrame) const
{
    script.addLine(QStringLiteral("\t\tcase %1:").arg(OxPresetScriptWriter::number(index)));
    // The kind's test has to open a block, which the brace in the closing text below ends.
    script.addLine(QLatin1String(m_kind.caseTest));
    script.addLine(QStringLiteral("\t\t\t\tg_oPresetHelper.setTargetElement( this.m_oElement );"));
    for (OxProperty* property : node->propertyList())
        OxPresetHelper::writeChannel(script, property, 4, saveCurFrame, m_kind.state->rangeStart, m_kind.state->rangeEnd, true);
    script.addCode(QStringLiteral("\t\t\t}\n\t\t\tbreak;\n"));
}
