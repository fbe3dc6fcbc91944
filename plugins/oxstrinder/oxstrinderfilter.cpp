/*
 * Turns the selected layers of an item into a script. The script is put together in order: stored
 * function text, the selected titles, more stored text, then one block per layer, and last the
 * closing braces. writeLayer, writePose and writeNodeData nest in that order and append to the
 * same OxScript. Which layers count is read from OxStrinderLayerSelection, which the options frame
 * sets, so the frame has to be applied before writeFile runs.
 */
#include "oxstrinderfilter.h"

#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxpanemgr.h"
#include "oxpresetscriptwriter.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxstrinderfilterframe.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerselection.h"
#include "oxstrindernodedata.h"
#include "oxstrindernodes.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "oxstrinderscripttext.h"

#include <algorithm>

namespace {

using Writer = OxPresetScriptWriter;

// Whether the layer at `position` of `layers` is to be saved.
bool strinderLayerSelected(const QList<OxStrinderLayer*>& layers, int position)
{
    const OxStrinderLayer* layer = layers[position];
    // The key is made from title and position, the same pair the options frame uses, so both sides
    // must count positions in group order.
    return layer && OxStrinderLayerSelection::holds(OxStrinderLayerSelection::key(layer->getTitle(), position));
}

// The pane that keeps the layers, when it is the Strinder pane itself.
OxStrinderPane* findStrinderPane()
{
    OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    QObject* pane = panes ? panes->findPane(QStringLiteral("OxStrinderPane")) : nullptr;
    // The class name has to match exactly, so a subclass gives null; the static_cast rests on this
    // comparison.
    return pane && QLatin1String(pane->metaObject()->className()) == QLatin1String("OxStrinderPane")
               ? static_cast<OxStrinderPane*>(pane)
               : nullptr;
}

QString vec3Arguments(const OxVec3& v)
{
    return QStringLiteral("%1, %2, %3")
        .arg(Writer::number(double(v.x)), Writer::number(double(v.y)), Writer::number(double(v.z)));
}

// The name a stored property value goes by in the preset: a node's own
// property by its name, a morph's value by the morph's name.
QString strinderPropertyName(const OxFloatProperty* property)
{
    const OxElement* owner = property->getOwner();
    return owner && !owner->inherits("OxNode") ? owner->getName() : property->getName();
}

} // namespace

OxStrinderFilter::OxStrinderFilter() : OxSaveFilter(QStringLiteral("Strinder Preset")) {}

OxFileIOFrame* OxStrinderFilter::getOptionsFrame()
{
    return new OxStrinderFilterFrame;
}

OxNode* OxStrinderFilter::findItem()
{
    OxNode* item = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (item && item->inherits("OxBone"))
        item = item->getSkeleton();
    return item;
}

QString OxStrinderFilter::getPreIOErrorString()
{
    // An empty string lets the save go ahead; findItem is also what writeFile uses, so both judge
    // the same item.
    return findItem() ? QString() : tr("Please select an item in the scene.");
}

unsigned OxStrinderFilter::writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings&)
{
    OxNode* item = findItem();
    if (!item)
        return NothingToSave;
    const OxStrinderPane* pane = findStrinderPane();
    if (!pane)
        return NothingToSave;
    const OxStrinderLayerGroup* group = pane->getLayerGroupByNode(item);
    if (!group)
        return WriteFailed;
    const QList<OxStrinderLayer*> layers = group->getLayers();
    OxScript script;
    script.addCode(lookupScriptText(QStringLiteral("strinderfunctions1")));
    // Every selected title but one in the last position is followed by a comma.
    for (int i = 0; i < layers.size(); ++i)
        if (strinderLayerSelected(layers, i))
            script.addLine(QStringLiteral("\t\t") + Writer::quoted(layers[i]->getTitle()) +
                           (i < layers.size() - 1 ? QStringLiteral(",") : QString()));
    script.addCode(lookupScriptText(QStringLiteral("strinderfunctions2")));
    script.addCode(strinderCreateLayersHead());
    // Counts only the layers written, so it matches the order of the titles above. With layers 0,
    // 1 and 2 and layer 1 left out, layer 2 becomes section 1 and its title is the second one
    // written.
    int section = 0;
    for (int i = 0; i < layers.size(); ++i)
        if (strinderLayerSelected(layers, i))
            writeLayer(script, layers[i], section++);
    // Closes the two blocks still open in the script once the last layer is written.
    script.addCode(QStringLiteral("\t}\n}\n"));
    return script.saveToFile(path, scriptFileMode, QStringLiteral("Strinder Preset"));
}

// The block written here runs only when the script's name list holds this title at index
// `section`, so a name changed there skips the layer.
void OxStrinderFilter::writeLayer(OxScript& script, const OxStrinderLayer* layer, int section)
{
    const QString title = Writer::quoted(layer->getTitle());
    script.addLine(QStringLiteral("// Layer Section"), 2);
    script.addLine(QStringLiteral("if( aLayerNames[%1] == %2 ){").arg(Writer::number(section), title), 2);
    script.addLine(QStringLiteral("var oLayer = oStrinderPane.addLayer( oNode, %1 );").arg(title), 3);
    for (const OxStrinderPose* pose : layer->getPoses())
        if (pose)
            writePose(script, pose);
    // Comes after the poses, so that the fit takes all of them into account.
    script.addLine(QStringLiteral("oLayer.zoomToFit();"), 3);
    script.addLine(QStringLiteral("}"), 2);
}

