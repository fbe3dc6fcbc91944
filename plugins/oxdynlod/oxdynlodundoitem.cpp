/*
 * Records and restores what adding a level of detail changes on a set of nodes, by snapshots
 * rather than by inverse operations. The constructor captures the nodes before the change and
 * noteResult() captures them after it; undo and redo then apply one snapshot or the other through
 * the same code. Whatever a replay takes out of the scene is parented to the record's keeper, so
 * the guarded pointers in both snapshots can still be used by the next replay. Until noteResult()
 * has run, a redo has nothing to apply.
 */
#include "oxdynlodundoitem.h"

#include "oxdynlodhandler.h"
#include "oxelementdata.h"
#include "oxenumproperty.h"
#include "oxmaterial.h"
#include "oxmrmshape.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

OxElementData* handlerOf(const OxElement* element)
{
    return element->findDataItem(QLatin1String(OxDynLodHandler::kDataName));
}

} // namespace

OxDynLodUndoItem::OxDynLodUndoItem(const QList<OxNode*>& nodes)
{
    for (OxNode* node : nodes)
        m_nodes.append(node);
    m_before = capture(m_nodes);
}

OxDynLodUndoItem::~OxDynLodUndoItem() = default;

// Reparenting hands the object to m_keeper, whose destructor deletes its children. Null is
// ignored, so the result of a take can be passed on unchecked.
void OxDynLodUndoItem::keep(QObject* removed)
{
    if (removed)
        removed->setParent(&m_keeper);
}

void OxDynLodUndoItem::noteResult()
{
    m_after = capture(m_nodes);
}

void OxDynLodUndoItem::undo()
{
    apply(m_before);
}

void OxDynLodUndoItem::redo()
{
    apply(m_after);
}

QList<OxDynLodUndoItem::NodeState> OxDynLodUndoItem::capture(const QList<QPointer<OxNode>>& nodes)
{
    QList<NodeState> states;
    for (OxNode* node : nodes) {
        if (!node)
            continue;
        NodeState state;
        state.node = node;
        // The object is tested on each pass, so a node without one records an empty shape list.
        for (int s = 0; node->getObject() && s < node->getObject()->getNumShapes(); ++s) {
            OxShape* shape = node->getObject()->getShape(s);
            state.shapes.append(shape);
            ShapeState shapeState{shape, shape->getGeometry(), {}, QString(), handlerOf(shape)};
            for (int m = 0; m < shape->getNumMaterials(); ++m)
                shapeState.materials.append(shape->getMaterial(m));
            if (const auto* mrm = qobject_cast<OxMRMShape*>(shape))
                shapeState.controlLabel = mrm->getMRMControl()->getLabel();
            state.shapeStates.append(shapeState);
        }
        if (qobject_cast<OxSkeleton*>(node)) {
            state.levels = node->findProperty(QLatin1String(OxDynLodHandler::kLevelProperty));
            if (const auto* levels = qobject_cast<OxEnumProperty*>(state.levels.data())) {
                for (int i = 0; i < levels->getNumItems(); ++i)
                    state.levelItems << levels->getItem(i);
                state.levelValue = levels->getUndoState();
            }
            state.handler = handlerOf(node);
        }
        states.append(state);
    }
    return states;
}

void OxDynLodUndoItem::apply(const QList<NodeState>& states)
{
    for (const NodeState& state : states) {
        OxNode* node = state.node;
        OxObject* object = node ? node->getObject() : nullptr;
        if (!node)
            continue;
        QList<QPointer<OxShape>> current;
        for (int s = 0; object && s < object->getNumShapes(); ++s)
            current.append(object->getShape(s));
        // The shapes are exchanged only when the list differs in members or order. Taking them all
        // out first lets the recorded ones go back in their old order, while those missing from
        // the snapshot stay with the keeper. A shape deleted in the meantime reads as null and is
        // passed over.
        if (object && current != state.shapes) {
            for (OxShape* shape : object->takeAllShapes())
                keep(shape);
            for (OxShape* shape : state.shapes)
                if (shape)
                    object->addShape(shape);
        }
        for (const ShapeState& shapeState : state.shapeStates)
            applyShape(shapeState);
        applyLevels(state);
    }
    if (oxScene)
        oxScene->update();
}

void OxDynLodUndoItem::applyShape(const ShapeState& state)
{
    OxShape* shape = state.shape;
    if (!shape)
        return;
    shape->setGeometry(state.geometry.get());
    QList<OxMaterial*> materials;
    for (const OxTSharedPointer<OxMaterial>& material : state.materials)
        materials.append(material.get());
    shape->setMaterials(materials);
    if (auto* mrm = qobject_cast<OxMRMShape*>(shape))
        mrm->getMRMControl()->setLabel(state.controlLabel);
    placeHandler(shape, state.handler);
}

void OxDynLodUndoItem::applyLevels(const NodeState& state)
{
    if (!qobject_cast<OxSkeleton*>(state.node))
        return;
    OxProperty* current = state.node->findProperty(QLatin1String(OxDynLodHandler::kLevelProperty));
    // The property is kept only if the node really gave it up. The recorded one is added
    // afterwards, so the node does not hold two level properties at once.
    if (current != state.levels) {
        if (current && state.node->takeProperty(current))
            keep(current);
        if (state.levels)
            state.node->addProperty(state.levels);
    }
    // The items are put back before the value, so that the value meets the list it was captured
    // with. With A and B recorded and A, B, C present, the list is emptied, refilled with A and B,
    // and only then given its state.
    if (auto* levels = qobject_cast<OxEnumProperty*>(state.levels.data())) {
        levels->removeAllItems();
        for (const QString& item : state.levelItems)
            levels->addItem(item);
        levels->setUndoState(state.levelValue);
    }
    placeHandler(state.node, state.handler);
}

void OxDynLodUndoItem::placeHandler(OxElement* element, OxElementData* wanted)
{
    // The present handler leaves before the wanted one is added, since handlerOf() finds a handler
    // by name alone and could not tell two apart.
    OxElementData* current = handlerOf(element);
    if (current == wanted)
        return;
    if (current)
        keep(element->takeDataItem(current->getName()));
    if (wanted)
        element->addDataItem(wanted);
}
