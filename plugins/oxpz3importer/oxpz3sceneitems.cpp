// The scene items of a Poser read: figures, props and deformer nodes made or found.
#include "oxpz3importer.h"

#include "oxfileio.h"
#include "oxgeomsourcefiledata.h"
#include "oxpz3geomitem.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <QSet>

namespace oxpz3sceneitems {

// Any kind other than 1, 2 or 3 gives a plain node.
OxNode* newPropNode(int kind)
{
    switch (kind) {
    case 1:
        return new OxWarpenBase();
    case 2:
        return new OxWarpen();
    case 3:
        return new OxWarpenZone();
    default:
        return new OxNode();
    }
}

} // namespace oxpz3sceneitems

OxPz3SceneItem* OxPZ3Importer::findSceneItem(OxNode* node)
{
    return findItem(true, [node](const OxPz3SceneItem& item) { return item.node == node; });
}

OxPz3SceneItem* OxPZ3Importer::findSceneItemByName(const QString& name)
{
    return findItem(true, [&name](const OxPz3SceneItem& item) { return item.name == name; });
}

// Searches from the front, or from the newest item when `first` is false: three items are then
// tried in the order 2, 1, 0. The result points to the list's own element, so changes through it
// last.
OxPz3SceneItem* OxPZ3Importer::findItem(bool first, const std::function<bool(const OxPz3SceneItem&)>& matches)
{
    const int count = m_sceneItems.size();
    for (int i = 0; i < count; ++i) {
        OxPz3SceneItem& item = m_sceneItems[first ? i : count - 1 - i];
        if (matches(item))
            return &item;
    }
    return nullptr;
}

// Finds the figure by its number, or makes one when `create` is set. In a read that applies to
// existing nodes nothing is made, so callers must expect null.
OxNode* OxPZ3Importer::getFigureItem(int number, bool create)
{
    if (OxPz3SceneItem* item =
            findItem(true, [number](const OxPz3SceneItem& it) { return it.isFigure && it.figureNumber == number; }))
        return item->node;
    if (!create || m_applyToExisting)
        return nullptr;
    auto* figure = new OxSkeleton();
    if (m_figureBaseName.isEmpty())
        m_figureBaseName = OxFileIO::getBaseFileName(m_shortFileName);
    // A base name of "figure" and a vertex count of 500 give the name "figure_500". The name has
    // to be set before the geometry map is written under it.
    figure->setName(QStringLiteral("%1_%2").arg(m_figureBaseName).arg(m_figureVertexCount));
    const QString label = m_figureLabel.isEmpty() ? m_figureBaseName : m_figureLabel;
    // Cleared once used, so that the next figure does not inherit this label.
    m_figureLabel.clear();
    figure->setLabel(makeUniqueLabel(label, nullptr));
    oxScene->addNode(figure);
    if (m_figureGeometry) {
        // Exporters look for the figure's vertex order under the figure's name.
        writeGeometryMap(*m_figureGeometry, figure->objectName());
        static const QString dataName = QStringLiteral("GeomSourceFileData");
        // A data item already on the figure is updated instead of adding a second one of the same
        // name.
        if (auto* data = qobject_cast<OxGeomSourceFileData*>(figure->findDataItem(dataName))) {
            data->setPath(m_figureGeometry->path);
            data->setGroup(QString());
        } else {
            figure->addDataItem(new OxGeomSourceFileData(m_figureGeometry->path, QString()));
        }
    }
    OxPz3SceneItem item(figure, true, true);
    item.figureNumber = number;
    m_sceneItems.append(item);
    return figure;
}

OxNode* OxPZ3Importer::findOrCreateProp(const QString& name, int kind)
{
    if (m_applyToExisting)
        return findPropForPose(name, kind);
    // Figures are left out, so a prop may have the same name as one. A second request for a name
    // returns the first node, whatever kind it asks for.
    if (OxPz3SceneItem* item = findItem(true, [&name](const OxPz3SceneItem& it) { return !it.isFigure && it.name == name; }))
        return item->node;
    OxNode* node = oxpz3sceneitems::newPropNode(kind);
    node->setName(name);
    node->setLabel(makeUniqueLabel(name, nullptr));
    oxScene->addNode(node);
    OxPz3SceneItem item(node, false, true);
    item.name = name;
    m_sceneItems.append(item);
    return node;
}

// Takes its node from the primary selection and creates none. With a figure or bone selected, the
// name is searched for below the figure; any other selected node is used itself, whatever the name
// says. Without a selection the result is null.
OxNode* OxPZ3Importer::findPropForPose(const QString& name, int kind)
{
    OxNode* selection = oxScene->getPrimarySelection();
    if (!selection)
        return nullptr;
    OxSkeleton* figure = selection->inherits("OxSkeleton") || selection->inherits("OxBone") ? selection->getSkeleton() : nullptr;
    OxNode* node = selection;
    if (figure) {
        node = figure->findNodeChild(name, true);
        // Only kind 2 is also searched for on the figure that this one follows. m_onFollowTarget
        // records whether it was found there, and endBlockAction clears it when the actor block
        // closes.
        if (!node && kind == 2) {
            OxSkeleton* target = figure->getFollowTarget();
            node = target ? target->findNodeChild(name, true) : nullptr;
            m_onFollowTarget = node != nullptr;
        }
        if (!node)
            return nullptr;
    }
    // A node is listed once however often it is named. The last argument is false because the node
    // was in the scene before the read.
    if (!findSceneItem(node))
        m_sceneItems.append(OxPz3SceneItem(node, true, false));
    return node;
}

// Returns the label itself when it is free. `except` is a node whose own label does not count as
// taken; callers labelling a node not yet in the scene pass null.
QString OxPZ3Importer::makeUniqueLabel(const QString& label, OxNode* except) const
{
    if (!findNodeByLabel(label, except))
        return label;
    // One pass over the scene, so that many equal labels stay cheap.
    QSet<QString> taken;
    for (OxNode* node : oxScene->getNodeList()) {
        if (node != except && isLabelledNode(node))
            taken.insert(node->getLabel());
    }
    // Numbers start at 2: with "Ball" and "Ball (2)" taken, the result is "Ball (3)". The loop
    // ends because the set of taken labels is finite.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(label).arg(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

OxNode* OxPZ3Importer::findNodeByLabel(const QString& label, OxNode* except) const
{
    for (OxNode* node : oxScene->getNodeList()) {
        if (node != except && isLabelledNode(node) && node->getLabel() == label)
            return node;
    }
    return nullptr;
}

bool OxPZ3Importer::isLabelledNode(const OxNode* node)
{
    // Bones, lights, cameras and deformers may share labels with props and figures.
    static const QString plainNode = QStringLiteral("OxNode");
    static const QString figure = QStringLiteral("OxSkeleton");
    return node->isA(plainNode) || node->isA(figure);
}