// The script makes the pose with newPose, fills it, and only then calls addPose. That order
// matters: addPose works out the layer's varying flags from the pose's node data, and data set
// afterwards would not be counted.
void OxStrinderFilter::writePose(OxScript& script, const OxStrinderPose* pose)
{
    script.addLine(QStringLiteral("// Pose Section"), 3);
    script.addLine(QStringLiteral("var oPose = oLayer.newPose( %1, %2 );")
                       .arg(Writer::number(double(pose->getX())), Writer::number(double(pose->getY()))),
                   3);
    // A figure that gained or lost bones since the pose was taken pairs only
    // the nodes and node data both lists hold.
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(pose->getNode());
    // Pairing is by index: with 5 nodes and 3 node data, the first 3 are written and the last 2
    // nodes are left out.
    const int paired = std::min(int(nodes.size()), pose->getNumNodeData());
    for (int j = 0; j < paired; ++j)
        if (nodes[j] && pose->getNodeData(j))
            writeNodeData(script, nodes[j], pose->getNodeData(j));
    script.addLine(QStringLiteral("oPose.setImagePath(%1);").arg(Writer::quoted(pose->getImagePath())), 3);
    script.addLine(QStringLiteral("oPose.setImageScale(%1);").arg(Writer::number(pose->getImageScale())), 3);
    script.addLine(QStringLiteral("oLayer.addPose( oPose, false );"), 3);
}

void OxStrinderFilter::writeNodeData(OxScript& script, const OxNode* node, const OxStrinderNodeData* data)
{
    script.addLine(QStringLiteral("// Node Data  Section"), 3);
    script.addLine(QStringLiteral("var sNodeName = new String( %1 );").arg(Writer::quoted(node->getName())), 3);
    // Both variables go back to 0 for each node, so a node that is not found cannot pick up the
    // data of the one before it.
    script.addLine(QStringLiteral("var oNodeData = 0;"), 3);
    script.addLine(QStringLiteral("var oCurrNode = 0;"), 3);
    // Only a plain bone is looked up in the figure; any other node is the item itself.
    if (QLatin1String(node->metaObject()->className()) == QLatin1String("OxBone")) {
        // When the script runs on an item that is not a skeleton, oCurrNode stays 0 and the test
        // below skips this bone's data.
        script.addLine(QStringLiteral("if( oNode.inherits(\"OxSkeleton\") ){"), 3);
        script.addLine(QStringLiteral("oCurrNode = oNode.findBone( sNodeName );"), 4);
        script.addLine(QStringLiteral("}"), 3);
        script.addLine(QStringLiteral("oNodeData = oPose.findNodeData( sNodeName );"), 3);
    } else {
        script.addLine(QStringLiteral("oCurrNode = oNode;"), 3);
        script.addLine(QStringLiteral("oNodeData = oPose.findNodeData( sNodeName, true );"), 3);
    }
    // Written to the script so that a bone the target figure lacks is passed over instead of
    // stopping the script.
    script.addLine(QStringLiteral("if( oNodeData && oCurrNode ){"), 3);
    script.addLine(QStringLiteral("// Bone Data Transform Section"), 4);
    script.addLine(QStringLiteral("oNodeData.setPos( new OxVec3( %1 ) );").arg(vec3Arguments(data->getPos())), 4);
    script.addLine(QStringLiteral("oNodeData.setScale( new OxVec3( %1 ), %2 );")
                       .arg(vec3Arguments(data->getScale()), Writer::number(data->getGeneralScale())),
                   4);
    // The components go out in the order x, y, z, w, as in the scene file.
    const OxQuat rot = data->getRot();
    script.addLine(QStringLiteral("oNodeData.setRot( new OxQuat( %1, %2, %3, %4 ) );")
                       .arg(Writer::number(double(rot.x)), Writer::number(double(rot.y)), Writer::number(double(rot.z)),
                            Writer::number(double(rot.w))),
                   4);
    script.addLine(QStringLiteral("// Bone Data Property Section"), 4);
    const QMap<OxFloatProperty*, double>& values = data->getPropertyValues();
    // Walks the gathered properties and not the map, whose order follows pointer addresses and
    // would change from run to run. The const_cast is there because gatherProperties takes a
    // non-const node.
    for (OxFloatProperty* property : OxStrinderNodes::gatherProperties(const_cast<OxNode*>(node))) {
        const auto value = values.constFind(property);
        // A property the pose holds no value for gets no line, so the script leaves it alone.
        if (value != values.constEnd())
            script.addLine(QStringLiteral("oNodeData.addPropVal( oCurrNode, %1, %2 );")
                               .arg(Writer::quoted(strinderPropertyName(property)), Writer::number(value.value())),
                           4);
    }
    script.addLine(QStringLiteral("}"), 3);
}
