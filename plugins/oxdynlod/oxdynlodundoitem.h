#pragma once

#include "oxtsharedpointer.h"
#include "oxundoitem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class OxElement;
class OxElementData;
class OxMaterial;
class OxNode;
class OxProperty;
class OxShape;
class OxVertexMesh;

// Adding a level of detail to a prop or a figure, as one record: the state a
// level changes on each node (its object's shapes, their meshes, materials,
// level control label and handler; a figure's level property and handler),
// noted before and after. Whatever the change or a replay takes out of the
// scene is kept by the record, which deletes it with itself.
class OxDynLodUndoItem : public OxUndoItem {
public:
    // Notes the state of `nodes` before the change.
    explicit OxDynLodUndoItem(const QList<OxNode*>& nodes);
    ~OxDynLodUndoItem() override;

    // Takes what the change removed from the scene.
    void keep(QObject* removed);
    // Notes the state of the same nodes after the change.
    void noteResult();

    void undo() override;
    void redo() override;

private:
    struct ShapeState {
        QPointer<OxShape> shape;
        OxTSharedPointer<OxVertexMesh> geometry;
        QList<OxTSharedPointer<OxMaterial>> materials;
        QString controlLabel;
        QPointer<OxElementData> handler;
    };
    struct NodeState {
        QPointer<OxNode> node;
        QList<QPointer<OxShape>> shapes;
        QList<ShapeState> shapeStates;
        QPointer<OxProperty> levels;
        QStringList levelItems;
        QVariant levelValue;
        QPointer<OxElementData> handler;
    };
    static QList<NodeState> capture(const QList<QPointer<OxNode>>& nodes);
    void apply(const QList<NodeState>& states);
    void applyShape(const ShapeState& state);
    void applyLevels(const NodeState& state);
    // Makes `wanted` (or none) the element's level handler.
    void placeHandler(OxElement* element, OxElementData* wanted);

    QList<QPointer<OxNode>> m_nodes;
    QList<NodeState> m_before;
    QList<NodeState> m_after;
    QObject m_keeper;
};
