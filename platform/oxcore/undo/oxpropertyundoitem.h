#pragma once

#include "oxundoitem.h"

#include <QPointer>
#include <QVariant>

class OxProperty;

// Restores a property's value state (value and keys) on undo and redo.
class OXCORE_EXPORT OxPropertyUndoItem : public OxUndoItem {
public:
    OxPropertyUndoItem(OxProperty* property, const QVariant& before, const QVariant& after);
    void undo() override;
    void redo() override;

private:
    QPointer<OxProperty> m_property;
    QVariant m_before;
    QVariant m_after;
};
