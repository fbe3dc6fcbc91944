#pragma once

#include "oxundoitem.h"

#include <QPointer>

class OptNodeListProperty;
class OxNode;

// A listed node left the scene: undo lists it again, redo takes it out.
class OptNodeListPropertyNodeRemovedUndoItem : public OxUndoItem {
public:
    OptNodeListPropertyNodeRemovedUndoItem(OptNodeListProperty* property, OxNode* node);
    void undo() override;
    void redo() override;

private:
    QPointer<OptNodeListProperty> m_property;
    QPointer<OxNode> m_node;
};
