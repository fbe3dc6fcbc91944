#pragma once

#include "oxundoitem.h"

#include <QList>
#include <QPointer>

class OptNodeListProperty;
class OxNode;

// A collision list replaced: each application swaps the held list in.
class OptNodeListPropertyListChangedUndoItem : public OxUndoItem {
public:
    OptNodeListPropertyListChangedUndoItem(OptNodeListProperty* property, const QList<OxNode*>& nodes);
    void undo() override;
    void redo() override;

private:
    QPointer<OptNodeListProperty> m_property;
    QList<QPointer<OxNode>> m_nodes;
};
